function R = member_axes_3d (c, beta)
% MEMBER_AXES_3D  Local axes of a space frame member, rows of R.
%
%   R = member_axes_3d (c, beta)
%
%   c the unit direction from node 1 to node 2, beta the section's roll in
%   degrees.  As the module forms them: ex = c, ey = (global z) x ex
%   normalised (global y for a member within 1e-7 of vertical), ez = ex x
%   ey, then ey and ez turned about ex by beta.
D = sqrt (c(2) ^ 2 + c(1) ^ 2);
if ~(D >= 1e-7)
  ay = 0;  by = 1;
else
  ay = -c(2) / D;  by = c(1) / D;
end
ey = [ay, by, 0];
ez = [-by * c(3), ay * c(3), by * c(1) - ay * c(2)];
co = cosd (beta);  si = sind (beta);
R = [c(:).'; co * ey + si * ez; co * ez - si * ey];
end
