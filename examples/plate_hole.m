% A plate with a circular hole, pulled in x: the stress concentration at
% the hole.  Plane stress, eight-node quadrilaterals meshed by gmsh.
%
%   Only a quarter is modelled (plate_hole.geo):          y
%                                                          ^   free
%     - on x = 0 the plate cannot move in x (symmetry),    |---------+
%     - on y = 0 it cannot move in y (symmetry),           |         |
%     - on x = W the tension s0 pulls outwards.            +.        | -> s0
%                                                         R  '.______|--> x
%
% Theory (Kirsch): in a wide plate the stress sx at the top of the hole,
% (0, R), is 3 times the applied tension.  The finite plate (hole diameter
% a tenth of the width) raises that a little.
%
% The mesh is fine: its band would be wide and mostly empty, so the system
% is assembled as a sparse matrix (mekolit_csc); renumbering still orders
% it well.  The stresses come from the element displacements: at each node of each
% element, strain = B * u_e and stress = D * strain, averaged over the
% elements that share the node.

here = fileparts (mfilename ('fullpath'));
geo = fullfile (here, 'plate_hole.geo');
msh = [tempname() '.msh'];
[status, out] = system (sprintf ('gmsh -2 -format msh41 -o "%s" "%s"', msh, geo));
if status ~= 0
  error ('gmsh could not mesh %s (is gmsh installed?):\n%s', geo, out);
end
[xy, km, groups] = mekolit_read_msh (msh);   % eight-node elements, local order
delete (msh);
part = @(name) groups(strcmp ({groups.name}, name));

t = 1;  E = 2.1e5;  nu = 0.3;              % thickness, modulus, Poisson's ratio
s0 = 100;                                   % applied tension
R = 1;                                      % hole radius, as in the .geo file
n = size (xy, 1);

kr = zeros (n, 2);                          % 1 marks a fixed DOF (u, v)
kr(part ('left').nodes, 1) = 1;             % symmetry: u = 0 on x = 0
kr(part ('bottom').nodes, 2) = 1;           % symmetry: v = 0 on y = 0

% The tension on the right edge: each quadratic edge of length h takes
% s0*t*h times 1/6, 1/6 and 4/6 at its two ends and its middle node.
bk = zeros (n, 2);
edges = part ('right').edges;               % rows: end, end, middle
for k = 1:size (edges, 1)
  h = norm (xy(edges(k, 2), :) - xy(edges(k, 1), :));
  bk(edges(k, :), 1) = bk(edges(k, :), 1) + s0 * t * h * [1; 1; 4] / 6;
end
ep = repmat ([t E nu], size (km, 1), 1);

% Renumber, assemble the sparse system, solve, number back.
[xy2, km2, r, kr2, bk2] = mekolit_renumber (xy, km, kr, bk);
[status, K, f] = mekolit_csc (xy2, km2, ep, kr2, bk2);
fprintf ('%d nodes, %d elements; %d stored entries of K\n', n, size (km, 1), nnz (K));
u = reshape (r.back (mekolit_solve (K, f)), 2, []).';

% Stresses at the nodes from the element displacements.
nat = [1 1; 1 -1; -1 1; -1 -1; 1 0; -1 0; 0 1; 0 -1];   % local node positions
D = E / (1 - nu^2) * [1 nu 0; nu 1 0; 0 0 (1 - nu) / 2];
sum_s = zeros (n, 3);
count = zeros (n, 1);
for e = 1:size (km, 1)
  X = xy(km(e, :), :);
  ue = u(km(e, :), :);
  for k = 1:8
    a = nat(k, 1);  b = nat(k, 2);
    ak = nat(:, 1);  bk_ = nat(:, 2);
    % derivatives of the shape functions with respect to a and b
    dNa = ak .* (1 + bk_ * b) .* (2 * ak * a + bk_ * b) / 4;
    dNb = bk_ .* (1 + ak * a) .* (ak * a + 2 * bk_ * b) / 4;
    dNa(5:6) = ak(5:6) * (1 - b^2) / 2;     dNb(5:6) = -b * (1 + ak(5:6) * a);
    dNa(7:8) = -a * (1 + bk_(7:8) * b);    dNb(7:8) = bk_(7:8) * (1 - a^2) / 2;
    dN = ([dNa, dNb].' * X) \ [dNa, dNb].'; % rows: d/dx, d/dy
    strain = [dN(1, :) * ue(:, 1); dN(2, :) * ue(:, 2); dN(2, :) * ue(:, 1) + dN(1, :) * ue(:, 2)];
    sum_s(km(e, k), :) = sum_s(km(e, k), :) + (D * strain).';
    count(km(e, k)) = count(km(e, k)) + 1;
  end
end
stress = sum_s ./ count;                    % sx, sy, txy per node

[~, top] = min (sum ((xy - [0 R]) .^ 2, 2));   % the node at (0, R)
[~, side] = min (sum ((xy - [R 0]) .^ 2, 2));  % the node at (R, 0)
fprintf ('stress concentration at the top of the hole: sx/s0 = %.3f (theory about 3)\n', ...
         stress(top, 1) / s0);
fprintf ('at the side of the hole:                     sx/s0 = %.3f (theory 0)\n', ...
         stress(side, 1) / s0);

figure ('visible', 'off');
mekolit_plot (xy, km, [], 'field', stress(:, 1) / s0, 'levels', 14, ...
              'title', sprintf ('plate with a hole: sx/s0, %.2f at the top of the hole', ...
                                stress(top, 1) / s0));
print ('-dpng', '-r100', fullfile (here, 'plate_hole.png'));
