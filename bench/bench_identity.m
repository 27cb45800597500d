function ok = bench_identity (reference_dir, sizes)
% BENCH_IDENTITY  Compares the module on the path with a reference build,
%   bit for bit, on all three outputs.  mekolit_csc, where the path has it,
%   is compared with mekolit_sparse of this build's band (pattern and bits
%   of every value, and f), and with the reference's mekolit_csc when the
%   reference folder holds one.
%
%   ok = bench_identity (reference_dir, sizes)
%     reference_dir  folder holding the reference mekolit.mex
%     sizes          element counts of the meshes (default [1e3, 1e4])
%   Models: every family and mesh shape of the benchmark, first plain, then
%   with random supports, loads, springs, ties (li), prescribed
%   displacements and, in the plane, skew supports.
  if nargin < 2
    sizes = [1e3, 1e4];
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  work = tempname ();
  mkdir (work);
  copyfile (fullfile (reference_dir, 'mekolit.mex'), fullfile (work, 'mekolit_reference.mex'));
  has_csc = exist ('mekolit_csc') == 3;
  ref_csc = has_csc && exist (fullfile (reference_dir, 'mekolit_csc.mex'), 'file');
  if ref_csc
    copyfile (fullfile (reference_dir, 'mekolit_csc.mex'), fullfile (work, 'mekolit_csc_reference.mex'));
  end
  addpath (work);
  cleanup = onCleanup (@() confirm_recursive_rmdir (false, 'local') || rmdir (work, 's'));
  rand ('seed', 7);
  ok = true;
  count = 0;
  for fam = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'}
    for shape = {'strip', 'square'}
      for n = sizes
        m = bench_mesh (fam{1}, shape{1}, n);
        for variant = 1:2
          args = {m.xy, m.km, m.ep, m.kr, m.bk};
          if variant == 2
            nn = m.n_node;  nd = m.n_dof;
            kr = double (rand (nn, nd) < 0.02);
            bk = round (100 * randn (nn, nd)) / 8;
            sc = (rand (nn, nd) < 0.05) * 3.5;
            li = zeros (nn, nd);
            % ties between DOFs of nodes close in number, so the band stays narrow
            tied = find (rand (nn * nd, 1) < 0.03);
            li(tied) = 1 + floor (tied / (4 * nd));
            pu = (rand (nn, nd) < 0.01) * 0.125;
            et = zeros (m.n_elem, 5);
            args = {m.xy, m.km, m.ep, kr, bk, sc, li, pu, et};
            if columns (m.xy) == 2 && nd >= 2
              flags = double (rand (nn, 1) < 0.01);
              angles = [30 * ones(nn, 1), zeros(nn, 2)];
              args = [args, {flags, angles}];
            end
          end
          [a1, b1, c1] = mekolit (args{:});
          [a2, b2, c2] = mekolit_reference (args{:});
          same = isequal (size (b1), size (b2)) && isequal (size (c1), size (c2)) ...
                 && isequal (typecast (a1(:), 'uint64'), typecast (a2(:), 'uint64')) ...
                 && isequal (typecast (b1(:), 'uint64'), typecast (b2(:), 'uint64')) ...
                 && isequal (typecast (c1(:), 'uint64'), typecast (c2(:), 'uint64'));
          if has_csc
            [s1, K1, f1] = mekolit_csc (args{:});
            same = same && s1 == a1 && same_sparse (K1, mekolit_sparse (b1)) && isequal (f1, c1);
            if ref_csc
              [s2, K2, f2] = mekolit_csc_reference (args{:});
              same = same && s2 == s1 && same_sparse (K1, K2) ...
                     && isequal (typecast (f1(:), 'uint64'), typecast (f2(:), 'uint64'));
            end
          end
          count += 1;
          if ~same
            ok = false;
            printf ('DIFFERENT: %s %s %d elements, variant %d\n', fam{1}, shape{1}, m.n_elem, variant);
          end
        end
      end
    end
  end
  printf ('identity: %d models, %s\n', count, ifelse_text (ok));
end

function same = same_sparse (A, B)
% The same pattern and the same bits of every stored value.
  [i1, j1, v1] = find (A);
  [i2, j2, v2] = find (B);
  same = isequal (size (A), size (B)) && isequal ([i1, j1], [i2, j2]) ...
         && isequal (typecast (v1(:), 'uint64'), typecast (v2(:), 'uint64'));
end

function t = ifelse_text (ok)
  if ok
    t = 'all outputs bit-identical';
  else
    t = 'DIFFERENCES FOUND';
  end
end
