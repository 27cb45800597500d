function [tags, coords, elems] = msh_read_v41_binary (txt, at, data_size, file)
% MSH_READ_V41_BINARY  Nodes and elements of a binary gmsh file of format 4.1.
%
%   [tags, coords, elems] = msh_read_v41_binary (txt, at, data_size, file)
%
%   txt        the whole file as one string of bytes
%   at         the position in txt just after the header line's last number
%              (the line end, then the four bytes of the integer 1 follow)
%   data_size  the header's size of size_t: 8
%   tags, coords, elems  as msh_read_v41 returns them
%
%   The sections $Entities, $Nodes and $Elements hold little-endian
%   numbers: int (4 bytes), size_t (8) and double (8), in the layout of the
%   ASCII file; each block is cut out of the bytes at once by its counts,
%   and every count is checked against the bytes that are left before it
%   is used.  A section ends with its line $End..., which must follow its
%   last block.
B = uint8 (txt);
if data_size ~= 8
  error ('mekolit:mshFormat', ...
         'Die binaere Netzdatei %s hat size_t von %g Bytes; lesbar sind 8.', file, data_size);
end
if at + 4 > numel (B) || B(at) ~= 10 || typecast (B(at+1:at+4), 'int32') ~= 1
  if at + 4 <= numel (B) && B(at) == 10 && typecast (B(at+1:at+4), 'int32') == 16777216
    error ('mekolit:mshFormat', ...
           'Die binaere Netzdatei %s hat die Bytefolge big-endian; lesbar ist little-endian.', file);
  end
  msh_malformed (file, 'MeshFormat');
end

% Entities (optional): the physical tags of every entity.
ent = struct ('dim', zeros (0, 1), 'tag', zeros (0, 1), 'phys', {cell(0, 1)});
[~, first] = msh_section_start (txt, 'Entities', at, true, file);
after = at;
if ~isempty (first)
  r = reader (B, first, file, 'Entities');
  [count, r] = sizes (r, 4);
  total = sum (count);
  msh_whole (total, 0, (numel (B) - r.p) / 4, file, 'Entities');
  [ent.dim, ent.tag] = deal (zeros (total, 1));
  ent.phys = cell (total, 1);
  i = 0;
  for dim = 0:3
    for k = 1:count(dim + 1)
      [tag, r] = ints (r, 1);
      r = skip (r, 8 * (3 + 3 * (dim > 0)));   % the point, or the bounding box
      [np, r] = sizes (r, 1);
      [ph, r] = ints (r, np);
      if dim > 0
        [nbound, r] = sizes (r, 1);
        r = skip (r, 4 * nbound);
      end
      i = i + 1;
      ent.dim(i) = dim;
      ent.tag(i) = tag;
      ent.phys{i} = ph(:).';
    end
  end
  after = section_end (r, 'Entities');
end

% Nodes.
[~, first] = msh_section_start (txt, 'Nodes', after, false, file);
r = reader (B, first, file, 'Nodes');
[head, r] = sizes (r, 4);
nb = head(1);
n = head(2);
msh_whole (n, 0, (numel (B) - r.p) / 32, file, 'Nodes');
tags = zeros (n, 1);
coords = zeros (n, 3);
k = 0;
for b = 1:nb
  [block, r] = ints (r, 3);
  [cnt, r] = sizes (r, 1);
  dim = msh_whole (block(1), 0, 3, file, 'Nodes');
  par = msh_whole (block(3), 0, 1, file, 'Nodes');
  msh_whole (cnt, 0, n - k, file, 'Nodes');
  w = 3 + par * dim;
  [t, r] = sizes (r, cnt);
  [C, r] = doubles (r, cnt * w);
  tags(k+1:k+cnt) = t;
  C = reshape (C, w, cnt).';
  coords(k+1:k+cnt, :) = C(:, 1:3);
  k = k + cnt;
end
if k ~= n
  msh_malformed (file, 'Nodes');
end
after = section_end (r, 'Nodes');

% Elements.
[~, first] = msh_section_start (txt, 'Elements', after, false, file);
r = reader (B, first, file, 'Elements');
[head, r] = sizes (r, 4);
nb = msh_whole (head(1), 0, (numel (B) - r.p) / 20, file, 'Elements');
elems = struct ('type', cell (1, nb), 'nodes', [], 'phys', []);
for b = 1:nb
  [block, r] = ints (r, 3);
  [cnt, r] = sizes (r, 1);
  dim = block(1);
  etag = block(2);
  t = block(3);
  nn = msh_element_type (t);
  if isnan (nn)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt den unbekannten gmsh-Elementtyp %d.', file, t);
  end
  msh_whole (cnt, 0, (numel (B) - r.p) / (8 * (1 + nn)), file, 'Elements');
  [E, r] = sizes (r, cnt * (1 + nn));
  E = reshape (E, 1 + nn, cnt).';
  hit = find (ent.dim == dim & ent.tag == etag, 1);
  ph = zeros (1, 0);
  if ~isempty (hit)
    ph = ent.phys{hit};
  end
  elems(b) = struct ('type', t, 'nodes', E(:, 2:end), 'phys', repmat (ph, cnt, 1));
end
section_end (r, 'Elements');
end

function [body, first] = msh_section_start (txt, name, after, optional, file)
% The first byte after the line $name past position after; [] for a
% missing optional section.
[~, last] = msh_marker (txt, ['$' name], after);
body = [];
first = [];
if isempty (last)
  if ~optional
    msh_malformed (file, name);
  end
  return;
end
first = last + 1;
end

function r = reader (B, first, file, name)
% A position in the bytes B, with the section for the messages.
r = struct ('B', B, 'p', first, 'file', file, 'name', name);
end

function r = skip (r, bytes)
% Past bytes bytes, which must be there.
if r.p + bytes - 1 > numel (r.B)
  msh_malformed (r.file, r.name);
end
r.p = r.p + bytes;
end

function [v, r] = sizes (r, count)
% count size_t values as a column of doubles (each below 2^53).
q = r.p;
r = skip (r, 8 * count);
v = double (typecast (r.B(q:r.p-1), 'uint64'));
v = msh_whole (v(:), 0, flintmax, r.file, r.name);
end

function [v, r] = ints (r, count)
% count int values as a column of doubles.
q = r.p;
r = skip (r, 4 * count);
v = double (typecast (r.B(q:r.p-1), 'int32'));
v = v(:);
end

function [v, r] = doubles (r, count)
% count doubles as a column.
q = r.p;
r = skip (r, 8 * count);
v = typecast (r.B(q:r.p-1), 'double');
v = v(:);
end

function last = section_end (r, name)
% The section's last block ends at r.p: a line end (optional), then the
% line $End<name>; returns the position of that line's end.
p = r.p;
while p <= numel (r.B) && any (r.B(p) == [10 13 32])
  p = p + 1;
end
marker = uint8 (['$End' name]);
if p + numel (marker) - 1 > numel (r.B) || ~isequal (r.B(p:p+numel(marker)-1), marker)
  msh_malformed (r.file, name);
end
last = p + numel (marker) - 1;
end
