function out = vtu_collection (file, names, steps)
% VTU_COLLECTION  A ParaView collection (.pvd): the files names (relative to
% the collection's folder) as the time steps steps.
%
%   out = vtu_collection (file, names, steps)
%
%   The file is written complete and closed (write_open, write_close);
%   write_commit (out) puts it in place of file.
out = write_open (file);
out = write_text (out, '<?xml version="1.0"?>\n');
out = write_text (out, '<VTKFile type="Collection" version="0.1" byte_order="LittleEndian">\n  <Collection>\n');
entries = [num2cell(steps(:).'); names(:).'];
out = write_text (out, '    <DataSet timestep="%d" group="" part="0" file="%s"/>\n', entries{:});
out = write_text (out, '  </Collection>\n</VTKFile>\n');
out = write_close (out);
end
