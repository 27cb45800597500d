function [xy, km] = plane_mesh (nnode, nx, ny, map)
% PLANE_MESH  Structured mesh of the plane family for the tests.
%
%   [xy, km] = plane_mesh (nnode, nx, ny, map)
%
%   nnode  3, 4, 6 or 8 nodes per element, in mekolit's local orders
%          (triangles counter-clockwise with the mid-side nodes on edges
%          1-2, 2-3, 3-1; quadrilaterals with corners 1, 2, 4, 3 clockwise
%          and mid-sides 5 (1-2), 6 (3-4), 7 (1-3), 8 (2-4)); triangles
%          split each cell along its diagonal
%   nx, ny cells along s and t
%   map    @(s, t) -> [x, y] for column vectors s, t in [0, 1]: every
%          node, mid-side nodes included, is mapped, so the edges follow
%          the map (curved for the quadratic elements)
%   Only the nodes the elements use are kept.
quadratic = nnode == 6 || nnode == 8;
h = 1 + quadratic;                       % lattice steps per cell
mx = h * nx + 1;
my = h * ny + 1;
[I, J] = ndgrid (0:mx-1, 0:my-1);
id = @(i, j) i + 1 + j * mx;
km = [];
for cj = 0:ny-1
  for ci = 0:nx-1
    i = h * ci;
    j = h * cj;
    a = id (i, j);  b = id (i + h, j);  c = id (i + h, j + h);  d = id (i, j + h);
    switch nnode
      case 3
        km = [km; a b c; a c d];
      case 4
        km = [km; c b d a];
      case 6
        km = [km; a b c id(i+1, j) id(i+2, j+1) id(i+1, j+1); ...
                  a c d id(i+1, j+1) id(i+1, j+2) id(i, j+1)];
      case 8
        km = [km; c b d a id(i+2, j+1) id(i, j+1) id(i+1, j+2) id(i+1, j)];
    end
  end
end
p = map (I(:) / (mx - 1), J(:) / (my - 1));
used = unique (km(:));
new = zeros (mx * my, 1);
new(used) = 1:numel (used);
xy = p(used, :);
km = new(km);
end
