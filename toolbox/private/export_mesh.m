function [X, n_coord, km, kind, nn, T] = export_mesh (xy, km, et, caller)
% EXPORT_MESH  The mesh as the writers take it.
%
%   [X, n_coord, km, kind, nn, T] = export_mesh (xy, km, et, caller)
%
%   X        n_node x 3 coordinates (xy padded with zeros)
%   n_coord  columns of xy
%   km       incidences as doubles (rounded as mekolit does), four-node
%            quadrilaterals around their boundary
%   kind     row of T (export_cell_kinds) of every element, nn its nodes
if ~(isnumeric (xy) || islogical (xy)) || ~isreal (xy) || isempty (xy) || size (xy, 2) > 3 || ndims (xy) > 2
  error ('mekolit:exportMesh', 'Die Koordinaten xy von %s sind eine reelle Matrix mit 1 bis 3 Spalten.', caller);
end
if ~(isnumeric (km) || islogical (km)) || ~isreal (km) || isempty (km) || ndims (km) > 2 || any (~isfinite (km(:)))
  error ('mekolit:exportMesh', 'Die Koinzidenzmatrix km von %s ist eine reelle Matrix endlicher Knotennummern.', caller);
end
n_coord = size (xy, 2);
X = [double(xy), zeros(size (xy, 1), 3 - n_coord)];
km = fix (double (km) + 0.1);
T = export_cell_kinds ();
[kind, nn, km] = export_cells (X, n_coord, km, et, T);
end
