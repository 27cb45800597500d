function K = truss_stiffness (xy, km, EA)
% Full stiffness of a plane truss, written out here on its own for the tests
% to compare with: each bar adds (EA/L) * [c; -c] * [c; -c]' with c its
% direction cosines; DOFs (u, v) per node in node order.
K = zeros (2 * size (xy, 1));
for e = 1:size (km, 1)
  d = xy(km(e, 2), :) - xy(km(e, 1), :);
  c = d' / norm (d);
  g = [2*km(e, 1) - 1, 2*km(e, 1), 2*km(e, 2) - 1, 2*km(e, 2)];
  K(g, g) = K(g, g) + EA(e) / norm (d) * [c; -c] * [c; -c]';
end
end
