function varargout = mekolit_write_msh (file, xy, km, varargin)
% MEKOLIT_WRITE_MSH  Writes a model and its results as a gmsh file with views.
%
%   mekolit_write_msh (file, xy, km)
%   mekolit_write_msh (file, xy, km, r)
%   mekolit_write_msh (file, xy, km, u)
%   mekolit_write_msh (file, xy, km, 'point', P, 'cell', C)
%   mekolit_write_msh (file, xy, km, phi, 'modes', omega)
%   mekolit_write_msh (file, xy, km, u, 'name', value, ...)
%
%   Writes an ASCII gmsh file of format 4.1: the mesh (nodes 1..n_node,
%   elements 1..n_elem in the rows of xy and km, each in gmsh's node order)
%   and the results as post-processing views, which gmsh shows when the
%   file is opened (gmsh file.msh).  The inputs are those of mekolit_vtk
%   (help mekolit_vtk: the element shapes, r, u, phi and the options
%   'point', 'cell', 'modes', 'dof' and 'et'); the views:
%     $NodeData         one value per node: "displacement", "rotation",
%                       "reaction", "stress", "von_mises", "field", "flux"
%                       and the fields of 'point'
%     $ElementData      one value per element: "axial", the end forces
%                       (one view per column, "end_forces 1", ...),
%                       "element_stress" and the fields of 'cell'
%     $ElementNodeData  the values at each element's own nodes, before
%                       they are averaged: "stress at element nodes",
%                       "flux at element nodes"
%   gmsh knows scalars, 3-vectors and 3 x 3 tensors: vectors are padded to
%   three components; stresses become the symmetric tensor (plane:
%   sx, sy, txy and a fourth component as szz); other fields one scalar
%   view per column.  A series of states (modes, load cases) is one view
%   with a time step per state: the time is the frequency omega/(2*pi) of
%   a mode, the number of a load case.
%
%   The file is written under a temporary name beside it and takes its
%   name only when complete: a write that fails (a full disk, a folder
%   that takes no files) ends with mekolit:exportFile, an interrupt
%   (Ctrl-C) as Octave's own, and in both cases an earlier file of that
%   name stays as it was.
%
%   Example:
%     [xy, km] = mekolit_read_msh ('plate.msh');
%     ...
%     r = mekolit_results (u, xy, km, ep, kr, bk);
%     mekolit_write_msh ('plate_results.msh', xy, km, r);
%
% See also MEKOLIT_VTK, MEKOLIT_READ_MSH, MEKOLIT_RESULTS.

call_counts ('mekolit_write_msh', nargin, 3, Inf, nargout, 0);
check_argument ('mekolit:exportFile', 'Der Dateiname file von mekolit_write_msh', file, 'char', 'nonempty');
[X, n_coord, km, kind, nn, T, S, Pu, Cu] = export_inputs ('mekolit_write_msh', xy, km, varargin);
n_node = size (X, 1);
n_elem = size (km, 1);

% The element nodes in gmsh order, one row per element.
W = zeros (n_elem, max ([T.n_enode]));
for k = unique (kind).'
  e = kind == k;
  W(e, 1:T(k).n_enode) = km(e, T(k).gmsh_order);
end

out = write_open (file);
out = msh_write_mesh (out, X, W, kind, nn, T);
for j = 1:numel (S)
  [P, C, E] = export_result_fields (S(j), n_coord, n_node, n_elem, n_coord == 2 && any (nn >= 3));
  time = S(j).step;
  if ~isnan (S(j).omega)
    time = S(j).omega / (2 * pi);
  end
  if j == 1
    P = [P, Pu];
    C = [C, Cu];
  end
  out = msh_write_views (out, 'NodeData', P, time, j - 1, [], []);
  out = msh_write_views (out, 'ElementData', C, time, j - 1, [], []);
  for k = 1:numel (E)
    E(k).name = [E(k).name ' at element nodes'];
  end
  out = msh_write_views (out, 'ElementNodeData', E, time, j - 1, kind, T);
end
write_commit (write_close (out));
end
