% Damaged model files through mekolit-mpi on two ranks: every flag and
% class value on every input, cuts and sizes that lie each end the run
% with status 1 and mekolit:mpiModelFile in the result, never with a
% signal (the program read a real matrix without values before).

%!function [bytes, at] = model_bytes (folder)
%!  % a model file with all eleven inputs, as mekolit_mpi writes it, and
%!  % per input the offsets (0-based) of its class, flags, rows, cols and
%!  % values
%!  m = gateway_models (7);
%!  m = m(strcmp ({m.name}, 'type 10, every input'));
%!  warning ('off', 'all');
%!  mekolit_mpi (1, m.args{:}, struct ('workdir', folder, 'keep', true, 'solve', false, ...
%!                                     'mpirun', 'timeout 120 mpirun'));
%!  files = glob (fullfile (folder, '*_model.bin'));
%!  fid = fopen (files{1}, 'r');
%!  bytes = fread (fid, Inf, 'uint8=>uint8');
%!  fclose (fid);
%!  delete (fullfile (folder, '*.bin'));
%!  count = double (typecast (bytes(9:16), 'int64'));
%!  assert (count, 11);
%!  at = struct ('cls', {}, 'flags', {}, 'rows', {}, 'cols', {}, 'values', {});
%!  p = 16;
%!  for k = 1:count
%!    n = double (typecast (bytes(p+1:p+8), 'int64'));
%!    p = p + 8 + 8 * ceil (n / 8);
%!    at(k) = struct ('cls', p, 'flags', p + 4, 'rows', p + 8, 'cols', p + 16, 'values', p + 24);
%!    dims = double (typecast (bytes(p+9:p+24), 'int64'));
%!    p = p + 24 + 8 * prod (dims);
%!  end
%!  assert (p, numel (bytes));
%!endfunction

%!function b = put (b, offset, value, type)
%!  v = typecast (cast (value, type), 'uint8');
%!  b(offset + (1:numel (v))) = v;
%!endfunction

%!function [status, r, out] = run_file (folder, bytes)
%!  model = fullfile (folder, 'damaged.bin');
%!  result = fullfile (folder, 'result.bin');
%!  if exist (result, 'file')
%!    delete (result);
%!  end
%!  fid = fopen (model, 'w');
%!  fwrite (fid, bytes, 'uint8');
%!  fclose (fid);
%!  [~, uid] = system ('id -u');
%!  root = '';
%!  if strcmp (strtrim (uid), '0')
%!    root = '--allow-run-as-root';
%!  end
%!  program = fullfile (fileparts (which ('mekolit_mpi')), 'mekolit-mpi');
%!  [status, out] = system (sprintf ('timeout 120 mpirun -np 2 %s --oversubscribe %s %s %s </dev/null 2>&1', ...
%!                                   root, program, model, result));
%!  r = struct ();
%!  if exist (result, 'file')
%!    r = mpi_result_file (result);
%!  end
%!endfunction

%!test
%! folder = tempname ();
%! mkdir (folder);
%! [good, at] = model_bytes (folder);
%! % the table: name, damaged bytes
%! cases = {};
%! flags = [1 2 3 4 8 16 512 1024 2^20 2^30 -1 -2^31];
%! for k = 1:numel (at)
%!   dims = double (typecast (good(at(k).rows + (1:16)), 'int64'));
%!   for f = flags
%!     if prod (dims) == 0 && any (f == [1 2 3])
%!       continue;   % a known flag on an input without values: the module's refusal, not the file's
%!     end
%!     cases(end+1, :) = {sprintf('input %d, flags %d', k, f), put(good, at(k).flags, f, 'int32')};
%!   end
%!   for c = [1 3 99 -1]
%!     cases(end+1, :) = {sprintf('input %d, class %d', k, c), put(good, at(k).cls, c, 'int32')};
%!   end
%!   n_rows = dims(1);
%!   if dims(2) > 0   % else the size changes nothing in the file
%!     cases(end+1, :) = {sprintf('input %d, rows one more', k), put(good, at(k).rows, n_rows + 1, 'int64')};
%!     if n_rows > 0
%!       cases(end+1, :) = {sprintf('input %d, rows one less', k), put(good, at(k).rows, n_rows - 1, 'int64')};
%!     end
%!   end
%!   cases(end+1, :) = {sprintf('input %d, cols 2^40', k), put(good, at(k).cols, 2^40, 'int64')};
%!   cases(end+1, :) = {sprintf('input %d, rows -1', k), put(good, at(k).rows, -1, 'int64')};
%! end
%! cases(end+1, :) = {'count one more', put(good, 8, 12, 'int64')};
%! cases(end+1, :) = {'count one less', put(good, 8, 10, 'int64')};
%! cases(end+1, :) = {'name length 2^40', put(good, 16, 2^40, 'int64')};
%! cases(end+1, :) = {'magic', put(good, 0, 'MEKOLIT2', 'char')};
%! for cut = unique ([0 7 8 15 16 20 at(1).flags at(2).values + 3 at(5).values + 8 numel(good) - 1])
%!   cases(end+1, :) = {sprintf('cut at %d', cut), good(1:cut)};
%! end
%! cases(end+1, :) = {'a byte more', [good; uint8(0)]};
%! for k = 1:rows (cases)
%!   [name, bytes] = cases{k, :};
%!   [status, r, out] = run_file (folder, bytes);
%!   assert (status, 1, sprintf ('%s: status %d\n%s', name, status, out));
%!   assert (isfield (r, 'error_id') && strcmp (r.error_id, 'mekolit:mpiModelFile'), name);
%!   assert (~isempty (strfind (r.error_text, 'hat nicht das Format von mekolit-mpi')), name);
%!   assert (numel (strfind (out, 'hat nicht das Format')), 1, name);   % rank 0 says it once
%! end
%! % the sound file is read, so the table's files are refused for their damage
%! [status, r] = run_file (folder, good);
%! assert (any (status == [0 3]));
%! assert (~isfield (r, 'error_id') || ~strcmp (r.error_id, 'mekolit:mpiModelFile'));
%! assert (numel (cases) / 2 > 150);
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (folder, 's');
