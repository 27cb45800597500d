% A space frame bent at a right angle, seen from above:
%
%      3
%      |      member 2 along y, length b
%      |
%      2 ---- 1 ///    member 1 along -x, length a, clamped at node 1
%
% A vertical load P at the free end (node 3) bends both members and twists
% member 1 by the moment P*b. Beam theory gives the tip deflection
%
%   w = P*a^3/(3*E*Iy) + P*b^3/(3*E*Iy) + P*b^2*a/(G*It)
%
% (the last term: twist P*b*a/(G*It) of member 1 times the lever arm b).
%
% Each node of a space frame has six degrees of freedom: the translations
% along x, y, z and the rotations about x, y, z. A member is given by
% E, G, Iy, Iz, It and A; its cross-section axes follow from its direction:
% for a horizontal member local y is horizontal and local z points up, so
% a vertical load bends it with Iy.

a = 2; b = 1.5; P = -1;                    % P downwards
E = 210; G = 81; Iy = 4; Iz = 9; It = 6; A = 30;

xy = [a 0 0; 0 0 0; 0 b 0];                % node coordinates (x, y, z)
km = [1 2; 2 3];                           % members: first and second node
ep = [E G Iy Iz It A; E G Iy Iz It A];     % the same section for both
kr = [1 1 1 1 1 1; zeros(2, 6)];           % node 1 clamped
bk = zeros (3, 6);  bk(3, 3) = P;          % load along z at node 3
z = zeros (3, 6);                          % no springs, ties or settlements

[status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
fprintf ('status: %d, %d equations, band width %d\n', status, size (B, 1), size (B, 2));

% Expand the symmetric band (column k+1 of row i is K(i, i+k)) and solve.
[n, w] = size (B);
[r, o] = ndgrid (1:n, 0:w-1);
keep = r + o <= n & B ~= 0;
K = sparse (r(keep), r(keep) + o(keep), B(keep), n, n);
K = K + K' - diag (diag (K));
u = reshape (K \ f, 6, [])';

fprintf ('node        ux          uy          uz          rx          ry          rz\n');
fprintf ('%4d %11.4e %11.4e %11.4e %11.4e %11.4e %11.4e\n', [(1:size (xy, 1))', u]');
exact = P*a^3/(3*E*Iy) + P*b^3/(3*E*Iy) + P*b^2*a/(G*It);
fprintf ('tip deflection %.8e, beam theory %.8e\n', u(3, 3), exact);

% The picture, written next to this script (runs without a display too).
figure ('visible', 'off');
mekolit_plot (xy, km, u);
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'space_frame.png'));
