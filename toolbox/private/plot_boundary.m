function plot_boundary (ax, P, F, color)
% PLOT_BOUNDARY  The edges of the faces F (rows of vertex numbers into P, NaN
% padded) that belong to one face only: the outline of the mesh, its holes
% included, as one line object.
k = size (F, 2);
n = size (F, 1);
last = sum (~isnan (F), 2);
nxt = F(:, [2:k, 1]);
for j = 1:k
  at = last == j;
  nxt(at, j) = F(at, 1);                 % the last vertex closes to the first
end
E = [F(:), nxt(:)];
E = sort (E(all (~isnan (E), 2), :), 2);
[U, ~, id] = unique (E, 'rows');
once = accumarray (id, 1) == 1;
plot_segments (ax, P, U(once, :), color, 0.8);
end
