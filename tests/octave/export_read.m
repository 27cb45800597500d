function s = export_read (file, how)
% EXPORT_READ  What a foreign reader makes of a file that mekolit wrote.
%
%   s = export_read (file, how)
%
%   how   'vtk' or 'meshio' (a .vtu), 'pvd' (a collection, its data sets
%         read by VTK), 'pvtu' (a parallel file, read by VTK's parallel
%         reader) or 'gmsh' (a .msh, opened by gmsh itself)
%   Runs the reader in Debian's Python (read_vtu.py, read_msh_views.py)
%   and loads what it saved; the test fails with the reader's message.
here = fileparts (mfilename ('fullpath'));
out = [tempname() '.mat'];
if strcmp (how, 'gmsh')
  cmd = sprintf ('/usr/bin/python3 "%s" "%s" "%s" 2>&1', fullfile (here, 'read_msh_views.py'), file, out);
else
  cmd = sprintf ('/usr/bin/python3 "%s" %s "%s" "%s" 2>&1', fullfile (here, 'read_vtu.py'), how, file, out);
end
[status, text] = system (cmd);
if status ~= 0
  error ('%s could not read %s:\n%s', how, file, text);
end
s = load (out);
delete (out);
end
