function write_commit (out)
% WRITE_COMMIT  Puts a complete file of write_open and write_close in place.
%
%   write_commit (out)
%
%   Renames the temporary file to the target (one step: a reader sees the
%   old file or the new one), or copies it onto a target that is no
%   regular file.  mekolit:exportFile when that fails (the target a
%   folder, say); the target then keeps what it held.
reason = 'Umbenennen gescheitert';
if out.special
  reason = 'Kopieren gescheitert';
  [ok, ~] = copyfile (out.part, out.file);
elseif exist ('OCTAVE_VERSION', 'builtin')
  [status, ~] = rename (out.part, out.file);
  ok = status == 0;
else
  [ok, ~] = movefile (out.part, out.file, 'f');
end
if ~ok
  error ('mekolit:exportFile', 'Die Datei %s kann nicht geschrieben werden (%s).', out.file, reason);
end
end
