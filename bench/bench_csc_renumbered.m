function ok = bench_csc_renumbered (reference_dir, module_dir, sizes)
% BENCH_CSC_RENUMBERED  mekolit_csc of this build against a reference build,
%   bit for bit, on meshes numbered as the generator numbers them and with
%   the nodes numbered at random.
%
%   ok = bench_csc_renumbered (reference_dir, module_dir, sizes)
%     reference_dir  folder of the reference build's mekolit_csc
%     module_dir     folder of this build's mekolit_csc
%     sizes          element counts (default [1e3, 2e4])
%   Families: those of bench_mesh (square meshes) and ten-node tetrahedra
%   (solid_box_mesh); each plain and with random supports, loads, springs,
%   prescribed displacements and, in the plane, skew supports. The
%   reference runs with MEKOLIT_THREADS=1, this build unset, 1, 3 and 8.
  if nargin < 3 || isempty (sizes)
    sizes = [1e3, 2e4];
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  addpath (fullfile (fileparts (here), 'tests', 'octave'));
  saved = getenv ('MEKOLIT_THREADS');
  restore = onCleanup (@() setenv ('MEKOLIT_THREADS', saved));
  ok = true;
  runs = 0;
  rand ('seed', 3);  randn ('seed', 3);
  families = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d', 'tet10'};
  for n = sizes
    for f = 1:numel (families)
      fam = families{f};
      if strcmp (fam, 'tet10')
        c = max (1, round ((n / 6) ^ (1 / 3)));
        [xy, km] = solid_box_mesh ('tet10', [c c c], @(p) p .* [c c c], 0.2);
        ep = repmat ([210e3 0.3], rows (km), 1);
        nd = 3;
      else
        m = bench_mesh (fam, 'square', n);
        xy = m.xy;  km = m.km;  ep = m.ep;  nd = m.n_dof;
      end
      for numbering = {'generator', 'random'}
        if strcmp (numbering{1}, 'random')
          p = randperm (rows (xy));
          moved = xy;  moved(p, :) = xy;  xy = moved;
          km = reshape (p(km), size (km));
        end
        nn = rows (xy);
        for variant = 1:2
          z = zeros (nn, nd);
          args = {xy, km, ep, z, z};
          if variant == 2
            kr = double (rand (nn, nd) < 0.02);  bk = round (100 * randn (nn, nd)) / 8;
            sc = (rand (nn, nd) < 0.05) * 3.5;  pu = (rand (nn, nd) < 0.01) * 0.125;
            args = {xy, km, ep, kr, bk, sc, zeros(nn, nd), pu, zeros(rows (km), 5)};
            if columns (xy) == 2 && nd >= 2
              args = [args, {double(rand (nn, 1) < 0.01), [30 * ones(nn, 1), zeros(nn, 2)]}];
            end
          end
          setenv ('MEKOLIT_THREADS', '1');
          want = cell (1, 3);
          [want{:}] = call_in (reference_dir, args);
          for t = {'', '1', '3', '8'}
            if isempty (t{1})
              unsetenv ('MEKOLIT_THREADS');
            else
              setenv ('MEKOLIT_THREADS', t{1});
            end
            got = cell (1, 3);
            [got{:}] = call_in (module_dir, args);
            runs += 1;
            if ~same (got, want)
              ok = false;
              printf ('DIFFERENT: %s, %d elements, %s numbering, variant %d, MEKOLIT_THREADS "%s"\n', fam, ...
                      rows (km), numbering{1}, variant, t{1});
            end
          end
        end
      end
    end
  end
  if ok
    verdict = 'all outputs bit-identical';
  else
    verdict = 'DIFFERENCES FOUND';
  end
  printf ('renumbered: %d runs of mekolit_csc against %s: %s\n', runs, reference_dir, verdict);
end

function varargout = call_in (folder, args)
  saved = path ();
  restore = onCleanup (@() path (saved));
  addpath (folder, '-begin');
  [varargout{1:nargout}] = mekolit_csc (args{:});
end

function s = same (a, b)
% The same status, the same pattern and bits of K, the same bits of f.
  [i1, j1, v1] = find (a{2});
  [i2, j2, v2] = find (b{2});
  s = a{1} == b{1} && isequal (size (a{2}), size (b{2})) && isequal ([i1, j1], [i2, j2]) ...
      && isequal (typecast (v1(:), 'uint64'), typecast (v2(:), 'uint64')) ...
      && isequal (typecast (a{3}(:), 'uint64'), typecast (b{3}(:), 'uint64'));
end
