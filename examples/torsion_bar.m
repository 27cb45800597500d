% Saint-Venant torsion of a rectangular bar, on six-node triangles meshed
% by gmsh (torsion_bar.geo): the torsion constant against the series
% solution.
%
% With the twist per length theta and the shear modulus G, Prandtl's
% stress function phi solves  laplace(phi) = -2*G*theta  in the section,
% phi = 0 on its boundary; the torque is T = 2 * integral(phi), and the
% shear stresses are the derivatives of phi.  Take G*theta = 1: then
% T is the torsion constant J.
%
% The six-node scalar triangle (one DOF per node, no parameters) solves
% laplace(u) = 1 with K*u = f, so phi = -2*u.  On a straight-sided
% quadratic triangle of area A the integral of u is A/3 times the sum of
% its three mid-side values (the corners weigh nothing).

here = fileparts (mfilename ('fullpath'));
msh = [tempname() '.msh'];
[status, out] = system (sprintf ('gmsh -2 -format msh22 -o "%s" "%s"', msh, ...
                                 fullfile (here, 'torsion_bar.geo')));
if status ~= 0
  error ('gmsh could not mesh torsion_bar.geo (is gmsh installed?):\n%s', out);
end
[xy, km, groups] = mekolit_read_msh (msh);   % six-node triangles, local order
delete (msh);
n = size (xy, 1);

kr = zeros (n, 1);                         % one DOF per node
kr(groups(strcmp ({groups.name}, 'boundary')).nodes) = 1;   % phi = 0 there
bk = zeros (n, 1);
ep = zeros (size (km, 1), 0);             % the element takes no parameters

% A fine mesh: the sparse system (mekolit_csc), renumbered.
[xy2, km2, r, kr2, bk2] = mekolit_renumber (xy, km, kr, bk);
[status, K, f] = mekolit_csc (xy2, km2, ep, kr2, bk2);
fprintf ('%d nodes, %d triangles; %d stored entries of K\n', n, size (km, 1), nnz (K));
u = r.back (mekolit_solve (K, f));
phi = -2 * u;

% J = 2 * integral of phi over the section
x = reshape (xy(km, 1), size (km));
y = reshape (xy(km, 2), size (km));
area = ((x(:, 2) - x(:, 1)) .* (y(:, 3) - y(:, 1)) - (y(:, 2) - y(:, 1)) .* (x(:, 3) - x(:, 1))) / 2;
J = 2 * sum (area / 3 .* sum (reshape (phi(km(:, 4:6)), [], 3), 2));

% The series solution for a rectangle b x a (a the shorter side).
b = 2;  a = 1;  k = 1:2:199;
Jexact = a^3 * b / 3 * (1 - 192 / pi^5 * a / b * sum (tanh (k * pi * b / (2 * a)) ./ k .^ 5));
fprintf ('torsion constant J = %.6f, series %.6f (relative error %.1e)\n', ...
         J, Jexact, abs (J - Jexact) / Jexact);

% The shear stresses are the derivatives of phi: tau_xz = dphi/dy,
% tau_yz = -dphi/dx, so |tau| = |grad phi| = 2*|grad u|.  The largest is at
% the middle of the long sides; series: G*theta*a*(1 - 8/pi^2 * sum over
% odd n of 1/(n^2 cosh(n*pi*b/(2a)))).
res = mekolit_results (u, xy, km, ep, kr, bk);
tau = 2 * sqrt (sum (res.nodal_flux .^ 2, 2));
tau_exact = a * (1 - 8 / pi^2 * sum (1 ./ (k .^ 2 .* cosh (k * pi * b / (2 * a)))));
fprintf ('largest shear stress %.4f, series %.4f (relative error %.1e)\n', ...
         max (tau), tau_exact, abs (max (tau) - tau_exact) / tau_exact);

figure ('visible', 'off');
mekolit_plot (xy, km, phi, 'title', sprintf ('Prandtl stress function, J = %.4f', J));
print ('-dpng', '-r100', fullfile (here, 'torsion_bar.png'));
