function f = bench_rect_msh (dir, kind, fmt, nx, ny)
% BENCH_RECT_MSH  A structured gmsh mesh of the rectangle [0,2] x [0,1].
%
%   f = bench_rect_msh (dir, kind, fmt, nx, ny)
%
%   Writes rect.geo into dir and meshes it with gmsh: nx x ny cells,
%   'quad8' (incomplete second-order quadrangles) or 'tri6' (two six-node
%   triangles per cell), file format fmt ('msh22' or 'msh41'); the four
%   sides are physical curves, the surface the group "plate".  Returns the
%   name of the .msh file.
  geo = fullfile (dir, sprintf ('rect_%s_%d.geo', kind, nx * ny));
  fid = fopen (geo, 'w');
  fprintf (fid, '%s\n', 'Point(1) = {0, 0, 0};', 'Point(2) = {2, 0, 0};', ...
           'Point(3) = {2, 1, 0};', 'Point(4) = {0, 1, 0};', ...
           'Line(1) = {1, 2};', 'Line(2) = {2, 3};', 'Line(3) = {3, 4};', 'Line(4) = {4, 1};', ...
           'Curve Loop(1) = {1, 2, 3, 4};', 'Plane Surface(1) = {1};', ...
           sprintf ('Transfinite Curve {1, 3} = %d;', nx + 1), ...
           sprintf ('Transfinite Curve {2, 4} = %d;', ny + 1), ...
           'Transfinite Surface {1};', ...
           'Physical Curve("bottom") = {1};', 'Physical Curve("right") = {2};', ...
           'Physical Curve("top") = {3};', 'Physical Curve("left") = {4};', ...
           'Physical Surface("plate") = {1};');
  opts = '-order 2';
  if strcmp (kind, 'quad8')
    fprintf (fid, '%s\n', 'Recombine Surface {1};');
    opts = [opts ' -setnumber Mesh.SecondOrderIncomplete 1'];
  end
  fclose (fid);
  f = fullfile (dir, sprintf ('rect_%s_%d_%s.msh', kind, nx * ny, fmt));
  [status, out] = system (sprintf ('gmsh -2 %s -format %s -o "%s" "%s" 2>&1', opts, fmt, f, geo));
  if status ~= 0
    error ('bench_rect_msh: gmsh failed:\n%s', out);
  end
end
