function [tags, coords, elems] = msh_read_v22 (txt, file)
% MSH_READ_V22  Nodes and elements of a gmsh ASCII file of format 2.2.
%
%   [tags, coords, elems] = msh_read_v22 (txt, file)
%
%   txt     the whole file as one string
%   tags    n x 1 node tags, coords n x 3 their coordinates
%   elems   struct array, one element per gmsh element type in increasing
%           type order, with fields type, nodes (one row of node tags per
%           element, in file order) and phys (the physical tag of each
%           element, 0 where it has none)
%
%   Node lines are "tag x y z", element lines "tag type ntags tags...
%   nodes..." with the physical tag first among the tags.  Each section is
%   read at once (the elements as whole numbers); elements are then cut
%   out in runs of equal type and tag count, so a file costs a few passes
%   over its numbers.
v = msh_numbers (msh_section (txt, 'Nodes', file), file, 'Nodes');
if isempty (v) || numel (v) ~= 1 + 4 * msh_whole (v(1), 0, numel (v), file, 'Nodes')
  msh_malformed (file, 'Nodes');
end
N = reshape (v(2:end), 4, v(1));
tags = N(1, :).';
coords = N(2:4, :).';

v = msh_numbers (msh_section (txt, 'Elements', file), file, 'Elements', true);
if isempty (v)
  msh_malformed (file, 'Elements');
end
m = msh_whole (v(1), 0, numel (v), file, 'Elements');
runs = struct ('type', {}, 'nodes', {}, 'phys', {});
p = 2;
e = 0;
while e < m
  if p + 2 > numel (v)
    msh_malformed (file, 'Elements');
  end
  t = v(p + 1);
  ntag = v(p + 2);
  nn = msh_element_type (t);
  if isnan (nn)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt den unbekannten gmsh-Elementtyp %s.', file, num2str (t));
  end
  msh_whole (ntag, 0, numel (v), file, 'Elements');
  L = 3 + ntag + nn;
  cnt = run_length (v, p, L, t, ntag, m - e);
  if p + L * cnt - 1 > numel (v)
    msh_malformed (file, 'Elements');
  end
  R = reshape (v(p:p+L*cnt-1), L, cnt);
  phys = zeros (cnt, 1);
  if ntag > 0
    phys = R(4, :).';
  end
  runs(end+1) = struct ('type', t, 'nodes', R(4+ntag:end, :).', 'phys', phys);
  p = p + L * cnt;
  e = e + cnt;
end
if p ~= numel (v) + 1
  msh_malformed (file, 'Elements');
end

% One block per type, the elements of each in file order.
elems = struct ('type', {}, 'nodes', {}, 'phys', {});
types = [runs.type];
for t = unique (types)
  r = runs(types == t);
  elems(end+1) = struct ('type', t, 'nodes', vertcat (r.nodes), 'phys', vertcat (r.phys));
end
end

function cnt = run_length (v, p, L, t, ntag, most)
% How many records from position p on, at most most, share the type t and
% the tag count ntag (each then L numbers long).  Checked in growing
% chunks, so a long run costs about its own length.
cnt = 1;
chunk = 16;
while cnt < most
  k = cnt:min (most - 1, cnt + chunk - 1);
  q = p + L * k;
  q = q(q + 2 <= numel (v));
  same = v(q + 1) == t & v(q + 2) == ntag;
  stop = find (~same, 1);
  if ~isempty (stop)
    cnt = cnt + stop - 1;
    return;
  end
  cnt = cnt + numel (q);
  if numel (q) < numel (k)
    return;
  end
  chunk = 2 * chunk;
end
end
