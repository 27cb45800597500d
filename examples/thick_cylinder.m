% A thick-walled cylinder under internal pressure: ten-node tetrahedra
% meshed by gmsh, against Lame's solution.
%
%   A quarter of the cylinder (thick_cylinder.geo: bore radius a = 1,
%   outer radius b = 2) is modelled, with
%     - u = 0 on the plane x = 0 and v = 0 on y = 0 (symmetry),
%     - w = 0 on both ends (plane strain: a long cylinder held in length),
%     - the pressure p on the bore, a normal load pointing into the wall.
%
% Theory (Lame, plane strain), with A = a^2 p/(b^2 - a^2):
%   hoop stress       s_t(r) = A (1 + b^2/r^2)      (p*5/3 at the bore)
%   radial stress     s_r(r) = A (1 - b^2/r^2)      (-p at the bore)
%   radial displacement u_r(r) = (1 + nu)/E A ((1 - 2 nu) r + b^2/r)
%
% The pressure becomes nodal loads through mekolit_face_load ('km' turns
% every face's normal out of the wall), the stresses come from
% mekolit_results, averaged at the nodes.

here = fileparts (mfilename ('fullpath'));
geo = fullfile (here, 'thick_cylinder.geo');
msh = [tempname() '.msh'];
[status, out] = system (sprintf ('gmsh -3 -format msh41 -o "%s" "%s"', msh, geo));
if status ~= 0
  error ('gmsh could not mesh %s (is gmsh installed?):\n%s', geo, out);
end
[xy, km, groups] = mekolit_read_msh (msh);   % ten-node tetrahedra, gmsh's order
delete (msh);
part = @(name) groups(strcmp ({groups.name}, name));

a = 1;  b = 2;                              % radii, as in the .geo file
E = 2.1e5;  nu = 0.3;  p = 100;             % modulus, Poisson's ratio, pressure
n = size (xy, 1);

kr = zeros (n, 3);                          % 1 marks a fixed DOF (u, v, w)
kr(part ('x0').nodes, 1) = 1;
kr(part ('y0').nodes, 2) = 1;
kr([part('z0').nodes; part('z1').nodes], 3) = 1;
bk = mekolit_face_load (xy, part ('bore').faces, -p, 'normal', 'km', km);
ep = repmat ([E nu], size (km, 1), 1);

[status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
fprintf ('%d nodes, %d ten-node tetrahedra, %d equations\n', n, size (km, 1), size (K, 1));
u = K \ f;
res = mekolit_results (u, xy, km, ep, kr, bk);

% radial displacement and hoop stress at every node against Lame
r = hypot (xy(:, 1), xy(:, 2));
c = xy(:, 1) ./ r;  s = xy(:, 2) ./ r;
U = res.displacements;
ur = U(:, 1) .* c + U(:, 2) .* s;
S = res.nodal_stress;                       % sx, sy, sz, txy, tyz, tzx
hoop = S(:, 1) .* s .^ 2 + S(:, 2) .* c .^ 2 - 2 * S(:, 4) .* s .* c;
A = a ^ 2 * p / (b ^ 2 - a ^ 2);
ur_lame = (1 + nu) / E * A * ((1 - 2 * nu) * r + b ^ 2 ./ r);
hoop_lame = A * (1 + b ^ 2 ./ r .^ 2);
bore = part ('bore').nodes;
fprintf ('radial displacement at the bore: %.6g (Lame %.6g), largest error %.2g %%\n', ...
         mean (ur(bore)), ur_lame(bore(1)), 100 * max (abs (ur - ur_lame)) / max (ur_lame));
fprintf ('hoop stress at the bore: %.4g (Lame %.4g), largest error %.2g %% of p\n', ...
         mean (hoop(bore)), hoop_lame(bore(1)), 100 * max (abs (hoop - hoop_lame)) / p);
fprintf ('axial stress sz = nu (s_r + s_t) = %.4g in theory, %.4g to %.4g at the nodes\n', ...
         2 * nu * A, min (S(:, 3)), max (S(:, 3)));

figure ('visible', 'off');
mekolit_plot (xy, km, res, 'field', hoop, 'levels', 14, ...
              'title', sprintf ('thick cylinder, hoop stress: %.1f at the bore (Lame %.1f)', ...
                                mean (hoop(bore)), hoop_lame(bore(1))));
print ('-dpng', '-r100', fullfile (here, 'thick_cylinder.png'));
