function plot_edges (ax, P, F, color)
% PLOT_EDGES  The edges of the faces F (rows of vertex numbers into P, NaN
% padded) as one line object broken by NaN, every shared edge drawn once.
% Printing draws a line object far faster than the outlines of a patch.
k = size (F, 2);
next = [2:k, 1];
E = [reshape(F, [], 1), reshape(F(:, next), [], 1)];
% A NaN-padded row closes at its last vertex: the pair (last, NaN) becomes
% (last, first).
last = sum (~isnan (F), 2);
n = size (F, 1);
for j = 1:k
  rows_j = find (last == j & j < k);
  E(rows_j + (j - 1) * n, 2) = F(rows_j, 1);
end
E = E(all (~isnan (E), 2), :);
E = unique (sort (E, 2), 'rows');
plot_segments (ax, P, E, color, 0.5);
end
