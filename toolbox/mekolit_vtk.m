function [files, varargout] = mekolit_vtk (file, xy, km, varargin)
% MEKOLIT_VTK  Writes a model and its results for ParaView (VTK .vtu files).
%
%   mekolit_vtk (file, xy, km)
%   mekolit_vtk (file, xy, km, r)
%   mekolit_vtk (file, xy, km, u)
%   mekolit_vtk (file, xy, km, 'point', P, 'cell', C)
%   mekolit_vtk (file, xy, km, phi, 'modes', omega)
%   mekolit_vtk (file, xy, km, u, 'name', value, ...)
%   files = mekolit_vtk (...)
%
%   Writes a VTK XML unstructured grid (binary, the arrays appended raw)
%   that ParaView, VisIt and every VTK-based reader open.  xy and km are
%   the model as given to mekolit; coordinates of line and plane models are
%   padded to three with zeros.  Each element becomes the VTK cell of its
%   shape, with VTK's node order (the table in export_cell_kinds):
%     two-node elements            line (VTK 3)
%     three-node triangles         triangle (5)
%     four-node quadrilaterals     quad (9), corners around or as 1 2 4 3
%     six-node triangles           quadratic triangle (22)
%     eight-node quadrilaterals    quadratic quad (23)
%     four-, ten-node tetrahedra   tetra (10), quadratic tetra (24)
%     eight-, twenty-node hexahedra  hexahedron (12), quadratic hexahedron (25)
%   The shape follows from the element's nodes and n_coord (space solids
%   where xy has three columns), or from its code in et.  Mixed meshes
%   are rows of km padded with zeros.
%
%   The fourth input is what to show:
%     r      the struct of mekolit_results: point data "displacement"
%            (3-vector; a line beam's w along y), "rotation" (3-vector, for
%            frames and beams), "reaction" (and "reaction_moment"), the
%            nodal "stress" and "von_mises" of plane and solid elements,
%            for one DOF per node the scalar "field" and its "flux"; cell
%            data "axial", "end_forces" (the columns any element fills),
%            "element_stress" and "element_flux" (the mean of the
%            element's own values over its nodes).  An array nobody fills
%            (all NaN) is left out.
%     u      a solution (node-major vector or one row per node): the
%            displacements, or the "field" of a model with one DOF per node
%     phi    n_node x n_dof x k: a series of k states (mode shapes, or load
%            cases), see below; so does a struct array of results
%
%   Options:
%     'point'  struct of point fields, each an array with one row per node
%     'cell'   struct of cell fields, each an array with one row per element
%     'modes'  the angular frequencies omega of mekolit_modes: the states
%              are modes, each file holds "omega" and "frequency" as field
%              data
%     'dof'    DOFs per node: u is a matrix whose columns are node-major
%              solutions (load cases)
%     'et'     element type rows as for mekolit, for mixed meshes
%
%   A series (k > 1 states) is written as file_1.vtu ... file_k.vtu and the
%   collection file.pvd, which ParaView plays as time steps 1 ... k; file
%   may end in .vtu or .pvd.  files is the list of the files written.
%
%   Each file is written under a temporary name beside it and takes its
%   name only when complete (a series: when all its files are): a write
%   that fails (a full disk, a folder that takes no files) ends with
%   mekolit:exportFile, an interrupt (Ctrl-C) as Octave's own, and in
%   both cases the files of an earlier call stay as they were.
%
%   In ParaView: File > Open, the .vtu (or the .pvd), Apply; colour by a
%   field; Filters > Warp By Vector on "displacement" draws the deformed
%   shape.
%
%   Example:
%     r = mekolit_results (u, xy, km, ep, kr, bk);
%     mekolit_vtk ('plate.vtu', xy, km, r);
%     [omega, phi] = mekolit_modes (xy, km, ep, kr, 4);
%     mekolit_vtk ('modes.pvd', xy, km, phi, 'modes', omega);
%
% See also MEKOLIT_RESULTS, MEKOLIT_WRITE_MSH, MEKOLIT_PLOT.

call_counts ('mekolit_vtk', nargin, 3, Inf, nargout, 1);
check_argument ('mekolit:exportFile', 'Der Dateiname file von mekolit_vtk', file, 'char', 'nonempty');
[X, n_coord, km, kind, nn, T, S, Pu, Cu] = export_inputs ('mekolit_vtk', xy, km, varargin);
n_node = size (X, 1);
n_elem = size (km, 1);

% The cells: each element's nodes in VTK order.
[conn, offsets, types] = vtk_cells (km, kind, nn, T);

[folder, base, ext] = fileparts (file);
if ~any (strcmpi (ext, {'.vtu', '.pvd', ''}))
  base = [base ext];
end
series = numel (S) > 1;
files = cell (1, numel (S));
names = files;
parts = files;
for j = 1:numel (S)
  [P, C] = export_result_fields (S(j), n_coord, n_node, n_elem, n_coord == 2 && any (nn >= 3));
  fielddata = struct ('name', {}, 'values', {});
  if ~isnan (S(j).omega)
    fielddata = struct ('name', {'omega', 'frequency'}, 'values', {S(j).omega, S(j).omega / (2 * pi)});
  end
  if series
    name = sprintf ('%s_%d.vtu', base, j);
  else
    name = [base '.vtu'];
  end
  names{j} = name;
  files{j} = fullfile (folder, name);
  parts{j} = vtu_write (files{j}, X, conn, offsets, types, [P, Pu], [C, Cu], fielddata);
end
if series
  pvd = fullfile (folder, [base '.pvd']);
  parts{end+1} = vtu_collection (pvd, names, [S.step]);
  files{end+1} = pvd;
end
% every file complete before the first takes the place of an earlier one;
% files copied onto a device or pipe first, as only a copy can fail late
parts = [parts(cellfun (@(p) p.special, parts)), parts(~cellfun (@(p) p.special, parts))];
for j = 1:numel (parts)
  write_commit (parts{j});
end
if nargout == 0
  clear files;
end
end
