function [N, dN, a, wt] = shape_tri3 (order)
% SHAPE_TRI3  Linear triangle: shape functions at its centroid rule.
%
%   [N, dN, a, wt] = shape_tri3 (order) (order is not used: the one-point
%   rule integrates the linear N exactly); natural coordinates (r, s) with
%   N = (1 - r - s, r, s), the reference triangle's area 1/2.
a = [1 1] / 3;
wt = 0.5;
N = [1 - a(1) - a(2), a(1), a(2)];
dN = reshape ([-1 1 0; -1 0 1].', 1, 3, 2);
end
