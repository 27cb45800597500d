function [xy, km] = solid_box_mesh (kind, n, map, jitter)
% SOLID_BOX_MESH  Structured solid mesh of a box, for the tests.
%
%   [xy, km] = solid_box_mesh (kind, n, map, jitter)
%
%   kind    'tet4', 'tet10', 'hex8' or 'hex20' (gmsh's local node orders)
%   n       cells along the three parameter directions, [n1 n2 n3]
%   map     @(p) -> xy: maps parameter points p (m x 3, each coordinate in
%           [0, 1]) to the solid; every node, mid-edge nodes included, is
%           placed by it, so quadratic elements follow a curved map
%   jitter  moves the interior corner points of the parameter grid by up
%           to jitter cells at random (0: none); mid-edge nodes stay at the
%           parameter midpoints of their corners
%   Hexahedral cells are split into six tetrahedra around their diagonal
%   from the parameter corner (0,0,0) to (1,1,1); half of them are numbered
%   in the other sense.
quadratic = any (strcmp (kind, {'tet10', 'hex20'}));
L = 2 * n + 1;                              % lattice of half cells
[I, J, K] = ndgrid (0:L(1)-1, 0:L(2)-1, 0:L(3)-1);
P = [I(:), J(:), K(:)] ./ (2 * n);
% corner points moved, mid points at the midpoint of their moved neighbours
lattice = [I(:), J(:), K(:)];
even = all (mod (lattice, 2) == 0, 2);
inner = even & all (lattice > 0 & lattice < L - 1, 2);
d = jitter * (rand (nnz (inner), 3) - 0.5) * 2 ./ n;
P(inner, :) = P(inner, :) + d;
Pc = P;
for it = 1:3                                % a point odd in c directions: the mean of its even neighbours
  for dir = 1:3
    odd = mod (lattice(:, dir), 2) == 1;
    lo = idx (lattice(odd, :) - unit (dir), L);
    hi = idx (lattice(odd, :) + unit (dir), L);
    Pc(odd, :) = (Pc(lo, :) + Pc(hi, :)) / 2;
  end
end
hexc = [-1 -1 -1; 1 -1 -1; 1 1 -1; -1 1 -1; -1 -1 1; 1 -1 1; 1 1 1; -1 1 1; ...
        0 -1 -1; -1 0 -1; -1 -1 0; 1 0 -1; 1 -1 0; 0 1 -1; 1 1 0; -1 1 0; ...
        0 -1 1; -1 0 1; 1 0 1; 0 1 1];
[ci, cj, ck] = ndgrid (0:n(1)-1, 0:n(2)-1, 0:n(3)-1);
C = 2 * [ci(:), cj(:), ck(:)] + 1;          % cell centres in the lattice
nc = rows (C);
at = @(r) idx (C + repmat (r, nc, 1), L);
switch kind
  case {'hex8', 'hex20'}
    nn = 8 + 12 * quadratic;
    km = zeros (nc, nn);
    for q = 1:nn
      km(:, q) = at (hexc(q, :));
    end
  otherwise
    kuhn = [1 2 3 7; 1 3 4 7; 1 4 8 7; 1 8 5 7; 1 5 6 7; 1 6 2 7];
    edges = [1 2; 2 3; 3 1; 4 1; 4 3; 4 2];
    nn = 4 + 6 * quadratic;
    km = zeros (6 * nc, nn);
    for t = 1:6
      rows_t = (t - 1) * nc + (1:nc);
      for q = 1:4
        km(rows_t, q) = at (hexc(kuhn(t, q), :));
      end
      if quadratic
        for e = 1:6
          km(rows_t, 4 + e) = at ((hexc(kuhn(t, edges(e, 1)), :) + hexc(kuhn(t, edges(e, 2)), :)) / 2);
        end
      end
    end
end
used = unique (km(:));
new = zeros (prod (L), 1);
new(used) = 1:numel (used);
km = new(km);
xy = map (Pc(used, :));
end

function i = idx (l, L)
% linear index of lattice points l (m x 3, 0-based)
i = 1 + l(:, 1) + L(1) * (l(:, 2) + L(2) * l(:, 3));
end

function u = unit (d)
u = zeros (1, 3);
u(d) = 1;
end
