function [xy, km] = gmsh_solid_mesh (kind)
% GMSH_SOLID_MESH  The box [0,1] x [0,2] x [0,1] meshed by gmsh into solids
% of one kind, with gmsh's own local node order (the solids' order).
%
%   [xy, km] = gmsh_solid_mesh (kind)
%
%   kind  'tet4', 'tet10' (unstructured), 'hex8' or 'hex20' (2 x 2 x 2
%         transfinite hexahedra; hex20 the incomplete second order)
%   The nodes and elements are those gmsh's Python API reports for the
%   mesh (export_read), numbered as the rows of xy.
d = tempname ();
mkdir (d);
geo = fullfile (d, 'box.geo');
msh = fullfile (d, 'box.msh');
lines = {'SetFactory("OpenCASCADE");', 'Box(1) = {0, 0, 0, 1, 2, 1};'};
if kind(1) == 'h'
  lines = [lines, {'Transfinite Curve {:} = 3;', 'Transfinite Surface {:};', ...
                   'Transfinite Volume {1};', 'Recombine Surface {:};'}];
else
  lines = [lines, {'Mesh.MeshSizeMax = 0.6;'}];
end
fid = fopen (geo, 'w');
fprintf (fid, '%s\n', lines{:});
fclose (fid);
order = 1 + any (strcmp (kind, {'tet10', 'hex20'}));
[status, out] = system (sprintf ('gmsh -3 -order %d -setnumber Mesh.SecondOrderIncomplete 1 -format msh41 -o "%s" "%s" 2>&1', ...
                                 order, msh, geo));
assert (status, 0, out);
s = export_read (msh, 'gmsh');
confirm_recursive_rmdir (false, 'local');
rmdir (d, 's');
types = struct ('tet4', 4, 'tet10', 11, 'hex8', 5, 'hex20', 17);
k = find (s.elem_types == types.(kind));
row = zeros (max (s.node_tags), 1);
row(s.node_tags) = 1:numel (s.node_tags);
xy = s.coords;
km = row(s.elem_nodes{k});
end
