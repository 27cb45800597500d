function [conn, offsets, types, W] = vtk_cells (km, kind, nn, T)
% VTK_CELLS  The cells of a mesh as VTK takes them.
%
%   [conn, offsets, types, W] = vtk_cells (km, kind, nn, T)
%
%   km, kind, nn, T  as export_mesh gives them
%   conn     the cells' nodes, 0-based, cell after cell, in VTK's order
%   offsets  end of each cell in conn (cumulative node counts)
%   types    VTK cell type of each element
%   W        n_elem x max (nn): each element's nodes (1-based) in VTK's
%            order, 0 after its last
n_elem = size (km, 1);
W = zeros (n_elem, max ([T.n_enode]));
types = zeros (n_elem, 1);
for k = unique (kind).'
  e = kind == k;
  W(e, 1:T(k).n_enode) = km(e, T(k).vtk_order);
  types(e) = T(k).vtk;
end
W = W(:, 1:max ([0; nn]));
Wt = W.';
conn = Wt(Wt > 0) - 1;
offsets = cumsum (nn);
end
