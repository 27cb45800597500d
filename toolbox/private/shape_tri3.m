function [N, dN, a, wt] = shape_tri3 (order)
% SHAPE_TRI3  Linear triangle: shape functions at its centroid rule.
%
%   [N, dN, a, wt] = shape_tri3 (order): order 1 the one-point rule, which
%   integrates the linear N exactly; order 2 the three-point rule, exact
%   for N times a linear radius; natural coordinates (r, s) with
%   N = (1 - r - s, r, s), the reference triangle's area 1/2.
if order < 2
  a = [1 1] / 3;
  wt = 0.5;
else
  a = [1/6 1/6; 2/3 1/6; 1/6 2/3];
  wt = [1; 1; 1] / 6;
end
N = [1 - a(:, 1) - a(:, 2), a(:, 1), a(:, 2)];
dN = repmat (reshape ([-1 1 0; -1 0 1].', 1, 3, 2), rows (a), 1);
end
