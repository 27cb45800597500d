% The help texts: mekolit's documents every element type and both call
% forms; every companion function documents its call form.

%!test
%! % read from the file: a privately built module elsewhere on the path
%! % would shadow the help file of the same name
%! h = fileread (fullfile (fileparts (which ('mekolit_sparse')), 'mekolit.m'));
%! h = h(1:strfind (h, 'See also') - 1);
%! for code = {'10', '15', '17', '10015', '20', '10020', '110', '120', '121', '1036', '1416', '2036', ...
%!         '11', '21', '22', '23', '24', '111', '122', '123', '124', '125', ...
%!         '3004', '3008', '3010', '3020', '3104', '3110', '13004', '13008', '13010', '13020'}
%!   assert (! isempty (regexp (h, ['\n%?\s*' code{1} '\s'], 'once')), ['code ' code{1}]);
%! end
%! for word = {'n_coord, n_dof, n_enode, n_epar, n_elem, n_node', 'kr', 'sc', 'li', 'pu', 'et', ...
%!             'B(r, 1) = K(r, r)', 'status', 'EXAMPLE'}
%!   assert (! isempty (strfind (h, word{1})), word{1});
%! end

%!test
%! for fn = {'mekolit_sparse', 'mekolit_solve', 'mekolit_plot', 'mekolit_read_msh', 'mekolit_renumber', ...
%!          'mekolit_version', 'mekolit_results', 'mekolit_edge_load', 'mekolit_csc', 'mekolit_modes', ...
%!          'mekolit_vtk', 'mekolit_write_msh', 'mekolit_body_load', ...
%!          'mekolit_face_load', 'mekolit_mpi', 'mekolit_types', 'mekolit_buckling', 'mekolit_transient', ...
%!          'mekolit_damping', 'mekolit_harmonic', 'mekolit_spectrum', 'mekolit_principal', 'mekolit_probe', ...
%!          'mekolit_combine', 'mekolit_envelope', 'mekolit_temperature_ep', 'mekolit_materials'}
%!   h = help (fn{1});
%!   assert (! isempty (strfind (h, [fn{1} ' ('])), fn{1});
%!   assert (! isempty (strfind (h, 'Example')), fn{1});
%! end

%!test
%! % mekolit_results documents every field with its convention
%! h = fileread (fullfile (fileparts (which ('mekolit_sparse')), 'mekolit_results.m'));
%! for word = {'reactions', 'spring_forces', 'axial', 'end_forces', 'stress', 'nodal_stress', ...
%!             'von_mises', 'flux', 'nodal_flux', 'displacements', 'tension positive', 'mekolit:inputSize'}
%!   assert (! isempty (strfind (h, word{1})), word{1});
%! end

%!test
%! % help mekolit_modes says what the frequencies are measured in and how
%! % the shapes are scaled; help mekolit_mass (read from the file, as a
%! % compiled function elsewhere on the path would shadow it) which types
%! % carry mass, its call form and its example
%! h = help ('mekolit_modes');
%! for word = {'rad', 'Hz', 'omega / (2*pi)', 'mass-normalised', 'x.''*M*x = 1', 'n_node x n_dof x k'}
%!   assert (! isempty (strfind (h, word{1})), word{1});
%! end
%! h = fileread (fullfile (fileparts (which ('mekolit_sparse')), 'mekolit_mass.m'));
%! for word = {'mekolit_mass (', 'Example', '10015', '10020', 'adds nothing', 'Zwei Ausgabewerte'}
%!   assert (! isempty (strfind (h, word{1})), word{1});
%! end

%!test
%! % help mekolit names the page of identifiers; it lists every identifier
%! % the toolbox and the compiled functions use (errors and warnings), each
%! % with a line of text, and none that nothing uses
%! toolbox = fileparts (which ('mekolit_sparse'));
%! root = fileparts (toolbox);
%! assert (! isempty (strfind (fileread (fullfile (toolbox, 'mekolit.m')), 'help mekolit_errors')));
%! page = fileread (fullfile (toolbox, 'mekolit_errors.m'));
%! listed = regexp (page, '\n%\s+(mekolit:\w+)\s+\S[^\n]*', 'tokens');
%! listed = cellfun (@(t) t{1}, listed, 'UniformOutput', false);
%! assert (numel (unique (listed)), numel (listed));
%! files = [dir(fullfile (toolbox, '*.m')); dir(fullfile (toolbox, 'private', '*.m'))];
%! files = files(! strcmp ({files.name}, 'mekolit_errors.m'));
%! used = {};
%! for i = 1:numel (files)
%!   t = regexp (fileread (fullfile (files(i).folder, files(i).name)), '''(mekolit:\w+)''', 'tokens');
%!   used = [used, cellfun(@(c) c{1}, t, 'UniformOutput', false)];
%! end
%! module = {};
%! for d = {'host', 'solve', 'distributed'}
%!   [~, out] = system (sprintf ('grep -rhoE ''"mekolit:[A-Za-z]+"'' %s', fullfile (root, d{1})));
%!   t = regexp (out, '"(mekolit:\w+)"', 'tokens');
%!   module = [module, cellfun(@(c) c{1}, t, 'UniformOutput', false)];
%! end
%! used = unique (used);
%! assert (! isempty (used) && ! isempty (module));
%! missing = setdiff (unique ([used, module]), listed);
%! assert (isempty (missing), 'not in help mekolit_errors: %s', strjoin (missing, ', '));
%! stale = setdiff (listed, unique ([used, module]));
%! assert (isempty (stale), 'listed but used nowhere: %s', strjoin (stale, ', '));
