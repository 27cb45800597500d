function [N, dN, a, wt] = shape_tri6 (order)
% SHAPE_TRI6  Six-node triangle at the seven-point rule of degree 5.
%
%   [N, dN, a, wt] = shape_tri6 (order) (order is not used: the rule
%   integrates N times a linear radius and a Jacobian of degree 2 exactly);
%   natural coordinates (r, s), L1 = 1 - r - s; local nodes as the module
%   numbers them: corners 1 (0,0), 2 (1,0), 3 (0,1), mid-sides 4 (edge 1-2),
%   5 (edge 2-3), 6 (edge 3-1); the reference triangle's area 1/2.
q = sqrt (15);
p1 = (6 - q) / 21;  s1 = (9 + 2 * q) / 21;  w1 = (155 - q) / 2400;
p2 = (6 + q) / 21;  s2 = (9 - 2 * q) / 21;  w2 = (155 + q) / 2400;
a = [1/3 1/3; p1 p1; s1 p1; p1 s1; p2 p2; s2 p2; p2 s2];
wt = [9/80; w1; w1; w1; w2; w2; w2];
r = a(:, 1);  s = a(:, 2);  L = 1 - r - s;
N = [L .* (2 * L - 1), r .* (2 * r - 1), s .* (2 * s - 1), 4 * L .* r, 4 * r .* s, 4 * s .* L];
dN = zeros (numel (wt), 6, 2);
dN(:, :, 1) = [1 - 4 * L, 4 * r - 1, 0 * r, 4 * (L - r), 4 * s, -4 * s];
dN(:, :, 2) = [1 - 4 * L, 0 * r, 4 * s - 1, -4 * r, 4 * r, 4 * (L - s)];
end
