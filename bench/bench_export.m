function rows = bench_export (toolbox_dir, label, out_file)
% BENCH_EXPORT  Times mekolit_plot (draw and print to PNG) at 1e4, 1e5 and
%   4e5 elements, mekolit_vtk at 1e5 and 1e6 and mekolit_write_msh at 1e5.
%
%   rows = bench_export (toolbox_dir, label)
%   rows = bench_export (toolbox_dir, label, out_file)
%
%   toolbox_dir  the toolbox to time; label its name in the table
%   out_file     results file: the section "## Plots and exports at size"
%                is written anew (made at the end if missing)
%   rows         cell of table lines "| label | case | elements | s | MB |"
%
%   Structured meshes of eight-node quadrilaterals (bench_quad8_grid): a
%   field (the option 'field') and a deformed mesh, each drawn into an
%   invisible figure, then printed to PNG at 100 dpi with the figure's
%   graphics toolkit (named in the section: qt under xvfb-run in make
%   bench-toolbox); the writers with displacements, a point and a cell
%   field.  One run each, wall-clock seconds; MB is the size of the file
%   written.  The peak resident memory of the whole run closes the section.
  addpath (toolbox_dir);
  cleanup = onCleanup (@() rmpath (toolbox_dir));
  warning ('off', 'Octave:gnuplot-graphics');
  d = tempname ();
  mkdir (d);
  rows = {};
  for g = [125 80; 400 250; 800 500].'
    [xy, km] = bench_quad8_grid (g(1), g(2));
    v = sin (3 * xy(:, 1)) .* cos (2 * xy(:, 2));
    u = 1e-3 * [xy(:, 1) .* xy(:, 2), -xy(:, 1) .^ 2];
    rows = [rows, draw_and_print(label, 'plot field', xy, km, [], {'field', v}, d)];
    rows = [rows, draw_and_print(label, 'plot deformed mesh', xy, km, u, {}, d)];
  end
  for g = [400 250; 1250 800].'
    [xy, km] = bench_quad8_grid (g(1), g(2));
    u = 1e-3 * [xy(:, 1) .* xy(:, 2), -xy(:, 1) .^ 2];
    P = struct ('von_mises', hypot (u(:, 1), u(:, 2)));
    C = struct ('part', mod ((1:size (km, 1)).', 7));
    f = fullfile (d, 'model.vtu');
    tic;
    mekolit_vtk (f, xy, km, u, 'point', P, 'cell', C);
    rows{end+1} = row (label, 'mekolit_vtk', size (km, 1), toc, f);
    delete (f);
    if size (km, 1) <= 1e5
      f = fullfile (d, 'model.msh');
      tic;
      mekolit_write_msh (f, xy, km, u, 'point', P, 'cell', C);
      rows{end+1} = row (label, 'mekolit_write_msh', size (km, 1), toc, f);
      delete (f);
    end
  end
  confirm_recursive_rmdir (false, 'local');
  rmdir (d, 's');
  fprintf ('%s\n', rows{:});
  if nargin > 2
    write_section (out_file, rows, graphics_toolkit (), peak_mb ());
  end
end

function r = draw_and_print (label, name, xy, km, u, opts, d)
  h = figure ('visible', 'off');
  tic;
  mekolit_plot (xy, km, u, opts{:});
  r{1} = row (label, [name ', draw'], size (km, 1), toc, '');
  f = fullfile (d, 'plot.png');
  tic;
  print (h, '-dpng', '-r100', f);
  r{2} = row (label, [name ', print'], size (km, 1), toc, f);
  close (h);
end

function r = row (label, name, n, t, file)
  mb = '';
  if ~isempty (file)
    info = dir (file);
    mb = sprintf ('%.2f', info.bytes / 2^20);
  end
  r = sprintf ('| %-8s | %-28s | %8d | %8.2f | %7s |', label, name, n, t, mb);
end

function mb = peak_mb ()
% The peak resident size of this process (Linux), in MB.
  mb = NaN;
  txt = fileread ('/proc/self/status');
  t = regexp (txt, 'VmHWM:\s*(\d+)', 'tokens', 'once');
  if ~isempty (t)
    mb = str2double (t{1}) / 1024;
  end
end

function write_section (out_file, rows, toolkit, mb)
  head = '## Plots and exports at size';
  sec = sprintf (['%s\n\n`make bench-toolbox` (`bench_export.m`, see bench/README.md): ' ...
                  'structured meshes of eight-node quadrilaterals; wall-clock seconds of one run each, ' ...
                  'on a machine shared with other builds; graphics toolkit %s; MB the size of the ' ...
                  'file written.  Peak resident memory of the whole run: %.0f MB.\n\n' ...
                  '| toolbox  | case                         | elements |        s |      MB |\n' ...
                  '|----------|------------------------------|----------|----------|---------|\n' ...
                  '%s\n'], head, toolkit, mb, strjoin (rows, sprintf ('\n')));
  txt = '';
  if exist (out_file, 'file')
    txt = fileread (out_file);
  end
  k = strfind (txt, head);
  if isempty (k)
    txt = sprintf ('%s\n\n%s', deblank (txt), sec);
  else
    rest = txt(k:end);
    stop = regexp (rest(2:end), '\n## ', 'once');
    if isempty (stop)
      tail = '';
    else
      tail = rest(stop+1:end);
    end
    txt = [txt(1:k-1), sec, tail];
  end
  fid = fopen (out_file, 'w');
  fprintf (fid, '%s', txt);
  fclose (fid);
end
