function ok = bench_identity (reference_dir, sizes, module_dir, threads)
% BENCH_IDENTITY  Compares this build of the module with a reference build,
%   bit for bit, on all three outputs, through both gateways and at several
%   thread counts; mekolit_mass on both of its outputs as well when the
%   reference has it.
%
%   ok = bench_identity (reference_dir, sizes, module_dir, threads)
%     reference_dir  folder of the reference build: mekolit.oct (with
%                    mex/mekolit.mex) as make_mekolit writes it now, or
%                    mekolit.mex alone, as older builds do
%     sizes          element counts of the meshes (default [1e3, 1e4])
%     module_dir     folder of this build: mekolit.oct and mex/mekolit.mex
%                    (default: the folder of the mekolit on the path)
%     threads        MEKOLIT_THREADS values for this build, 0 for
%                    MEKOLIT_THREADS unset (default [1, 2, 3, 8, 0]); the
%                    reference runs with 1
%   Models: every family of the benchmark (the ten-node tetrahedra too) and
%   mesh shape, as far as the band stays within 1 GiB, first plain, then
%   with random supports, loads, springs, ties (li), prescribed
%   displacements and, in the plane, skew supports. Each model runs once in
%   the reference (its oct-file where it has one, else its MEX file), then
%   through this build's oct-file and MEX file at every thread count; each
%   gateway is called as mekolit, with its folder first on the path.  Where
%   a folder holds mekolit_csc, its sparse system is compared with
%   mekolit_sparse of the same folder's band (pattern and bits) and its f
%   with the band's f (equal values: the sparse path leaves rows that no
%   eliminated DOF couples to untouched, so a zero may keep its sign).
%   Where the reference holds mekolit_csc too, each sparse system of this
%   build is also compared with the reference's own, bit for bit: st, the
%   stored count and every nonzero entry of K (positions and bits), f;
%   so is mekolit_mass with opts.sparse.
%   When the reference has mekolit_mass, it runs on the same models, the
%   plane frames as the consistent-mass variant 10020 (mu, the third
%   parameter, from 1 to 2).
  if nargin < 2 || isempty (sizes)
    sizes = [1e3, 1e4];
  end
  if nargin < 3 || isempty (module_dir)
    module_dir = fileparts (which ('mekolit'));
  end
  if nargin < 4 || isempty (threads)
    threads = [1, 2, 3, 8, 0];
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  this = {module_dir, fullfile(module_dir, 'mex')};
  ext = {'oct', 'mex'};
  if ~exist (fullfile (module_dir, 'mekolit.oct'), 'file') || ~exist (fullfile (this{2}, 'mekolit.mex'), 'file')
    error ('bench_identity: %s holds no mekolit.oct and mex/mekolit.mex', module_dir);
  end
  reference = reference_dir;
  if ~exist (fullfile (reference_dir, 'mekolit.oct'), 'file') && ~exist (fullfile (reference_dir, 'mekolit.mex'), 'file')
    error ('bench_identity: %s holds no mekolit.oct or mekolit.mex', reference_dir);
  end
  with_mass = ~isempty (dir (fullfile (reference_dir, 'mekolit_mass.*')));
  with_csc = ~isempty (dir (fullfile (reference_dir, 'mekolit_csc.*')));
  saved_threads = getenv ('MEKOLIT_THREADS');
  restore = onCleanup (@() set_threads (saved_threads));
  rand ('seed', 7);
  ok = true;
  count = 0;
  compared = 0;
  skipped = {};
  for fam = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d', 'tet10'}
    for shape = {'strip', 'square'}
      for n = sizes
        m = bench_mesh (fam{1}, shape{1}, n);
        if m.n_eq * m.band_width * 8 > 2^30
          skipped{end+1} = sprintf ('%s %s %d elements', fam{1}, shape{1}, m.n_elem); %#ok<AGROW>
          continue;
        end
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
          setenv ('MEKOLIT_THREADS', '1');
          want = cell (1, 3);
          [want{:}] = call_in (reference, args);
          want_csc = {};
          if with_csc
            want_csc = cell (1, 3);
            [want_csc{:}] = call_in (reference, args, 'mekolit_csc');
          end
          count += 1;
          for t = threads
            set_threads (t);
            for g = 1:2
              got = cell (1, 3);
              [got{:}] = call_in (this{g}, args);
              compared += 1;
              agree = same (got, want);
              if exist (fullfile (this{g}, ['mekolit_csc.' ext{g}]), 'file')
                % The sparse system: the band's pattern and bits, the same f.
                sparse_out = cell (1, 3);
                [sparse_out{:}] = call_in (this{g}, args, 'mekolit_csc');
                agree = agree && sparse_out{1} == got{1} && same_sparse (sparse_out{2}, mekolit_sparse (got{2})) ...
                        && isequal (sparse_out{3}, got{3});
                % and the reference's own sparse system, bit for bit
                agree = agree && (isempty (want_csc) || (same (sparse_out([1, 3]), want_csc([1, 3])) ...
                                                         && same_sparse (sparse_out{2}, want_csc{2}, 'stored')));
              end
              if ~agree
                ok = false;
                printf ('DIFFERENT: %s %s %d elements, variant %d, %s, %s threads\n', fam{1}, shape{1}, ...
                        m.n_elem, variant, this{g}, thread_name (t));
              end
              clear got;
            end
          end
          clear want want_csc;
          if with_mass
            margs = mass_inputs (fam{1}, m, args);
            setenv ('MEKOLIT_THREADS', '1');
            want = cell (1, 2);
            [want{:}] = call_in (reference, margs, 'mekolit_mass');
            sparse_args = [margs, {struct('sparse', true)}];
            want_sparse = cell (1, 2);
            [want_sparse{:}] = call_in (reference, sparse_args, 'mekolit_mass');
            count += 1;
            for t = threads
              set_threads (t);
              for g = 1:2
                got = cell (1, 2);
                [got{:}] = call_in (this{g}, margs, 'mekolit_mass');
                got_sparse = cell (1, 2);
                [got_sparse{:}] = call_in (this{g}, sparse_args, 'mekolit_mass');
                compared += 1;
                if ~same (got, want) || ~same (got_sparse(1), want_sparse(1)) ...
                   || ~same_sparse (got_sparse{2}, want_sparse{2})
                  ok = false;
                  printf ('DIFFERENT mass: %s %s %d elements, variant %d, %s, %s threads\n', fam{1}, ...
                          shape{1}, m.n_elem, variant, this{g}, thread_name (t));
                end
                clear got;
              end
            end
            clear want;
          end
        end
      end
    end
  end
  for i = 1:numel (skipped)
    printf ('identity: %s left out, its band above 1 GiB\n', skipped{i});
  end
  csc_text = '';
  if with_csc
    csc_text = ', mekolit_csc against the reference''s too';
  end
  printf ('identity: %d models, %d runs of this build (oct-file and MEX file, %s threads, 0: unset%s) against %s: %s\n', ...
          count, compared, mat2str (threads), csc_text, reference_dir, verdict (ok));
end

function set_threads (t)
% MEKOLIT_THREADS to t; 0 (or '') unsets it.
  if ischar (t)
    t = str2double (t);
  end
  if isempty (t) || isnan (t) || t == 0
    unsetenv ('MEKOLIT_THREADS');
  else
    setenv ('MEKOLIT_THREADS', num2str (t));
  end
end

function s = thread_name (t)
  if t == 0
    s = 'unset';
  else
    s = num2str (t);
  end
end

function varargout = call_in (folder, args, entry)
% mekolit (args{:}), or entry (args{:}), with folder first on the path (its
% oct-file or MEX file).
  if nargin < 3
    entry = 'mekolit';
  end
  saved = path ();
  restore = onCleanup (@() path (saved));
  addpath (folder, '-begin');
  [varargout{1:nargout}] = feval (entry, args{:});
end

function s = same_sparse (A, B, stored)
% The same nonzero positions and the same bits of every nonzero value;
% with stored, also the same count of stored entries (explicit zeros
% included), for two outputs of mekolit_csc.
  [i1, j1, v1] = find (A);
  [i2, j2, v2] = find (B);
  s = isequal (size (A), size (B)) && (nargin < 3 || nnz (A) == nnz (B)) && isequal ([i1, j1], [i2, j2]) ...
      && isequal (typecast (v1(:), 'uint64'), typecast (v2(:), 'uint64'));
end

function margs = mass_inputs (family, m, args)
% The inputs of mekolit_mass: those of mekolit, the plane frames with mass.
  margs = args;
  if strcmp (family, 'frame2d')
    ep = m.ep(:, 1:3);
    ep(:, 3) = 1 + rand (m.n_elem, 1);
    margs{3} = ep;
    if numel (margs) < 9
      margs(6:8) = {zeros(m.n_node, m.n_dof)};
    end
    margs{9} = [10020 * ones(m.n_elem, 1), 2 * ones(m.n_elem, 1), zeros(m.n_elem, 3)];
  end
end

function s = same (a, b)
  s = true;
  for k = 1:numel (a)
    s = s && strcmp (class (a{k}), class (b{k})) && isequal (size (a{k}), size (b{k})) ...
        && isequal (typecast (a{k}(:), 'uint64'), typecast (b{k}(:), 'uint64'));
  end
end

function t = verdict (ok)
  if ok
    t = 'all outputs bit-identical';
  else
    t = 'DIFFERENCES FOUND';
  end
end
