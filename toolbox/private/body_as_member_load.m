function [add, ok] = body_as_member_load (X, P, w, col, beta)
% BODY_AS_MEMBER_LOAD  A body force as the member load of loaded frames.
%
%   [add, ok] = body_as_member_load (X, P, w, col, beta)
%
%   X (ne x nc x 2) the members' end coordinates, P their parameters, w
%   (ne x nc) the body force per member length in global axes, col the
%   column of P where the member load starts (px1; mode after 2*nc
%   values), beta the column of the section's roll (space frames) or 0.
%   add (ne x 2*nc): what to add to the load's columns so that it carries
%   w as well, in the member's own mode: mode 0 w itself, mode 2 w in the
%   member's axes, mode 1 each component divided by the length of the
%   projection across it per member length.  ok is false where that
%   cannot be (mode 1 with a nonzero component along a member parallel to
%   it, or a mode other than 0, 1, 2); those rows of add are 0.
[ne, nc, ~] = size (X);
add = zeros (ne, 2 * nc);
ok = false (ne, 1);
for e = 1:ne
  d = X(e, :, 2) - X(e, :, 1);
  c = d / norm (d);
  mode = P(e, col + 2 * nc);
  if mode == 0
    p = w(e, :);
  elseif mode == 2
    if nc == 2
      R = [c(1) c(2); -c(2) c(1)];
    else
      b = 0;
      if beta > 0
        b = P(e, beta);
      end
      R = member_axes_3d (c, b);
    end
    p = (R * w(e, :).').';
  elseif mode == 1
    f = sqrt (max (0, 1 - c .^ 2));
    if any (w(e, :) ~= 0 & f == 0)
      continue;
    end
    p = zeros (1, nc);
    p(f > 0) = w(e, f > 0) ./ f(f > 0);
  else
    continue;
  end
  add(e, :) = [p, p];
  ok(e) = true;
end
end
