function models = gateway_models (seed)
% GATEWAY_MODELS  Models of every element type for comparing the gateways.
%
%   models = gateway_models (seed) returns a struct array with fields name
%   and args (the inputs of one mekolit call), drawn with rand seed seed:
%   for each element type a small random mesh, plain (matrix
%   form, five inputs), with random supports, loads, springs, ties,
%   prescribed values, explicit type rows and (plane models) skew supports
%   (matrix form, all eleven inputs), and the same in the scalar form; then
%   hand-built models: mixed meshes through et, ties that widen the band,
%   one element, no element, a degenerate element and values that are not
%   finite (both warn).
  rand ('seed', seed);
  randn ('seed', seed);
  models = struct ('name', {}, 'args', {});
  % code, n_coord, n_dof, n_enode, n_epar
  types = [10 2 2 2 1; 15 1 2 2 3; 17 1 2 2 4; 10015 1 2 2 2; 20 2 3 2 4; 10020 2 3 2 3; ...
           110 3 3 2 1; 120 3 6 2 6; 1036 2 2 3 3; 1416 2 2 8 3; 2036 2 1 6 0; ...
           24 2 3 2 13; 125 3 6 2 22; ...
           3004 3 3 4 2; 3008 3 3 8 2; 3010 3 3 10 2; 3020 3 3 20 2; 3104 3 1 4 1; 3110 3 1 10 1];
  for t = 1:rows (types)
    [code, nc, nd, ne, np] = num2cell (types(t, :)){:};
    [xy, km] = mesh_of (code, nc);
    ep = params (code, rows (km), np);
    nn = rows (xy);
    name = sprintf ('type %d', code);
    models(end+1) = model ([name ', plain'], {xy, km, ep, zeros(nn, nd), zeros(nn, nd)});
    full = full_inputs (xy, km, ep, nd, code);
    models(end+1) = model ([name ', every input'], full);
    models(end+1) = model ([name ', scalar form'], [{nc, nd, ne, np, rows(km), nn}, full]);
    % the scalar form with vectors in node-major (element-major) order
    vec = @(a) reshape (a.', [], 1);
    models(end+1) = model ([name ', scalar form with vectors'], ...
                           {nc, nd, ne, np, rows(km), nn, vec(xy), vec(km), vec(ep), kr_of(nn, nd), ...
                            vec(randn(nn, nd)), vec((rand(nn, nd) < 0.3) * 2.5)});
  end

  % a plane frame model whose first elements are bars (type 10 uses the
  % first two DOFs of each node) and one frame with a transverse load
  [xy, km] = mesh_of (20, 2);
  ep = params (20, rows (km), 4);
  et = zeros (rows (km), 5);
  et(1:2:end, 1:2) = repmat ([10 2], numel (1:2:rows (km)), 1);
  nn = rows (xy);
  models(end+1) = model ('bars in a frame model through et', ...
                         {xy, km, ep, kr_of(nn, 3), randn(nn, 3), zeros(nn, 3), zeros(nn, 3), zeros(nn, 3), et});
  % triangles and quadrilaterals in one mesh: km padded with zeros
  [xq, kq] = mesh_of (1416, 2);
  tri = [kq(:, [1 2 3]); kq(:, [2 4 3])];
  km = [kq; tri, zeros(rows (tri), 5)];
  et = [repmat([1416 8 0 0 0], rows (kq), 1); repmat([1036 3 0 0 0], rows (tri), 1)];
  nn = rows (xq);
  models(end+1) = model ('quadrilaterals and triangles through et', ...
                         {xq, km, params(1416, rows (km), 3), kr_of(nn, 2), randn(nn, 2), zeros(nn, 2), ...
                          zeros(nn, 2), zeros(nn, 2), et});
  % a tie between the first and the last node widens the band to all
  [xy, km] = mesh_of (10, 2);
  nn = rows (xy);
  li = zeros (nn, 2);
  li([1 nn], 1) = 7;
  li([2 nn-1], 2) = 3;
  models(end+1) = model ('ties across the whole model', ...
                         {xy, km, params(10, rows (km), 1), kr_of(nn, 2), randn(nn, 2), zeros(nn, 2), li});
  % one element; no element at all
  models(end+1) = model ('one element', {[0 0; 3 4], [1 2], 10, [1 1; 0 0], [0 0; 0 -1]});
  models(end+1) = model ('no element', {[0 0; 3 4; 1 1], zeros(0, 2), zeros(0, 1), [1 1; 0 0; 0 0], ones(3, 2)});
  models(end+1) = model ('no element, scalar form', {2, 2, 2, 1, 0, 3, [0 0; 3 4; 1 1], zeros(0, 2), ...
                                                     zeros(0, 1), [1 1; 0 0; 0 0], ones(3, 2)});
  % a bar of length zero (skipped, with a warning) and loads that are not finite
  models(end+1) = model ('a degenerate bar and loads that are not finite', ...
                         {[0 0; 3 4; 3 4], [1 2; 2 3], [10; 10], [1 1; 0 0; 0 0], [0 0; NaN 0; Inf -1]});
end

function m = model (name, args)
  m = struct ('name', name, 'args', {args});
end

function kr = kr_of (nn, nd)
  kr = double (rand (nn, nd) < 0.2);
  kr(1, :) = 1;   % at least one node held
end

function args = full_inputs (xy, km, ep, nd, code)
% All eleven inputs of the matrix form with random contents.
  nn = rows (xy);
  kr = kr_of (nn, nd);
  bk = round (100 * randn (nn, nd)) / 8;
  sc = (rand (nn, nd) < 0.15) .* (1 + 4 * rand (nn, nd));
  li = zeros (nn, nd);
  tied = find (rand (nn * nd, 1) < 0.12);
  li(tied) = 1 + floor ((tied - 1) / (3 * nd));   % ties among DOFs of nearby nodes
  pu = (rand (nn, nd) < 0.08) .* (0.01 * randn (nn, nd));
  et = zeros (rows (km), 5);
  if rand () < 0.5
    et(:, 1) = code;
    et(:, 2) = columns (km);
  end
  flags = zeros (nn, 1);
  angles = zeros (nn, 3);
  if columns (xy) == 2 && nd >= 2
    flags = double (rand (nn, 1) < 0.15);
    angles(:, 1) = round (360 * rand (nn, 1)) - 180;
  end
  args = {xy, km, ep, kr, bk, sc, li, pu, et, flags, angles};
end

function ep = params (code, ne, np)
% Sound element parameters with some spread.
  s = 1 + 0.5 * rand (ne, 1);
  switch code
    case {10, 110}, ep = 2.1e5 * s;
    case 15,     ep = [2.1e3 * s, randn(ne, 2)];
    case 17,     ep = [2.1e3 * s, randn(ne, 2), 50 * s];
    case 10015,  ep = [2.1e3 * s, 7.8 * s];
    case 20,     ep = [2.1e3 * s, 2.1e5 * s, randn(ne, 2)];
    case 10020,  ep = [2.1e3 * s, 2.1e5 * s, 7.8 * s];
    case 120,    ep = [2.1e5 * s, 8.1e4 * s, 1.5 * s, 2.5 * s, 0.8 * s, 12 * s];
    case 24,     ep = [2.1e3 * s, 2.1e5 * s, randn(ne, 4), randi([0 2], ne, 1), rand(ne, 2) < 0.3, ...
                       1e-5 * s, 30 * randn(ne, 2), 0.3 * s];
    case 125,    ep = [2.1e5 * s, 8.1e4 * s, 1.5 * s, 2.5 * s, 0.8 * s, 12 * s, 90 * randn(ne, 1), ...
                       randn(ne, 6), randi([0 2], ne, 1), 0 * s, 56 * (rand (ne, 1) < 0.3), ...
                       1e-5 * s, 30 * randn(ne, 2), 0.3 * s, 30 * randn(ne, 1), 0.2 * s];
    case {1036, 1416}, ep = [0.5 * s, 2.1e5 * s, 0.1 + 0.3 * rand(ne, 1)];
    case {3004, 3008, 3010, 3020}, ep = [2.1e5 * s, 0.1 + 0.3 * rand(ne, 1)];
    case {3104, 3110}, ep = 50 * s;
    otherwise,   ep = zeros (ne, 0);
  end
  ep = ep(:, 1:np);
end

function [xy, km] = mesh_of (code, nc)
% A small mesh for the type: a strip of two cells across.
  nx = 6;
  switch code
    case {15, 17, 10015}
      xy = cumsum (0.5 + rand (12, 1));
      km = [(1:11)', (2:12)'];
    case {10, 20, 10020, 110, 120, 24, 125}
      [xy, node] = grid (nx, 2, false);
      km = [];
      for i = 0:nx-1
        for j = 0:2
          km(end+1, :) = [node(i, j), node(i + 1, j)]; %#ok<AGROW>
          if j < 2
            km(end+1, :) = [node(i, j), node(i + 1, j + 1)]; %#ok<AGROW>
            km(end+1, :) = [node(i, j), node(i, j + 1)]; %#ok<AGROW>
          end
        end
      end
      if nc == 3
        xy = [xy, 0.3 * rand(rows (xy), 1)];
      end
    case 1036
      [xy, node] = grid (nx, 2, false);
      km = [];
      for i = 0:nx-1
        for j = 0:1
          km(end+1, :) = [node(i, j), node(i + 1, j), node(i + 1, j + 1)]; %#ok<AGROW>
          km(end+1, :) = [node(i, j), node(i + 1, j + 1), node(i, j + 1)]; %#ok<AGROW>
        end
      end
    case 2036
      [xy, node] = grid (2 * nx, 4, false, 0.5);
      km = [];
      for i = 0:2:2*nx-2
        for j = 0:2:2
          km(end+1, :) = [node(i, j), node(i + 2, j), node(i + 2, j + 2), ...
                          node(i + 1, j), node(i + 2, j + 1), node(i + 1, j + 1)]; %#ok<AGROW>
          km(end+1, :) = [node(i, j), node(i + 2, j + 2), node(i, j + 2), ...
                          node(i + 1, j + 1), node(i + 1, j + 2), node(i, j + 1)]; %#ok<AGROW>
        end
      end
    case {3004, 3104}
      [xy, km] = solid_box_mesh ('tet4', [3 2 1], @(p) p .* [3 2 1], 0.2);
    case {3010, 3110}
      [xy, km] = solid_box_mesh ('tet10', [3 1 1], @(p) p .* [3 1 1], 0.2);
    case 3008
      [xy, km] = solid_box_mesh ('hex8', [4 2 2], @(p) p .* [4 2 2], 0.2);
    case 3020
      [xy, km] = solid_box_mesh ('hex20', [3 1 1], @(p) p .* [3 1 1], 0.2);
    case 1416
      [xy, node] = grid (2 * nx, 4, true, 0.5);
      km = [];
      for i = 0:2:2*nx-2
        for j = 0:2:2
          km(end+1, :) = [node(i + 2, j + 2), node(i + 2, j), node(i, j + 2), node(i, j), ...
                          node(i + 2, j + 1), node(i, j + 1), node(i + 1, j + 2), node(i + 1, j)]; %#ok<AGROW>
        end
      end
  end
end

function [xy, node] = grid (nx, ny, skip_centres, h)
% Grid points numbered across first, moved a little at random; with
% skip_centres the points with both indices odd are left out.
  if nargin < 4
    h = 1;
  end
  [I, J] = ndgrid (0:nx, 0:ny);
  used = true (size (I));
  if skip_centres
    used = ~(mod (I, 2) == 1 & mod (J, 2) == 1);
  end
  usedT = used.';
  number = zeros (size (usedT));
  number(usedT) = 1:nnz (usedT);
  number = number.';
  IT = I.';  JT = J.';
  xy = h * [IT(usedT), JT(usedT)] + 0.1 * h * (rand (nnz (usedT), 2) - 0.5);
  node = @(i, j) number(i + 1, j + 1);
end
