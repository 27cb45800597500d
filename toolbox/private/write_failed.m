function write_failed (out, n)
% WRITE_FAILED  Refuses a write to a file of write_open that did not go through.
%
%   write_failed (out, n)     n: the count the write returned (negative on
%                             failure)
%   mekolit:exportFile when n is negative or the file shows an error; the
%   temporary file goes with out (write_open).
[~, status] = ferror (out.fid);
if n < 0 || status ~= 0
  error ('mekolit:exportFile', 'Die Datei %s kann nicht geschrieben werden (Schreibfehler).', out.file);
end
end
