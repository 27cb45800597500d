% A cylindrical water tank: a concrete wall of flat shell quadrilaterals
% (code 5004) from a gmsh surface mesh, clamped at its base, full of water
% (the hydrostatic pressure from mekolit_face_load along each element's
% normal), with a ring beam of space frames (code 120) on the nodes of its
% top edge, in one mixed mesh whose ep has the frames' six columns (the
% shells read their first three).
%
%   The wall: radius R = 5, height H = 6, thickness t = 0.2 (water_tank.geo).
%
% Theory (the long cylinder clamped at its base under hydrostatic
% pressure): the meridional moment at the base
% M0 = (1 - 1/(beta*H)) * gamma*R*H*t / sqrt(12*(1 - nu^2)), beta^4 =
% 3*(1 - nu^2)/(R^2*t^2), and the radial displacement along the wall.

here = fileparts (mfilename ('fullpath'));
geo = fullfile (here, 'water_tank.geo');
msh = [tempname() '.msh'];
[status, out] = system (sprintf ('gmsh -2 -format msh41 -o "%s" "%s"', msh, geo));
if status ~= 0
  error ('gmsh could not mesh %s (is gmsh installed?):\n%s', geo, out);
end
[xyz, shells, groups] = mekolit_read_msh (msh);   % quadrilaterals in space
delete (msh);
part = @(name) groups(strcmp ({groups.name}, name));

R = 5;  H = 6;  t = 0.2;                 % as in the .geo file (m)
E = 3e7;  nu = 0.2;  gamma = 10;         % concrete (kN/m^2), water (kN/m^3)
n = size (xyz, 1);
ns = size (shells, 1);

% the ring beam: 0.4 x 0.6 m, its members along the top edge's segments
top = part ('top').edges;                 % node pairs of the top curve
b = 0.4;  h = 0.6;  G = E / (2 * (1 + nu));
beam = [E, G, b * h^3 / 12, h * b^3 / 12, 0.2 * b * h^3 / 3, b * h];   % E G Iy Iz It A
km = [shells; top(:, 1:2), zeros(size (top, 1), 2)];
et = [repmat([5004 4 0 0 0], ns, 1); repmat([120 2 0 0 0], size (top, 1), 1)];
ep = [repmat([t E nu 0 0 0], ns, 1); repmat(beam, size (top, 1), 1)];

% clamped at the base
kr = zeros (n, 6);
kr(part ('base').nodes, :) = 1;

% the water pushes the wall outwards: along each element's normal, with
% the sign that turns it away from the axis
z = reshape (xyz(shells, 3), [], 4);
X = reshape (xyz(shells, 1), [], 4);  Y = reshape (xyz(shells, 2), [], 4);
d1 = [X(:, 4) - X(:, 1), Y(:, 4) - Y(:, 1), z(:, 4) - z(:, 1)];
d2 = [X(:, 3) - X(:, 2), Y(:, 3) - Y(:, 2), z(:, 3) - z(:, 2)];
normal = cross (d2, d1, 2);              % the shells' z: (x3 - x2) x (x4 - x1)
outward = sign (sum (normal(:, 1:2) .* [mean(X, 2), mean(Y, 2)], 2));
p = gamma * (H - z);                     % at each corner
bk = mekolit_face_load (xyz, shells, p .* outward, 'shell', zeros (n, 6));

[status, K, f] = mekolit_csc (xyz, km, ep, kr, bk, zeros (n, 6), zeros (n, 6), zeros (n, 6), et);
u = mekolit_solve (K, f);
res = mekolit_results (u, xyz, km, ep, kr, bk, zeros (n, 6), zeros (n, 6), zeros (n, 6), et);
fprintf ('%d nodes, %d shells, %d ring beam members\n', n, ns, size (top, 1));
radial_load = sum (sum (bk(:, 1:2) .* xyz(:, 1:2), 2) ./ hypot (xyz(:, 1), xyz(:, 2)));
fprintf ('water on the wall, outwards: %.1f kN (gamma*H^2/2*2*pi*R = %.1f); horizontal reactions %.2g\n', ...
         radial_load, gamma * H^2 / 2 * 2 * pi * R, norm (sum (res.reactions(:, 1:2))));

% the meridional moment at the base: each element's moments turned onto
% the axial direction
beta = (3 * (1 - nu^2) / (R^2 * t^2)) ^ 0.25;
M0 = (1 - 1 / (beta * H)) * gamma * R * H * t / sqrt (12 * (1 - nu^2));
at_base = find (any (ismember (shells, part ('base').nodes), 2));
m_axial = zeros (numel (at_base), 1);
for i = 1:numel (at_base)
  e = at_base(i);
  c = shells(e, :);
  e3 = normal(e, :) / norm (normal(e, :));
  e1 = xyz(c(2), :) - xyz(c(1), :);
  e1 = e1 - (e1 * e3.') * e3;
  e1 = e1 / norm (e1);
  e2 = cross (e3, e1);
  m = squeeze (res.shell_forces(e, :, 4:6));   % corners x (mx my mxy)
  base_corners = ismember (c, part ('base').nodes);
  mm = mean (m(base_corners, :), 1);
  a = [e1 * [0 0 1].', e2 * [0 0 1].'];        % the axis in the element's x, y
  m_axial(i) = a(1)^2 * mm(1) + a(2)^2 * mm(2) + 2 * a(1) * a(2) * mm(3);
end
fprintf ('meridional moment at the base %.3f kNm/m (long cylinder %.3f)\n', mean (abs (m_axial)), M0);

% the radial displacement at mid height against the clamped long cylinder,
% w = gamma*R^2/(E*t) * (H - z - exp(-beta*z)*(H*cos(beta*z) + (H - 1/beta)*sin(beta*z)))
zm = H / 2;
mid = find (abs (xyz(:, 3) - zm) < 1e-6, 1);
w = gamma * R^2 / (E * t) * (H - zm - exp (-beta * zm) * (H * cos (beta * zm) + (H - 1 / beta) * sin (beta * zm)));
fprintf ('radial displacement at mid height %.4f mm (long cylinder %.4f mm)\n', ...
         1e3 * hypot (res.displacements(mid, 1), res.displacements(mid, 2)), 1e3 * w);

% the radial displacement drawn on the deformed wall, and the results for ParaView
figure ('visible', 'off');
radial = hypot (res.displacements(:, 1), res.displacements(:, 2));
mekolit_plot (xyz, shells, res.displacements, 'field', 1e3 * radial, 'name', 'radial displacement (mm)', ...
              'title', sprintf ('water tank: radial displacement, base moment %.2f kNm/m', mean (abs (m_axial))));
print ('-dpng', '-r100', fullfile (here, 'water_tank.png'));
vtu = [tempname() '_water_tank.vtu'];
mekolit_vtk (vtu, xyz, km, res, 'et', et);
fprintf ('for ParaView: %s\n', vtu);
