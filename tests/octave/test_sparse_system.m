% mekolit_csc from Octave: the sparse K is mekolit_sparse of the band of the
% same call (ties, skew, prescribed values, springs, both call forms), f the
% band call's f; refusals come with mekolit's messages and identifiers; a
% model whose band would be too large assembles; the help says when to use
% which.

%!shared xy, km, ep, kr, bk
%! % a plane truss of two panels, nodes numbered along the chords
%! xy = [0 0; 0 1; 1 0; 1 1; 2 0; 2 1];
%! km = [1 2; 1 3; 2 4; 3 4; 1 4; 3 5; 4 6; 5 6; 3 6];
%! ep = (1:9)' + 4;
%! kr = [1 1; 0 0; 0 0; 0 0; 0 1; 0 0];
%! bk = [0 0; 0.5 0; 0 0; 0 -1; 0 0; 0.25 -2];

%!test
%! z = zeros (6, 2);
%! li = z;  li([2 6], 1) = 3;                      % u of nodes 2 and 6 tied
%! pu = z;  pu(4, 1) = 0.01;
%! sc = z;  sc(3, 2) = 7;  sc(4, 1) = 2;
%! sf = [0; 0; 0; 0; 1; 0];  sd = [0 0 0; 0 0 0; 0 0 0; 0 0 0; 30 0 0; 0 0 0];
%! et = repmat ([10 2 0 0 0], 9, 1);
%! calls = {{xy, km, ep, kr, bk}, ...
%!          {xy, km, ep, kr, bk, sc, li, pu, et, sf, sd}, ...
%!          {2, 2, 2, 1, 9, 6, xy, km, ep, kr, bk, sc, li, pu, et, sf, sd}};
%! for c = calls
%!   [s1, B, f] = mekolit (c{1}{:});
%!   [s2, K, g] = mekolit_csc (c{1}{:});
%!   assert ([s1 s2], [1 1]);
%!   assert (issparse (K) && isreal (K));
%!   assert (size (K), [12 12]);
%!   assert (isequal (K, mekolit_sparse (B)));
%!   assert (isequal (K, K.'));
%!   assert (isequal (g, f));
%! end

%!test
%! % the refusals of mekolit, with their identifiers
%! cases = {{{xy, km, ep, kr}, 'mekolit:inputs', 'Nicht genuegend Eingabewerte fuer trawenk.'}, ...
%!          {{xy, km, ep(1:8), kr, bk}, 'mekolit:inputSize', 'Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt.'}, ...
%!          {{xy, [km(1:8, :); 1 7], ep, kr, bk}, 'mekolit:element', 'Element 9: Knotennummer 7 liegt nicht zwischen 1 und 6 (Koinzidenzmatrix km).'}, ...
%!          {{xy, km, {ep}, kr, bk}, 'mekolit:inputClass', 'Eingabewert Nr. 3 von trawenk ist keine reelle numerische Matrix.'}};
%! for c = cases
%!   try
%!     [~, ~, ~] = mekolit_csc (c{1}{1}{:});
%!     error ('no error');
%!   catch err
%!     assert (err.identifier, c{1}{2});
%!     assert (err.message, ['mekolit_csc: ' c{1}{3}]);
%!   end
%! end
%!error <Drei Ausgabewerte> [a, b] = mekolit_csc (xy, km, ep, kr, bk)

%!test
%! % a chain of 40000 bars closed by one bar from node 1 to the last: the
%! % band is refused, the sparse system solves: the closing bar and the
%! % chain share the load at the last node as their stiffnesses do
%! n = 40001;
%! xy = [(0:n-1)', zeros(n, 1)];
%! km = [(1:n-1)', (2:n)'; 1, n];
%! ep = [ones(n-1, 1); 1];
%! kr = [ones(n, 1) > 2, true(n, 1)];  kr(1, 1) = true;
%! bk = zeros (n, 2);  bk(n, 1) = 1;
%! try
%!   [~, ~, ~] = mekolit (xy, km, ep, double (kr), bk);
%!   error ('no error');
%! catch err
%!   assert (err.identifier, 'mekolit:bandTooLarge');
%! end
%! [status, K, f] = mekolit_csc (xy, km, ep, double (kr), bk);
%! assert (status, 1);
%! u = reshape (mekolit_solve (K, f), 2, []).';
%! % chain stiffness 1/(n-1), closing bar 1/(n-1): u = 1 / (2/(n-1))
%! assert (u(n, 1), (n - 1) / 2, 1e-6 * n);
%! assert (u(:, 2), zeros (n, 1));

%!test
%! % help mekolit and help mekolit_csc say when to use which
%! here = fileparts (which ('mekolit_sparse'));
%! for name = {'mekolit.m', 'mekolit_csc.m'}
%!   h = fileread (fullfile (here, name{1}));
%!   assert (! isempty (strfind (h, 'BAND OR SPARSE')), name{1});
%!   assert (! isempty (regexp (h, 'line structures[^.]*band', 'once')) ...
%!           || ! isempty (regexp (h, 'band:\s+line structures', 'once')), name{1});
%!   assert (! isempty (strfind (h, 'mekolit_renumber')), name{1});
%! end
