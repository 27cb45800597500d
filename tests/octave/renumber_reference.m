function [perm, before, after] = renumber_reference (n, km)
% RENUMBER_REFERENCE  The node numbering mekolit_renumber gave in m-code:
% Octave's symrcm on the node graph (every pair of nodes of one element),
% kept only when it narrows the band.
%
%   [perm, before, after] = renumber_reference (n, km)
%
%   n       node count, km the incidences (zeros are fillers)
%   perm    new node i is the old node perm(i); before, after the bands in
%           nodes (largest node-number difference within an element + 1)
kmi = fix (double (km) + 0.1);
[I, J] = deal (zeros (0, 1));
for a = 1:size (kmi, 2)
  for b = 1:size (kmi, 2)
    ok = kmi(:, a) > 0 & kmi(:, b) > 0;
    I = [I; kmi(ok, a)];
    J = [J; kmi(ok, b)];
  end
end
G = sparse (I, J, 1, n, n) + speye (n);
perm = symrcm (G);
perm = perm(:).';
iperm = zeros (1, n);
iperm(perm) = 1:n;
before = band (kmi, 1:n);
after = band (kmi, iperm);
if after >= before
  perm = 1:n;
  after = before;
end
end

function w = band (km, map)
M = km;
M(km > 0) = map(km(km > 0));
hi = max (M, [], 2);
M(km == 0) = inf;
lo = min (M, [], 2);
used = hi > 0;
w = max ([0; hi(used) - lo(used)]) + 1;
end
