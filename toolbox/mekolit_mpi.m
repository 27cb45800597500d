function [u, info] = mekolit_mpi (np, varargin)
% MEKOLIT_MPI  Displacements of a model built and solved on several MPI ranks.
%
%   u = mekolit_mpi (np, xy, km, ep, kr, bk)
%   u = mekolit_mpi (np, xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   u = mekolit_mpi (np, n_coord, n_dof, n_enode, n_epar, n_elem, n_node, xy, ...)
%   [u, info] = mekolit_mpi (..., opts)
%
%   The model inputs are those of mekolit, in the same order and with the
%   same checks, messages and identifiers.  They are written to a model
%   file, and the program mekolit-mpi runs on np MPI ranks (mpirun): each
%   rank reads the model, the nodes are partitioned over the ranks (a graph
%   partition), each rank computes its elements with the element routines
%   of mekolit and adds them into a distributed sparse matrix, the
%   supports, prescribed displacements, tied DOFs, skew supports and
%   springs are imposed as mekolit imposes them, and the system is solved
%   by conjugate gradients with an algebraic multigrid preconditioner (the
%   rigid-body motions of the model as its near-null space), or by a
%   direct sparse factorization.  u is read back from the result file.
%
%   u     n_eq x 1  displacements, node-major (n_eq = n_node*n_dof):
%                   reshape (u, n_dof, []).' has one row per node.  They
%                   solve the system of mekolit_csc (and mekolit) to the
%                   solver's tolerance; tied DOFs hold 0, as in
%                   mekolit_solve (K, f) without li.
%   info  struct:  ranks, iterations, residual (||f - K*u||), load_norm
%                  (||f||), reason (the solver's convergence reason, > 0
%                  converged), times (struct of np x 1 seconds per rank:
%                  read, partition, assembly, constraints, solve),
%                  elements and rows (np x 1: elements computed and matrix
%                  rows held by each rank), memory (np x 2 MiB per rank:
%                  peak resident, peak virtual), nnz (entries of the
%                  distributed matrix), command (the command that ran),
%                  output (what the run printed); with opts.system also K
%                  (the constrained sparse matrix as mekolit-mpi holds it)
%                  and f (the constrained load vector).
%
%   opts, a struct as the last input, all fields optional:
%     solver    'cg' (default) or 'mumps' (direct factorization)
%     tol       relative residual tolerance of CG (default 1e-10)
%     hostfile  an MPI host file for a run over several machines; the
%               model file must then lie on storage every machine reads
%               (see workdir)
%     workdir   folder for the model and the result file (default tempdir)
%     petsc     further options for PETSc, e.g. '-ksp_monitor' or
%               '-pc_gamg_threshold 0.05' (a string)
%     mpiargs   further options for mpirun (a string)
%     mpirun    the mpirun command (default 'mpirun')
%     program   the mekolit-mpi program (default: the one beside this file,
%               or the environment variable MEKOLIT_MPI)
%     system    true: also return K and f in info (default false)
%     solve     false: build and constrain the system only, return u = []
%               and K and f in info (default true)
%     keep      true: keep the model and the result file (default false)
%   As root, mpirun is given --allow-run-as-root; on one machine (no host
%   file) --oversubscribe, so that np may exceed the cores.
%
%   A structure that can move as a mechanism without an equation that has no
%   stiffness at all may pass CG unnoticed (u then grows without bound);
%   'mumps' finds it and ends with mekolit:mechanism.
%
%   A model that mekolit refuses ends with mekolit's message (after the
%   name 'mekolit_mpi: ') and identifier;
%   a solve that does not converge ends with 'mekolit:mpiNotSolved'; a run
%   that fails otherwise with 'mekolit:mpiRun' and what it printed.
%
%   Example:
%     [u, info] = mekolit_mpi (4, xy, km, ep, kr, bk);
%     u2 = mekolit_mpi (2, xy, km, ep, kr, bk, struct ('solver', 'mumps'));
%
% See also MEKOLIT, MEKOLIT_CSC, MEKOLIT_SOLVE.

  if nargin < 1 || ~isnumeric (np) || ~isscalar (np) || np < 1 || np ~= round (np)
    error ('mekolit:mpiRanks', 'mekolit_mpi: Die Anzahl der Prozesse muss eine positive ganze Zahl sein.');
  end
  args = varargin;
  opts = struct ();
  if ~isempty (args) && isstruct (args{end})
    opts = args{end};
    args = args(1:end-1);
  end
  opts = with_defaults (opts);

  stem = tempname (opts.workdir);
  model_file = [stem '_model.bin'];
  result_file = [stem '_result.bin'];
  write_model (model_file, args);
  cleanup = onCleanup (@() remove_files (opts.keep, model_file, result_file));

  command = mpirun_command (np, opts, model_file, result_file);
  [status, output] = system (command);
  if ~exist (result_file, 'file')
    error ('mekolit:mpiRun', 'mekolit_mpi: Der Lauf von mekolit-mpi ist fehlgeschlagen (Status %d):\n%s', ...
           status, output);
  end
  r = read_result (result_file);
  names = fieldnames (r);
  for k = 1:numel (names)
    if strncmp (names{k}, 'warning', 7) && numel (names{k}) > 3 && strcmp (names{k}(end-2:end), '_id')
      text = r.([names{k}(1:end-3) '_text']);
      warning (char (r.(names{k})), 'mekolit_mpi: %s', char (text));
    end
  end
  if isfield (r, 'error_id')
    error (char (r.error_id), 'mekolit_mpi: %s', char (r.error_text));
  end
  if status ~= 0
    error ('mekolit:mpiRun', 'mekolit_mpi: Der Lauf von mekolit-mpi ist fehlgeschlagen (Status %d):\n%s', ...
           status, output);
  end
  u = [];
  if opts.solve
    u = r.u;
  end
  info = struct ('ranks', r.ranks, 'iterations', r.iterations, 'residual', r.residual, ...
                 'load_norm', r.load_norm, 'reason', r.reason, ...
                 'times', struct ('read', r.times(:, 1), 'partition', r.times(:, 2), ...
                                  'assembly', r.times(:, 3), 'constraints', r.times(:, 4), ...
                                  'solve', r.times(:, 5)), ...
                 'elements', r.elements, 'rows', r.rows, 'memory', r.memory, 'nnz', r.nnz, ...
                 'command', command, 'output', output);
  if opts.system || ~opts.solve
    n = numel (r.f);
    info.K = sparse (r.K(:, 1), r.K(:, 2), r.K(:, 3), n, n);
    info.f = r.f;
  end
end

function opts = with_defaults (opts)
  here = fileparts (mfilename ('fullpath'));
  program = getenv ('MEKOLIT_MPI');
  if isempty (program)
    program = fullfile (here, 'mekolit-mpi');
  end
  defaults = struct ('solver', 'cg', 'tol', 1e-10, 'hostfile', '', 'workdir', tempdir (), 'petsc', '', ...
                     'mpiargs', '', 'mpirun', 'mpirun', 'program', program, 'system', false, 'solve', true, ...
                     'keep', false);
  names = fieldnames (defaults);
  for k = 1:numel (names)
    if ~isfield (opts, names{k})
      opts.(names{k}) = defaults.(names{k});
    end
  end
  unknown = setdiff (fieldnames (opts), names);
  if ~isempty (unknown)
    error ('mekolit:mpiOption', 'mekolit_mpi: Unbekannte Option %s.', unknown{1});
  end
  if ~any (strcmp (opts.solver, {'cg', 'mumps'}))
    error ('mekolit:mpiOption', 'mekolit_mpi: Der Loeser muss ''cg'' oder ''mumps'' sein.');
  end
end

function command = mpirun_command (np, opts, model_file, result_file)
  parts = {opts.mpirun, '-np', sprintf('%d', np)};
  [~, uid] = system ('id -u');
  if strcmp (strtrim (uid), '0')
    parts{end+1} = '--allow-run-as-root';
  end
  if isempty (opts.hostfile)
    parts{end+1} = '--oversubscribe';
  else
    parts(end+1:end+2) = {'--hostfile', quoted(opts.hostfile)};
  end
  if ~isempty (opts.mpiargs)
    parts{end+1} = opts.mpiargs;
  end
  parts(end+1:end+3) = {quoted(opts.program), quoted(model_file), quoted(result_file)};
  parts(end+1:end+4) = {'-mekolit_solver', opts.solver, '-mekolit_rtol', sprintf('%.17g', opts.tol)};
  if opts.system
    parts{end+1} = '-mekolit_write_system';
  end
  if ~opts.solve
    parts{end+1} = '-mekolit_no_solve';
  end
  if ~isempty (opts.petsc)
    parts{end+1} = opts.petsc;
  end
  command = [sprintf('%s ', parts{:}) '2>&1'];
end

function s = quoted (text)
  s = ['''' strrep(text, '''', '''\''''') ''''];
end

% The model file of mekolit-mpi: every input with its class as the module
% tells classes apart (numeric and logical inputs as doubles, the values
% they denote; complex, sparse and other inputs without values, so that the
% program refuses them as mekolit does).
function write_model (path, args)
  fid = fopen (path, 'w', 'ieee-le');
  if fid < 0
    error ('mekolit:mpiRun', 'mekolit_mpi: Die Modelldatei %s kann nicht geschrieben werden.', path);
  end
  fwrite (fid, 'MEKOLIT1', 'char');
  fwrite (fid, numel (args), 'int64');
  for k = 1:numel (args)
    a = args{k};
    name = sprintf ('input%d', k);
    fwrite (fid, numel (name), 'int64');
    fwrite (fid, [name, char(zeros(1, mod (-numel (name), 8)))], 'char');   % doubles 8-byte aligned
    numeric = isnumeric (a) || islogical (a);
    cls = 0;
    if numeric
      cls = 2;
    end
    flags = 0;
    if numeric && ~isreal (a)
      flags = flags + 1;
    end
    if numeric && issparse (a)
      flags = flags + 2;
    end
    dims = size (a);
    rows = dims(1);
    cols = prod (dims(2:end));
    fwrite (fid, [cls flags], 'int32');
    fwrite (fid, [rows cols], 'int64');
    if cls == 2 && flags == 0
      fwrite (fid, double (a(:)), 'double');
    end
  end
  fclose (fid);
end

function r = read_result (path)
  fid = fopen (path, 'r', 'ieee-le');
  magic = fread (fid, [1 8], 'char=>char');
  if ~strcmp (magic, 'MEKOLIT1')
    fclose (fid);
    error ('mekolit:mpiRun', 'mekolit_mpi: Die Ergebnisdatei %s hat nicht das Format von mekolit-mpi.', path);
  end
  count = fread (fid, 1, 'int64');
  r = struct ();
  for k = 1:count
    n = fread (fid, 1, 'int64');
    name = fread (fid, [1 n], 'char=>char');
    fread (fid, mod (-n, 8), 'char');
    fread (fid, 2, 'int32');
    dims = fread (fid, [1 2], 'int64');
    r.(name) = reshape (fread (fid, prod (dims), 'double'), dims);
  end
  fclose (fid);
end

function remove_files (keep, varargin)
  if keep
    return;
  end
  for k = 1:numel (varargin)
    if exist (varargin{k}, 'file')
      delete (varargin{k});
    end
  end
end
