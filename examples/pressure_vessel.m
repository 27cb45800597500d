% A closed thick-walled vessel under internal pressure, axisymmetric:
% six-node triangles (code 11066, state 2 in the fourth parameter) meshed by
% gmsh, the pressure on the inner faces from mekolit_edge_load with the
% outward normal of the elements and the ring's 2*pi*r, the hoop stress
% from mekolit_results.
%
%   The half section in the (r, z) plane (pressure_vessel.geo):
%         z
%         ^________________
%         |  end plate     |
%         |_____________   |
%         |    p        |  |  wall a <= r <= b
%         |   (inside)  |  |
%         +-------------+--+--> r
%         axis         a   b     symmetry at z = 0
%
% Theory (the thick-walled cylinder with closed ends), far from the end:
% hoop stress at the bore p*(b^2 + a^2)/(b^2 - a^2), axial stress
% p*a^2/(b^2 - a^2) through the wall.

here = fileparts (mfilename ('fullpath'));
geo = fullfile (here, 'pressure_vessel.geo');
msh = [tempname() '.msh'];
[status, out] = system (sprintf ('gmsh -2 -format msh41 -o "%s" "%s"', msh, geo));
if status ~= 0
  error ('gmsh could not mesh %s (is gmsh installed?):\n%s', geo, out);
end
[xy, km, groups] = mekolit_read_msh (msh);   % six-node triangles, local order
delete (msh);
part = @(name) groups(strcmp ({groups.name}, name));

E = 2.1e5;  nu = 0.3;  p = 10;             % modulus, Poisson's ratio, pressure
a = 1;  b = 1.25;                           % radii, as in the .geo file
n = size (xy, 1);
ep = repmat ([1 E nu 2], size (km, 1), 1);  % t (not read), E, nu, axisymmetric: code 11066

kr = zeros (n, 2);                          % 1 marks a fixed DOF (u = radial, v = axial)
kr(part ('symmetry').nodes, 2) = 1;         % v = 0 on z = 0
kr(part ('axis').nodes, 1) = 1;             % u = 0 on the axis

% The pressure pushes on the inner faces: a normal traction of -p (positive
% pulls outward), over the whole ring.
bk = mekolit_edge_load (xy, part ('inner').edges, -p, 'normal', 'km', km, 'axisymmetric');

[status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
u = reshape (mekolit_solve (K, f), 2, []).';
res = mekolit_results (u, xy, km, ep, kr, bk);
fprintf ('%d nodes, %d six-node triangles\n', n, size (km, 1));
fprintf ('the axial reactions (%.4g) balance the pressure on the end plate, p*pi*a^2 = %.4g\n', ...
         sum (res.reactions(:, 2)), p * pi * a^2);

[~, bore] = min (sum ((xy - [a 0]) .^ 2, 2));   % the bore at z = 0
hoop = res.nodal_stress(bore, 4);
axial = res.nodal_stress(bore, 2);
fprintf ('hoop stress at the bore  %.3f (thick-walled cylinder %.3f)\n', hoop, p * (b^2 + a^2) / (b^2 - a^2));
fprintf ('axial stress at the bore %.3f (closed ends %.3f)\n', axial, p * a^2 / (b^2 - a^2));

figure ('visible', 'off');
mekolit_plot (xy, km, res, 'stress', 'von_mises', 'levels', 14, ...
              'title', sprintf ('closed vessel, axisymmetric: von Mises, hoop %.1f at the bore', hoop));
print ('-dpng', '-r100', fullfile (here, 'pressure_vessel.png'));
