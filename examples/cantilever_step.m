% A steel cantilever of 2 m under a step load at its tip, units N, m, s:
% the time history by mekolit_transient (average acceleration), with 2 %
% Rayleigh damping in the first two modes.  The tip overshoots the static
% deflection F*L^3/(3*EI) to nearly twice it and settles on it as the
% vibration dies away; the frequency response of mekolit_harmonic shows
% the same first mode as its resonance.

L = 2;  n = 20;  EI = 2.1e11 * 8e-7;  EA = 2.1e11 * 2e-3;  rho = 15.7;   % kg/m
F = -1000;                                 % the step load, down
xy = [linspace(0, L, n+1).' zeros(n+1, 1)];
km = [(1:n).' (2:n+1).'];
ep = repmat ([EI EA 0 0], n, 1);
kr = zeros (n+1, 3);  kr(1, :) = 1;
bk = zeros (n+1, 3);  bk(end, 2) = F;
opts = struct ('density', rho);

[~, B, f] = mekolit (xy, km, ep, kr, bk);
[~, Mb] = mekolit_mass (xy, km, ep, kr, bk, opts);
K = mekolit_sparse (B);  M = mekolit_sparse (Mb);
omega = mekolit_modes (xy, km, ep, kr, 2, opts);
C = mekolit_damping (K, M, 'rayleigh', [0.02 0.02], omega.' / (2*pi));

T1 = 2 * pi / omega(1);
dt = T1 / 100;
[u, v, a, t] = mekolit_transient (K, M, C, f, [], [], dt, 3000, struct ('every', 2));
tip = 3 * (n + 1) - 1;                     % v of the last node
static = F * L^3 / (3 * EI);
fprintf ('first period %.4f s; static tip deflection %.3f mm\n', T1, 1e3 * static);
fprintf ('largest tip deflection %.3f mm (%.3f times static), last %.3f mm\n', ...
         1e3 * min (u(tip, :)), min (u(tip, :)) / static, 1e3 * u(tip, end));

w = linspace (0.2, 2, 400) * omega(1);
U = mekolit_harmonic (K, M, C, f, w);

figure ('visible', 'off');
subplot (2, 1, 1);
plot (t, 1e3 * u(tip, :), t, 1e3 * static * ones (size (t)), '--');
xlabel ('t [s]');  ylabel ('tip deflection [mm]');
title ('cantilever under a step load at its tip');
subplot (2, 1, 2);
semilogy (w / (2*pi), abs (U(tip, :)) / abs (static));
xlabel ('f [Hz]');  ylabel ('|U| / static');
title ('frequency response of the tip');
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'cantilever_step.png'));
