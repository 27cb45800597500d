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
% The edge load comes from mekolit_edge_load, the stresses from
% mekolit_results: at the nodes of each element from its Gauss points,
% averaged over the elements that share a node.  The mesh is fine: its
% band would be wide and mostly empty, so the system is assembled as a
% sparse matrix (mekolit_csc); renumbering still orders it well.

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

% The tension on the right edge: consistent nodal loads of s0*t per length.
bk = mekolit_edge_load (xy, part ('right').edges, [s0 * t, 0]);
ep = repmat ([t E nu], size (km, 1), 1);

% Renumber, assemble the sparse system, solve, number back.
[xy2, km2, r, kr2, bk2] = mekolit_renumber (xy, km, kr, bk);
[status, K, f] = mekolit_csc (xy2, km2, ep, kr2, bk2);
fprintf ('%d nodes, %d elements; %d stored entries of K\n', n, size (km, 1), nnz (K));
u = reshape (r.back (mekolit_solve (K, f)), 2, []).';

% Stresses at the nodes, from the model in its own numbering.
res = mekolit_results (u, xy, km, ep, kr, bk);
stress = res.nodal_stress;                  % sx, sy, txy per node
fprintf ('reactions balance the load: sum of x reactions %.3g, applied %.3g\n', ...
         sum (res.reactions(:, 1)), sum (bk(:, 1)));

[~, top] = min (sum ((xy - [0 R]) .^ 2, 2));   % the node at (0, R)
[~, side] = min (sum ((xy - [R 0]) .^ 2, 2));  % the node at (R, 0)
fprintf ('stress concentration at the top of the hole: sx/s0 = %.3f (theory about 3)\n', ...
         stress(top, 1) / s0);
fprintf ('at the side of the hole:                     sx/s0 = %.3f (theory 0)\n', ...
         stress(side, 1) / s0);

figure ('visible', 'off');
mekolit_plot (xy, km, res, 'stress', 'sx', 'levels', 14, ...
              'title', sprintf ('plate with a hole: sx, %.2f s0 at the top of the hole', ...
                                stress(top, 1) / s0));
print ('-dpng', '-r100', fullfile (here, 'plate_hole.png'));
