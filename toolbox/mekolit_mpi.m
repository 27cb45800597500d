function [u, info, r] = mekolit_mpi (np, varargin)
% MEKOLIT_MPI  Displacements of a model built and solved on several MPI ranks.
%
%   u = mekolit_mpi (np, xy, km, ep, kr, bk)
%   u = mekolit_mpi (np, xy, km, ep, kr, bk, sc, li, pu, et, sf, sd)
%   u = mekolit_mpi (np, n_coord, n_dof, n_enode, n_epar, n_elem, n_node, xy, ...)
%   [u, info] = mekolit_mpi (..., opts)
%   [u, info, r] = mekolit_mpi (..., opts)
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
%                  and f (the constrained load vector); with opts.vtk
%                  files (the .pvtu, then the pieces).
%   r     the struct of mekolit_results on u (the same fields, sizes and
%         values, summed in another order), computed by the ranks: each
%         rank its own elements, rank 0 the reactions and the values
%         averaged at the nodes.  Asked for by the third output or
%         opts.results.
%
%   opts, a struct as the last input, all fields optional:
%     solver    'cg' (default) or 'mumps' (direct factorization)
%     tol       relative residual tolerance of CG, 0 < tol < 1 (default
%               1e-10)
%     hostfile  an MPI host file (an existing file) for a run over several
%               machines; the model file must then lie on storage every
%               machine reads (see workdir)
%     workdir   an existing folder that can be written, for the model and
%               the result file (default tempdir)
%     petsc     further options for PETSc, e.g. '-ksp_monitor' or
%               '-pc_gamg_threshold 0.05' (a string)
%     mpiargs   further options for mpirun, e.g. '--bind-to core' (a string)
%     mpirun    the mpirun command, a program with its own arguments before
%               ours (default 'mpirun'; e.g. 'timeout 600 mpirun')
%               petsc, mpiargs and mpirun are words separated by spaces,
%               each of letters, digits and _ . , : = / + - @ % ^ only
%               (options, numbers, paths); every word is passed to the
%               program as it is, never read by a shell.  Other characters
%               (; $ ` quotes, a newline, ...) end with mekolit:mpiOption.
%     program   the mekolit-mpi program (default: the one beside this file,
%               or the environment variable MEKOLIT_MPI)
%     system    true: also return K and f in info (default false)
%     solve     false: build and constrain the system only, return u = []
%               and K and f in info (default true)
%     keep      true: keep the model and the result file (default false)
%     results   true: compute r (default: when r is asked for)
%     vtk       a file name (with or without .pvtu): each rank writes its
%               elements as name_<rank>.vtu, rank 0 name.pvtu naming them,
%               for ParaView (File > Open the .pvtu); cells and node order
%               as mekolit_vtk writes them; point data "node" (the node's
%               number), "displacement" and, for frames and beams,
%               "rotation" (a model with one DOF per node: "field"); cell
%               data "element" (the element's number), "axial",
%               "end_forces", "element_stress", "element_flux" as
%               mekolit_vtk has them from r, each where some element has
%               it.  On a cluster the folder must be shared as workdir.
%   np is a whole number from 1 to 4096.  As root, mpirun is given
%   --allow-run-as-root; on one machine (no host file) --oversubscribe, so
%   that np may exceed the cores.  mpirun reads nothing (its standard input
%   is /dev/null), so that lines typed ahead reach Octave, and it runs
%   without the MPI variables (OMPI_*, PMIX_*, ...) that an MPI start
%   inside Octave (mekolit_solve's multigrid) leaves in Octave's
%   environment.
%
%   A structure that can move as a mechanism: where CG breaks down or its
%   residual is not that of K*u, the direct factorization decides and the
%   run ends with mekolit:mechanism naming the nodes that move (as
%   mekolit_solve names them); a load that does not drive the motion may
%   still pass CG, with u holding some part of the motion.  'mumps' always
%   finds it.
%
%   A model that mekolit refuses ends with mekolit's message (after the
%   name 'mekolit_mpi: ') and identifier; a system that mekolit_solve does
%   not solve ends as mekolit_solve ends ('mekolit:notFinite' for values
%   that are not finite, 'mekolit:mechanism' naming the nodes; where CG
%   breaks down, a direct factorization decides); a solve that does not
%   converge ends with 'mekolit:mpiNotSolved'; an option that is not what
%   it may be with 'mekolit:mpiOption', np with 'mekolit:mpiRanks'; a model
%   or .vtu file that cannot be written whole with 'mekolit:exportFile'
%   (each file is written beside its name and renamed when complete, so an
%   earlier file of that name stays as it was); a run that fails otherwise
%   with 'mekolit:mpiRun' and what it printed.
%
%   Example:
%     [u, info] = mekolit_mpi (4, xy, km, ep, kr, bk);
%     u2 = mekolit_mpi (2, xy, km, ep, kr, bk, struct ('solver', 'mumps'));
%
% See also MEKOLIT, MEKOLIT_CSC, MEKOLIT_SOLVE.

  if nargin < 1 || ~isnumeric (np) || ~isscalar (np) || ~isreal (np) || ~(np >= 1 && np <= 4096) ...
     || np ~= round (np)
    error ('mekolit:mpiRanks', ...
           'mekolit_mpi: Die Anzahl der Prozesse muss eine positive ganze Zahl bis 4096 sein.');
  end
  np = double (np);
  args = varargin;
  opts = struct ();
  if ~isempty (args) && isstruct (args{end})
    opts = args{end};
    args = args(1:end-1);
    if ~isscalar (opts)
      error ('mekolit:mpiOption', 'mekolit_mpi: Die Optionen sind eine einzelne Struktur (1x1).');
    end
  end
  opts = with_defaults (opts, nargout);

  stem = tempname (opts.workdir);
  model_file = [stem '_model.bin'];
  result_file = [stem '_result.bin'];
  cells_file = '';
  write_matrices (model_file, args, {});
  cleanup = onCleanup (@() remove_files (opts.keep, model_file, result_file));
  cells_error = [];
  vtk_base = '';
  if ~isempty (opts.vtk) && opts.solve
    % the cells as mekolit_vtk forms them; a model mekolit refuses is told
    % by mekolit's message first
    try
      vtk_base = regexprep (opts.vtk, '\.pvtu$', '', 'ignorecase');
      [types, cells] = model_cells (args);
      cells_file = [stem '_cells.bin'];
      write_matrices (cells_file, {types, cells}, {'types', 'cells'});
      cleanup_cells = onCleanup (@() remove_files (opts.keep, cells_file));
    catch err
      cells_error = err;
      vtk_base = '';
    end
  end

  command = mpirun_command (np, opts, model_file, result_file, vtk_base, cells_file);
  [status, output] = system ([without_mpi_start() command]);
  if ~exist (result_file, 'file')
    error ('mekolit:mpiRun', 'mekolit_mpi: Der Lauf von mekolit-mpi ist fehlgeschlagen (Status %d):\n%s', ...
           status, output);
  end
  res = read_result (result_file, status, output);
  names = fieldnames (res);
  for k = 1:numel (names)
    if strncmp (names{k}, 'warning', 7) && numel (names{k}) > 3 && strcmp (names{k}(end-2:end), '_id')
      text = res.([names{k}(1:end-3) '_text']);
      warning (char (res.(names{k})), 'mekolit_mpi: %s', char (text));
    end
  end
  if isfield (res, 'error_id')
    error (char (res.error_id), 'mekolit_mpi: %s', char (res.error_text));
  end
  if status ~= 0
    error ('mekolit:mpiRun', 'mekolit_mpi: Der Lauf von mekolit-mpi ist fehlgeschlagen (Status %d):\n%s', ...
           status, output);
  end
  if ~isempty (cells_error)
    rethrow (cells_error);
  end
  u = [];
  if opts.solve
    u = res.u;
  end
  info = struct ('ranks', res.ranks, 'iterations', res.iterations, 'residual', res.residual, ...
                 'load_norm', res.load_norm, 'reason', res.reason, ...
                 'times', struct ('read', res.times(:, 1), 'partition', res.times(:, 2), ...
                                  'assembly', res.times(:, 3), 'constraints', res.times(:, 4), ...
                                  'solve', res.times(:, 5)), ...
                 'elements', res.elements, 'rows', res.rows, 'memory', res.memory, 'nnz', res.nnz, ...
                 'command', command, 'output', output);
  if opts.system || ~opts.solve
    n = numel (res.f);
    info.K = sparse (res.K(:, 1), res.K(:, 2), res.K(:, 3), n, n);
    info.f = res.f;
  end
  r = [];
  if opts.results && opts.solve
    r = results_struct (res);
  end
  if ~isempty (vtk_base)
    info.files = [{[vtk_base '.pvtu']}, arrayfun(@(k) sprintf ('%s_%d.vtu', vtk_base, k), 0:np-1, ...
                                                 'UniformOutput', false)];
  end
end

% The fields of mekolit_results from the result file, in its order.
function r = results_struct (res)
  shape = res.r_shape;
  m = size (res.r_axial, 1);
  r = struct ('displacements', res.r_displacements, 'reactions', res.r_reactions, ...
              'spring_forces', res.r_spring_forces, 'axial', res.r_axial, 'end_forces', res.r_end_forces, ...
              'stress', reshape (res.r_stress, [m, shape(1), shape(2)]), 'nodal_stress', res.r_nodal_stress, ...
              'von_mises', res.r_von_mises, 'flux', reshape (res.r_flux, [m, shape(3), shape(4)]), ...
              'nodal_flux', res.r_nodal_flux, 'shell_forces', reshape (res.r_shell_forces, [m, 4, 8]), ...
              'nodal_shell_forces', res.r_nodal_shell_forces);
end

% The VTK cells of the model's elements (types, and the nodes in VTK's
% order, one row each), as mekolit_vtk forms them from xy, km and et in
% either call form.
function [types, cells] = model_cells (args)
  s = 0;
  if ~isempty (args) && numel (args{1}) == 1
    s = 6;
  end
  if numel (args) < s + 2
    error ('mekolit:mpiOption', 'mekolit_mpi: Fuer opts.vtk fehlen die Knoten xy oder die Elemente km.');
  end
  xy = args{s + 1};
  km = args{s + 2};
  et = [];
  if numel (args) >= s + 9
    et = args{s + 9};
  end
  if s == 6
    dims = cellfun (@double, args(1:6));
    xy = reshape (xy, dims(6), dims(1));
    km = reshape (km, dims(5), dims(3));
    if ~isempty (et)
      et = reshape (et, dims(5), []);
    end
  end
  [~, ~, km, kind, nn, T] = export_mesh (xy, km, et, 'mekolit_mpi');
  [~, ~, types, cells] = vtk_cells (km, kind, nn, T);
end

function opts = with_defaults (opts, n_out)
  here = fileparts (mfilename ('fullpath'));
  program = getenv ('MEKOLIT_MPI');
  if isempty (program)
    program = fullfile (here, 'mekolit-mpi');
  end
  defaults = struct ('solver', 'cg', 'tol', 1e-10, 'hostfile', '', 'workdir', tempdir (), 'petsc', '', ...
                     'mpiargs', '', 'mpirun', 'mpirun', 'program', program, 'system', false, 'solve', true, ...
                     'keep', false, 'results', n_out >= 3, 'vtk', '');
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
  if ~is_text (opts.solver) || ~any (strcmp (opts.solver, {'cg', 'mumps'}))
    error ('mekolit:mpiOption', 'mekolit_mpi: Der Loeser muss ''cg'' oder ''mumps'' sein.');
  end
  tol = opts.tol;
  if ~isnumeric (tol) || ~isreal (tol) || ~isscalar (tol) || ~(tol > 0 && tol < 1)
    error ('mekolit:mpiOption', 'mekolit_mpi: Die Option tol ist eine Zahl zwischen 0 und 1.');
  end
  opts.tol = double (tol);
  for name = {'system', 'solve', 'keep', 'results'}
    v = opts.(name{1});
    if ~(isnumeric (v) || islogical (v)) || ~isscalar (v) || ~isreal (v) || isnan (v)
      error ('mekolit:mpiOption', 'mekolit_mpi: Die Option %s ist true oder false.', name{1});
    end
    opts.(name{1}) = logical (v);
  end
  for name = {'hostfile', 'workdir', 'program', 'vtk'}
    v = opts.(name{1});
    if ~is_text (v) || any (v == char (10)) || any (v == char (13)) || any (v == char (0))
      error ('mekolit:mpiOption', ...
             'mekolit_mpi: Die Option %s ist ein Dateiname (eine Zeichenkette ohne Zeilenwechsel).', name{1});
    end
  end
  if ~isempty (opts.hostfile) && exist (opts.hostfile, 'file') ~= 2
    error ('mekolit:mpiOption', 'mekolit_mpi: Die Hostdatei %s gibt es nicht.', opts.hostfile);
  end
  if isempty (opts.program)
    error ('mekolit:mpiOption', 'mekolit_mpi: Die Option program nennt kein Programm.');
  end
  writable = ~isempty (opts.workdir) && exist (opts.workdir, 'dir') == 7;
  if writable
    probe = tempname (opts.workdir);
    fid = fopen (probe, 'w');
    writable = fid >= 0;
    if writable
      fclose (fid);
      delete (probe);
    end
  end
  if ~writable
    error ('mekolit:mpiOption', ...
           'mekolit_mpi: Den Ordner %s (workdir) gibt es nicht, oder er kann nicht beschrieben werden.', ...
           opts.workdir);
  end
  for name = {'petsc', 'mpiargs', 'mpirun'}
    opts.(name{1}) = option_words (opts.(name{1}), name{1});
  end
  if isempty (opts.mpirun)
    error ('mekolit:mpiOption', 'mekolit_mpi: Die Option mpirun nennt kein Programm.');
  end
end

function t = is_text (v)
  t = ischar (v) && (isempty (v) || isrow (v));
end

% The words of a string option (separated by spaces), each of the
% characters that options, numbers and paths are made of; a cell of them.
function words = option_words (text, name)
  if ~is_text (text)
    error ('mekolit:mpiOption', 'mekolit_mpi: Die Option %s ist eine Zeichenkette.', name);
  end
  words = regexp (text, ' +', 'split');
  words = words(~cellfun ('isempty', words));
  bad = cellfun ('isempty', regexp (words, '^[A-Za-z0-9_.,:=/+@%^-]+$', 'once'));
  if any (bad)
    error ('mekolit:mpiOption', ...
           ['mekolit_mpi: Die Option %s enthaelt das Wort "%s"; erlaubt sind Woerter aus Buchstaben, ' ...
            'Ziffern und _ . , : = / + - @ %% ^, durch Leerzeichen getrennt.'], name, ...
           regexprep (words{find (bad, 1)}, '[^ -~]', '?'));
  end
end

% The shell's start of a command that runs without the MPI variables of
% an MPI start inside this Octave (a singleton's OMPI_MCA_ess, PMIX_RANK,
% the server's addresses, ...): mpirun would take itself for a rank of
% that start. A user's own settings (OMPI_MCA_btl, PMIX_MCA_gds, ...) stay.
function prefix = without_mpi_start ()
  [~, text] = system ('env');
  names = regexp (text, '^([A-Za-z_][A-Za-z0-9_]*)=', 'tokens', 'lineanchors');
  names = unique (cellfun (@(c) c{1}, names, 'UniformOutput', false));
  started = ['^(PMIX_(?!MCA_)|PRTE_|ORTE_|OMPI_MCA_(ess|orte_|pmix|initial_wdir)|' ...
             'OMPI_(APP_CTX|COMM_WORLD|UNIVERSE|NUM_APP|FIRST_RANKS|ARGV|COMMAND|FILE_LOCATION|MCA_num_procs))'];
  names = names(~cellfun ('isempty', regexp (names, started, 'once')));
  prefix = '';
  if ~isempty (names)
    prefix = ['env' sprintf(' -u %s', names{:}) ' '];
  end
end

% The command line: every word quoted for the shell, mpirun's standard
% input /dev/null, its output and errors together.
function command = mpirun_command (np, opts, model_file, result_file, vtk_base, cells_file)
  parts = [opts.mpirun, {'-np', sprintf('%d', np)}];
  [~, uid] = system ('id -u');
  if strcmp (strtrim (uid), '0')
    parts{end+1} = '--allow-run-as-root';
  end
  if isempty (opts.hostfile)
    parts{end+1} = '--oversubscribe';
  else
    parts(end+1:end+2) = {'--hostfile', opts.hostfile};
  end
  parts = [parts, opts.mpiargs, {opts.program, model_file, result_file}];
  parts(end+1:end+4) = {'-mekolit_solver', opts.solver, '-mekolit_rtol', sprintf('%.17g', opts.tol)};
  if opts.system
    parts{end+1} = '-mekolit_write_system';
  end
  if ~opts.solve
    parts{end+1} = '-mekolit_no_solve';
  end
  if opts.results
    parts{end+1} = '-mekolit_results';
  end
  if ~isempty (vtk_base)
    parts(end+1:end+4) = {'-mekolit_vtk', vtk_base, '-mekolit_vtk_cells', cells_file};
  end
  parts = [parts, opts.petsc];
  words = cellfun (@quoted, parts, 'UniformOutput', false);
  command = [sprintf('%s ', words{:}) '</dev/null 2>&1'];
end

function s = quoted (text)
  s = ['''' strrep(text, '''', '''\''''') ''''];
end

% A matrix file of mekolit-mpi (the model: every input with its class as
% the module tells classes apart, numeric and logical inputs as doubles,
% the values they denote; complex, sparse and other inputs without values,
% so that the program refuses them as mekolit does). names: the matrices'
% names, or {} for input1, input2, ... Written as path.part, every write
% and the close checked, and renamed to path when complete: a failed or
% interrupted write ends with mekolit:exportFile (or the interrupt) and
% leaves no file.
function write_matrices (path, args, names)
  temp = [path '.part'];         % path is a name of its own (tempname)
  fid = fopen (temp, 'w', 'ieee-le');
  if fid < 0
    error ('mekolit:exportFile', 'mekolit_mpi: Die Modelldatei %s kann nicht geschrieben werden.', path);
  end
  % an interrupt or an error on the way leaves no part behind
  closing = onCleanup (@() drop_part (fid, temp));
  sound = true;
  bytes = 16;
  put = @(v, type) fwrite (fid, v, type) == numel (v);
  sound = put ('MEKOLIT1', 'char') && put (numel (args), 'int64');
  for k = 1:numel (args)
    a = args{k};
    if isempty (names)
      name = sprintf ('input%d', k);
    else
      name = names{k};
    end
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
    padded = [name, char(zeros(1, mod (-numel (name), 8)))];   % doubles 8-byte aligned
    sound = sound && put (numel (name), 'int64') && put (padded, 'char') && put ([cls flags], 'int32') ...
            && put ([rows cols], 'int64');
    bytes = bytes + 8 + numel (padded) + 8 + 16;
    if cls == 2 && flags == 0
      sound = sound && put (double (a(:)), 'double');
      bytes = bytes + 8 * numel (a);
    end
    if ~sound
      break;
    end
  end
  sound = fflush (fid) == 0 && sound;
  sound = fclose (fid) == 0 && sound;
  fid = -1;
  % a short write that the stream did not report shows in the size
  listing = dir (temp);
  sound = sound && numel (listing) == 1 && listing.bytes == bytes;
  if sound
    [failed, ~] = rename (temp, path);
    sound = ~failed;
  end
  if ~sound
    error ('mekolit:exportFile', ...
           'mekolit_mpi: Die Modelldatei %s kann nicht geschrieben werden (Platte voll oder kein Schreibrecht?).', ...
           path);
  end
end

function drop_part (fid, temp)
  if fid >= 0 && any (fopen ('all') == fid)
    fclose (fid);
  end
  if exist (temp, 'file')
    delete (temp);
  end
end

% The result file of mekolit-mpi; one cut short (a rank killed while rank
% 0 wrote it) ends as a failed run.
function r = read_result (path, status, output)
  fid = fopen (path, 'r', 'ieee-le');
  r = struct ();
  sound = fid >= 0;
  if sound
    magic = fread (fid, [1 8], 'char=>char');
    count = fread (fid, 1, 'int64');
    sound = strcmp (magic, 'MEKOLIT1') && isscalar (count) && count >= 0 && count <= 1024;
    for k = 1:count * sound
      n = fread (fid, 1, 'int64');
      sound = isscalar (n) && n >= 1 && n <= 256;
      if ~sound
        break;
      end
      name = fread (fid, [1 n], 'char=>char');
      fread (fid, mod (-n, 8), 'char');
      fread (fid, 2, 'int32');
      dims = fread (fid, [1 2], 'int64');
      sound = numel (name) == n && isvarname (name) && numel (dims) == 2 && all (dims >= 0);
      if ~sound
        break;
      end
      values = fread (fid, prod (dims), 'double');
      sound = numel (values) == prod (dims);
      if ~sound
        break;
      end
      r.(name) = reshape (values, dims);
    end
    fclose (fid);
  end
  if ~sound
    error ('mekolit:mpiRun', ...
           'mekolit_mpi: Die Ergebnisdatei %s von mekolit-mpi ist unvollstaendig (Status %d):\n%s', ...
           path, status, output);
  end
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
