function F = body_frame3d (X, P, w, beta, release)
% BODY_FRAME3D  Nodal loads of a uniform body force on space frames.
%
%   F = body_frame3d (X, P, w, beta, release);  X ne x 3 x 2, w ne x 3
%   (global components per member length); beta: the column of P with
%   the section's roll (0: none, code 120); release: the column with node
%   1's released DOFs (digits 4, 5, 6; node 2's follows), 0 for none.
%   F ne x 12 in the DOF order of the space frame: the load in the
%   member's axes, half its axial part to each end, each transverse part
%   as the fixed-end forces of its bending plane (pinned where that
%   moment is released), turned back into global axes.
ne = size (X, 1);
F = zeros (ne, 12);
for e = 1:ne
  d = X(e, :, 2) - X(e, :, 1);
  L = norm (d);
  b = 0;
  if beta > 0
    b = P(e, beta);
  end
  R = member_axes_3d (d / L, b);
  loc = R * w(e, :).';
  r = false (2, 3);
  if release > 0
    r = [release_digits(P(e, release)); release_digits(P(e, release + 1))];
  end
  % x-y plane: v and the rotation about z (its slope); x-z plane: w and
  % the rotation about y (minus its slope)
  [Vy1, Mz1, Vy2, Mz2] = fixed_end_uniform (loc(2), L, r(1, 3), r(2, 3));
  [Vz1, My1, Vz2, My2] = fixed_end_uniform (loc(3), L, r(1, 2), r(2, 2));
  N = loc(1) * L / 2;
  F(e, :) = [R.' * [N; Vy1; Vz1]; R.' * [0; -My1; Mz1]; R.' * [N; Vy2; Vz2]; R.' * [0; -My2; Mz2]].';
end
end

function r = release_digits (v)
% the released T, My, Mz of one end from the digits 4, 5, 6 of v
r = false (1, 3);
if ~(v >= 1 && v < 1e9)
  return;
end
n = fix (v + 0.1);
while n > 0
  k = mod (n, 10);
  if k >= 4 && k <= 6
    r(k - 3) = true;
  end
  n = fix (n / 10);
end
end
