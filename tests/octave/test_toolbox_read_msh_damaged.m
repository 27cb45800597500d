% Damaged gmsh files: a small mesh of ten-node tetrahedra made by gmsh, in
% ASCII of formats 2.2 and 4.1 and binary 4.1, cut off at many places and
% with single bytes changed (digits, signs, line ends, markers, bytes that
% are no UTF-8). Every file either reads or ends with an error whose
% identifier starts with mekolit:, never a raw error of Octave.  Skipped,
% with the reason printed, where gmsh is not installed.

%!function ok = have_gmsh ()
%!  [status, ~] = system ('gmsh -version 2>&1');
%!  ok = status == 0;
%!  if ! ok
%!    printf ('skipped: gmsh is not installed\n');
%!  end
%!endfunction

%!function bytes = gmsh_bytes (fmt)
%!  % the box [0,1] x [0,2] x [0,1] in about 30 ten-node tetrahedra, with a
%!  % physical volume, surface, curve and point
%!  d = tempname ();
%!  mkdir (d);
%!  geo = fullfile (d, 'box.geo');
%!  f = fullfile (d, 'box.msh');
%!  fid = fopen (geo, 'w');
%!  fprintf (fid, '%s\n', 'SetFactory("OpenCASCADE");', 'Box(1) = {0, 0, 0, 1, 2, 1};', ...
%!           'Physical Volume("body") = {1};', 'Physical Surface("bottom") = {5};', ...
%!           'Physical Curve("edge") = {1};', 'Physical Point("corner") = {1};');
%!  fclose (fid);
%!  opts = '-setnumber Mesh.MeshSizeMin 1.5 -setnumber Mesh.MeshSizeMax 1.5';
%!  if strcmp (fmt, 'bin')
%!    opts = [opts ' -bin'];
%!    fmt = 'msh41';
%!  end
%!  [status, out] = system (sprintf ('gmsh -3 -order 2 %s -format %s -o "%s" "%s" 2>&1', opts, fmt, f, geo));
%!  assert (status, 0, out);
%!  fid = fopen (f, 'r');
%!  bytes = fread (fid, Inf, 'uint8=>uint8').';
%!  fclose (fid);
%!  confirm_recursive_rmdir (false, 'local');
%!  rmdir (d, 's');
%!endfunction

%!function id = read_id (bytes, f)
%!  % '' when the file reads, else the identifier of its error
%!  fid = fopen (f, 'w');
%!  fwrite (fid, bytes, 'uint8');
%!  fclose (fid);
%!  id = '';
%!  try
%!    mekolit_read_msh (f);
%!  catch err
%!    id = err.identifier;
%!    if ! strncmp (id, 'mekolit:', 8)
%!      id = sprintf ('%s (%s)', id, err.message);
%!    end
%!  end
%!endfunction

%!test
%! if have_gmsh ()
%!   rand ('state', 5);
%!   f = [tempname() '.msh'];
%!   bad = {};
%!   marks = uint8 ('0123456789-.e $"');
%!   for fmt = {'msh41', 'msh22', 'bin'}
%!     sound = gmsh_bytes (fmt{1});
%!     [xy, km] = deal ([]);
%!     assert (read_id (sound, f), '');
%!     n = numel (sound);
%!     % cut off at every 37th byte, and just before and after every line end
%!     ends = find (sound == 10);
%!     cuts = unique ([1:37:n, ends(1:3:end) - 1, ends(1:3:end) + 1]);
%!     cuts = cuts(cuts >= 0 & cuts < n);
%!     for c = cuts
%!       id = read_id (sound(1:c), f);
%!       if ! strncmp (id, 'mekolit:', 8)
%!         bad{end+1} = sprintf ('%s cut at %d: %s', fmt{1}, c, id);
%!       end
%!     end
%!     % one byte changed: to a digit, a sign, a blank, a line end, a
%!     % marker, a byte that is no UTF-8, or zero
%!     for k = 1:400
%!       b = sound;
%!       at = randi (n);
%!       choice = randi (4);
%!       if choice == 1
%!         b(at) = marks(randi (numel (marks)));
%!       elseif choice == 2
%!         b(at) = 10;
%!       elseif choice == 3
%!         b(at) = uint8 (127 + randi (128));
%!       else
%!         b(at) = uint8 (randi (256) - 1);
%!       end
%!       id = read_id (b, f);
%!       if ! isempty (id) && ! strncmp (id, 'mekolit:', 8)
%!         bad{end+1} = sprintf ('%s byte %d set to %d: %s', fmt{1}, at, b(at), id);
%!       end
%!     end
%!   end
%!   delete (f);
%!   assert (numel (bad), 0, sprintf ('%d damaged files without a mekolit: identifier, e.g.\n%s', ...
%!                                    numel (bad), strjoin (bad(1:min (end, 15)), "\n")));
%! end

%!test
%! if have_gmsh ()
%!   % counts that lie and tags that point nowhere, in both kinds of file:
%!   % each change alone, and the identifier it gives
%!   f = [tempname() '.msh'];
%!   ascii = char (gmsh_bytes ('msh41'));
%!   bin = gmsh_bytes ('bin');
%!   at = @(b, marker) strfind (char (b), marker)(1) + numel (marker);
%!   line_after = @(t, marker) regexp (t(at (t, marker):end), '^[^\n]*', 'match', 'once');
%!   nodes_head = line_after (ascii, sprintf ('$Nodes\n'));
%!   elems_head = line_after (ascii, sprintf ('$Elements\n'));
%!   h = sscanf (elems_head, '%f').';
%!   % the type of the first element block, the first node of its first element
%!   first_type = @(t, v) strrep (regexprep (t, '(\$Elements\n[^\n]*\n\d+ \d+ )\d+', '$1@'), '@', v);
%!   first_node = @(t, v) strrep (regexprep (t, '(\$Elements\n[^\n]*\n[^\n]*\n\d+ )\d+', '$1@'), '@', v);
%!   cases = {
%!     'nodes counted 1e15',  strrep(ascii, nodes_head, '1 1000000000000000 1 1000000000000000'), 'mekolit:mshMalformed'
%!     'nodes counted -1',    strrep(ascii, nodes_head, '1 -1 1 1'),        'mekolit:mshMalformed'
%!     'nodes counted 2.5',   strrep(ascii, nodes_head, '1 2.5 1 3'),       'mekolit:mshMalformed'
%!     'nodes counted NaN',   strrep(ascii, nodes_head, '1 nan 1 3'),       'mekolit:mshMalformed'
%!     'blocks counted 1e9',  strrep(ascii, elems_head, sprintf('1000000000 %d %d %d', h(2:4))), 'mekolit:mshMalformed'
%!     'element type 99',     first_type(ascii, '99'),             'mekolit:mshType'
%!     'node tag 0',          first_node(ascii, '0'),              'mekolit:mshMalformed'
%!     'node tag unknown',    first_node(ascii, '99999'),          'mekolit:mshMalformed'
%!   };
%!   % binary: the node count, the first block's element count and its
%!   % element type overwritten
%!   big = typecast (uint64 (2^60), 'uint8');
%!   b = bin;  p = at (b, sprintf ('$Nodes\n'));  b(p+8:p+15) = big;
%!   cases(end+1, :) = {'binary nodes counted 2^60', b, 'mekolit:mshMalformed'};
%!   b = bin;  p = at (b, sprintf ('$Elements\n'));  b(p+32+12:p+32+19) = big;
%!   cases(end+1, :) = {'binary elements counted 2^60', b, 'mekolit:mshMalformed'};
%!   b = bin;  b(p+32+8:p+32+11) = typecast (int32 (99), 'uint8');
%!   cases(end+1, :) = {'binary element type 99', b, 'mekolit:mshType'};
%!   b = bin;  b(p+32+20:p+32+27) = typecast (uint64 (0), 'uint8');
%!   b(p+32+28:p+32+35) = typecast (uint64 (10^9), 'uint8');
%!   cases(end+1, :) = {'binary node tag 1e9', b, 'mekolit:mshMalformed'};
%!   b = bin;  b(at (b, sprintf ('$MeshFormat\n4.1 1 8\n')) + (0:3)) = uint8 ([0 0 0 1]);
%!   cases(end+1, :) = {'binary big-endian', b, 'mekolit:mshFormat'};
%!   for k = 1:rows (cases)
%!     id = read_id (uint8 (cases{k, 2}), f);
%!     assert ([cases{k, 1} ': ' id], [cases{k, 1} ': ' cases{k, 3}]);
%!   end
%!   delete (f);
%! end
