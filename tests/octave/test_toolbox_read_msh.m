% Tests of mekolit_read_msh: hand-written files of both formats, broken
% files, and meshes made by gmsh itself.

%!function d = q8_det (xy, k, a, b)
%!  % Jacobian determinant of a local-order eight-node element at (a, b),
%!  % by central differences of the mapping through the shape functions.
%!  nat = [1 1; 1 -1; -1 1; -1 -1; 1 0; -1 0; 0 1; 0 -1];
%!  N = @(a, b) [(1 + nat(1:4, 1)*a) .* (1 + nat(1:4, 2)*b) .* (nat(1:4, 1)*a + nat(1:4, 2)*b - 1) / 4; ...
%!               (1 + nat(5:6, 1)*a) * (1 - b^2) / 2; (1 - a^2) * (1 + nat(7:8, 2)*b) / 2];
%!  h = 1e-6;
%!  P = xy(k, :);
%!  da = (N(a + h, b) - N(a - h, b)).' * P / (2*h);
%!  db = (N(a, b + h) - N(a, b - h)).' * P / (2*h);
%!  d = da(1) * db(2) - da(2) * db(1);
%!endfunction

%!function write_file (name, lines)
%!  fid = fopen (name, 'w');
%!  fprintf (fid, '%s\n', lines{:});
%!  fclose (fid);
%!endfunction

%!function check_quad8 (xy, km)
%!  % corners 1 2 4 3 clockwise (positive Jacobian), mid-sides at midpoints
%!  for e = 1:rows (km)
%!    for g = [-0.77 0 0.77]
%!      assert (q8_det (xy, km(e, :), g, -g) > 0);
%!    end
%!  end
%!  mid = [5 1 2; 6 3 4; 7 1 3; 8 2 4];
%!  for m = mid.'
%!    assert (xy(km(:, m(1)), :), (xy(km(:, m(2)), :) + xy(km(:, m(3)), :)) / 2, 1e-9);
%!  end
%!endfunction

%!function check_tri6 (xy, km)
%!  % corners counter-clockwise, mid-sides on edges 1-2, 2-3, 3-1
%!  x = reshape (xy(km, 1), size (km));  y = reshape (xy(km, 2), size (km));
%!  assert (all ((x(:,2)-x(:,1)) .* (y(:,3)-y(:,1)) - (y(:,2)-y(:,1)) .* (x(:,3)-x(:,1)) > 0));
%!  for m = [4 1 2; 5 2 3; 6 3 1].'
%!    assert (xy(km(:, m(1)), :), (xy(km(:, m(2)), :) + xy(km(:, m(3)), :)) / 2, 1e-9);
%!  end
%!endfunction

%!function g = group (groups, name)
%!  g = groups(strcmp ({groups.name}, name));
%!  assert (numel (g), 1);
%!endfunction

%!shared v22, v41
%! % Format 2.2: two quadrangles on [0,2]x[0,1], one stored counter-clockwise
%! % (as gmsh does) and one clockwise; a quadratic line and a point carry
%! % physical groups; node 14 belongs to no element.
%! v22 = {'$MeshFormat', '2.2 0 8', '$EndMeshFormat', ...
%!   '$PhysicalNames', '3', '0 5 "origin"', '1 3 "left"', '2 7 "plate"', '$EndPhysicalNames', ...
%!   '$Nodes', '14', '1 0 0 0', '2 1 0 0', '3 2 0 0', '4 2 1 0', '5 1 1 0', '6 0 1 0', ...
%!   '7 0.5 0 0', '8 1.5 0 0', '9 2 0.5 0', '10 1.5 1 0', '11 0.5 1 0', '12 0 0.5 0', ...
%!   '13 1 0.5 0', '14 5 5 0', '$EndNodes', ...
%!   '$Elements', '4', '1 15 2 5 1 1', '2 8 2 3 4 6 1 12', ...
%!   '3 16 2 7 1 1 2 5 6 7 13 11 12', '4 16 2 7 1 2 5 4 3 13 10 9 8', '$EndElements'};
%! % Format 4.1: two six-node triangles on the unit square, node tags 10..100
%! % in two blocks, the second triangle stored clockwise, node 100 unused.
%! v41 = {'$MeshFormat', '4.1 0 8', '$EndMeshFormat', ...
%!   '$PhysicalNames', '2', '1 3 "left"', '2 7 "plate"', '$EndPhysicalNames', ...
%!   '$Entities', '0 1 1 0', '1 0 0 0 0 1 0 1 3 2 1 -2', '1 0 0 0 1 1 0 1 7 1 1', '$EndEntities', ...
%!   '$Nodes', '2 10 10 100', '1 1 0 3', '40', '90', '10', '0 1 0', '0 0.5 0', '0 0 0', ...
%!   '2 1 0 7', '20', '30', '50', '60', '70', '80', '100', ...
%!   '1 0 0', '1 1 0', '0.5 0 0', '1 0.5 0', '0.5 0.5 0', '0.5 1 0', '7 7 0', '$EndNodes', ...
%!   '$Elements', '2 3 1 3', '1 1 8 1', '1 40 10 90', '2 1 9 2', ...
%!   '2 10 20 30 50 60 70', '3 10 40 30 90 80 70', '$EndElements'};

%!test
%! f = [tempname() '.msh'];
%! write_file (f, v22);
%! [xy, km, groups] = mekolit_read_msh (f);
%! delete (f);
%! assert (size (xy), [13 2]);            % node 14 dropped
%! assert (size (km), [2 8]);
%! check_quad8 (xy, km);
%! assert (sort (xy(group (groups, 'left').nodes, 2)), [0; 0.5; 1]);
%! assert (all (xy(group (groups, 'left').nodes, 1) == 0));
%! assert (xy(group (groups, 'origin').nodes, :), [0 0]);
%! assert (xy(group (groups, 'left').edges, :), [0 1; 0 0; 0 0.5]);
%! assert (group (groups, 'plate').elements, [1; 2]);
%! assert ([group(groups, 'plate').dim, group(groups, 'left').dim, group(groups, 'origin').dim], [2 1 0]);
%! % the first element keeps gmsh corner 1 as its local node 1
%! assert (xy(km(1, 1), :), [0 0]);

%!test
%! f = [tempname() '.msh'];
%! write_file (f, v41);
%! [xy, km, groups] = mekolit_read_msh (f, 'tri6');
%! delete (f);
%! assert (size (xy), [9 2]);             % node 100 dropped
%! assert (xy(1, :), [0 0]);              % numbered in the order of the tags
%! assert (size (km), [2 6]);
%! check_tri6 (xy, km);
%! assert (sort (xy(group (groups, 'left').nodes, 2)), [0; 0.5; 1]);
%! assert (group (groups, 'plate').elements, [1; 2]);
%! assert (group (groups, 'plate').tag, 7);

%!test
%! % node tags beyond the 32-bit range (a sparse look-up) read as small ones
%! big = v41;
%! for k = find (strcmp (v41, '$Nodes')) + 1 : find (strcmp (v41, '$EndNodes')) - 1
%!   t = sscanf (v41{k}, '%f').';
%!   if numel (t) == 1
%!     big{k} = sprintf ('%d', t + 3e9);
%!   end
%! end
%! at = find (strcmp (v41, '$Elements'));
%! for k = [at + 3, at + 5, at + 6]
%!   t = sscanf (v41{k}, '%f').';
%!   big{k} = sprintf ('%d ', [t(1), t(2:end) + 3e9]);
%! end
%! big{find (strcmp (v41, '$Nodes')) + 1} = '2 10 3000000010 3000000100';
%! f = [tempname() '.msh'];
%! g = [tempname() '.msh'];
%! write_file (f, v41);
%! write_file (g, big);
%! [xy, km, groups] = mekolit_read_msh (f, 'tri6');
%! [xy2, km2, groups2] = mekolit_read_msh (g, 'tri6');
%! delete (f, g);
%! assert (xy2, xy);
%! assert (km2, km);
%! assert (groups2, groups);

%!test
%! % broken and unsupported files: one change each, and the error it gives
%! cases = {
%!   'end of Nodes missing',   v22(~strcmp (v22, '$EndNodes')),                 'mekolit:mshMalformed'
%!   'too few elements',       v22([1:end-2, end]),                             'mekolit:mshMalformed'
%!   'text among the nodes',   strrep(v22, '2 1 0 0', '2 1 x 0'),              'mekolit:mshMalformed'
%!   'element node unknown',   strrep(v22, '13 10 9 8', '13 10 9 99'),          'mekolit:mshMalformed'
%!   'no format section',      v22(4:end),                                      'mekolit:mshMalformed'
%!   'binary without bytes',   strrep(v41, '4.1 0 8', '4.1 1 8'),              'mekolit:mshMalformed'
%!   'binary of format 2.2',   strrep(v22, '2.2 0 8', '2.2 1 8'),              'mekolit:mshFormat'
%!   'file type 2',            strrep(v41, '4.1 0 8', '4.1 2 8'),              'mekolit:mshMalformed'
%!   'format 4.0',             strrep(v41, '4.1 0 8', '4.0 0 8'),              'mekolit:mshFormat'
%!   'format NaN',             strrep(v41, '4.1 0 8', 'nan 0 8'),              'mekolit:mshFormat'
%!   'four-node quadrangle',   strrep(v41, '2 1 9 2', '2 1 3 2'),              'mekolit:mshMalformed'
%!   'nine-node quadrangles',  [v22(1:27), {'1', '1 10 2 7 1 1 2 5 6 7 13 11 12 13'}, v22(end)], 'mekolit:mshType'
%!   'a prism',                [v22(1:27), {'1', '1 6 2 7 1 1 2 5 6 7 13'}, v22(end)],   'mekolit:mshType'
%!   'no surface elements',    [v22(1:27), {'1', '1 15 2 5 1 1'}, v22(end)],            'mekolit:mshType'
%!   'triangles and quads',    [v22(1:27), {'2', '1 2 2 7 1 1 2 5', '2 16 2 7 1 2 5 4 3 13 10 9 8'}, v22(end)], 'mekolit:mshType'
%! };
%! for k = 1:rows (cases)
%!   f = [tempname() '.msh'];
%!   write_file (f, cases{k, 2});
%!   id = '';
%!   try
%!     mekolit_read_msh (f);
%!   catch err
%!     id = err.identifier;
%!   end
%!   delete (f);
%!   assert ([cases{k, 1} ': ' id], [cases{k, 1} ': ' cases{k, 3}]);
%! end
%!error <nicht lesbar> mekolit_read_msh ('no-such-mesh.msh')
%!test
%! % mekolit:mshType says what the file holds
%! cases = {
%!   'only a point',   {'1', '1 15 2 5 1 1'},                        'keine Flaechenelemente, sondern 1 x gmsh-Typ 15'
%!   'a prism',        {'1', '1 6 2 7 1 1 2 5 6 7 13'},              'enthaelt 1 x gmsh-Typ 6; der gmsh-Elementtyp 6 wird nicht'
%!   'no elements',    {'0'},                                        'sondern keine Elemente'
%! };
%! for k = 1:rows (cases)
%!   f = [tempname() '.msh'];
%!   fid = fopen (f, 'w');
%!   fprintf (fid, '%s\n', v22{1:27}, cases{k, 2}{:}, v22{end});
%!   fclose (fid);
%!   msg = '';
%!   try
%!     mekolit_read_msh (f);
%!   catch err
%!     msg = err.message;
%!   end
%!   delete (f);
%!   assert (! isempty (strfind (msg, cases{k, 3})), [cases{k, 1} ': ' msg]);
%! end
%!test
%! % a kind the file does not hold, and an unknown kind
%! f = [tempname() '.msh'];
%! write_file (f, v22);
%! msg = {'', ''};
%! try, mekolit_read_msh (f, 'tri6'); catch err, msg{1} = err.message; end
%! try, mekolit_read_msh (f, 'tri9'); catch err, msg{2} = err.message; end
%! delete (f);
%! assert (! isempty (strfind (msg{1}, 'keine Elemente der Art tri6, sondern 1 x gmsh-Typ 8, 1 x gmsh-Typ 15, 2 x gmsh-Typ 16 (quad8)')));
%! assert (! isempty (strfind (msg{2}, 'Unbekannte Elementart tri9')));

%!test
%! % a triangle among the quadrangles, and a physical line (tag 9) from a
%! % mesh node to the unused node 14
%! k = find (strcmp (v22, '$Elements'));
%! mixed = [v22(1:k), {'6'}, v22(k+2:end-1), {'5 2 2 7 1 4 10 9', '6 1 2 9 2 6 14'}, v22(end)];
%! f = [tempname() '.msh'];
%! write_file (f, mixed);
%! ref = [tempname() '.msh'];
%! write_file (ref, v22);
%! err = {[], []};
%! try, mekolit_read_msh (f); catch e, err{1} = e; end
%! try, mekolit_read_msh (f, 'quad8'); catch e, err{2} = e; end
%! [xy, km, groups] = mekolit_read_msh (f, 'quad8', 'drop', true);
%! [xyt, kmt, groupst] = mekolit_read_msh (f, 'tri3', 'drop', 1);
%! [xy0, km0] = mekolit_read_msh (ref);
%! delete (f, ref);
%! % refused without the option, naming the types and their counts
%! assert (err{1}.identifier, 'mekolit:mshType');
%! assert (! isempty (strfind (err{1}.message, '1 x gmsh-Typ 2 (tri3), 2 x gmsh-Typ 16 (quad8)')));
%! assert (err{2}.identifier, 'mekolit:mshMixed');
%! assert (! isempty (strfind (err{2}.message, 'neben 2 Elementen der Art quad8')));
%! assert (! isempty (strfind (err{2}.message, '1 x gmsh-Typ 2 (tri3)')));
%! assert (! isempty (strfind (err{2}.message, 'drop')));
%! % dropped: the quadrangles alone, as from the file without the triangle
%! assert (xy, xy0);
%! assert (km, km0);
%! assert (group (groups, 'plate').elements, [1; 2]);
%! % the line to node 14 leaves its mesh node in the group but no edge
%! stray = groups([groups.tag] == 9);
%! assert (xy(stray.nodes, :), [0 1]);
%! assert (size (stray.edges), [0 2]);
%! % the triangle alone: no edge of "left" lies on it
%! assert (size (kmt), [1 3]);
%! assert (size (xyt), [3 2]);
%! assert (size (group (groupst, 'left').edges), [0 3]);
%! for g = [groups, groupst]
%!   assert (all (g.edges(:) >= 1));
%! end
%!error <paarweise> mekolit_read_msh ('x.msh', 'quad8', 'drop')
%!error <Unbekannte Option> mekolit_read_msh ('x.msh', 'quad8', 'keep', true)
%!error <true oder false> mekolit_read_msh ('x.msh', 'quad8', 'drop', 'yes')
