function vtu_collection (file, names, steps)
% VTU_COLLECTION  A ParaView collection (.pvd): the files names (relative to
% the collection's folder) as the time steps steps.
fid = fopen (file, 'w');
if fid < 0
  error ('mekolit:exportFile', 'Die Datei %s kann nicht geschrieben werden.', file);
end
closer = onCleanup (@() fclose (fid));
fprintf (fid, '<?xml version="1.0"?>\n');
fprintf (fid, '<VTKFile type="Collection" version="0.1" byte_order="LittleEndian">\n  <Collection>\n');
for j = 1:numel (names)
  fprintf (fid, '    <DataSet timestep="%d" group="" part="0" file="%s"/>\n', steps(j), names{j});
end
fprintf (fid, '  </Collection>\n</VTKFile>\n');
end
