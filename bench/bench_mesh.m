function mesh = bench_mesh (family, shape, target, renumber)
% BENCH_MESH  A structured mesh of about TARGET elements of one family.
%
%   mesh = bench_mesh (family, shape, target)
%   mesh = bench_mesh (family, shape, target, renumber)
%     family    'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d' or
%               'tet10'
%     shape     'strip' (20 cells across, nodes numbered across the strip;
%               ten-node tetrahedra: a bar of 3 x 3 cells across) or
%               'square' (as many cells across as along; ten-node
%               tetrahedra: a cube)
%     renumber  'random': the nodes numbered at random (a fixed
%               permutation, the same for every call of the same mesh), as
%               unstructured meshes arrive before any renumbering;
%               'generator' or absent: the numbering below
%   Elements are numbered across first, like the nodes, the elements of one
%   cell (or the members at one node) one after the other; renumbering the
%   nodes keeps the order of the elements.
%   Ten-node tetrahedra: cells of six (tests/octave/solid_box_mesh), the
%   interior corners jittered by up to 0.2 cells (a fixed seed), E = 210e3,
%   nu = 0.3.
%   mesh holds the inputs of the matrix form (xy, km, ep, kr, bk), n_dof,
%   n_elem, and the band that the call will allocate: n_eq, band_width
%   (no ties, so the band is (D+1)*n_dof wide, D the largest difference of
%   node numbers within one element).

  switch family
    case {'bar2d', 'frame2d', 'frame3d'}, per_cell = 3;
    case {'tri3', 'tri6'}, per_cell = 2;
    case 'quad8', per_cell = 1;
    case 'tet10', per_cell = 6;
    otherwise, error ('bench_mesh: unknown family %s', family);
  end
  if nargin < 4
    renumber = 'generator';
  end
  if ~any (strcmp (renumber, {'generator', 'random'}))
    error ('bench_mesh: unknown numbering %s', renumber);
  end
  if strcmp (family, 'tet10')
    cells = max (1, round (target / per_cell));
    if strcmp (shape, 'strip')
      ny = 3;
      nx = max (1, round (cells / ny^2));
    else
      ny = max (1, round (cells ^ (1 / 3)));
      nx = max (1, round (cells / ny^2));
    end
  elseif strcmp (shape, 'strip')
    ny = 20;
    nx = max (1, round (target / (per_cell * ny)));
  else
    ny = max (1, round (sqrt (target / per_cell)));
    nx = ny;
  end

  switch family
    case {'bar2d', 'frame2d', 'frame3d'}
      % bars along, across and one diagonal per cell
      [xy, node] = grid_nodes (nx, ny, 1);
      [J, I] = ndgrid (0:ny, 0:nx);         % members across first, as the nodes
      along = I < nx;  across = J < ny;  diag = along & across;
      km = [node(I(along), J(along)),   node(I(along) + 1, J(along));
            node(I(across), J(across)), node(I(across), J(across) + 1);
            node(I(diag), J(diag)),     node(I(diag) + 1, J(diag) + 1)];
      % the members of one node together: along, across, diagonal
      key = [find(along); find(across); find(diag)] * 3 + [ones(nnz (along), 1); 2 * ones(nnz (across), 1); 3 * ones(nnz (diag), 1)];
      [~, order] = sort (key);
      km = km(order, :);
    case 'tri3'
      [xy, node] = grid_nodes (nx, ny, 1);
      [J, I] = ndgrid (0:ny-1, 0:nx-1);     % elements across first, as the nodes
      I = I(:);  J = J(:);
      km = [node(I, J), node(I + 1, J), node(I + 1, J + 1);
            node(I, J), node(I + 1, J + 1), node(I, J + 1)];
      km = km([1:numel(I); numel(I)+1:2*numel(I)](:), :);    % the two of a cell together
    case 'tri6'
      [xy, node] = grid_nodes (2 * nx, 2 * ny, 0.5);
      [J, I] = ndgrid (0:ny-1, 0:nx-1);     % elements across first, as the nodes
      I = 2 * I(:);  J = 2 * J(:);
      km = [node(I, J), node(I + 2, J), node(I + 2, J + 2), ...
            node(I + 1, J), node(I + 2, J + 1), node(I + 1, J + 1);
            node(I, J), node(I + 2, J + 2), node(I, J + 2), ...
            node(I + 1, J + 1), node(I + 1, J + 2), node(I, J + 1)];
      km = km([1:numel(I); numel(I)+1:2*numel(I)](:), :);    % the two of a cell together
    case 'quad8'
      [xy, node] = grid_nodes (2 * nx, 2 * ny, 0.5, true);
      [J, I] = ndgrid (0:ny-1, 0:nx-1);     % elements across first, as the nodes
      I = 2 * I(:);  J = 2 * J(:);
      % local order: corners (1,1), (1,-1), (-1,1), (-1,-1), then the
      % mid-sides (1,0), (-1,0), (0,1), (0,-1) of the reference square
      km = [node(I + 2, J + 2), node(I + 2, J), node(I, J + 2), node(I, J), ...
            node(I + 2, J + 1), node(I, J + 1), node(I + 1, J + 2), node(I + 1, J)];
    case 'tet10'
      [xy, km] = box_tet10 ([ny, ny, nx]);
  end
  n_elem = rows (km);

  switch family
    case 'bar2d',   n_dof = 2;  ep = repmat (2.1e5, n_elem, 1);
    case 'tri3',    n_dof = 2;  ep = repmat ([0.5, 2.1e5, 0.3], n_elem, 1);
    case 'quad8',   n_dof = 2;  ep = repmat ([0.5, 2.1e5, 0.3], n_elem, 1);
    case 'tri6',    n_dof = 1;  ep = zeros (n_elem, 0);
    case 'frame2d', n_dof = 3;  ep = repmat ([2.1e3, 2.1e5, 0, 0], n_elem, 1);
    case 'tet10',   n_dof = 3;  ep = repmat ([210e3, 0.3], n_elem, 1);
    case 'frame3d'
      n_dof = 6;
      ep = repmat ([2.1e5, 8.1e4, 1.5, 2.5, 0.8, 12], n_elem, 1);
      % lift the strip a little out of its plane: members leave the x-y plane
      xy = [xy, 0.05 * xy(:, 1) + 0.02 * xy(:, 2)];
  end
  n_node = rows (xy);
  if strcmp (renumber, 'random')
    saved = rand ('state');
    rand ('state', 26);
    [~, new] = sort (rand (n_node, 1));   % node i becomes node new(i)
    rand ('state', saved);
    xy(new, :) = xy;
    km = reshape (new(km), size (km));
  end
  mesh.family = family;
  mesh.shape = shape;
  mesh.numbering = renumber;
  mesh.xy = xy;
  mesh.km = km;
  mesh.ep = ep;
  mesh.kr = zeros (n_node, n_dof);
  mesh.bk = zeros (n_node, n_dof);
  mesh.n_dof = n_dof;
  mesh.n_elem = n_elem;
  mesh.n_node = n_node;
  mesh.n_eq = n_node * n_dof;
  mesh.band_width = (max (max (km, [], 2) - min (km, [], 2)) + 1) * n_dof;
end

function [xy, km] = box_tet10 (n)
% A box of n(1) x n(2) x n(3) cells of six ten-node tetrahedra, its nodes
% numbered along the first direction first (across the bar), the six
% elements of one cell one after the other.
  here = fileparts (mfilename ('fullpath'));
  if ~exist ('solid_box_mesh', 'file')
    addpath (fullfile (fileparts (here), 'tests', 'octave'));
  end
  saved = rand ('state');
  rand ('state', 1);
  [xy, km] = solid_box_mesh ('tet10', n, @(p) p .* n, 0.2);
  rand ('state', saved);
  nc = prod (n);
  km = km(reshape (reshape (1:6 * nc, nc, 6).', [], 1), :);
end

function [xy, node] = grid_nodes (nx, ny, h, skip_centres)
% Grid points (i, j), i = 0..nx along, j = 0..ny across, spacing h, numbered
% across first; with skip_centres the points with i and j both odd are left
% out (the centres of eight-node cells). node(i, j) is the 1-based number.
  if nargin < 4
    skip_centres = false;
  end
  [I, J] = ndgrid (0:nx, 0:ny);
  used = true (size (I));
  if skip_centres
    used = ~(mod (I, 2) == 1 & mod (J, 2) == 1);
  end
  usedT = used.';          % across first
  number = zeros (size (usedT));
  number(usedT) = 1:nnz (usedT);
  number = number.';
  IT = I.';  JT = J.';
  xy = h * [IT(usedT), JT(usedT)];
  node = @(i, j) number(sub2ind (size (number), i + 1, j + 1));
end
