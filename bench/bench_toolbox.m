function rows = bench_toolbox (toolbox_dir, label, out_file)
% BENCH_TOOLBOX  Times mekolit_read_msh and mekolit_plot at the mesh sizes
%   the module handles.
%
%   rows = bench_toolbox (toolbox_dir, label)
%   rows = bench_toolbox (toolbox_dir, label, out_file)
%
%   toolbox_dir  the toolbox to time (so an older one can be timed too)
%   label        its name in the table, e.g. 'after'
%   out_file     results file: the rows are added to the table of its
%                section "## Toolbox at size" (made if missing)
%   rows         cell of table lines "| label | case | elements | s |"
%
%   Meshes by gmsh (bench_rect_msh): 97,500 eight-node quadrilaterals in
%   formats 2.2 and 4.1 (read); a field over 12,000 of them and the
%   deformed mesh of 97,500 (drawn into an invisible figure, then printed
%   to PNG at 100 dpi).  One run each; wall-clock seconds.
  addpath (toolbox_dir);
  cleanup = onCleanup (@() rmpath (toolbox_dir));
  warning ('off', 'Octave:gnuplot-graphics');
  d = tempname ();
  mkdir (d);
  rows = {};
  for fmt = {'msh22', 'msh41'}
    f = bench_rect_msh (d, 'quad8', fmt{1}, 390, 250);
    tic;
    [xy, km] = mekolit_read_msh (f);
    rows{end+1} = row (label, ['read_msh quad8 ' fmt{1}], size (km, 1), toc);
  end
  u = 1e-3 * [xy(:, 1) .* xy(:, 2), -xy(:, 1) .^ 2];
  [rows{end+1}, rows{end+2}] = draw_and_print (label, 'plot deformed mesh', xy, km, u, {}, d);
  [xy, km] = mekolit_read_msh (bench_rect_msh (d, 'quad8', 'msh41', 150, 80));
  v = sin (3 * xy(:, 1)) .* cos (2 * xy(:, 2));
  [rows{end+1}, rows{end+2}] = draw_and_print (label, 'plot field', xy, km, [], {'field', v}, d);
  confirm_recursive_rmdir (false, 'local');
  rmdir (d, 's');
  fprintf ('%s\n', rows{:});
  if nargin > 2
    bench_add_rows (out_file, rows);
  end
end

function [r1, r2] = draw_and_print (label, name, xy, km, u, opts, d)
  h = figure ('visible', 'off');
  tic;
  mekolit_plot (xy, km, u, opts{:});
  r1 = row (label, [name ', draw'], size (km, 1), toc);
  tic;
  print (h, '-dpng', '-r100', fullfile (d, 'plot.png'));
  r2 = row (label, [name ', print'], size (km, 1), toc);
  close (h);
end

function r = row (label, name, n, t)
  r = sprintf ('| %-8s | %-28s | %8d | %8.2f |', label, name, n, t);
end
