% Natural frequencies and mode shapes of two structures, against their
% closed forms: a cantilever of line beams and a portal frame.
%
%   cantilever   |==================        portal    2 ============ 3
%                clamped at x = 0                     |   girder    |
%                                                     |             |
%                                                     1             4
%                                                    ///           ///
%
% Only the consistent-mass variants of the line beam (code 10015,
% ep = [EI mu]) and of the plane frame (code 10020, ep = [EI EA mu]) carry
% mass; mu is the mass per unit length.  With EI in N*m^2, EA in N, mu in
% kg/m and lengths in m, mekolit_modes gives omega in rad/s; the frequency
% in Hz is omega / (2*pi).

% --- Cantilever: 20 beams, L = 3 m, EI = 1.8e6 N*m^2, mu = 20 kg/m.
L = 3;  EI = 1.8e6;  mu = 20;  n = 20;
xy = linspace (0, L, n+1).';
km = [(1:n).' (2:n+1).'];
ep = repmat ([EI mu], n, 1);
kr = zeros (n+1, 2);  kr(1, :) = 1;         % w and dw/dx held at x = 0
[omega_c, phi_c] = mekolit_modes (xy, km, ep, kr, 3);
% Closed form: omega = (beta L)^2 * sqrt (EI / (mu L^4)).
exact_c = [1.875104069; 4.694091133; 7.854757438] .^ 2 * sqrt (EI / (mu * L^4));
fprintf ('cantilever   mode   omega [rad/s]   closed form    f [Hz]   deviation\n');
for j = 1:3
  fprintf ('             %4d   %13.4f   %11.4f   %7.3f   %+8.1e\n', j, omega_c(j), exact_c(j), ...
           omega_c(j) / (2 * pi), omega_c(j) / exact_c(j) - 1);
end

% --- Portal frame: columns 4 m high (EI 2e6, mu 10), a girder 6 m long
% that carries a floor (mu 1000) and is far stiffer than the columns.
h = 4;  b = 6;  nc = 8;  ng = 12;
t = (0:nc).' / nc;  s = (1:ng).' / ng;
xy_p = [0 * t, h * t;                       % left column, bottom to top
        b * s, h + 0 * s;                   % girder
        b + 0 * t(2:end), h * (1 - t(2:end))];   % right column, top to bottom
m = 2 * nc + ng;
km_p = [(1:m).' (2:m+1).'];
EIc = 2e6;  muc = 10;  EIg = 2e9;  mug = 1000;  EA = 1e10;
ep_p = repmat ([EIc EA muc], m, 1);
ep_p(nc+1:nc+ng, :) = repmat ([EIg EA mug], ng, 1);
kr_p = zeros (m+1, 3);  kr_p([1 end], :) = 1;     % both feet clamped
[omega_p, phi_p] = mekolit_modes (xy_p, km_p, ep_p, kr_p, 2);
% Closed form of the sway mode for a rigid girder: two fixed-guided
% columns, stiffness 2*12*EI/h^3, moving the girder's mass and 13/35 of
% each column's (the mass of the cubic sway shape).
exact_p = sqrt (24 * EIc / h^3 / (mug * b + 2 * 13/35 * muc * h));
fprintf ('portal frame sway     %13.4f   %11.4f   %7.3f   %+8.1e\n', omega_p(1), exact_p, ...
         omega_p(1) / (2 * pi), omega_p(1) / exact_p - 1);

% The pictures, written next to this script (runs without a display too).
figure ('visible', 'off', 'position', [0 0 900 600]);
for j = 1:2
  subplot (2, 2, j);
  mekolit_plot (xy, km, phi_c, 'mode', j, 'omega', omega_c);
  subplot (2, 2, 2 + j);
  mekolit_plot (xy_p, km_p, phi_p, 'mode', j, 'omega', omega_p);
end
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'vibration_modes.png'));
