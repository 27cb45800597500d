% A plane-stress plate pulled at one end, meshed with eight-node
% quadrilaterals.
%
%    y
%    ^  +---------+---------+---------+
%    |  |         |         |         |  -> uniform tension sx on the right edge
%    |  +---------+---------+---------+
%    |  |         |         |         |  ->
%  (0,0)+---------+---------+---------+--> x
%   left edge: u = 0 (it may contract in y); node at (0,0) also v = 0
%
% The exact answer is a uniform stretch: u = sx*x/E, v = -nu*sx*y/E.
% Each element has eight nodes in this local order (corners first):
%
%      3 ---- 7 ---- 1
%      |             |
%      6             5
%      |             |
%      4 ---- 8 ---- 2

Lx = 3;  Ly = 2;           % plate size
nx = 3;  ny = 2;           % elements along x and y
t = 0.01;  E = 2.1e5;  nu = 0.3;
sx = 100;                  % tension on the right edge (force per area)

% Nodes on a "double grid": corners and mid-sides of every element; the
% centre points of the elements are no nodes.
[I, J] = ndgrid (0:2*ny, 0:2*nx);          % I across y, J along x
isnode = ~(mod (I, 2) & mod (J, 2));
id = zeros (size (isnode));
id(isnode) = 1:nnz (isnode);               % numbered across y first: a narrow band
xy = [J(isnode) * Lx / (2*nx), I(isnode) * Ly / (2*ny)];
n = size (xy, 1);

km = zeros (nx*ny, 8);                     % one row of 8 node numbers per element
e = 0;
for j = 1:2:2*nx
  for i = 1:2:2*ny
    e = e + 1;
    % corners: top-right, bottom-right, top-left, bottom-left;
    % mid-sides: right, left, top, bottom
    km(e, :) = [id(i+2, j+2) id(i, j+2) id(i+2, j) id(i, j) ...
                id(i+1, j+2) id(i+1, j) id(i+2, j+1) id(i, j+1)];
  end
end
ep = repmat ([t E nu], size (km, 1), 1);   % thickness, modulus, Poisson's ratio

kr = zeros (n, 2);                         % 1 marks a fixed DOF (u, v)
kr(xy(:, 1) == 0, 1) = 1;
kr(xy(:, 1) == 0 & xy(:, 2) == 0, 2) = 1;

% Loads on the right edge: a constant traction on a quadratic edge of
% length h goes 1/6, 4/6, 1/6 to its end, middle and end node.
bk = zeros (n, 2);
h = Ly / ny;
for i = 1:2:2*ny
  edge = id(i:i+2, end);
  bk(edge, 1) = bk(edge, 1) + sx * t * h * [1; 4; 1] / 6;
end

% With n_coord = 2, n_dof = 2 and 8 nodes and 3 parameters per element,
% mekolit picks the eight-node plane-stress element by itself.
[status, B, f] = mekolit (xy, km, ep, kr, bk);
fprintf ('status %d, %d equations, band width %d\n', status, size (B, 1), size (B, 2));

% Expand the symmetric band (row r, column o holds entry (r, r+o)) and solve.
[r, o] = ndgrid (1:size (B, 1), 0:size (B, 2)-1);
keep = r + o <= size (B, 1) & B ~= 0;
K = sparse (r(keep), r(keep) + o(keep), B(keep), size (B, 1), size (B, 1));
K = K + K' - diag (diag (K));
u = reshape (K \ f, 2, [])';

corner = find (xy(:, 1) == Lx & xy(:, 2) == Ly);
fprintf ('top right corner: u = %.6e (exact %.6e), v = %.6e (exact %.6e)\n', ...
        u(corner, 1), sx * Lx / E, u(corner, 2), -nu * sx * Ly / E);
fprintf ('largest deviation from the exact field: %.2e\n', ...
        max (max (abs (u - [sx * xy(:, 1) / E, -nu * sx * xy(:, 2) / E]))));

% The picture, written next to this script (runs without a display too).
figure ('visible', 'off');
mekolit_plot (xy, km, u);
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'plate_quad8.png'));
