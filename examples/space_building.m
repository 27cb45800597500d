% A three-storey steel building as a space frame under its own weight,
% floor loads on the beams and wind. Units kN and m.
%
% Two by two bays of 6 m (x) by 5 m (y), storeys of 3.5 m; columns HEB 240
% clamped at the ground, beams IPE 360. Every member is a space frame with
% a member load (code 122): ep = [E G Iy Iz It A beta px1 py1 pz1 px2 py2
% pz2 mode]. The floors hand 12 kN per metre to every beam (global z, per
% member length, mode 0); mekolit_body_load adds the steel's own weight
% (t/m times g) to each member's load, so that the member forces include
% it. The wind pushes 6 kN in y at each node of the face y = 0.

E = 2.1e8;  G = 8.1e7;  g = 9.81;
column = [E G 3.923e-5 1.126e-4 1.027e-6 1.060e-2];   % HEB 240, strong axis about local z
beam = [E G 1.627e-4 1.043e-5 3.73e-7 7.27e-3];      % IPE 360, strong axis about local y
mass = struct ('column', 0.083, 'beam', 0.0571);      % t/m
q = 12;

nx = 3;  ny = 3;  ns = 3;
[X, Y, Z] = ndgrid (6 * (0:nx-1), 5 * (0:ny-1), 3.5 * (0:ns));
xy = [X(:), Y(:), Z(:)];
id = @(i, j, s) sub2ind ([nx, ny, ns + 1], i, j, s + 1);
km = [];  ep = [];  rho = [];
for s = 0:ns
  for i = 1:nx
    for j = 1:ny
      if s > 0                                         % the column below
        km = [km; id(i, j, s - 1), id(i, j, s)];
        ep = [ep; column, 0, zeros(1, 7)];  rho = [rho; mass.column];
      end
      if s > 0 && i < nx                               % beams in x and y
        km = [km; id(i, j, s), id(i + 1, j, s)];
        ep = [ep; beam, 0, 0 0 -q 0 0 -q 0];  rho = [rho; mass.beam];
      end
      if s > 0 && j < ny
        km = [km; id(i, j, s), id(i, j + 1, s)];
        ep = [ep; beam, 0, 0 0 -q 0 0 -q 0];  rho = [rho; mass.beam];
      end
    end
  end
end
n = size (xy, 1);
kr = zeros (n, 6);  kr(xy(:, 3) == 0, :) = 1;
bk = zeros (n, 6);  bk(xy(:, 2) == 0 & xy(:, 3) > 0, 2) = 6;
[bk, ep] = mekolit_body_load (xy, km, ep, rho, [0 0 -g], [], bk);

[status, B, f] = mekolit (xy, km, ep, kr, bk);
u = mekolit_solve (B, f);
r = mekolit_results (u, xy, km, ep, kr, bk);
U = reshape (u, 6, []).';

L = sqrt (sum ((xy(km(:, 2), :) - xy(km(:, 1), :)) .^ 2, 2));
is_beam = xy(km(:, 1), 3) == xy(km(:, 2), 3);
weight = g * sum (rho .* L);
floors = q * sum (L(is_beam));
fprintf ('%d nodes, %d members, band width %d\n', n, size (km, 1), size (B, 2));
fprintf ('steel %.1f kN, floors %.1f kN; base reactions: Fz %.1f kN, Fy %.1f kN (wind %.1f kN)\n', ...
         weight, floors, sum (r.reactions(:, 3)), sum (r.reactions(:, 2)), 6 * nnz (bk(:, 2)));
top = xy(:, 3) == 3.5 * ns;
fprintf ('sway at the roof: %.2f mm in y; largest deflection %.2f mm\n', 1e3 * mean (U(top, 2)), ...
         1e3 * max (abs (U(:, 3))));
My = r.end_forces(:, [5 11]);
Mmax = max (abs (My(:)));
fprintf ('largest end moment about a member''s local y: %.1f kNm\n', Mmax);

figure ('visible', 'off');
mekolit_plot (xy, km, U);
view (35, 25);
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'space_building.png'));
