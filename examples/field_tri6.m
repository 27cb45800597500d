% A scalar field problem on six-node triangles: the sag of a square membrane
% under uniform pressure, or the temperature of a square plate with uniform
% heating, both held at 0 on the boundary.
%
% The six-node triangle (corners 1, 2, 3 counter-clockwise, then the
% mid-sides of edges 1-2, 2-3, 3-1) has the Laplace matrix as its stiffness
% and the integrals of -Ni as its element vector, so the assembled system
% K u = f solves  Laplace(u) = 1. Here on the unit square with u = 0 on the
% boundary; the series solution gives u = -0.0736713 at the centre.

nc = 4;                                    % cells per side, two triangles each
[X, Y] = ndgrid (linspace (0, 1, 2*nc + 1));   % corners and mid-sides
id = reshape (1:numel (X), size (X));
xy = [X(:), Y(:)];

km = [];
for i = 1:2:2*nc
  for j = 1:2:2*nc
    % cell corners a (lower left), b, c (upper right), d
    a = id(i, j);  b = id(i+2, j);  c = id(i+2, j+2);  d = id(i, j+2);
    km = [km; a b c  id(i+1, j) id(i+2, j+1) id(i+1, j+1)];   % a-b-c
    km = [km; a c d  id(i+1, j+1) id(i+1, j+2) id(i, j+1)];   % a-c-d
  end
end
n = size (xy, 1);

% No element parameters: ep has zero columns. One DOF per node, so kr and
% bk have one column; with 6 nodes per element mekolit picks the six-node
% scalar triangle.
ep = zeros (size (km, 1), 0);
onedge = xy(:, 1) == 0 | xy(:, 1) == 1 | xy(:, 2) == 0 | xy(:, 2) == 1;
kr = double (onedge);                      % u = 0 on the boundary
bk = zeros (n, 1);                         % no point sources

[status, B, f] = mekolit (xy, km, ep, kr, bk);
fprintf ('status %d, %d equations, band width %d\n', status, size (B, 1), size (B, 2));

[r, o] = ndgrid (1:size (B, 1), 0:size (B, 2)-1);
keep = r + o <= size (B, 1) & B ~= 0;
K = sparse (r(keep), r(keep) + o(keep), B(keep), size (B, 1), size (B, 1));
K = K + K' - diag (diag (K));
u = K \ f;

centre = find (xy(:, 1) == 0.5 & xy(:, 2) == 0.5);
fprintf ('u at the centre: %.7f (series solution -0.0736713)\n', u(centre));
fprintf ('smallest and largest u: %.7f %.7f\n', min (u), max (u));

% The picture, written next to this script (runs without a display too).
figure ('visible', 'off');
mekolit_plot (xy, km, u);
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'field_tri6.png'));
