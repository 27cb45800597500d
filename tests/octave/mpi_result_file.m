function r = mpi_result_file (path)
% MPI_RESULT_FILE  The matrices of a result file of mekolit-mpi, by name.
%
%   r = mpi_result_file (path) reads the file's layout (magic "MEKOLIT1",
%   a count, then per matrix the name, class, flags, rows, cols and the
%   doubles) on its own, apart from mekolit_mpi's reader; text matrices
%   (error_id, error_text, ...) come back as char rows.
  fid = fopen (path, 'r', 'ieee-le');
  assert (fid >= 0, sprintf ('no result file %s', path));
  assert (fread (fid, [1 8], 'char=>char'), 'MEKOLIT1');
  r = struct ();
  for k = 1:fread (fid, 1, 'int64')
    n = fread (fid, 1, 'int64');
    name = fread (fid, [1 n], 'char=>char');
    fread (fid, mod (-n, 8), 'char');
    fread (fid, 2, 'int32');
    dims = fread (fid, [1 2], 'int64');
    r.(name) = reshape (fread (fid, prod (dims), 'double'), dims);
    if any (strcmp (name, {'error_id', 'error_text'})) || ~isempty (regexp (name, '^warning\d+_', 'once'))
      r.(name) = char (r.(name));
    end
  end
  fclose (fid);
end
