% A plane truss of five bars: two supports below, a load at the top.
%
%        3 ---- 4          load: 10 down at node 4
%       / \    /
%      /   \  /
%     1 ---- 2
%   pinned   roller (and settles 1 mm)
%
% mekolit returns the banded stiffness matrix with the supports and the
% settlement already imposed; the displacements follow from one solve.

xy = [0 0; 4 0; 2 3; 6 3];                  % node coordinates
km = [1 2; 1 3; 2 3; 3 4; 2 4];             % bars: node numbers
ep = 2.1e5 * 10 * ones (5, 1);              % EA of every bar
kr = [1 1; 0 0; 0 0; 0 0];                  % 1 marks a fixed DOF (u, v)
bk = [0 0; 0 0; 0 0; 0 -10];                % nodal loads (Fx, Fy)
sc = zeros (4, 2);                          % no springs
li = zeros (4, 2);                          % no tied DOFs
pu = [0 0; 0 -1e-3; 0 0; 0 0];              % node 2: v prescribed (a roller that settles)

[status, B, f] = mekolit (xy, km, ep, kr, bk, sc, li, pu);
printf ('status: %d\n', status);
printf ('band matrix: %d equations x %d band positions\n', rows (B), columns (B));

% Expand the symmetric band into a sparse matrix and solve.
[n, w] = size (B);
[r, o] = ndgrid (1:n, 0:w-1);
keep = r + o <= n & B != 0;
K = sparse (r(keep), r(keep) + o(keep), B(keep), n, n);
K = K + K' - diag (diag (K));
u = K \ f;

printf ('displacements (u, v) per node:\n');
printf ('  node %d: %12.6e %12.6e\n', [1:rows(xy); reshape(u, 2, [])]);
