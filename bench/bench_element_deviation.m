function dev = bench_element_deviation (reference_dir, n, module_dir)
% BENCH_ELEMENT_DEVIATION  How far the element matrices of this build are
%   from those of a reference build, family by family.
%
%   dev = bench_element_deviation (reference_dir, n, module_dir)
%     reference_dir  folder of the reference build (holding mekolit_csc)
%     n              elements per family (default 1e4)
%     module_dir     folder of this build (default: that of the mekolit_csc
%                    on the path)
%   Every element of the family's benchmark mesh (bench_mesh 'square'; for
%   the ten-node tetrahedron the jittered box of bench_solid) gets nodes of
%   its own, so that the assembled matrix of mekolit_csc (no supports, no
%   loads) holds each element matrix as a block of its own on the diagonal.
%   Per element: the largest difference of an entry between the two builds
%   over the largest entry of the reference's element matrix; printed per
%   family are the largest of these, the largest difference over the
%   largest entry of the whole matrix, and whether the two matrices are the
%   same to the last bit. dev is a struct array with the fields family,
%   per_element, per_matrix and identical.
  if nargin < 2 || isempty (n)
    n = 1e4;
  end
  if nargin < 3 || isempty (module_dir)
    module_dir = fileparts (which ('mekolit_csc'));
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  addpath (fullfile (fileparts (here), 'tests', 'octave'));
  families = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d', 'tet10'};
  dev = struct ('family', families, 'per_element', NaN, 'per_matrix', NaN, 'identical', false);
  state = warning ();
  restore = onCleanup (@() warning (state));
  warning ('off', 'all');
  printf ('%-8s %8s %14s %14s %10s\n', 'family', 'elements', 'per element', 'per matrix', 'identical');
  for q = 1:numel (families)
    fam = families{q};
    if strcmp (fam, 'tet10')
      [xy, km, ep] = jittered_tet10 (n);
      n_dof = 3;
    else
      m = bench_mesh (fam, 'square', n);
      xy = m.xy;  km = m.km;  ep = m.ep;  n_dof = m.n_dof;
    end
    [ne, nn] = size (km);
    xs = xy(reshape (km.', [], 1), :);             % the nodes of each element, element by element
    ks = reshape (1:ne * nn, nn, ne).';
    z = zeros (rows (xs), n_dof);
    K0 = system_of (reference_dir, xs, ks, ep, z);
    K1 = system_of (module_dir, xs, ks, ep, z);
    msize = nn * n_dof;
    [i0, ~, v0] = find (K0);
    [i1, j1, v1] = find (K1 - K0);
    big = accumarray (ceil (i0 / msize), abs (v0), [ne, 1], @max);
    diff = accumarray (ceil (i1 / msize), abs (v1), [ne, 1], @max);
    if any (ceil (i1 / msize) ~= ceil (j1 / msize))
      error ('bench_element_deviation: %s: entries outside the element blocks differ', fam);
    end
    dev(q).per_element = max (diff ./ max (big, realmin));
    dev(q).per_matrix = max ([0; abs(v1)]) / max (abs (v0));
    [p0, r0, w0] = find (K0);
    [p1, r1, w1] = find (K1);
    dev(q).identical = isequal (p0, p1) && isequal (r0, r1) && isequal (typecast (w0, 'uint64'), typecast (w1, 'uint64'));
    printf ('%-8s %8d %14.3g %14.3g %10d\n', fam, ne, dev(q).per_element, dev(q).per_matrix, dev(q).identical);
  end
end

% The sparse system of the model through the mekolit_csc in folder dir.
function K = system_of (dir, xy, km, ep, z)
  addpath (dir, '-begin');
  leave = onCleanup (@() rmpath (dir));
  [found, ~] = fileparts (which ('mekolit_csc'));
  if ~strcmp (canonicalize_file_name (found), canonicalize_file_name (dir))
    error ('bench_element_deviation: the mekolit_csc on the path is in %s, not in %s', found, dir);
  end
  [~, K, ~] = mekolit_csc (xy, km, ep, z, z);
end
