function [v, varargout] = mekolit_version (varargin)
% MEKOLIT_VERSION  Version of mekolit, and the BLAS its factors run on.
%
%   v = mekolit_version ()
%   [v, blas] = mekolit_version ()
%
%   v     the version as a character row 'major.minor.patch', e.g. '0.1.0'.
%   blas  struct: name (the BLAS and LAPACK the direct solvers of
%         mekolit_solve and mekolit_modes run on, and Octave's own K\f,
%         e.g. 'OpenBLAS 0.3.21 ... (pthreads)'), threads (how many threads
%         it uses).  Without the compiled solvers: name '' and threads 0.
%
%   The BLAS is the system's (on Debian the alternative of libblas.so.3 and
%   liblapack.so.3, which make deps sets to OpenBLAS's pthread build).  Its
%   threads: the user's OPENBLAS_NUM_THREADS (or BLIS_NUM_THREADS,
%   OMP_NUM_THREADS) when set, otherwise MEKOLIT_THREADS, otherwise half of
%   the cores, at most 8 and at most the cores that the machine's load
%   leaves idle, set at the first solve of the session (or this call): all
%   cores are far slower on a machine that has other work (measured on 15
%   cores: 48 s where 7 threads take 2.4 s).
%
%   The version is set in one place, the VERSION line of the help of
%   mekolit (help mekolit shows it); this function reads it from there, and
%   the package description made by "make dist" is written from the same
%   line.  An installed package (pkg list) therefore reports the same
%   version as mekolit_version.
%
%   Example:
%     disp (['mekolit ' mekolit_version()])
%     [~, blas] = mekolit_version ();
%     printf ('%s, %d Threads\n', blas.name, blas.threads);
%
% See also MEKOLIT.

call_counts ('mekolit_version', nargin, 0, 0, nargout, 2);
if nargout > 1
  blas = struct ('name', '', 'threads', 0);
  if exist ('mekolit_solve_chol', 'file') == 3
    [blas.name, blas.threads] = mekolit_solve_chol ('blas');
  end
  varargout{1} = blas;
end
persistent found
if isempty (found)
  file = fullfile (fileparts (mfilename ('fullpath')), 'mekolit.m');
  text = fileread (file);
  token = regexp (text, '\n% VERSION +(\d+\.\d+\.\d+)', 'tokens', 'once');
  if isempty (token)
    error ('mekolit:noVersion', 'Die Hilfe von mekolit in %s hat keine Zeile VERSION.', file);
  end
  found = token{1};
end
v = found;

%!test
%! v = mekolit_version ();
%! assert (! isempty (regexp (v, '^\d+\.\d+\.\d+$', 'once')), v);
%! % help mekolit shows the same version, also with the module built
%! assert (! isempty (strfind (help ('mekolit'), ['VERSION  ' v])));
%!test
%! % the BLAS and its threads: a count of at least 1, the one the user set
%! % or at most 8 by default; a threaded BLAS after make deps
%! [~, blas] = mekolit_version ();
%! if exist ('mekolit_solve_chol', 'file') == 3
%!   assert (ischar (blas.name) && ! isempty (blas.name));
%!   if isempty (getenv ('OPENBLAS_NUM_THREADS')) && isempty (getenv ('OMP_NUM_THREADS')) ...
%!      && isempty (getenv ('BLIS_NUM_THREADS')) && isempty (getenv ('MEKOLIT_THREADS'))
%!     assert (blas.threads >= 1 && blas.threads <= 8, '%s: %d', blas.name, blas.threads);
%!   end
%! end
