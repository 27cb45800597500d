function [xy, km, groups] = mekolit_read_msh (file, type)
% MEKOLIT_READ_MSH  Plane mesh from a gmsh file, in mekolit's node orders.
%
%   [xy, km, groups] = mekolit_read_msh (file)
%   [xy, km, groups] = mekolit_read_msh (file, type)
%
%   Reads an ASCII gmsh mesh file of format 2.2 or 4.1 and returns the plane
%   elements of one kind:
%     type 'tri3'   three-node triangles   (gmsh type 2)  for code 1036
%     type 'tri6'   six-node triangles     (gmsh type 9)  for code 2036
%     type 'quad8'  eight-node quadrangles (gmsh type 16) for code 1416
%   Without type the file must hold exactly one of these kinds.  Points and
%   line elements are read for the physical groups only.
%
%   xy      n_node x 2 coordinates; only the nodes used by km are kept,
%           numbered 1..n_node in the order of their gmsh tags.
%   km      n_elem x n_enode incidences in mekolit's local node order:
%           triangles counter-clockwise with the mid-side nodes on edges
%           1-2, 2-3, 3-1; quadrilaterals with corners 1, 2, 4, 3 clockwise
%           and the mid-side nodes 5 (edge 1-2), 6 (3-4), 7 (1-3), 8 (2-4).
%           Elements gmsh stored in the other sense are turned round.
%   groups  struct array, one element per physical group, with fields
%             name      the group's name ('' when the file names none)
%             dim       0 (points), 1 (curves) or 2 (surfaces)
%             tag       the physical tag
%             nodes     column of the node numbers (of xy) in the group
%             elements  column of the rows of km in the group (dim 2)
%             edges     the group's line elements (dim 1), one row each:
%                       the two end nodes, then the mid-side node if any
%
%   Eight-node quadrangles need the incomplete second-order mesh of gmsh
%   (Mesh.ElementOrder = 2 and Mesh.SecondOrderIncomplete = 1, with
%   recombined quadrangles); six-node triangles Mesh.ElementOrder = 2.
%
%   Example: fix every node of the physical curve "left"
%     [xy, km, groups] = mekolit_read_msh ('plate.msh');
%     g = groups(strcmp ({groups.name}, 'left'));
%     kr = zeros (rows (xy), 2);  kr(g.nodes, :) = 1;
%
% See also MEKOLIT, MEKOLIT_RENUMBER, MEKOLIT_PLOT.

narginchk (1, 2);
if nargin < 2
  type = '';
end
if ~ischar (file) || exist (file, 'file') ~= 2
  error ('mekolit:mshFile', 'Die Netzdatei %s ist nicht lesbar.', num2str (file));
end
txt = fileread (file);
lines = regexp (txt, '\r?\n', 'split');
fmt = section (lines, 'MeshFormat', file);
head = sscanf (fmt{1}, '%f');
if numel (head) < 3
  bad (file, 'MeshFormat');
end
if head(2) ~= 0
  error ('mekolit:mshFormat', ...
         'Die Netzdatei %s ist binaer gespeichert; lesbar sind nur ASCII-Dateien (Format 2.2 oder 4.1).', file);
end
ver = head(1);
names = physical_names (lines, file);
if ver >= 2 && ver < 3
  [tags, coords, elems] = read_v2 (lines, file);
elseif abs (ver - 4.1) < 1e-9
  [tags, coords, elems] = read_v41 (lines, file);
else
  error ('mekolit:mshFormat', ...
         'Die Netzdatei %s hat das Format %g; lesbar sind die Formate 2.2 und 4.1.', file, ver);
end
[xy, km, groups] = assemble (tags, coords, elems, names, type, file);
end

% ----------------------------------------------------------------- reading

function body = section (lines, name, file, optional)
% The lines between $name and $Endname.
first = find (strcmp (strtrim (lines), ['$' name]), 1);
if isempty (first)
  if nargin > 3 && optional
    body = {};
    return;
  end
  bad (file, name);
end
last = find (strcmp (strtrim (lines(first+1:end)), ['$End' name]), 1);
if isempty (last)
  bad (file, name);
end
body = lines(first+1:first+last-1);
end

function v = numbers (body, file, name)
% All numbers of a section, in order.
txt = sprintf ('%s\n', body{:});
[v, ~, msg] = sscanf (txt, '%f');
if ~isempty (msg) && ~isempty (strtrim (msg))
  bad (file, name);
end
end

function names = physical_names (lines, file)
% Map (dim, tag) -> name, as an n x 2 key array and a cell of names.
names = struct ('key', zeros (0, 2), 'name', {{}});
body = section (lines, 'PhysicalNames', file, true);
for k = 2:numel (body)
  t = regexp (body{k}, '^\s*(\d+)\s+(\d+)\s+"([^"]*)"', 'tokens', 'once');
  if isempty (t)
    if ~isempty (strtrim (body{k}))
      bad (file, 'PhysicalNames');
    end
    continue;
  end
  names.key(end+1, :) = [str2double(t{1}), str2double(t{2})];
  names.name{end+1} = t{3};
end
end

function [tags, coords, elems] = read_v2 (lines, file)
% Format 2.2: node lines "tag x y z"; element lines
% "tag type ntags phys entity ... nodes".
v = numbers (section (lines, 'Nodes', file), file, 'Nodes');
n = v(1);
if numel (v) ~= 1 + 4 * n
  bad (file, 'Nodes');
end
N = reshape (v(2:end), 4, n);
tags = N(1, :).';
coords = N(2:4, :).';
v = numbers (section (lines, 'Elements', file), file, 'Elements');
m = v(1);
elems = empty_elems ();
cells = cell (m, 1);
etype = zeros (m, 1);
phys = zeros (m, 1);
p = 2;
for e = 1:m
  if p + 2 > numel (v)
    bad (file, 'Elements');
  end
  t = v(p + 1);
  ntag = v(p + 2);
  nn = gmsh_nodes (t);
  if isnan (nn)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt den unbekannten gmsh-Elementtyp %d.', file, t);
  end
  q = p + 3 + ntag;
  if q + nn - 1 > numel (v)
    bad (file, 'Elements');
  end
  etype(e) = t;
  if ntag > 0
    phys(e) = v(p + 3);
  end
  cells{e} = v(q:q+nn-1).';
  p = q + nn;
end
if p ~= numel (v) + 1
  bad (file, 'Elements');
end
for t = unique (etype).'
  sel = etype == t;
  elems(end+1) = struct ('type', t, 'nodes', vertcat (cells{sel}), ...
                         'phys', {num2cell(phys(sel))});
end
end

function [tags, coords, elems] = read_v41 (lines, file)
% Format 4.1: entities carry the physical tags; nodes and elements come in
% blocks per entity.
ent = entities (lines, file);
v = numbers (section (lines, 'Nodes', file), file, 'Nodes');
nb = v(1);
n = v(2);
tags = zeros (n, 1);
coords = zeros (n, 3);
p = 5;
k = 0;
for b = 1:nb
  if p + 3 > numel (v)
    bad (file, 'Nodes');
  end
  dim = v(p);
  par = v(p + 2);
  cnt = v(p + 3);
  p = p + 4;
  w = 3 + par * dim;
  if p + cnt * (1 + w) - 1 > numel (v) || k + cnt > n
    bad (file, 'Nodes');
  end
  tags(k+1:k+cnt) = v(p:p+cnt-1);
  C = reshape (v(p+cnt:p+cnt+cnt*w-1), w, cnt).';
  coords(k+1:k+cnt, :) = C(:, 1:3);
  p = p + cnt * (1 + w);
  k = k + cnt;
end
if k ~= n || p ~= numel (v) + 1
  bad (file, 'Nodes');
end
v = numbers (section (lines, 'Elements', file), file, 'Elements');
nb = v(1);
elems = empty_elems ();
p = 5;
for b = 1:nb
  if p + 3 > numel (v)
    bad (file, 'Elements');
  end
  dim = v(p);
  etag = v(p + 1);
  t = v(p + 2);
  cnt = v(p + 3);
  p = p + 4;
  nn = gmsh_nodes (t);
  if isnan (nn)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt den unbekannten gmsh-Elementtyp %d.', file, t);
  end
  if p + cnt * (1 + nn) - 1 > numel (v)
    bad (file, 'Elements');
  end
  E = reshape (v(p:p+cnt*(1+nn)-1), 1 + nn, cnt).';
  p = p + cnt * (1 + nn);
  ph = {[]};
  hit = ent.dim == dim & ent.tag == etag;
  if any (hit)
    ph = ent.phys(find (hit, 1));
  end
  elems(end+1) = struct ('type', t, 'nodes', E(:, 2:end), 'phys', {repmat(ph, cnt, 1)});
end
if p ~= numel (v) + 1
  bad (file, 'Elements');
end
end

function ent = entities (lines, file)
% The physical tags of every entity of a 4.1 file.
ent = struct ('dim', zeros (0, 1), 'tag', zeros (0, 1), 'phys', {cell(0, 1)});
body = section (lines, 'Entities', file, true);
if isempty (body)
  return;
end
v = numbers (body, file, 'Entities');
if numel (v) < 4
  bad (file, 'Entities');
end
count = v(1:4);
p = 5;
for dim = 0:3
  for k = 1:count(dim + 1)
    if dim == 0
      skip = 4;                          % tag x y z
    else
      skip = 7;                          % tag and the bounding box
    end
    if p + skip > numel (v)
      bad (file, 'Entities');
    end
    tag = v(p);
    np = v(p + skip);
    if p + skip + np > numel (v)
      bad (file, 'Entities');
    end
    ph = v(p+skip+1:p+skip+np).';
    p = p + skip + np + 1;
    if dim > 0
      if p > numel (v)
        bad (file, 'Entities');
      end
      p = p + 1 + v(p);                  % the bounding entities
    end
    ent.dim(end+1, 1) = dim;
    ent.tag(end+1, 1) = tag;
    ent.phys{end+1, 1} = ph;
  end
end
if p ~= numel (v) + 1
  bad (file, 'Entities');
end
end

function e = empty_elems ()
e = struct ('type', {}, 'nodes', {}, 'phys', {});
end

function nn = gmsh_nodes (t)
% Nodes per element of the gmsh element types (NaN: unknown).
table = [1 2; 2 3; 3 4; 4 4; 5 8; 6 6; 7 5; 8 3; 9 6; 10 9; 11 10; 12 27; ...
         13 18; 14 14; 15 1; 16 8; 17 20; 18 15; 19 13; 20 9; 21 10; ...
         22 12; 23 15; 24 15; 25 21; 26 4; 27 5; 28 6; 29 20; 30 35; 31 56];
k = find (table(:, 1) == t, 1);
if isempty (k)
  nn = NaN;
else
  nn = table(k, 2);
end
end

function d = gmsh_dim (t)
% Dimension of a gmsh element type.
if t == 15
  d = 0;
elseif any (t == [1 8 26 27 28])
  d = 1;
elseif any (t == [2 3 9 10 16 20 21 22 23 24 25])
  d = 2;
else
  d = 3;
end
end

function bad (file, name)
error ('mekolit:mshMalformed', ...
       'Die Netzdatei %s ist fehlerhaft (Abschnitt $%s).', file, name);
end

% --------------------------------------------------------------- assembling

function [xy, km, groups] = assemble (tags, coords, elems, names, type, file)
kinds = {'tri3', 2; 'tri6', 9; 'quad8', 16};
types = [elems.type];
for t = types
  if gmsh_dim (t) == 3
    error ('mekolit:mshType', ...
           'Die Netzdatei %s enthaelt Volumenelemente (gmsh-Typ %d); lesbar sind nur ebene Netze.', file, t);
  end
end
surf = types(arrayfun (@gmsh_dim, types) == 2);
if isempty (type)
  if isempty (surf)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt keine Flaechenelemente.', file);
  end
  if numel (surf) > 1
    error ('mekolit:mshType', ...
           'Die Netzdatei %s enthaelt mehrere Arten von Flaechenelementen (gmsh-Typen %s); bitte eine waehlen.', ...
           file, strtrim (sprintf ('%d ', surf)));
  end
  want = surf;
  if ~any (want == [kinds{:, 2}])
    error ('mekolit:mshType', ...
           ['Der gmsh-Elementtyp %d wird nicht unterstuetzt; lesbar sind 3- und 6-knotige ' ...
            'Dreiecke (Typ 2, 9) und 8-knotige Vierecke (Typ 16, Mesh.SecondOrderIncomplete = 1).'], want);
  end
else
  k = find (strcmpi (kinds(:, 1), type), 1);
  if isempty (k)
    error ('mekolit:mshType', 'Unbekannte Elementart %s; moeglich sind tri3, tri6 und quad8.', num2str (type));
  end
  want = kinds{k, 2};
  if ~any (types == want)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt keine Elemente der Art %s.', file, type);
  end
end

% Gmsh node tags -> rows of the node list.
if numel (unique (tags)) ~= numel (tags)
  bad (file, 'Nodes');
end
row = sparse (tags, 1, (1:numel (tags)).', max (tags), 1);
lookup = @(T) full (row(T));
sel = find (types == want);
G = vertcat (elems(sel).nodes);
if any (G(:) < 1) || any (G(:) > numel (row)) || any (lookup (G(:)) == 0)
  bad (file, 'Elements');
end
G = reshape (lookup (G(:)), size (G));

% Keep only the nodes of the elements, in the order of their tags.
used = unique (G(:));
[~, o] = sort (tags(used));
used = used(o);
new = zeros (numel (tags), 1);
new(used) = 1:numel (used);
km = new(G);
P = coords(used, :);
size_model = max ([max(P, [], 1) - min(P, [], 1), 0]);
if any (abs (P(:, 3)) > 1e-9 * max (size_model, 1))
  error ('mekolit:mshPlane', 'Das Netz der Datei %s liegt nicht in der x-y-Ebene.', file);
end
xy = P(:, 1:2);
km = local_order (xy, km, want);

% Physical groups.
groups = struct ('name', {}, 'dim', {}, 'tag', {}, 'nodes', {}, 'elements', {}, 'edges', {});
keys = zeros (0, 2);
for b = 1:numel (elems)
  d = gmsh_dim (elems(b).type);
  for r = 1:numel (elems(b).phys)
    for ph = elems(b).phys{r}
      if ph ~= 0
        keys(end+1, :) = [d, ph];
      end
    end
  end
end
keys = unique (keys, 'rows');
first = cumsum ([0, arrayfun(@(x) size (x.nodes, 1), elems(sel))]);
for g = 1:size (keys, 1)
  nodes = zeros (0, 1);
  rowsk = zeros (0, 1);
  edges = zeros (0, 3);
  for b = 1:numel (elems)
    if gmsh_dim (elems(b).type) ~= keys(g, 1)
      continue;
    end
    hit = cellfun (@(c) any (c == keys(g, 2)), elems(b).phys);
    if ~any (hit)
      continue;
    end
    T = elems(b).nodes(hit, :);
    nodes = [nodes; lookup(T(:))];
    if keys(g, 1) == 1
      E = zeros (size (T, 1), 3);
      E(:, 1:size (T, 2)) = reshape (new(lookup (T(:))), size (T));
      edges = [edges; E];
    end
    s = find (sel == b, 1);
    if ~isempty (s)
      rowsk = [rowsk; first(s) + find(hit)];
    end
  end
  nodes = new(nodes(nodes > 0));
  k = find (names.key(:, 1) == keys(g, 1) & names.key(:, 2) == keys(g, 2), 1);
  name = '';
  if ~isempty (k)
    name = names.name{k};
  end
  groups(end+1) = struct ('name', name, 'dim', keys(g, 1), 'tag', keys(g, 2), ...
                          'nodes', unique (nodes(nodes > 0)), 'elements', rowsk, ...
                          'edges', edges(:, 1:max ([2, find(any (edges, 1), 1, 'last')])));
end
end

function km = local_order (xy, km, want)
% Gmsh orders -> local orders, every element in the sense its code expects.
x = reshape (xy(km, 1), size (km));
y = reshape (xy(km, 2), size (km));
switch want
  case {2, 9}
    % gmsh: corners counter-clockwise, then edges 1-2, 2-3, 3-1: ours too.
    s = (x(:, 2) - x(:, 1)) .* (y(:, 3) - y(:, 1)) - (y(:, 2) - y(:, 1)) .* (x(:, 3) - x(:, 1));
    flip = s < 0;
    if want == 2
      km(flip, :) = km(flip, [1 3 2]);
    else
      km(flip, :) = km(flip, [1 3 2 6 5 4]);
    end
  case 16
    % gmsh: corners g1..g4 around, mid-sides g5 (g1-g2), g6 (g2-g3),
    % g7 (g3-g4), g8 (g4-g1).  Ours: 1 = g1, 2 = g4, 3 = g2, 4 = g3, so
    % 5 = mid 1-2 = g8, 6 = mid 3-4 = g6, 7 = mid 1-3 = g5, 8 = mid 2-4 = g7.
    km = km(:, [1 4 2 3 8 6 5 7]);
    x = reshape (xy(km, 1), size (km));
    y = reshape (xy(km, 2), size (km));
    c = [1 2 4 3];                       % the corners around the boundary
    s = zeros (size (km, 1), 1);
    for i = 1:4
      a = c(i);
      b = c(mod (i, 4) + 1);
      s = s + x(:, a) .* y(:, b) - x(:, b) .* y(:, a);
    end
    flip = s > 0;                        % counter-clockwise: mirror
    km(flip, :) = km(flip, [3 4 1 2 6 5 7 8]);
end
end
