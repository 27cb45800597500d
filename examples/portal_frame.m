% A plane portal frame: two columns fixed at their feet, one beam on top.
%
%      2 ======== 3        H = 10 to the right at node 2,
%      |  q = 2   |        beam loaded downwards by q = 2 per unit length
%      |          |
%      1          4        columns 3 high, beam 4 long
%     ///        ///
%
% Each node of a plane frame has three degrees of freedom: u (along x),
% v (along y) and the rotation phi. A member is given by its bending
% rigidity EI, its axial rigidity EA and the transverse line load at its
% two ends (q1, q2); the load acts to the left of the member's direction
% from its first to its second node, so for the beam from node 2 to node 3
% a downward load is negative.

xy = [0 0; 0 3; 4 3; 4 0];                 % node coordinates (x, y)
km = [1 2; 2 3; 4 3];                      % members: first and second node
ep = [2e3 5e5  0  0;                       % left column:  EI, EA, q1, q2
      3e3 6e5 -2 -2;                       % beam
      2e3 5e5  0  0];                      % right column
kr = [1 1 1; 0 0 0; 0 0 0; 1 1 1];         % 1 marks a fixed DOF (u, v, phi)
bk = [0 0 0; 10 0 0; 0 0 0; 0 0 0];        % nodal loads (Fx, Fy, M)
z = zeros (4, 3);                          % no springs, ties or settlements

[status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
fprintf ('status: %d, %d equations, band width %d\n', status, size (B, 1), size (B, 2));

% B holds the upper band: column k+1 of row i is K(i, i+k). Expand it into
% the symmetric sparse matrix and solve K*u = f.
[n, w] = size (B);
[r, o] = ndgrid (1:n, 0:w-1);
keep = r + o <= n & B ~= 0;
K = sparse (r(keep), r(keep) + o(keep), B(keep), n, n);
K = K + K' - diag (diag (K));
u = reshape (K \ f, 3, [])';

fprintf ('node          u             v           phi\n');
fprintf ('%4d  %12.5e  %12.5e  %12.5e\n', [(1:size (xy, 1))', u]');
fprintf ('sway of the beam: %.5e (both corners move almost alike)\n', mean (u([2 3], 1)));

% Reactions and member forces, and the bending-moment diagram.
r = mekolit_results (u, xy, km, ep, kr, bk);
fprintf ('reactions at the feet (Fx, Fy, M):\n');
fprintf ('  node %d  %9.4f  %9.4f  %9.4f\n', [[1; 4], r.reactions([1 4], :)]');
fprintf ('balance: Fx %.2e, Fy %.2e (loads: H = 10, beam 2*4 = 8)\n', ...
         sum (r.reactions(:, 1)) + 10, sum (r.reactions(:, 2)) - 8);
fprintf ('normal forces: columns %.4f and %.4f, beam %.4f\n', r.axial([1 3 2]));

% The picture, written next to this script (runs without a display too).
figure ('visible', 'off');
mekolit_plot (xy, km, r, 'diagram', 'M', 'title', 'portal frame: bending moment M');
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'portal_frame.png'));
