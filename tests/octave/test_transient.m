## Time integration of mekolit_transient and damping of mekolit_damping
## against the closed forms of single-DOF oscillators, the invariants of
## the Newmark family, and a cantilever of mekolit under a step load.

%!test
%! % free vibration, undamped: average acceleration keeps the amplitude and
%! % the energy to rounding and turns at the discrete frequency
%! % wb*dt = 2*atan (w*dt/2) (u(n+1) + u(n-1) = 2*cos (wb*dt)*u(n)), a
%! % period error of second order
%! m = 2; k = 50; w = 5;
%! rel = zeros (1, 2);
%! dts = [0.02 0.01];
%! for i = 1:2
%!   dt = dts(i);
%!   [u, v] = mekolit_transient (k, m, [], 0, 1, 0, dt, 400);
%!   E = 0.5 * m * v.^2 + 0.5 * k * u.^2;
%!   assert (max (abs (E - E(1))), 0, 1e-12 * E(1));
%!   in = 2:numel (u) - 1;
%!   in = in(abs (u(in)) > 0.1);
%!   c = (u(in+1) + u(in-1)) ./ (2 * u(in));
%!   x = (w * dt / 2)^2;
%!   assert (c, repmat ((1 - x) / (1 + x), size (c)), 1e-11);
%!   rel(i) = acos (mean (c)) / (w * dt) - 1;
%! end
%! assert (rel(1) / rel(2), 4, 0.01);
%! assert (rel(1), -(w * 0.02)^2 / 12, 0.01 * (w * 0.02)^2);

%!test
%! % damped free vibration: u = exp(-z*w*t)*(cos (wd*t) + z*w/wd*sin (wd*t));
%! % a step load F on the undamped oscillator: u = F/k*(1 - cos (w*t)), its
%! % largest value twice the static one
%! m = 2; k = 50; w = 5; z = 0.05; wd = w * sqrt (1 - z^2);
%! dt = 0.002; n = 2000;
%! [u, v, a, t] = mekolit_transient (k, m, 2 * z * w * m, 0, 1, 0, dt, n);
%! exact = exp (-z * w * t) .* (cos (wd * t) + z * w / wd * sin (wd * t));
%! assert (u, exact, 1e-4);
%! assert (m * a + 2 * z * w * m * v + k * u, zeros (size (u)), 1e-8);
%! F = 10;
%! [u, ~, ~, t] = mekolit_transient (k, m, [], F, 0, 0, dt, n);
%! assert (u, F / k * (1 - cos (w * t)), 3e-4 * F / k);     % the phase error w*t*(w*dt)^2/12
%! assert (max (u) / (F / k), 2, 1e-5);

%!test
%! % harmonic forcing from rest by a function handle and by columns:
%! % u = F0/(m*(w^2 - W^2))*(sin (W*t) - W/w*sin (w*t))
%! m = 2; k = 50; w = 5; W = 3; F0 = 4; dt = 0.002; n = 3000;
%! [u, ~, ~, t] = mekolit_transient (k, m, [], @(s) F0 * sin (W * s), 0, 0, dt, n);
%! exact = F0 / (m * (w^2 - W^2)) * (sin (W * t) - W / w * sin (w * t));
%! assert (u, exact, 1e-4 * max (abs (exact)));
%! u2 = mekolit_transient (k, m, [], F0 * sin (W * (0:n) * dt), 0, 0, dt, n);
%! assert (u2, u, 1e-12);
%! % every 10th step: the same values at steps 0, 10, ..., n
%! [u3, ~, ~, t3] = mekolit_transient (k, m, [], @(s) F0 * sin (W * s), 0, 0, dt, n, struct ('every', 10));
%! assert (t3, t(1:10:end), 1e-14);
%! assert (u3, u(1:10:end));

%!test
%! % HHT-alpha damps what the step cannot resolve and keeps what it does:
%! % w*dt = 10 falls to a small fraction in 50 steps, w*dt = 0.05 keeps its
%! % amplitude to 1e-4 over four periods; average acceleration keeps both
%! for wdt = [10 0.05]
%!   k = wdt^2;
%!   [u, v] = mekolit_transient (k, 1, [], 0, 1, 0, 1, 500, struct ('alpha', -0.1));
%!   E = 0.5 * v.^2 + 0.5 * k * u.^2;
%!   [uo, vo] = mekolit_transient (k, 1, [], 0, 1, 0, 1, 500);
%!   Eo = 0.5 * vo.^2 + 0.5 * k * uo.^2;
%!   assert (Eo(end), Eo(1), 1e-10 * Eo(1));
%!   if wdt > 1
%!     assert (E(51) < 1e-3 * E(1));
%!   else
%!     assert (abs (E(end) / E(1) - 1) < 2e-4);
%!     assert (E(end) < E(1));
%!   end
%! end

%!test
%! % a cantilever of line beams with mass (code 10015) under a step load at
%! % its tip: the tip oscillates about the static deflection F*L^3/(3*EI),
%! % its largest value near twice it, the fixed DOFs stay at rest
%! n = 10; L = 2; EI = 5; mu = 0.3; F = 0.1;
%! xy = linspace (0, L, n+1).';  km = [(1:n).' (2:n+1).'];
%! ep = repmat ([EI mu], n, 1);
%! kr = zeros (n+1, 2); kr(1, :) = 1;
%! bk = zeros (n+1, 2); bk(end, 1) = F;
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! [~, Mb] = mekolit_mass (xy, km, ep, kr, bk);
%! K = mekolit_sparse (B);  M = mekolit_sparse (Mb);
%! omega = mekolit_modes (xy, km, ep, kr, 1);
%! T = 2 * pi / omega;
%! dt = T / 200; steps = 2000;                 % ten periods of the first mode
%! C = mekolit_damping (K, M, 'rayleigh', 0.0, 1);
%! u = mekolit_transient (K, M, C, f, [], [], dt, steps);
%! tip = u(2*n+1, :);
%! static = F * L^3 / (3 * EI);
%! assert (mean (tip(1:end-1)), static, 0.03 * static);
%! assert (max (tip) > 1.7 * static && max (tip) < 2.05 * static);
%! assert (all (all (u(1:2, :) == 0)));

%!test
%! % mekolit_damping: Rayleigh gives its two ratios exactly; modal damping
%! % gives every mode below k its ratio, the modes above none
%! K = [2 -1 0; -1 2 -1; 0 -1 1] * 1e3;  M = diag ([1 2 1.5]);
%! [X, D] = eig (K, M);
%! [w, order] = sort (sqrt (diag (D)));  X = X(:, order);
%! X = X ./ sqrt (diag (X.' * M * X)).';
%! C = mekolit_damping (K, M, 'rayleigh', [0.02 0.05], w([1 3]) / (2*pi));
%! z = diag (X.' * C * X) ./ (2 * w);
%! assert (z([1 3]), [0.02; 0.05], 1e-12);
%! assert (z(2) < 0.05);
%! C = mekolit_damping (sparse (K), sparse (M), 'rayleigh', 0.03, w(1) / (2*pi));
%! assert (issparse (C));
%! assert (full (X(:, 1).' * C * X(:, 1)) / (2 * w(1)), 0.03, 1e-12);
%! C = mekolit_damping (K, M, 'modal', [0.01 0.04]);
%! Z = X.' * C * X;
%! assert (diag (Z), [2*0.01*w(1); 2*0.04*w(2); 0], 1e-9 * w(3));
%! assert (Z - diag (diag (Z)), zeros (3), 1e-9 * w(3));
%! C = mekolit_damping (K, M, 'modal', 0.02, 3);
%! assert (diag (X.' * C * X), 2 * 0.02 * w, 1e-9 * w(3));

## refusals

%!error <mekolit_transient erwartet 8 bis 9> mekolit_transient (1, 1, [], 0, 0, 0, 0.1)
%!error <Zeitschritt dt> mekolit_transient (1, 1, [], 0, 0, 0, -0.1, 10)
%!error <nsteps muss> mekolit_transient (1, 1, [], 0, 0, 0, 0.1, 2.5)
%!error <Die Matrix M muss reell, numerisch und 2 x 2> mekolit_transient (eye (2), 1, [], [0; 0], [], [], 0.1, 10)
%!error <Die Lasten F> mekolit_transient (eye (2), eye (2), [], ones (2, 3), [], [], 0.1, 10)
%!error <Die Lastfunktion F\(t\)> mekolit_transient (eye (2), eye (2), [], @(t) 1, [], [], 0.1, 10)
%!error <Anfangswert u0> mekolit_transient (eye (2), eye (2), [], [0; 0], [1 2 3], [], 0.1, 10)
%!error <opts.alpha \(HHT\) muss> mekolit_transient (1, 1, [], 0, 0, 0, 0.1, 10, struct ('alpha', 0.2))
%!error <opts.beta und opts.gamma sind dann nicht> mekolit_transient (1, 1, [], 0, 0, 0, 0.1, 10, struct ('alpha', -0.1, 'beta', 0.3))
%!error <Unbekanntes Feld opts.theta> mekolit_transient (1, 1, [], 0, 0, 0, 0.1, 10, struct ('theta', 1))
%!error <opts.every> mekolit_transient (1, 1, [], 0, 0, 0, 0.1, 10, struct ('every', 0))
%!error <singulaer> mekolit_transient (zeros (2), zeros (2), [], [0; 0], [], [], 0.1, 10)
%!error <'rayleigh' oder 'modal'> mekolit_damping (1, 1, 'viscous', 0.1)
%!error <zwei verschiedene positive Frequenzen> mekolit_damping (1, 1, 'rayleigh', [0.1 0.1], [1 1])
%!error <in \[0, 1\) liegen> mekolit_damping (1, 1, 'modal', 1.5)
%!error <nur 1 Freiheitsgrade mit Masse> mekolit_damping ([1 0; 0 1], [1 0; 0 0], 'modal', 0.05, 2)
%!test
%! ids = {@() mekolit_transient(1, 1, [], 0, 0, 0, 0.1, 10, struct ('every', 0)), 'mekolit:transientOption';
%!        @() mekolit_transient(1, 1, [], 0, 0, 0, 0, 10), 'mekolit:transientInput';
%!        @() mekolit_damping(1, 1, 'x', 0.1), 'mekolit:dampingInput'};
%! for c = 1:rows (ids)
%!   try
%!     ids{c, 1} ();
%!     error ('no refusal');
%!   catch err
%!     assert (err.identifier, ids{c, 2});
%!   end
%! end
