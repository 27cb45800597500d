% Beams on an elastic foundation (Winkler bedding), units kN and m.
%
% 1. A long free beam under a uniform load q and a point load P at its
%    middle.  Far from the ends the closed forms hold: the uniform load
%    sinks the beam by q/kb, the point load adds P*beta/(2*kb) under it,
%    with beta = (kb/(4*EI))^(1/4).
% 2. The same beam as a continuous beam over four rigid supports (three
%    spans of 20 m), with the point load in the middle span.
%
% Each node of a line beam has two DOFs: the deflection w and the rotation
% phi = dw/dx.  The element with four parameters (EI, q1, q2, kb) is the
% beam on an elastic foundation; q1, q2 are the line load at its two ends
% (acting in +w, so a downward load is negative) and kb is the bedding
% modulus (force per length of beam per unit of deflection).

EI = 2e5;  kb = 5e3;                       % bending rigidity, bedding modulus
q = -20;   P = -300;                       % line load and point load (down)
len = 60;  ne = 120;                       % beam length, elements

x = linspace (0, len, ne + 1).';           % node coordinates: one column
km = [(1:ne).', (2:ne + 1).'];
ep = repmat ([EI q q kb], ne, 1);
n = ne + 1;
mid = (n + 1) / 2;
bk = zeros (n, 2);  bk(mid, 1) = P;        % point load on w of the middle node

% 1. The free beam: the foundation alone holds it, so kr is all zero.
[status, B, f] = mekolit (x, km, ep, zeros (n, 2), bk);
w1 = reshape (mekolit_solve (B, f), 2, []).';
beta = (kb / (4 * EI)) ^ 0.25;
fprintf ('free beam: w under the load %.4f mm, closed form %.4f mm\n', ...
         1e3 * w1(mid, 1), 1e3 * (q / kb + P * beta / (2 * kb)));
fprintf ('           w at x = %g m %.4f mm, closed form q/kb = %.4f mm\n', ...
         x(3), 1e3 * w1(3, 1), 1e3 * q / kb);

% 2. Continuous beam: w = 0 at x = 0, 20, 40, 60.
kr = zeros (n, 2);
kr(ismember (x, [0 20 40 60]), 1) = 1;
[status, B, f] = mekolit (x, km, ep, kr, bk);
w2 = reshape (mekolit_solve (B, f), 2, []).';
fprintf ('continuous beam: w under the load %.4f mm\n', 1e3 * w2(mid, 1));

figure ('visible', 'off');
subplot (2, 1, 1);
mekolit_plot (x, km, w1, 'scale', 1000, 'title', 'free beam on elastic foundation (w x 1000)');
subplot (2, 1, 2);
mekolit_plot (x, km, w2, 'scale', 1000, 'title', 'continuous beam on four supports (w x 1000)');
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'beam_foundation.png'));
