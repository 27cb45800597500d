function m = clean_ending_model (kind, n_elem)
% CLEAN_ENDING_MODEL  A large model of one kind, for calls that take some
% seconds or some memory (the interrupt and memory tests).
%
%   m = clean_ending_model (kind, n_elem)
%     kind  'tri3'   constant-strain triangles on a strip 20 cells across,
%                    the bottom edge fixed, a load on the top
%           'quad8'  eight-node quadrilaterals on a strip 20 cells across
%           'frame'  a chain of plane frame members with mass (type 10020)
%     m.args  the inputs of mekolit in the matrix form, m.n_eq equations
  switch kind
    case 'tri3'
      ny = 20;  nx = max (1, round (n_elem / (2 * ny)));
      [I, J] = ndgrid (0:ny, 0:nx);                % nodes across first
      xy = [J(:), I(:)];
      node = @(i, j) j * (ny + 1) + i + 1;
      [I, J] = ndgrid (0:ny-1, 0:nx-1);
      I = I(:);  J = J(:);
      km = [node(I, J), node(I, J + 1), node(I + 1, J + 1); ...
            node(I, J), node(I + 1, J + 1), node(I + 1, J)];
      ep = repmat ([0.5, 2.1e5, 0.3], rows (km), 1);
      n_dof = 2;
      fixed = xy(:, 1) == 0;
    case 'quad8'
      ny = 20;  nx = max (1, round (n_elem / ny));
      [I, J] = ndgrid (0:2*ny, 0:2*nx);            % with the cell centres, unused
      xy = [J(:), I(:)] / 2;
      node = @(i, j) j * (2 * ny + 1) + i + 1;
      [I, J] = ndgrid (0:ny-1, 0:nx-1);
      I = 2 * I(:);  J = 2 * J(:);
      km = [node(I + 2, J + 2), node(I, J + 2), node(I + 2, J), node(I, J), ...
            node(I + 1, J + 2), node(I + 1, J), node(I + 2, J + 1), node(I, J + 1)];
      ep = repmat ([0.5, 2.1e5, 0.3], rows (km), 1);
      n_dof = 2;
      fixed = xy(:, 1) == 0;
    case 'frame'
      xy = [(0:n_elem)', zeros(n_elem + 1, 1)];
      km = [(1:n_elem)', (2:n_elem+1)'];
      ep = repmat ([2.1e3, 2.1e5, 7.8], n_elem, 1);
      n_dof = 3;
      fixed = (1:n_elem + 1)' == 1;
  end
  n_node = rows (xy);
  kr = zeros (n_node, n_dof);
  kr(fixed, :) = 1;
  bk = zeros (n_node, n_dof);
  bk(end, 2) = 1;
  m.args = {xy, km, ep, kr, bk};
  if strcmp (kind, 'frame')
    et = repmat ([10020, 2, 0, 0, 0], n_elem, 1);
    m.args = [m.args, {zeros(n_node, n_dof), zeros(n_node, n_dof), zeros(n_node, n_dof), et}];
  end
  m.n_eq = n_node * n_dof;
end
