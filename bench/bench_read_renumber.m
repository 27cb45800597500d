function rows = bench_read_renumber (toolbox_dir, out_file, sizes)
% BENCH_READ_RENUMBER  Times mekolit_read_msh (ASCII and binary gmsh files
%   of format 4.1) and mekolit_renumber against mekolit_csc on the same
%   meshes of four- and ten-node tetrahedra, at about 1e5 and 1e6 elements.
%
%   rows = bench_read_renumber (toolbox_dir, out_file)
%   rows = bench_read_renumber (toolbox_dir, out_file, sizes)
%
%   toolbox_dir  the toolbox to time
%   out_file     results file: the section "## Reading and renumbering at
%                size" is written anew (made at the end if missing)
%   sizes        target element counts (default [1e5 1e6])
%   rows         cell of the table lines
%
%   The box [0,1] x [0,2] x [0,1] meshed by gmsh (its unstructured
%   tetrahedra, -order 2 for the ten-node ones), written by gmsh with
%   -format msh41 and with -format msh41 -bin.  Per mesh: the read of each
%   file; mekolit_renumber with the numbering of the file and with the
%   nodes numbered at random (as a mesh joined from parts may arrive);
%   the m-code numbering it replaced (tests/octave/renumber_reference.m,
%   at 1e5 elements only); mekolit_csc with the nodes of the bottom face
%   held, its second call (the first touches fresh memory), on all cores.
%   Each time is the median of three runs (csc: of two after the first),
%   wall clock, on a machine shared with other builds: compare the ratios
%   to csc rather than the seconds.
  if nargin < 3
    sizes = [1e5 1e6];
  end
  [status, ~] = system ('gmsh -version 2>&1');
  if status ~= 0
    printf ('bench_read_renumber: gmsh is not installed (make toolbox-deps)\n');
    rows = {};
    return;
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (toolbox_dir);
  addpath (fullfile (fileparts (here), 'tests', 'octave'));
  cleanup = onCleanup (@() rmpath (toolbox_dir));
  d = tempname ();
  mkdir (d);
  rows = {};
  for kind = {'tet4', 'tet10'}
    for n = sizes
      [ascii, bin] = gmsh_box (d, kind{1}, n);
      t_ascii = median_time (@() mekolit_read_msh (ascii), 3);
      t_bin = median_time (@() mekolit_read_msh (bin), 3);
      [xy, km, groups] = mekolit_read_msh (bin);
      n_node = rows_of (xy);
      kr = zeros (n_node, 3);
      kr(groups(strcmp ({groups.name}, 'bottom')).nodes, :) = 1;
      bk = zeros (n_node, 3);
      bk(:, 3) = -1;
      ep = repmat ([210e3 0.3], rows_of (km), 1);
      t_ren = median_time (@() renumbered (xy, km, kr, bk), 3);
      rand ('seed', 5);
      p = randperm (n_node);
      ip(p) = 1:n_node;
      km_r = km;
      km_r(km > 0) = ip(km(km > 0));
      clear ip;
      t_ren_r = median_time (@() renumbered (xy(p, :), km_r, kr(p, :), bk(p, :)), 3);
      [~, ~, r] = mekolit_renumber (xy(p, :), km_r, kr(p, :));
      t_ref = NaN;
      if n <= 1e5
        t_ref = median_time (@() renumber_reference (n_node, km_r), 1);
      end
      [~, K, f] = mekolit_csc (xy, km, ep, kr, bk);
      clear K f;
      t_csc = median_time (@() assembled (xy, km, ep, kr, bk), 2);
      rows{end+1} = sprintf ('| %-5s | %8d | %8d | %6.2f (%4.2f) | %6.2f (%4.2f) | %6.2f (%4.2f) | %6.2f (%4.2f) | %s | %7d -> %6d | %6.2f |', ...
                             kind{1}, rows_of (km), 3 * n_node, t_ascii, t_ascii / t_csc, t_bin, t_bin / t_csc, ...
                             t_ren, t_ren / t_csc, t_ren_r, t_ren_r / t_csc, reference (t_ref, t_csc), ...
                             r.band_before, r.band_after, t_csc);
      printf ('%s\n', rows{end});
      delete (ascii, bin);
    end
  end
  confirm_recursive_rmdir (false, 'local');
  rmdir (d, 's');
  if nargin > 1 && ~isempty (out_file)
    write_section (out_file, rows);
  end
end

function [ascii, bin] = gmsh_box (d, kind, n)
% The box in about n tetrahedra as both files, meshed once; the mesh size
% from the count of a first mesh (tetrahedra go as the inverse cube of the
% size).
  geo = fullfile (d, 'box.geo');
  fid = fopen (geo, 'w');
  fprintf (fid, '%s\n', 'SetFactory("OpenCASCADE");', 'Box(1) = {0, 0, 0, 1, 2, 1};', ...
           'Physical Volume("body") = {1};', 'Physical Surface("bottom") = {5};');
  fclose (fid);
  h = 0.024 * (665038 / n) ^ (1 / 3);         % 665038 tetrahedra at 0.024
  order = 1 + strcmp (kind, 'tet10');
  ascii = fullfile (d, 'box.msh');
  bin = fullfile (d, 'box_bin.msh');
  opts = sprintf ('-3 -order %d -setnumber Mesh.MeshSizeMax %g -format msh41', order, h);
  gmsh_run (sprintf ('gmsh %s -bin -o "%s" "%s"', opts, bin, geo));
  % the same mesh as ASCII: gmsh reads the binary file and writes it anew
  gmsh_run (sprintf ('gmsh "%s" -0 -format msh41 -o "%s"', bin, ascii));
end

function gmsh_run (cmd)
  [status, out] = system ([cmd ' 2>&1']);
  if status ~= 0
    error ('bench_read_renumber: gmsh failed:\n%s', out);
  end
end

function renumbered (xy, km, kr, bk)
  [~, ~, ~, ~, ~] = mekolit_renumber (xy, km, kr, bk);
end

function assembled (xy, km, ep, kr, bk)
  [~, K, f] = mekolit_csc (xy, km, ep, kr, bk);
end

function t = median_time (fn, runs)
  t = zeros (1, runs);
  for k = 1:runs
    tic;
    fn ();
    t(k) = toc;
  end
  t = median (t);
end

function n = rows_of (A)
  n = size (A, 1);
end

function s = reference (t, t_csc)
  if isnan (t)
    s = '               ';
  else
    s = sprintf ('%6.2f (%5.2f)', t, t / t_csc);
  end
end

function write_section (out_file, rows)
  head = '## Reading and renumbering at size';
  sec = sprintf (['%s\n\n`bench_read_renumber.m` (`make bench-read`): gmsh meshes of the box ' ...
                  '[0,1] x [0,2] x [0,1]; seconds (in brackets: the ratio to mekolit_csc on the ' ...
                  'same mesh, its repeated call on all cores), the median of three runs on a machine ' ...
                  'shared with other builds.  read: mekolit_read_msh of the file gmsh writes with ' ...
                  '`-format msh41` (ASCII) and with `-format msh41 -bin` (binary).  renumber: ' ...
                  'mekolit_renumber with the numbering of the file, and with the nodes numbered at ' ...
                  'random; m-code: the symrcm numbering it replaced, on the random numbering (1e5 ' ...
                  'only); band: in equations, random numbering before and after.\n\n' ...
                  '| kind  | elements | equations | read ASCII | read binary | renumber | renumber random | m-code renumber | band | csc (s) |\n' ...
                  '|-------|----------|-----------|------------|-------------|----------|-----------------|-----------------|------|---------|\n' ...
                  '%s\n'], head, strjoin (rows, sprintf ('\n')));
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
