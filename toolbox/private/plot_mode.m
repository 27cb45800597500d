function [u, label] = plot_mode (u, j, omega)
% PLOT_MODE  One mode of the shapes of mekolit_modes, and its title.
%
%   u      a displacement (returned as it is, label empty when neither
%          option is given), or n_node x n_dof x k mode shapes
%   j      the mode to draw (empty: 1)
%   omega  the angular frequencies (empty: the title names the mode only)
label = '';
if isempty (j) && isempty (omega) && ndims (u) < 3
  return;
end
if isempty (j)
  j = 1;
end
k = size (u, 3);
if ~isnumeric (j) || ~isscalar (j) || j ~= fix (j) || j < 1 || j > k
  error ('mekolit:plotOption', 'Die Option mode muss eine Eigenform zwischen 1 und %d waehlen.', k);
end
u = u(:, :, j);
if isempty (omega)
  label = sprintf ('mode %d', j);
elseif numel (omega) < j
  error ('mekolit:plotOption', 'Die Option omega braucht mindestens %d Eigenfrequenzen.', j);
else
  label = sprintf ('mode %d: omega = %.4g, f = %.4g', j, omega(j), omega(j) / (2 * pi));
end
end
