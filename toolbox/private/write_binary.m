function out = write_binary (out, values, precision)
% WRITE_BINARY  Writes an array (fwrite) to a file of write_open, checked.
%
%   out = write_binary (out, values, precision)
%
%   precision  'char', 'uint8', 'int32', 'int64', 'uint64', 'float64' or 'double'
%   One fwrite of all values; mekolit:exportFile when fewer are written
%   (a full disk, a file size limit), the bytes counted in out.bytes.
width = struct ('char', 1, 'uint8', 1, 'int32', 4, 'int64', 8, 'uint64', 8, 'float64', 8, 'double', 8);
n = fwrite (out.fid, values, precision);
if n ~= numel (values)
  n = -1;
end
write_failed (out, n);
out.bytes = out.bytes + n * width.(precision);
end
