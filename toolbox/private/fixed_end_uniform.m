function [V1, M1, V2, M2] = fixed_end_uniform (q, L, free1, free2)
% FIXED_END_UNIFORM  End forces of a uniform transverse load q on a member.
%
%   [V1, M1, V2, M2] = fixed_end_uniform (q, L, free1, free2)
%
%   The equivalent nodal loads (the fixed-end forces reversed) of a load q
%   per length on a member of length L, with the moment M about the axis
%   whose rotation is the slope of the deflection: fixed at both ends
%   q*L/2 and +-q*L^2/12; with the moment released at end 1 (free1) or 2
%   (free2), those of the propped cantilever (5/8, 3/8, q*L^2/8), or of the
%   simple beam (q*L/2, no moments) when both are.  Columns of equal size.
V1 = q .* L / 2;  V2 = V1;
M1 = q .* L .^ 2 / 12;  M2 = -M1;
one = free2 & ~free1;
V1(one) = 5 / 8 * q(one) .* L(one);  V2(one) = 3 / 8 * q(one) .* L(one);
M1(one) = q(one) .* L(one) .^ 2 / 8;  M2(one) = 0;
one = free1 & ~free2;
V1(one) = 3 / 8 * q(one) .* L(one);  V2(one) = 5 / 8 * q(one) .* L(one);
M1(one) = 0;  M2(one) = -q(one) .* L(one) .^ 2 / 8;
both = free1 & free2;
M1(both) = 0;  M2(both) = 0;
end
