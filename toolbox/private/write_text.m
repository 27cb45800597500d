function out = write_text (out, template, varargin)
% WRITE_TEXT  Writes formatted text (fprintf) to a file of write_open, checked.
%
%   out = write_text (out, template, ...)
%
%   One fprintf of template and the values; mekolit:exportFile when it
%   fails (a full disk, a file size limit), the bytes counted in out.bytes.
n = fprintf (out.fid, template, varargin{:});
write_failed (out, n);
out.bytes = out.bytes + n;
end
