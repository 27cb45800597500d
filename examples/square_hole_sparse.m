% Heat in a square plate with a hole, on a gmsh mesh of about 1e5 six-node
% triangles: a mesh whose band would be wide and mostly empty, assembled
% as a sparse matrix by mekolit_csc and solved at once: by the direct
% path (sparse Cholesky) and, where mekolit_solve_amg is built, once more
% by conjugate gradients with algebraic multigrid.
%
% The plate (square_hole_sparse.geo) produces heat evenly; its outer edge
% is held at temperature 0, the edge of the hole is insulated.  The
% six-node scalar triangle solves laplace(u) = 1, so -u is the temperature
% rise for a unit source over the conductivity.  Check: the heat produced
% in the plate, its area, leaves through the outer edge; the sum of the
% reactions at the held nodes equals it.

here = fileparts (mfilename ('fullpath'));
msh = [tempname() '.msh'];
clock0 = tic ();
[status, out] = system (sprintf ('gmsh -2 -format msh41 -o "%s" "%s"', msh, ...
                                 fullfile (here, 'square_hole_sparse.geo')));
if status ~= 0
  error ('gmsh could not mesh square_hole_sparse.geo (is gmsh installed?):\n%s', out);
end
t_mesh = toc (clock0);
[xy, km, groups] = mekolit_read_msh (msh);   % six-node triangles, local order
delete (msh);
n = size (xy, 1);
held = groups(strcmp ({groups.name}, 'outside')).nodes;

kr = zeros (n, 1);
kr(held) = 1;                                % u = 0 on the outer edge
bk = zeros (n, 1);
ep = zeros (size (km, 1), 0);               % the element takes no parameters

clock1 = tic ();
[xy2, km2, r, kr2, bk2] = mekolit_renumber (xy, km, kr, bk);
t_renumber = toc (clock1);
clock1 = tic ();
[status, K, f] = mekolit_csc (xy2, km2, ep, kr2, bk2);
t_assemble = toc (clock1);
clock2 = tic ();
u = r.back (mekolit_solve (K, f));
t_solve = toc (clock2);
fprintf ('%d six-node triangles, %d nodes, %d stored entries of K\n', size (km, 1), n, nnz (K));
fprintf ('gmsh %.1f s; renumbering %.2f s; mekolit_csc %.2f s; solving %.2f s\n', ...
         t_mesh, t_renumber, t_assemble, t_solve);
if exist ('mekolit_solve_amg', 'file') == 3
  [v, info] = mekolit_solve (K, f, 'method', 'amg', 'xy', xy2);
  fprintf ('multigrid: %d iterations to a relative residual of %.1e in %.2f s; largest difference %.1e\n', ...
           info.iterations, info.residual, info.seconds, max (abs (r.back (v) - u)) / max (abs (u)));
end

% The heat balance: the reactions of the unconstrained system at the held
% nodes carry away what the plate produces (its area, less the little the
% straight edges cut off the hole).
[~, K0, f0] = mekolit_csc (xy, km, ep, zeros (n, 1), bk);
reaction = K0 * u - f0;
area = 1 - pi * 0.2^2;
fprintf ('heat through the outer edge %.6f, produced %.6f (area of the plate)\n', ...
         sum (reaction(held)), area);

% The picture, drawn by mekolit_plot: the temperature rise over all 1e5
% elements as filled bands, the element edges left out (only the outline
% of the plate and the hole), so that the field shows.
picture = fullfile (here, 'square_hole_sparse.png');
figure ('visible', 'off');
clock3 = tic ();
mekolit_plot (xy, km, [], 'field', -u, 'name', 'temperature rise', ...
              'title', sprintf ('temperature in a plate with a hole, %d six-node triangles', size (km, 1)), ...
              'file', picture);
fprintf ('picture (mekolit_plot, %.1f s): %s\n', toc (clock3), picture);

% The same field for ParaView: File > Open, the .vtu, Apply, colour by
% "field" (the full mesh with its six-node triangles).
vtu = fullfile (tempdir (), 'square_hole_sparse.vtu');
clock4 = tic ();
mekolit_vtk (vtu, xy, km, -u);
fprintf ('for ParaView (mekolit_vtk, %.2f s): %s\n', toc (clock4), vtu);
