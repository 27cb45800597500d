function [err_u, err_s, h] = lame_cylinder (kind, cells, nz)
% LAME_CYLINDER  Errors of a quarter of a thick-walled cylinder under
% internal pressure against Lame's solution, for the convergence tests.
%
%   [err_u, err_s, h] = lame_cylinder (kind, cells)
%
%   kind   'tet4', 'tet10', 'hex8' or 'hex20'
%   cells  cells across the wall; as many around the quarter, one along z
%   err_u  largest error of the radial displacement at the nodes, relative
%          to its largest value (at the bore)
%   err_s  largest error of the hoop stress at the nodes (averaged at the
%          nodes), relative to the pressure
%   h      the cell size across the wall
% The cylinder: bore a = 1, outside b = 2, length 0.5, E = 1000, nu = 0.3,
% pressure p = 1 on the bore; plane strain (w = 0 at both ends), the two
% planes of symmetry held normal to themselves.
a = 1;  b = 2;  H = 0.5;  E = 1000;  nu = 0.3;  p = 1;
map = @(q) [(a + (b - a) * q(:, 1)) .* cos(pi / 2 * q(:, 2)), ...
            (a + (b - a) * q(:, 1)) .* sin(pi / 2 * q(:, 2)), H * q(:, 3)];
[xy, km] = solid_box_mesh (kind, [cells cells nz], map, 0);
n = rows (xy);
r = hypot (xy(:, 1), xy(:, 2));
tol = 1e-9;
kr = [abs(xy(:, 1)) < tol, abs(xy(:, 2)) < tol, abs(xy(:, 3)) < tol | abs(xy(:, 3) - H) < tol];
faces = bore_faces (km, abs (r - a) < tol);
bk = mekolit_face_load (xy, faces, -p, 'normal', 'km', km);
ep = repmat ([E nu], rows (km), 1);
[status, B, f] = mekolit_csc (xy, km, ep, kr, bk);
u = B \ f;
res = mekolit_results (u, xy, km, ep, kr, bk);
U = res.displacements;
c = xy(:, 1) ./ r;  s = xy(:, 2) ./ r;
ur = U(:, 1) .* c + U(:, 2) .* s;
A = a ^ 2 * p / (b ^ 2 - a ^ 2);
ur_exact = (1 + nu) / E * A * ((1 - 2 * nu) * r + b ^ 2 ./ r);
S = res.nodal_stress;
hoop = S(:, 1) .* s .^ 2 + S(:, 2) .* c .^ 2 - 2 * S(:, 4) .* s .* c;
hoop_exact = A * (1 + b ^ 2 ./ r .^ 2);
err_u = max (abs (ur - ur_exact)) / max (abs (ur_exact));
err_s = max (abs (hoop - hoop_exact)) / p;
h = (b - a) / cells;
end

function F = bore_faces (km, on)
% The element faces (gmsh's face node order) whose nodes all lie on the bore.
switch columns (km)
  case 4,  L = [1 2 3; 1 2 4; 1 3 4; 2 3 4];
  case 10, L = [1 2 3 5 6 7; 1 2 4 5 10 8; 1 3 4 7 9 8; 2 3 4 6 9 10];
  case 8,  L = [1 2 3 4; 5 6 7 8; 1 2 6 5; 2 3 7 6; 3 4 8 7; 4 1 5 8];
  case 20, L = [1 2 3 4 9 12 14 10; 5 6 7 8 17 19 20 18; 1 2 6 5 9 13 17 11; ...
                2 3 7 6 12 15 19 13; 3 4 8 7 14 16 20 15; 4 1 5 8 10 11 18 16];
end
F = zeros (0, columns (L));
for j = 1:rows (L)
  G = km(:, L(j, :));
  F = [F; G(all (on(G), 2), :)]; %#ok<AGROW>
end
end
