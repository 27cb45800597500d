function s = plot_scale (xy, km, U, n_coord, s)
% PLOT_SCALE  Displacement scale: the largest translation shows as a tenth of the size.
if ~isempty (s)
  return;
end
T = plot_translations (U, n_coord, size (km, 2));
used = unique (km(km > 0));
size_model = max (max (xy(used, :), [], 1) - min (xy(used, :), [], 1));
dmax = max (sqrt (sum (T .^ 2, 2)));
if isempty (dmax) || dmax == 0 || size_model == 0
  s = 1;
  return;
end
s = 0.1 * size_model / dmax;
p = 10 ^ floor (log10 (s));
steps = [1 2 5 10];
s = p * steps(find (steps * p <= s, 1, 'last'));
end
