function F = body_frame2d (X, P, w, release)
% BODY_FRAME2D  Nodal loads of a uniform body force on plane frames.
%
%   F = body_frame2d (X, P, w, release);  X ne x 2 x 2, w ne x 2 (global x,
%   y per member length); release: the column of P holding the release of
%   node 1 (node 2's follows), 0 for types without releases.  F ne x 6 in
%   the DOF order u1 v1 phi1 u2 v2 phi2: the load split into its parts
%   along and across the member, the axial part half to each end, the
%   transverse part as fixed-end forces (those of the pinned member where
%   an end's moment is released), turned back into x and y.
d = X(:, :, 2) - X(:, :, 1);
L = sqrt (sum (d .^ 2, 2));
c = d(:, 1) ./ L;  s = d(:, 2) ./ L;
p = c .* w(:, 1) + s .* w(:, 2);         % along the member
q = -s .* w(:, 1) + c .* w(:, 2);        % across it, towards +90 degrees
free1 = false (size (L));  free2 = free1;
if release > 0
  free1 = P(:, release) == 1;
  free2 = P(:, release + 1) == 1;
end
[V1, M1, V2, M2] = fixed_end_uniform (q, L, free1, free2);
N = p .* L / 2;
F = [c .* N - s .* V1, s .* N + c .* V1, M1, c .* N - s .* V2, s .* N + c .* V2, M2];
end
