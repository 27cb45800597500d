function style = plot_style (opt, n_elem)
% PLOT_STYLE  The drawing options of mekolit_plot, checked, with their defaults.
%
%   style = plot_style (opt, n_elem)
%
%   style.edges  draw the element edges: opt.edges, default up to 5000
%                elements
%   style.clim   [] or the range [lo hi] of a field's colour scale
%   style.name   the label of the colour bar (default 'field')
style.edges = n_elem <= 5000;
if ~isempty (opt.edges)
  e = opt.edges;
  if ~(islogical (e) || isnumeric (e)) || ~isscalar (e) || ~any (e == [0 1])
    error ('mekolit:plotOption', 'Die Option edges von mekolit_plot ist true oder false.');
  end
  style.edges = logical (e);
end
style.clim = [];
if ~isempty (opt.clim)
  c = opt.clim;
  if ~isnumeric (c) || ~isreal (c) || numel (c) ~= 2 || any (~isfinite (c)) || c(1) >= c(2)
    error ('mekolit:plotOption', 'Die Option clim von mekolit_plot ist ein Bereich [lo hi] mit lo < hi.');
  end
  style.clim = double (c(:).');
end
style.name = 'field';
if ~isempty (opt.name)
  if ~ischar (opt.name)
    error ('mekolit:plotOption', 'Die Option name von mekolit_plot ist ein Text.');
  end
  style.name = opt.name;
end
end
