% A braced steel tower as a space frame, swaying under wind at its top.
% Units kN and m.
%
% Four legs on a square of side b, five stories of height h; every story
% has a ring of beams at its top and crossed diagonals in each of its four
% faces.  The legs are clamped at the ground.  A horizontal load H in x
% acts at each of the four top nodes.
%
% A braced tower acts like a cantilever: its legs carry the bending (as
% the flanges of a beam with I = A_leg * b^2) and the diagonals the shear
% (two faces with two diagonals each per story).  That gives an estimate
% of the sway; the frame action of the continuous legs makes the model a
% little stiffer.
%
% Each node of a space frame has six DOFs: u, v, w and the rotations about
% x, y, z.  A member is given by E, G, Iy, Iz, It and A.

b = 4;  h = 3;  ns = 5;  H = 10;
E = 2.1e8;  G = 8.1e7;
leg   = [E G 3e-5 3e-5 6e-5 60e-4];        % E G Iy Iz It A of each member kind
ring  = [E G 1e-5 1e-5 2e-5 30e-4];
brace = [E G 5e-7 5e-7 1e-6 15e-4];

corner = [0 0; b 0; b b; 0 b];             % the square, counter-clockwise
xy = zeros (4 * (ns + 1), 3);
for s = 0:ns                               % numbered story by story
  xy(4*s + (1:4), :) = [corner, s * h * ones(4, 1)];
end
id = @(s, c) 4 * s + mod (c - 1, 4) + 1;   % node of corner c at level s

km = [];  ep = [];
for s = 0:ns-1
  for c = 1:4
    km = [km; id(s, c), id(s+1, c)];                      ep = [ep; leg];
    km = [km; id(s+1, c), id(s+1, c+1)];                  ep = [ep; ring];
    km = [km; id(s, c), id(s+1, c+1); id(s, c+1), id(s+1, c)];   ep = [ep; brace; brace];
  end
end
n = size (xy, 1);

kr = zeros (n, 6);  kr(1:4, :) = 1;        % clamped feet
bk = zeros (n, 6);  bk(id(ns, 1:4), 1) = H;   % wind in x at the top

[status, B, f] = mekolit (xy, km, ep, kr, bk);
u = reshape (mekolit_solve (B, f), 6, []).';

% The cantilever estimate: bending of the legs plus shear of the braces.
L = ns * h;  V = 4 * H;
d = sqrt (b^2 + h^2);
bending = V * L^3 / (3 * E * leg(6) * b^2);
shear = ns * V / (4 * E * brace(6) * (b / d)^2 / d);
fprintf ('%d nodes, %d members, band width %d\n', n, size (km, 1), size (B, 2));
fprintf ('sway at the top: %.2f mm (cantilever estimate %.2f mm: bending %.2f, shear %.2f)\n', ...
         1e3 * mean (u(id(ns, 1:4), 1)), 1e3 * (bending + shear), 1e3 * bending, 1e3 * shear);
fprintf ('twist at the top: %.2e rad (symmetric load: none)\n', mean (u(id(ns, 1:4), 6)));

figure ('visible', 'off');
mekolit_plot (xy, km, u);
view (30, 20);
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'space_tower.png'));
