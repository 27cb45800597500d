function [tags, coords, elems] = msh_read_v41 (txt, file)
% MSH_READ_V41  Nodes and elements of a gmsh ASCII file of format 4.1.
%
%   [tags, coords, elems] = msh_read_v41 (txt, file)
%
%   txt     the whole file as one string
%   tags    n x 1 node tags, coords n x 3 their coordinates
%   elems   struct array, one element per element block of the file, with
%           fields type, nodes (one row of node tags per element) and phys
%           (the physical tags of the block's entity, the same row for
%           every element; no columns for an entity without any)
%
%   Nodes and elements come in blocks per entity; the entities carry the
%   physical tags.  Each section is read at once (the element section as
%   whole numbers), each block cut out as a whole; every count is checked
%   against what is left of its section before it is used.
ent = entities (txt, file);
v = msh_numbers (msh_section (txt, 'Nodes', file), file, 'Nodes');
nv = numel (v);
if nv < 4
  msh_malformed (file, 'Nodes');
end
nb = msh_whole (v(1), 0, nv, file, 'Nodes');
n = msh_whole (v(2), 0, nv, file, 'Nodes');
tags = zeros (n, 1);
coords = zeros (n, 3);
p = 5;
k = 0;
for b = 1:nb
  if p + 3 > nv
    msh_malformed (file, 'Nodes');
  end
  dim = msh_whole (v(p), 0, 3, file, 'Nodes');
  par = msh_whole (v(p + 2), 0, 1, file, 'Nodes');
  cnt = msh_whole (v(p + 3), 0, n - k, file, 'Nodes');
  p = p + 4;
  w = 3 + par * dim;
  if p + cnt * (1 + w) - 1 > nv
    msh_malformed (file, 'Nodes');
  end
  tags(k+1:k+cnt) = v(p:p+cnt-1);
  C = reshape (v(p+cnt:p+cnt+cnt*w-1), w, cnt).';
  coords(k+1:k+cnt, :) = C(:, 1:3);
  p = p + cnt * (1 + w);
  k = k + cnt;
end
if k ~= n || p ~= nv + 1
  msh_malformed (file, 'Nodes');
end

v = msh_numbers (msh_section (txt, 'Elements', file), file, 'Elements', true);
nv = numel (v);
if nv < 4
  msh_malformed (file, 'Elements');
end
nb = msh_whole (v(1), 0, nv, file, 'Elements');
elems = struct ('type', cell (1, nb), 'nodes', [], 'phys', []);
p = 5;
for b = 1:nb
  if p + 3 > nv
    msh_malformed (file, 'Elements');
  end
  dim = v(p);
  etag = v(p + 1);
  t = v(p + 2);
  cnt = msh_whole (v(p + 3), 0, nv, file, 'Elements');
  p = p + 4;
  nn = msh_element_type (t);
  if isnan (nn)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt den unbekannten gmsh-Elementtyp %s.', file, num2str (t));
  end
  if p + cnt * (1 + nn) - 1 > nv
    msh_malformed (file, 'Elements');
  end
  E = reshape (v(p:p+cnt*(1+nn)-1), 1 + nn, cnt).';
  p = p + cnt * (1 + nn);
  hit = find (ent.dim == dim & ent.tag == etag, 1);
  ph = zeros (1, 0);
  if ~isempty (hit)
    ph = ent.phys{hit};
  end
  elems(b) = struct ('type', t, 'nodes', E(:, 2:end), 'phys', repmat (ph, cnt, 1));
end
if p ~= nv + 1
  msh_malformed (file, 'Elements');
end
end

function ent = entities (txt, file)
% The physical tags of every entity.
ent = struct ('dim', zeros (0, 1), 'tag', zeros (0, 1), 'phys', {cell(0, 1)});
body = msh_section (txt, 'Entities', file, true);
if isempty (body)
  return;
end
v = msh_numbers (body, file, 'Entities');
nv = numel (v);
if nv < 4
  msh_malformed (file, 'Entities');
end
count = msh_whole (v(1:4), 0, nv, file, 'Entities');
total = sum (count);
[ent.dim, ent.tag] = deal (zeros (total, 1));
ent.phys = cell (total, 1);
p = 5;
i = 0;
for dim = 0:3
  for k = 1:count(dim + 1)
    if dim == 0
      skip = 4;                          % tag x y z
    else
      skip = 7;                          % tag and the bounding box
    end
    if p + skip > nv
      msh_malformed (file, 'Entities');
    end
    tag = v(p);
    np = msh_whole (v(p + skip), 0, nv - p - skip, file, 'Entities');
    ph = v(p+skip+1:p+skip+np).';
    p = p + skip + np + 1;
    if dim > 0
      if p > nv
        msh_malformed (file, 'Entities');
      end
      p = p + 1 + msh_whole (v(p), 0, nv - p, file, 'Entities');   % the bounding entities
    end
    i = i + 1;
    ent.dim(i) = dim;
    ent.tag(i) = tag;
    ent.phys{i} = ph;
  end
end
if p ~= nv + 1
  msh_malformed (file, 'Entities');
end
end
