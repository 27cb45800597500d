% Buckling of a steel portal frame, units kN and m: columns 5 m high with
% fixed feet, a beam of 8 m, each column loaded by P = 1000 kN at its top.
%
%   P             P
%   2 ========== 3          columns EI = 2e4 kNm^2 (a rolled section of
%   |            |          about I = 1e-4 m^4 in steel), beam EI = 4e4,
%   |            |          EA large against the bending
%   1            4
%  ///          ///
%
% The lowest factor is the sway mode: the beam's ends turn alike and the
% columns lean; its effective length factor beta = pi/h*sqrt(EI/(lambda*P))
% lies between 1 (a rigid beam) and 2 (a beam without stiffness).  The
% equation behind the alignment charts for sway frames, with the ratio
% G = (EIc/h)/(EIb/L) = 0.8 at the top and 0 at the fixed feet, is
% (pi/beta)/tan(pi/beta) = -36/(6*G): beta = 1.128.  The second factor is
% the symmetric mode without sway, beta between 0.5 and 0.7.

h = 5;  L = 8;  EIc = 2e4;  EIb = 4e4;  EA = 4e6;  P = 1000;
n = 10;                                    % elements per member
y = linspace (0, h, n+1).';  x = linspace (0, L, n+1).';
xy = [zeros(n+1, 1) y; x(2:end) h*ones(n, 1); L*ones(n, 1) flipud(y(1:end-1))];
N = size (xy, 1);
km = [(1:N-1).' (2:N).'];
ep = [repmat([EIc EA 0 0], n, 1); repmat([EIb EA 0 0], n, 1); repmat([EIc EA 0 0], n, 1)];
kr = zeros (N, 3);  kr([1 N], :) = 1;      % fixed feet
bk = zeros (N, 3);  bk([n+1, 2*n+1], 2) = -P;

[lambda, phi] = mekolit_buckling (xy, km, ep, kr, bk, 2);
beta = pi / h * sqrt (EIc ./ (lambda * P));
fprintf ('load factor %.4f: %.0f kN per column, effective length factor %.3f\n', ...
         [lambda, lambda * P, beta].');

G = (EIc / h) / (EIb / L);
chart = pi / fzero (@(x) x / tan (x) + 36 / (6 * G), [pi/2 + 0.01, pi - 0.01]);
fprintf ('the chart equation for sway frames: beta = %.3f\n', chart);

% The same frame with a preload of half the sway load on the columns:
% the factor of the remaining reference load falls by half of itself.
pre = mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('preload', 0.5 * lambda(1) * bk));
fprintf ('with a preload of %.0f kN per column: factor %.4f (%.4f expected)\n', ...
         0.5 * lambda(1) * P, pre, 0.5 * lambda(1));

figure ('visible', 'off');
subplot (1, 2, 1);
mekolit_plot (xy, km, phi(:, :, 1), 'scale', 1, ...
              'title', sprintf ('sway mode, lambda = %.3f', lambda(1)));
subplot (1, 2, 2);
mekolit_plot (xy, km, phi(:, :, 2), 'scale', 1, ...
              'title', sprintf ('symmetric mode, lambda = %.3f', lambda(2)));
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'portal_buckling.png'));
