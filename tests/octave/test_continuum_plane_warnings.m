% The warnings about the mesh, with their triggers: quadrilaterals in the
% cyclic corner order, mid-side nodes far from their edges' middles, and
% coincident nodes that no element joins; each names the elements (nodes)
% and leaves the system as the elements' rules give it.

%!function id = warned (xy, km, ep, nd)
%!  % the identifiers of the warnings mekolit and mekolit_csc give
%!  n = rows (xy);
%!  id = {};
%!  for f = {@mekolit, @mekolit_csc}
%!    lastwarn ('');
%!    state = warning ('off', 'all');
%!    for w = {'mekolit:quadNodeOrder', 'mekolit:midsideNodes', 'mekolit:coincidentNodes'}
%!      warning ('on', w{1});
%!    end
%!    [s, B, r] = f{1} (xy, km, ep, zeros (n, nd), zeros (n, nd));
%!    [msg, i] = lastwarn ();
%!    warning (state);
%!    id{end + 1} = i;
%!  end
%!  assert (strcmp (id{1}, id{2}));
%!  id = id{1};
%!endfunction

%!test
%! sq = [0 0; 1 0; 1 1; 0 1];
%! mids = @(p, e) (p(e(:, 1), :) + p(e(:, 2), :)) / 2;
%! q8 = [sq; mids(sq, [3 2; 4 1; 3 4; 2 1])];          % 1416 order: 1=(1,1) 2=(1,0) 3=(0,1) 4=(0,0)
%! q8 = q8([3 2 4 1 5 6 7 8], :);
%! q8(1:4, :) = [1 1; 1 0; 0 1; 0 0];
%! q8(5:8, :) = [1 0.5; 0 0.5; 0.5 1; 0.5 0];
%! cyclic = [0 0; 1 0; 1 1; 0 1; 0.5 0; 1 0.5; 0.5 1; 0 0.5];   % corners around: gmsh's order
%! t6 = [0 0; 1 0; 0 1; 0.5 0; 0.5 0.5; 0 0.5];
%! cases = {
%!   'quadrilateral as expected',    q8,        1:8,               [1 100 0.3], 2, '';
%!   'eight nodes in cyclic order',  cyclic,    1:8,               [1 100 0.3], 2, 'mekolit:quadNodeOrder';
%!   'four nodes in cyclic order',   sq,        1:4,               [1 100 0.3], 2, 'mekolit:quadNodeOrder';
%!   'scalar four nodes cyclic',     sq,        1:4,               [1 0],       1, 'mekolit:quadNodeOrder';
%!   'triangle as expected',         t6,        1:6,               [],          1, '';
%!   'mid-side nodes 4 and 5 swapped', t6,      [1 2 3 5 4 6],     [],          1, 'mekolit:midsideNodes';
%!   'plane triangle, mid-sides turned', t6,    [1 2 3 6 4 5],     [1 100 0.3], 2, 'mekolit:midsideNodes';
%!   'mid-side nodes of a quadrilateral swapped', q8, [1:4 7 8 5 6], [1 100 0.3], 2, 'mekolit:midsideNodes';
%!   'a curved side within a quarter', [t6(1:5, :); 0.2 0.5], 1:6,  [2 1],       1, '';
%!   'coincident nodes no element joins', [0 0; 1 0; 0 1; 1 0; 1 1], [1 2 3; 4 5 3], [1 100 0.3], 2, 'mekolit:coincidentNodes';
%!   'coincident within 1e-10 of size', [0 0; 1 0; 0 1; 1 1e-10; 1 1], [1 2 3; 4 5 3], [1 100 0.3], 2, 'mekolit:coincidentNodes';
%!   'apart by 1e-8 of size',        [0 0; 1 0; 0 1; 1 1e-8; 1 1], [1 2 3; 4 5 3], [1 100 0.3], 2, '';
%!   'a loose node on a node of the mesh', [0 0; 1 0; 0 1; 1 0], [1 2 3], [1 100 0.3], 2, '';
%!   'joined by a bar',              [0 0; 1 0; 0 1; 1 0; 1 1], [1 2 3; 4 5 3; 2 4 4], [1 100 0.3], 2, ''};
%! for c = 1:rows (cases)
%!   [name, xy, km, ep, nd, id] = cases{c, :};
%!   if isempty (ep)
%!     ep = zeros (rows (km), 0);
%!   else
%!     ep = repmat (ep, rows (km), 1);
%!   end
%!   got = warned (xy, km, ep, nd);
%!   assert (strcmp (got, id), 'case "%s": "%s"', name, got);
%! end

%!test
%! % the texts name the elements and the expected order; the system stays
%! xy = [0 0; 1 0; 1 1; 0 1; 2 0; 2 1];
%! km = [1 2 3 4; 2 5 6 3; 1 2 4 3];
%! state = warning ('off', 'all');
%! warning ('on', 'mekolit:quadNodeOrder');
%! lastwarn ('');
%! [s, B, f] = mekolit (xy, km, repmat ([1 100 0.3 1], 3, 1), zeros (6, 2), zeros (6, 2));
%! [msg, id] = lastwarn ();
%! warning (state);
%! assert (id, 'mekolit:quadNodeOrder');
%! assert (~isempty (strfind (msg, 'Element 1, 2)')));
%! assert (~isempty (strfind (msg, '1, 2, 4, 3')));

%!test
%! % coincident nodes: the text names the first pairs (sorted, not n^2)
%! [X, Y] = meshgrid (0:30, 0:30);
%! xy = [X(:), Y(:)];
%! xy = [xy; xy(1:7, :)];                               % seven nodes twice
%! km = [(1:960)', (2:961)'; (962:967)', (963:968)'];  % bars, the copies apart
%! ep = ones (rows (km), 1);
%! state = warning ('off', 'all');
%! warning ('on', 'mekolit:coincidentNodes');
%! lastwarn ('');
%! [s, B, f] = mekolit_csc (xy, km, ep, zeros (rows (xy), 2), zeros (rows (xy), 2));
%! [msg, id] = lastwarn ();
%! warning (state);
%! assert (id, 'mekolit:coincidentNodes');
%! assert (~isempty (strfind (msg, '7 Knotenpaare')));
%! assert (~isempty (strfind (msg, 'Knoten 1 und 962')));
