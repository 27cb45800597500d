function [s, v] = diagram_values (f, L, kind, t)
% DIAGRAM_VALUES  Normal force, shear force or bending moment along one member.
%
%   [s, v] = diagram_values (f, L, kind, t)
%
%   f     the member's end forces in local axes, [N1 V1 M1 N2 V2 M2] (plane
%         frame) or [NaN V1 M1 NaN V2 M2] (line beam)
%   L     member length;  kind 'N', 'V' or 'M';  t points in [0, 1]
%   s, v  positions t*L and the values there: N tension positive,
%         M(0) = -M1 and M(L) = M2 (a beam sagging under a downward load
%         has positive M), V = dM/ds.
%   Between the ends the transverse load is taken as linear, q1 at node 1
%   to q2 at node 2, and is recovered from the end values, so a member
%   under a line load shows its parabola (or cubic); N is linear.
s = t * L;
N0 = -f(1);  NL = f(4);
V0 = f(2);   VL = -f(5);
M0 = -f(3);  ML = f(6);
A = -2 * (VL - V0) / L;                  % q1 + q2
B = -6 * (ML - M0 - V0 * L) / L ^ 2;     % 2*q1 + q2
q1 = B - A;
q2 = A - q1;
switch kind
  case 'N'
    v = N0 + (NL - N0) * t;
  case 'V'
    v = V0 - q1 * s - (q2 - q1) * s .^ 2 / (2 * L);
  otherwise
    v = M0 + V0 * s - q1 * s .^ 2 / 2 - (q2 - q1) * s .^ 3 / (6 * L);
end
end
