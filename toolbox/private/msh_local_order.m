function km = msh_local_order (xy, km, want)
% MSH_LOCAL_ORDER  Gmsh node orders -> mekolit's local orders.
%
%   km = msh_local_order (xy, km, want)
%
%   km of the gmsh type want (2, 9, 3 or 16) with rows of xy as node numbers;
%   every element is returned in the sense its code expects: triangles
%   counter-clockwise, quadrilaterals with corners 1, 2, 4, 3 clockwise.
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
  case {3, 16}
    % gmsh: corners g1..g4 around, mid-sides g5 (g1-g2), g6 (g2-g3),
    % g7 (g3-g4), g8 (g4-g1).  Ours: 1 = g1, 2 = g4, 3 = g2, 4 = g3, so
    % 5 = mid 1-2 = g8, 6 = mid 3-4 = g6, 7 = mid 1-3 = g5, 8 = mid 2-4 = g7.
    order = [1 4 2 3 8 6 5 7];
    km = km(:, order(1:size (km, 2)));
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
    mirror = [3 4 1 2 6 5 7 8];
    km(flip, :) = km(flip, mirror(1:size (km, 2)));
end
end
