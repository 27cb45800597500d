function T = plot_translations (U, n_coord, n_enode)
% PLOT_TRANSLATIONS  Nodal translations in the drawing's coordinates (beams: 0 and w).
n = size (U, 1);
if isempty (U)
  T = zeros (n, max (n_coord, 2));
elseif n_coord == 1 && n_enode == 2
  T = [zeros(n, 1), U(:, 1)];
else
  k = min (n_coord, size (U, 2));
  T = [U(:, 1:k), zeros(n, n_coord - k)];
end
end
