function Q = quad_around (xy, Q)
% QUAD_AROUND  Four-node quadrilaterals with their corners in the order
% around the boundary.
%
%   Q = quad_around (xy, Q)
%
%   Q   n x 4 corner nodes (rows of xy), around the boundary (1 2 3 4) or
%       as the corners of the eight-node element (1 2 4 3, corners 1 and 4
%       diagonally opposite); returned around the boundary.  Where the
%       diagonals 1-3 and 2-4 do not cross but 1-4 and 2-3 do, the corners
%       came as 1, 2, 4, 3.
turn = ~crossing (xy, Q(:, 1), Q(:, 3), Q(:, 2), Q(:, 4)) & crossing (xy, Q(:, 1), Q(:, 4), Q(:, 2), Q(:, 3));
Q(turn, :) = Q(turn, [1 2 4 3]);
end

function c = crossing (xy, a, b, p, q)
% Whether the segments a-b and p-q cross in the x-y plane.
c = side (xy, a, b, p) .* side (xy, a, b, q) < 0 & side (xy, p, q, a) .* side (xy, p, q, b) < 0;
end

function s = side (xy, a, b, c)
% Sign of the turn a -> b -> c in the x-y plane.
s = sign ((xy(b, 1) - xy(a, 1)) .* (xy(c, 2) - xy(a, 2)) - (xy(b, 2) - xy(a, 2)) .* (xy(c, 1) - xy(a, 1)));
end
