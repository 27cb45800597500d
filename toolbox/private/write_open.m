function out = write_open (file, format)
% WRITE_OPEN  Opens a file to be written whole or not at all.
%
%   out = write_open (file)
%   out = write_open (file, format)       format: machine format, 'ieee-le'
%
%   The data go to a temporary file beside file (same folder, a hidden
%   name ending in .part), which write_commit renames to file once
%   write_close has found it complete: until then file keeps what it held.
%   A file that is no regular file (a device such as /dev/full, a pipe)
%   cannot be replaced; its data go to a temporary file of the system and
%   are copied onto it at the end.  The fields of out:
%     fid    the open temporary file, for write_text and write_binary
%     file   the target, part the temporary file
%     bytes  the bytes written so far
%     guard  an onCleanup that closes and removes the temporary file when
%            the last copy of out goes (an error, an interrupt), unless it
%            has become file
%   Refused: mekolit:exportFile when the temporary file cannot be made
%   (a missing or read-only folder), or when file exists but may not be
%   written (a read-only file is not replaced).
if nargin < 2
  format = 'native';
end
[folder, name, ext] = fileparts (file);
if exist ('OCTAVE_VERSION', 'builtin')
  [st, err] = stat (file);
  special = err == 0 && ~S_ISREG (st.mode) && ~S_ISDIR (st.mode);
  earlier = err == 0 && S_ISREG (st.mode);
else
  special = false;
  earlier = isfile (file);
end
if earlier
  % an earlier file that may not be written stays (it is not replaced)
  probe = fopen (file, 'a');
  if probe < 0
    error ('mekolit:exportFile', 'Die Datei %s kann nicht geschrieben werden.', file);
  end
  fclose (probe);
end
[~, tag] = fileparts (tempname ());
if special
  folder = tempdir ();
end
part = fullfile (folder, ['.' name ext '.' tag '.part']);
fid = fopen (part, 'w', format);
if fid < 0
  error ('mekolit:exportFile', 'Die Datei %s kann nicht geschrieben werden.', file);
end
out = struct ('fid', fid, 'file', file, 'part', part, 'special', special, 'bytes', 0, ...
              'guard', onCleanup (@() discard (fid, part)));
end

function discard (fid, part)
% Closes the temporary file if it is still open (the number fid may have
% been given to another file since) and removes it if it is still there.
if ~isempty (fopen (fid)) && strcmp (fopen (fid), part)
  fclose (fid);
end
if exist (part, 'file')
  delete (part);
end
end
