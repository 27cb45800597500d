% A plane truss of five bars: two supports below, a load at the top.
%
%        3 ---- 4          load: 10 down at node 4
%       / \    /
%      /   \  /
%     1 ---- 2
%   pinned   roller in x that settles by 1 mm
%
% Every node has two degrees of freedom (DOFs), u along x and v along y, so
% the matrices of nodal values below have one row per node and the columns
% (u, v). mekolit returns the banded stiffness matrix B and the load vector f
% with the supports and the settlement already built in: one solve of
% K*d = f gives all displacements d, and there is nothing left to impose.

xy = [0 0; 4 0; 2 3; 6 3];                  % node coordinates (x, y)
km = [1 2; 1 3; 2 3; 3 4; 2 4];             % bars: first and second node
ep = 2.1e5 * 10 * ones (5, 1);              % EA of every bar (E = 2.1e5, A = 10)

% Supports: a 1 marks a DOF held at zero. Node 1 is pinned (u and v held).
kr = [1 1; 0 0; 0 0; 0 0];
bk = [0 0; 0 0; 0 0; 0 -10];                % nodal loads (Fx, Fy)
sc = zeros (4, 2);                          % no springs
li = zeros (4, 2);                          % no tied DOFs
% Prescribed displacements: a nonzero value fixes the DOF at that value.
% Node 2 is a roller: its v is held at -1 mm (the support settles), u is free.
pu = [0 0; 0 -1e-3; 0 0; 0 0];

[status, B, f] = mekolit (xy, km, ep, kr, bk, sc, li, pu);
fprintf ('status: %d (1: assembled, constraints imposed)\n', status);
fprintf ('band matrix: %d equations x %d band positions\n', size (B, 1), size (B, 2));

% B keeps the upper band of the symmetric stiffness matrix: row i, column
% k+1 holds K(i, i+k), so column 1 is the diagonal. Expand it into a sparse
% matrix and solve.
[n, w] = size (B);
[r, o] = ndgrid (1:n, 0:w-1);
keep = r + o <= n & B ~= 0;
K = sparse (r(keep), r(keep) + o(keep), B(keep), n, n);
K = K + K' - diag (diag (K));
d = K \ f;

fprintf ('displacements (u, v) per node:\n');
fprintf ('  node %d: %13.6e %13.6e\n', [1:size(xy, 1); reshape(d, 2, [])]);

% The solution keeps what was imposed: node 1 stays put, node 2 has settled.
fprintf ('node 1 fixed:          u = %g, v = %g\n', d(1), d(2));
fprintf ('node 2 settled by 1 mm: v = %g\n', d(4));
