## Frequency response of mekolit_harmonic and the response spectrum
## analysis of mekolit_spectrum against closed forms and hand calculations.

%!test
%! % a damped single DOF: U = F/(k - m*w^2 + i*w*c) at every frequency,
%! % the peak amplification 1/(2*zeta*sqrt (1 - zeta^2)) near resonance
%! m = 2; k = 50; w0 = 5; z = 0.02; c = 2 * z * w0 * m; F = 3;
%! w = [0 1 4.9 5 5.1 20];
%! U = mekolit_harmonic (k, m, c, F, w);
%! assert (U, F ./ (k - m * w.^2 + 1i * w * c), 1e-14 * F / k);
%! assert (abs (U(4)) / (F / k), 1 / (2 * z), 1e-12);
%! assert (angle (U(4)), -pi / 2, 1e-12);
%! wf = linspace (4.8, 5.2, 4001);
%! peak = max (abs (mekolit_harmonic (k, m, c, F, wf))) / (F / k);
%! assert (peak, 1 / (2 * z * sqrt (1 - z^2)), 1e-6);

%!test
%! % a cantilever of plane frames with Rayleigh damping under a harmonic
%! % tip load: the time history of mekolit_transient settles on the steady
%! % state real (U*exp (i*w*t)) of mekolit_harmonic
%! n = 4; L = 2;
%! xy = [linspace(0, L, n+1).' zeros(n+1, 1)];  km = [(1:n).' (2:n+1).'];
%! ep = repmat ([5 1e3 0 0], n, 1);
%! kr = zeros (n+1, 3); kr(1, :) = 1;
%! bk = zeros (n+1, 3); bk(end, 2) = 1;
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! [~, Mb] = mekolit_mass (xy, km, ep, kr, bk, struct ('density', 0.3));
%! K = mekolit_sparse (B);  M = mekolit_sparse (Mb);
%! omega = mekolit_modes (xy, km, ep, kr, 2, struct ('density', 0.3));
%! C = mekolit_damping (K, M, 'rayleigh', [0.1 0.1], omega.' / (2*pi));
%! W = 0.8 * omega(1);
%! U = mekolit_harmonic (K, M, C, f, W);
%! dt = 2 * pi / W / 400; steps = 400 * 40;
%! [u, ~, ~, t] = mekolit_transient (K, M, C, @(s) f * cos (W * s), [], [], dt, steps, struct ('every', 10));
%! last = t > t(end) - 2 * pi / W;
%! steady = real (U * exp (1i * W * t(last)));
%! tip = 3 * n + 2;
%! assert (u(tip, last), steady(tip, :), 2e-3 * abs (U(tip)));
%! assert (abs (U(1:3)), zeros (3, 1));

%!test
%! % a two-storey shear building (two springs k1, k2 in series along x,
%! % masses m1, m2) under a spectrum table: frequencies, participation
%! % factors, effective masses, the top displacement and base shear by
%! % SRSS and CQC against the hand calculation
%! m1 = 2; m2 = 1; k1 = 300; k2 = 200;
%! xy = [0 0; 1 0; 2 0];  km = [1 2; 2 3];  ep = [k1; k2];
%! kr = [1 1; 0 1; 0 1];
%! pm = [0 0; m1 0; m2 0];
%! table = [0 3; 1 1];                        % Sa = 3 - 2*T up to T = 1
%! % by hand: lambda = omega^2 from m1*m2*l^2 - (m1*k2 + m2*(k1 + k2))*l + k1*k2 = 0
%! b = m1 * k2 + m2 * (k1 + k2);
%! l = (b + [-1; 1] * sqrt (b^2 - 4 * m1 * m2 * k1 * k2)) / (2 * m1 * m2);
%! w = sqrt (l);  T = 2 * pi ./ w;
%! sa = 3 - 2 * min (T, 1);
%! top = zeros (2, 1); first = zeros (2, 1); g = zeros (2, 1);
%! for j = 1:2
%!   x = [k2; k1 + k2 - l(j) * m1];
%!   x = x / sqrt (m1 * x(1)^2 + m2 * x(2)^2);
%!   g(j) = m1 * x(1) + m2 * x(2);
%!   q = g(j) * sa(j) / l(j);
%!   first(j) = q * x(1);  top(j) = q * x(2);
%! end
%! for combination = {'srss', 'cqc'}
%!   [r, peaks] = mekolit_spectrum (xy, km, ep, kr, table, 1, 2, ...
%!                                  struct ('point_mass', pm, 'combination', combination{1}, 'zeta', 0.05));
%!   assert (peaks.omega, w, 1e-10 * w(2));
%!   assert (abs (peaks.gamma), abs (g), 1e-10);
%!   assert (peaks.mass, g.^2, 1e-10);
%!   assert (sum (peaks.mass), m1 + m2, 1e-10);
%!   assert (peaks.total_mass, m1 + m2, 1e-12);
%!   assert (peaks.acceleration, sa, 1e-12);
%!   if strcmp (combination{1}, 'srss')
%!     rho12 = 0;
%!   else
%!     z = 0.05; q = w(2) / w(1);
%!     rho12 = 8 * z^2 * (1 + q) * q^1.5 / ((1 - q^2)^2 + 4 * z^2 * q * (1 + q)^2);
%!   end
%!   comb = @(v) sqrt (v(1)^2 + v(2)^2 + 2 * rho12 * v(1) * v(2));
%!   assert (r.displacements(3, 1), comb (top), 1e-10 * comb (top));
%!   assert (r.reactions(1, 1), comb (k1 * first), 1e-9 * comb (k1 * first));
%!   assert (r.axial, [comb(k1 * first); comb(k2 * (top - first))], 1e-9 * comb (k1 * first));
%! end

%!test
%! % all modes of a small frame: the effective masses sum to the mass that
%! % moves with the ground in each direction (the free DOFs' part of the
%! % consistent mass); a spectrum handle equals its table
%! n = 4; H = 3;
%! xy = [zeros(n+1, 1) linspace(0, H, n+1).'];  km = [(1:n).' (2:n+1).'];
%! ep = repmat ([4 1e2 0 0], n, 1);
%! kr = zeros (n+1, 3); kr(1, :) = 1;
%! pm = zeros (n+1, 3); pm(end, 1:2) = 0.5;
%! opts = struct ('density', 0.2, 'point_mass', pm);
%! for d = 1:2
%!   [r, peaks] = mekolit_spectrum (xy, km, ep, kr, [0 1; 5 1], d, 3 * n, opts);
%!   assert (sum (peaks.mass), peaks.total_mass, 1e-10 * peaks.total_mass);
%!   if d == 2
%!     % along the column the linear mass, less the base node's share
%!     % (2/6 + 2*1/6 of its member's mass), and the tip mass
%!     assert (peaks.total_mass, 0.2 * H - 0.2 * (H / n) * 2 / 3 + 0.5, 1e-12);
%!   end
%! end
%! r1 = mekolit_spectrum (xy, km, ep, kr, [0 2; 1 1], 1, 3, opts);
%! r2 = mekolit_spectrum (xy, km, ep, kr, @(T) 2 - min (T, 1), 1, 3, opts);
%! assert (r2.displacements, r1.displacements, 1e-14);
%! assert (r2.end_forces, r1.end_forces, 1e-12);

## refusals

%!error <mekolit_harmonic erwartet 5> mekolit_harmonic (1, 1, [], 1)
%!error <Kreisfrequenzen omega> mekolit_harmonic (1, 1, [], 1, -1)
%!error <Lastamplituden F> mekolit_harmonic (eye (2), eye (2), [], 1, 1)
%!error <Die Matrix C muss> mekolit_harmonic (1, 1, ones (2), 1, 1)
%!error <singulaer> mekolit_harmonic (4, 1, [], 1, 2)
%!test
%! xy = [0 0; 1 0];  km = [1 2];  kr = [1 1; 0 1];  opts = struct ('point_mass', [0 0; 1 0]);
%! calls = {@() mekolit_spectrum(xy, km, 1, kr, [1 0; 0 1], 1, 1, opts), 'mekolit:spectrumInput', 'aufsteigenden';
%!          @() mekolit_spectrum(xy, km, 1, kr, [0 1], 3, 1, opts), 'mekolit:spectrumInput', 'Richtung';
%!          @() mekolit_spectrum(xy, km, 1, kr, [0 1], 1, 0, opts), 'mekolit:spectrumInput', 'positive ganze';
%!          @() mekolit_spectrum(xy, km, 1, kr, @(T) [1 2], 1, 1, opts), 'mekolit:spectrumInput', 'Spektrumsfunktion';
%!          @() mekolit_spectrum(xy, km, 1, kr, [0 1], 1, 1, struct ('combination', 'abs')), 'mekolit:spectrumOption', 'cqc';
%!          @() mekolit_spectrum(xy, km, 1, kr, [0 1], 1, 1, struct ('zeta', 0)), 'mekolit:spectrumOption', 'zeta';
%!          @() mekolit_spectrum(xy, km, 1, kr, [0 1], 1, 1, struct ('skew_flag', [0; 1])), 'mekolit:spectrumOption', 'Schiefe';
%!          @() mekolit_spectrum(xy, km, 1, kr, [0 1], 1, 1, struct ('x', 1)), 'mekolit:spectrumOption', 'Unbekanntes Feld opts.x';
%!          @() mekolit_harmonic(1, 1, [], 1, [1 NaN]), 'mekolit:harmonicInput', 'omega'};
%! for c = 1:rows (calls)
%!   try
%!     calls{c, 1} ();
%!     error ('no refusal');
%!   catch err
%!     assert (err.identifier, calls{c, 2});
%!     assert (! isempty (strfind (err.message, calls{c, 3})), err.message);
%!   end
%! end
