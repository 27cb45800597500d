function out = write_close (out)
% WRITE_CLOSE  Closes a file of write_open and checks that it is complete.
%
%   out = write_close (out)
%
%   mekolit:exportFile when the close fails or the temporary file holds
%   fewer bytes than were written (data lost in the buffers on a full
%   disk).  The target is left as it was until write_commit.
write_failed (out, 0);
status = fclose (out.fid);
info = dir (out.part);
if status ~= 0 || numel (info) ~= 1 || info.bytes ~= out.bytes
  error ('mekolit:exportFile', 'Die Datei %s kann nicht geschrieben werden (unvollstaendig).', out.file);
end
end
