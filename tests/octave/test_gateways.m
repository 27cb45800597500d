## The two gateways of the module against each other: the oct-file
## mekolit.oct (on the path, Octave's own API) and the MEX file
## mex/mekolit.mex beside it (the MATLAB product, built with it). Same
## inputs give the same outputs bit for bit, the same warnings, and the same
## messages with the same identifiers, in the order of testing.

%!function expect (x, y, what)
%! % x equal to y, or an error naming what and both
%! if ! isequal (x, y)
%!   error ('%s:\n  got      %s\n  expected %s', what, disp (x), disp (y));
%! end
%!endfunction

%!function same_outputs (a, b, what)
%! % the outputs of two runs, class, size and every bit
%! assert (isempty (a.message), [what ': ' a.message]);
%! assert (isempty (b.message), [what ': ' b.message]);
%! expect (numel (a.out), numel (b.out), what);
%! for k = 1:numel (a.out)
%!   x = a.out{k};  y = b.out{k};
%!   if isstruct (x)
%!     expect (fieldnames (x), fieldnames (y), what);
%!     names = fieldnames (x);
%!     for f = 1:numel (names)
%!       same_array (x.(names{f}), y.(names{f}), [what ', field ' names{f}]);
%!     end
%!   else
%!     same_array (x, y, [what ', output ' num2str(k)]);
%!   end
%! end
%! expect (a.warnings, b.warnings, what);
%! expect (a.warning_id, b.warning_id, what);
%!endfunction

%!function same_array (x, y, what)
%! % class, size and every bit
%! expect (class (x), class (y), what);
%! expect (size (x), size (y), what);
%! expect (issparse (x), issparse (y), what);
%! if issparse (x)
%!   [i1, j1, x] = find (x);
%!   [i2, j2, y] = find (y);
%!   expect ([i1, j1], [i2, j2], [what ', pattern']);
%! end
%! assert (isequal (typecast (x(:), 'uint64'), typecast (y(:), 'uint64')), what);
%!endfunction

%!function runs = both (oct_dir, mex_dir, calls, name)
%! % the calls through the oct-file, then through the MEX file
%! if nargin < 4
%!   name = 'mekolit';
%! end
%! runs = {gateway_runs(oct_dir, calls, name), gateway_runs(mex_dir, calls, name)};
%! assert (! isempty (regexp (runs{1}{1}.file, '\.oct$', 'once')), runs{1}{1}.file);
%! assert (! isempty (regexp (runs{2}{1}.file, '\.mex$', 'once')), runs{2}{1}.file);
%!endfunction

%!function truss = truss_scalar_form ()
%! % a plane truss of four nodes and three bars, all seventeen inputs of the
%! % scalar form
%! z = zeros (4, 2);
%! truss = {2, 2, 2, 1, 3, 4, [0 0; 4 0; 4 3; 0 3], [1 2; 2 3; 1 3], [10; 10; 10], ...
%!          [1 1; 0 1; 0 0; 0 0], [0 0; 0 0; 0 -1; 0 0], z, z, z, zeros(3, 5), zeros(4, 1), zeros(4, 3)};
%!endfunction

%!shared oct_dir, mex_dir
%! oct_file = which ('mekolit');
%! assert (! isempty (regexp (oct_file, '\.oct$', 'once')), ['mekolit is not the oct-file: ' oct_file]);
%! oct_dir = fileparts (oct_file);
%! mex_dir = fullfile (oct_dir, 'mex');
%! assert (exist (fullfile (mex_dir, 'mekolit.mex'), 'file') > 0, ['no MEX file in ' mex_dir]);

%!test
%! % random and hand-built models of every element type: the same outputs
%! % and warnings through both gateways
%! for seed = [3, 11]
%!   models = gateway_models (seed);
%!   calls = cellfun (@(a) {3, a}, {models.args}, 'UniformOutput', false);
%!   runs = both (oct_dir, mex_dir, calls);
%!   for k = 1:numel (models)
%!     same_outputs (runs{1}{k}, runs{2}{k}, sprintf ('seed %d, %s', seed, models(k).name));
%!   end
%! end

%!test
%! % mekolit_csc on the same models: the same sparse system through both
%! % gateways, pattern and every bit, and its messages with identifiers
%! models = gateway_models (5);
%! calls = cellfun (@(a) {3, a}, {models.args}, 'UniformOutput', false);
%! runs = both (oct_dir, mex_dir, calls, 'mekolit_csc');
%! for k = 1:numel (models)
%!   same_outputs (runs{1}{k}, runs{2}{k}, ['csc, ' models(k).name]);
%! end
%! truss = truss_scalar_form ();
%! base = truss(7:end);
%! calls = {{2, base}, {3, base(1:4)}, {3, [base(1), {'km'}, base(3:end)]}, {3, truss(1:10)}};
%! runs = both (oct_dir, mex_dir, calls, 'mekolit_csc');
%! for r = 1:numel (calls)
%!   assert (strncmp (runs{1}{r}.message, 'mekolit_csc: ', 13), runs{1}{r}.message);
%!   expect (runs{2}{r}.message, runs{1}{r}.message, sprintf ('csc call %d', r));
%!   expect (runs{2}{r}.identifier, runs{1}{r}.identifier, sprintf ('csc call %d', r));
%! end

%!test
%! % mekolit_node_order: the same numbering and the same refusals through
%! % both gateways
%! [xy, km] = plane_mesh (8, 12, 5, @(s, t) [s, t]);
%! n = rows (xy);
%! rand ('state', 2);
%! p = randperm (n);
%! ip(p) = 1:n;
%! km(km > 0) = ip(km(km > 0));
%! calls = {{4, {km, n}}, {3, {int32(km), n + 2}}, {1, {zeros(0, 3), 4}}, ...
%!          {3, {km, n - 1}}, {3, {km}}, {3, {km, -1}}, {3, {{1}, n}}};
%! runs = both (oct_dir, mex_dir, calls, 'mekolit_node_order');
%! for r = 1:3
%!   same_outputs (runs{1}{r}, runs{2}{r}, sprintf ('node order %d', r));
%! end
%! for r = 4:numel (calls)
%!   assert (strncmp (runs{1}{r}.message, 'mekolit_node_order: ', 20), runs{1}{r}.message);
%!   expect (runs{2}{r}.message, runs{1}{r}.message, sprintf ('node order call %d', r));
%!   expect (runs{2}{r}.identifier, runs{1}{r}.identifier, sprintf ('node order call %d', r));
%! end

%!test
%! % mekolit_results on the same models with random displacements: the
%! % same struct, field by field and bit for bit, through both gateways
%! models = gateway_models (17);
%! calls = {};
%! for k = 1:numel (models)
%!   a = models(k).args;
%!   if isscalar (a{1})
%!     n_eq = a{2} * a{6};
%!   else
%!     n_eq = columns (a{5}) * rows (a{1});
%!   end
%!   calls{end+1} = {1, [{randn(n_eq, 1) / 100}, a]};
%! end
%! runs = both (oct_dir, mex_dir, calls, 'mekolit_results');
%! for k = 1:numel (models)
%!   same_outputs (runs{1}{k}, runs{2}{k}, ['results, ' models(k).name]);
%! end

%!test
%! % the messages of mekolit_results through both gateways, identifiers too
%! truss = truss_scalar_form ();
%! base = truss(7:end);
%! u = zeros (8, 1);
%! calls = {{1, [{zeros(7, 1)}, base]}, {2, [{u}, base]}, {1, [{u}, base(1:4)]}, ...
%!          {1, [{{u}}, base]}, {1, [{u}, base(1), {'km'}, base(3:end)]}, {1, [{u}, truss(1:10)]}, ...
%!          {1, [{u + 1i}, base]}};
%! runs = both (oct_dir, mex_dir, calls, 'mekolit_results');
%! for r = 1:numel (calls)
%!   assert (! isempty (runs{1}{r}.message), sprintf ('call %d gave no message', r));
%!   assert (strncmp (runs{1}{r}.message, 'mekolit_results: ', 17), runs{1}{r}.message);
%!   expect (runs{2}{r}.message, runs{1}{r}.message, sprintf ('call %d', r));
%!   expect (runs{2}{r}.identifier, runs{1}{r}.identifier, sprintf ('call %d', r));
%! end
%! expect (runs{1}{1}.identifier, 'mekolit:inputSize', 'u of 7 values');
%! expect (runs{1}{2}.identifier, 'mekolit:outputs', 'two outputs');

%!test
%! % the matrix form and the scalar form of each model give the same outputs
%! models = gateway_models (5);
%! names = {models.name};
%! for k = find (! cellfun (@isempty, regexp (names, 'every input$')))
%!   scalar = find (strcmp (names, strrep (names{k}, 'every input', 'scalar form')));
%!   runs = gateway_runs (oct_dir, {{3, models(k).args}, {3, models(scalar).args}});
%!   same_outputs (runs{1}, runs{2}, names{k});
%! end

%!test
%! % a band of about 10 MiB (zeroed on several threads, huge pages where
%! % there are any) at thread counts 1, 2, 3 and 7, both gateways: a strip
%! % of 40000 cells, nodes numbered across
%! n = 40000;
%! x = kron ((0:n)', [1; 1]);
%! xy = [x + 0.1 * rand(2 * n + 2, 1), repmat([0; 1], n + 1, 1)];
%! b = (1:2:2*n-1)';
%! km = [b, b + 2; b + 1, b + 3; b, b + 1; b, b + 3];
%! args = {xy, km, 2.1e5 * (1 + rand (rows (km), 1)), [1 1; 1 1; zeros(2 * n, 2)], randn(rows (xy), 2)};
%! saved = getenv ('MEKOLIT_THREADS');
%! restore = onCleanup (@() setenv ('MEKOLIT_THREADS', saved));
%! reference = {};
%! for threads = {'1', '2', '3', '7'}
%!   setenv ('MEKOLIT_THREADS', threads{1});
%!   runs = both (oct_dir, mex_dir, {{3, args}});
%!   assert (numel (runs{1}{1}.out{2}) * 8 > 8 * 2^20 && columns (runs{1}{1}.out{2}) == 8);
%!   same_outputs (runs{1}{1}, runs{2}{1}, ['threads ' threads{1}]);
%!   if isempty (reference)
%!     reference = runs{1}{1};
%!   end
%!   same_outputs (runs{1}{1}, reference, ['threads ' threads{1} ' against 1']);
%! end

%!test
%! % every message of the scalar form with its condition, in the order in
%! % which the tests run (a second fault that must lose where the order
%! % shows), with its identifier: the oct-file gives "mekolit: " and the
%! % text, as the MEX file does under Octave
%! k10 = zeros (4, 10);  k10(1, 10) = 1;
%! et_inf = zeros (3, 5);  et_inf(1, 1) = Inf;
%! table = {
%!   % name, {position, value, ...} (1-based in the scalar form), inputs passed, text, identifier
%!   'xy count', {7, zeros(3, 2), 8, 0}, 17, 'Anzahl der Elemente der Koordinatenmatrix xy ist nicht korrekt.', 'inputSize'
%!   'xy columns', {7, zeros(2, 4)}, 17, 'Falsche Spaltenanzahl der Koordinatenmatrix xy.', 'inputSize'
%!   'km count', {8, [1 2; 2 3], 9, 0}, 17, 'Anzahl der Elemente der Koinzidenzmatrix km ist nicht korrekt.', 'inputSize'
%!   'km columns', {8, [1 2 1; 2 3 3]}, 17, 'Falsche Spaltenanzahl der Koinzidenzmatrix km.', 'inputSize'
%!   'ep count', {9, zeros(2, 1), 11, 0}, 17, 'Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt.', 'inputSize'
%!   'ep columns', {4, 2, 9, zeros(2, 3)}, 17, 'Falsche Spaltenanzahl der Elementparametermatrix ep.', 'inputSize'
%!   'bk count before a bad kr', {11, zeros(3, 2), 10, 0}, 17, 'Anzahl der Elemente der Belastungsmatrix bk ist nicht korrekt.', 'inputSize'
%!   'bk columns', {11, zeros(2, 4)}, 17, 'Falsche Spaltenanzahl der Belastungsmatrix bk.', 'inputSize'
%!   'bk before a kr of another class', {11, zeros(2, 4), 10, cell(4, 2)}, 17, 'Falsche Spaltenanzahl der Belastungsmatrix bk.', 'inputSize'
%!   'kr''s class is its first test', {10, 'a'}, 17, 'Eingabewert Nr. 10 von trawenk ist keine reelle numerische Matrix.', 'inputClass'
%!   'kr vector one short', {10, zeros(1, 7)}, 17, 'Falsche Dimension der Randbedingungsmatrix kr.', 'inputSize'
%!   'kr as n_dof x n_node', {10, zeros(2, 4)}, 17, 'Falsche Dimension der Randbedingungsmatrix kr.', 'inputSize'
%!   'kr mark on DOF 10', {2, 10, 10, k10, 11, zeros(4, 10)}, 11, 'Randbedingungen sind nur fuer die ersten neun Freiheitsgrade eines Knotens moeglich.', 'inputValue'
%!   'sc count', {12, zeros(3, 2)}, 17, 'Anzahl der Elemente der Federsteifigkeitsmatrix sc ist nicht korrekt.', 'inputSize'
%!   'sc empty', {12, []}, 17, 'Anzahl der Elemente der Federsteifigkeitsmatrix sc ist nicht korrekt.', 'inputSize'
%!   'sc columns', {12, zeros(2, 4)}, 17, 'Falsche Spaltenanzahl der Federsteifigkeitsmatrix sc.', 'inputSize'
%!   'li count', {13, zeros(3, 2)}, 17, 'Anzahl der Elemente der Matrix der identischen Verschiebungen li ist nicht korrekt.', 'inputSize'
%!   'li empty', {13, []}, 17, 'Anzahl der Elemente der Matrix der identischen Verschiebungen li ist nicht korrekt.', 'inputSize'
%!   'li columns', {13, zeros(2, 4)}, 17, 'Falsche Spaltenanzahl der Matrix der identischen Verschiebungen li.', 'inputSize'
%!   'li value not a number', {13, [0 0; 0 NaN; 0 0; 0 0]}, 17, 'Unzulaessiger Wert in der Matrix der identischen Verschiebungen li.', 'inputValue'
%!   'pu count', {14, zeros(3, 2)}, 17, 'Anzahl der Elemente der Matrix der vorgeschriebenen Verschiebungen pu ist nicht korrekt.', 'inputSize'
%!   'pu empty', {14, []}, 17, 'Anzahl der Elemente der Matrix der vorgeschriebenen Verschiebungen pu ist nicht korrekt.', 'inputSize'
%!   'pu columns', {14, zeros(2, 4)}, 17, 'Falsche Spaltenanzahl der Matrix der vorgeschriebenen Verschiebungen pu.', 'inputSize'
%!   'et with 4 columns', {15, zeros(3, 4)}, 17, 'Anzahl der Elemente der Matrix der Elementtypen et ist nicht korrekt.', 'inputSize'
%!   'et transposed', {15, zeros(5, 3)}, 17, 'Falsche Spaltenanzahl der Matrix der Elementtypen et.', 'inputSize'
%!   'et value infinite', {15, et_inf}, 17, 'Unzulaessiger Wert in der Matrix der Elementtypen et.', 'inputValue'
%!   'skew flags without angles', {}, 16, 'Ein Input-Parameter fehlt.', 'inputs'
%!   'skew flags too few', {16, zeros(3, 1)}, 17, 'Anzahl der Elemente der Matrix der schiefen Auflager ist nicht korrekt.', 'inputSize'
%!   'skew flag not a number', {16, [0; NaN; 0; 0]}, 17, 'Unzulaessiger Wert in der Matrix der schiefen Auflager.', 'inputValue'
%!   'skew angles too few', {17, zeros(3, 1)}, 17, 'Anzahl der Elemente der Matrix der Auflagerwinkel ist nicht korrekt.', 'inputSize'
%!   'skew node with one DOF per node', {2, 1, 5, 0, 8, zeros(0, 2), 9, zeros(0, 1), 10, zeros(4, 1), 11, zeros(4, 1), ...
%!                                       12, zeros(4, 1), 13, zeros(4, 1), 14, zeros(4, 1), 15, zeros(0, 5), 16, [0; 1; 0; 0]}, ...
%!     17, 'Schiefe Auflager erfordern mindestens zwei Freiheitsgrade je Knoten.', 'skew'
%!   'km value beyond the integer range', {8, [1 2; 2 3; 1 2147483647.9]}, 17, 'Unzulaessiger Wert in der Koinzidenzmatrix km.', 'inputValue'
%!   'km value below the integer range', {8, [1 2; 2 3; -2147483649.2 3]}, 17, 'Unzulaessiger Wert in der Koinzidenzmatrix km.', 'inputValue'
%!   'et node count above n_enode', {15, [0 0 0 0 0; 10 3 0 0 0; 0 0 0 0 0]}, 17, 'Element 2: Knotenanzahl 3 der Matrix der Elementtypen et ist groesser als 2.', 'element'
%!   'et code that needs three DOFs per node', {15, [0 0 0 0 0; 0 0 0 0 0; 20 2 0 0 0]}, 17, 'Element 3: Elementtyp 20 passt nicht zu den Modelldimensionen.', 'element'
%!   'node count before type fit in one element', {15, [20 3 0 0 0; 0 0 0 0 0; 0 0 0 0 0]}, 17, 'Element 1: Knotenanzahl 3 der Matrix der Elementtypen et ist groesser als 2.', 'element'
%!   'element checks come after every input', {8, [1 2; 2 0; 1 3], 17, 0}, 17, 'Anzahl der Elemente der Matrix der Auflagerwinkel ist nicht korrekt.', 'inputSize'
%!   'node number 0', {8, [1 2; 2 0; 1 3]}, 17, 'Element 2: Knotennummer 0 liegt nicht zwischen 1 und 4 (Koinzidenzmatrix km).', 'element'
%!   'node number above n_node before a later et fault', {8, [1 5; 2 3; 1 3], 15, [0 0 0 0 0; 0 0 0 0 0; 20 2 0 0 0]}, 17, ...
%!     'Element 1: Knotennummer 5 liegt nicht zwischen 1 und 4 (Koinzidenzmatrix km).', 'element'
%!   'negative n_node', {6, -1}, 17, 'Unzulaessige Modelldimensionen fuer trawenk.', 'dimensions'
%!   'n_epar not a number', {4, NaN}, 17, 'Unzulaessige Modelldimensionen fuer trawenk.', 'dimensions'
%!   'infinite n_elem', {5, Inf}, 17, 'Unzulaessige Modelldimensionen fuer trawenk.', 'dimensions'
%!   'empty n_enode', {3, []}, 17, 'Unzulaessige Modelldimensionen fuer trawenk.', 'dimensions'
%!   'n_node above the 32-bit range', {6, 2147483648}, 17, 'Unzulaessige Modelldimensionen fuer trawenk.', 'dimensions'
%!   'element buffer overflows', {3, 46341}, 17, 'Unzulaessige Modelldimensionen fuer trawenk.', 'dimensions'
%!   'a dimension of another class, refused first', {5, {3}, 6, -1}, 17, 'Eingabewert Nr. 5 von trawenk ist keine reelle numerische Matrix.', 'inputClass'
%!   'too few inputs for the scalar form', {}, 10, 'Nicht genuegend Eingabewerte fuer trawenk.', 'inputs'
%! };
%! n = 50000;
%! table(end+1, :) = {'band beyond the integer range', {}, -1, 'trawenk: Die Bandmatrix ist zu gross fuer dieses FEM-Modell.', 'bandTooLarge'};
%! band_args = {2, 1, 2, 0, 1, n, zeros(n, 2), [1 n], zeros(0, 0), zeros(n, 1), zeros(n, 1)};
%! calls = cell (rows (table), 1);
%! for r = 1:rows (table)
%!   [name, changes, count, text, id] = table{r, :};
%!   args = truss_scalar_form ();
%!   for c = 1:2:numel (changes)
%!     args{changes{c}} = changes{c + 1};
%!   end
%!   if count < 0
%!     args = band_args;
%!   else
%!     args = args(1:count);
%!   end
%!   calls{r} = {3, args};
%! end
%! runs = both (oct_dir, mex_dir, calls);
%! for r = 1:rows (table)
%!   [name, ~, ~, text, id] = table{r, :};
%!   expect (runs{1}{r}.message, ['mekolit: ' text], name);
%!   expect (runs{1}{r}.identifier, ['mekolit:' id], name);
%!   expect (runs{2}{r}.message, runs{1}{r}.message, name);
%!   expect (runs{2}{r}.identifier, runs{1}{r}.identifier, name);
%! end

%!test
%! % the messages of the matrix form and of the output count
%! xy = [0 0; 8 0; 4 3];  km = [1 2; 1 3; 2 3];  EA = [1e4; 3e4; 2e4];
%! kr = [1 1; 0 1; 0 0];  bk = [0 0; 0 0; 6 -12];  z = zeros (3, 2);  et = zeros (3, 5);
%! cases = {
%!   0, {}, 'Drei Ausgabewerte werden von trawenk erzeugt.', 'outputs'
%!   1, {xy, km, EA, kr, bk}, 'Drei Ausgabewerte werden von trawenk erzeugt.', 'outputs'
%!   2, {xy, km, EA, kr, bk}, 'Drei Ausgabewerte werden von trawenk erzeugt.', 'outputs'
%!   4, {xy, km, EA, kr, bk}, 'Drei Ausgabewerte werden von trawenk erzeugt.', 'outputs'
%!   0, {xy, km, EA, kr, bk}, 'Drei Ausgabewerte werden von trawenk erzeugt.', 'outputs'
%!   3, {}, 'Nicht genuegend Eingabewerte fuer trawenk.', 'inputs'
%!   3, {xy}, 'Nicht genuegend Eingabewerte fuer trawenk.', 'inputs'
%!   3, {xy, km, EA, kr}, 'Nicht genuegend Eingabewerte fuer trawenk.', 'inputs'
%!   3, {0, zeros(0, 2), [], 0, 0}, 'Nicht genuegend Eingabewerte fuer trawenk.', 'inputs'
%!   3, {xy, km, EA(1:2), kr, bk}, 'Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt.', 'inputSize'
%!   3, {xy, km, EA, kr(:, 1), bk}, 'Falsche Dimension der Randbedingungsmatrix kr.', 'inputSize'
%!   3, {xy, km, EA, kr, bk, z, z, z, et, zeros(3, 1)}, 'Ein Input-Parameter fehlt.', 'inputs'
%!   3, {xy, [1 2; 1 3; 2 4], EA, kr, bk}, 'Element 3: Knotennummer 4 liegt nicht zwischen 1 und 3 (Koinzidenzmatrix km).', 'element'
%!   3, {xy, km, EA, kr, bk, z, [1 0; 0 0; 1 0]', z}, 'Falsche Spaltenanzahl der Matrix der identischen Verschiebungen li.', 'inputSize'
%!   3, {xy, km, EA, kr, bk, zeros(2, 3)}, 'Falsche Spaltenanzahl der Federsteifigkeitsmatrix sc.', 'inputSize'
%!   3, {xy, km, EA, kr, bk, z, z, z, [120 2 0 0 0] .* ones(3, 1)}, 'Element 1: Elementtyp 120 passt nicht zu den Modelldimensionen.', 'element'
%! };
%! calls = cellfun (@(n, a) {n, a}, cases(:, 1), cases(:, 2), 'UniformOutput', false);
%! runs = both (oct_dir, mex_dir, calls);
%! for r = 1:rows (cases)
%!   what = sprintf ('case %d', r);
%!   expect (runs{1}{r}.message, ['mekolit: ' cases{r, 3}], what);
%!   expect (runs{1}{r}.identifier, ['mekolit:' cases{r, 4}], what);
%!   expect (runs{2}{r}.message, runs{1}{r}.message, what);
%!   expect (runs{2}{r}.identifier, runs{1}{r}.identifier, what);
%! end

%!test
%! % complex, sparse and non-numeric inputs at every position of both call
%! % forms are refused by position, the same way by both gateways
%! truss = truss_scalar_form ();
%! kinds = {@(v) v + 1i, @(v) sparse (v), @(v) repmat ('a', size (v)), @(v) num2cell (v), ...
%!          @(v) struct ('a', num2cell (v)), @(v) sparse (v != 0), @(v) @sin, @(v) single (v) + 1i};
%! calls = {};  expected = {};
%! for form = 1:2
%!   base = truss(7 * (form == 1) + (form == 2):end);   % matrix form: the eleven matrices
%!   for k = 1:numel (kinds)
%!     for p = 1:numel (base)
%!       args = base;
%!       args{p} = kinds{k} (args{p});
%!       calls{end+1} = {3, args};
%!       expected{end+1} = sprintf ('mekolit: Eingabewert Nr. %d von trawenk ist keine reelle numerische Matrix.', p);
%!     end
%!   end
%! end
%! runs = both (oct_dir, mex_dir, calls);
%! for r = 1:numel (calls)
%!   expect (runs{1}{r}.message, expected{r}, sprintf ('call %d', r));
%!   assert (runs{1}{r}.identifier, 'mekolit:inputClass');
%!   assert (runs{2}{r}.message, runs{1}{r}.message);
%!   assert (runs{2}{r}.identifier, runs{1}{r}.identifier);
%! end

%!test
%! % every numeric class gives the double result in both gateways, input by
%! % input, and ranges and diagonal matrices are read as full matrices
%! truss = truss_scalar_form ();
%! base = truss(7:end);
%! classes = {'single', 'logical', 'int8', 'uint8', 'int16', 'uint16', 'int32', 'uint32', 'int64', 'uint64'};
%! calls = {{3, base}, {3, truss}};
%! for c = 1:numel (classes)
%!   for p = 1:numel (base)
%!     v = base{p};
%!     if (strcmp (classes{c}, 'logical') && any (v(:) != 0 & v(:) != 1)) || (classes{c}(1) == 'u' && any (v(:) < 0))
%!       continue;
%!     end
%!     args = base;
%!     args{p} = feval (classes{c}, v);
%!     calls{end+1} = {3, args};
%!   end
%!   if ! strcmp (classes{c}, 'logical')
%!     calls{end+1} = {3, [cellfun(@(d) feval (classes{c}, d), truss(1:6), 'UniformOutput', false), base]};
%!   end
%! end
%! % a range as km, a diagonal matrix as sc (Octave stores both apart)
%! q = [1 1; 1 -1; -1 1; -1 -1; 1 0; -1 0; 0 1; 0 -1];
%! km = zeros (1, 8);  km(:) = 1:8;
%! calls{end+1} = {3, {q, 1:8, [1 100 0.25], [1 1; zeros(7, 2)], ones(8, 2), eye(8, 2)}};
%! calls{end+1} = {3, {q, km, [1 100 0.25], [1 1; zeros(7, 2)], ones(8, 2), full(eye (8, 2))}};
%! runs = both (oct_dir, mex_dir, calls);
%! for r = 1:numel (calls) - 2
%!   same_outputs (runs{1}{r}, runs{2}{r}, sprintf ('call %d', r));
%!   same_outputs (runs{1}{r}, runs{1}{1}, sprintf ('call %d against double', r));
%! end
%! same_outputs (runs{1}{end-1}, runs{2}{end-1}, 'range and diagonal matrix');
%! same_outputs (runs{1}{end-1}, runs{1}{end}, 'range and diagonal matrix against full');

%!test
%! % the warnings through the oct-file: text behind "mekolit: " and
%! % identifier, as the MEX file gives them
%! xy = [0 0; 3 4; 3 4];  kr = [1 1; 0 0; 0 0];
%! cases = {
%!   {xy, [1 2], 10, kr, [0 0; NaN 0; 0 0]}, 'mekolit:nonFinite', 'mekolit: Nicht endliche Werte im Modell: bk: 1 (zuerst Knoten 2, Spalte 1).'
%!   {xy, [1 2; 2 3], [10; 10], kr, zeros(3, 2)}, 'mekolit:elementSkipped', 'mekolit: 1 Element traegt nichts bei:'
%!   {xy, [1 2], [1 1], kr, zeros(3, 2)}, 'mekolit:noElementType', 'mekolit: 1 Element ohne Elementtyp traegt nichts bei: Element 1.'
%! };
%! for c = 1:rows (cases)
%!   runs = both (oct_dir, mex_dir, {{3, cases{c, 1}}});
%!   oct = runs{1}{1};  mex = runs{2}{1};
%!   assert (isempty (oct.message), oct.message);
%!   assert (oct.warning_id, cases{c, 2});
%!   assert (strncmp (strtrim (oct.warnings), ['warning: ' cases{c, 3}], numel (cases{c, 3}) + 9), oct.warnings);
%!   same_outputs (oct, mex, cases{c, 2});
%! end

%!test
%! % a warning turned into an error ends the call with its identifier; the
%! % next call runs normally
%! xy = [0 0; 3 4];  kr = [1 1; 0 0];
%! state = warning ('query', 'mekolit:nonFinite');
%! restore = onCleanup (@() warning (state.state, 'mekolit:nonFinite'));
%! warning ('error', 'mekolit:nonFinite');
%! runs = both (oct_dir, mex_dir, {{3, {xy, [1 2], 10, kr, [0 0; NaN 0]}}, {3, {xy, [1 2], 10, kr, [0 0; 1 0]}}});
%! for g = 1:2
%!   assert (runs{g}{1}.identifier, 'mekolit:nonFinite');
%!   assert (strncmp (runs{g}{1}.message, 'mekolit: Nicht endliche Werte', 29), runs{g}{1}.message);
%!   assert (isempty (runs{g}{2}.message), runs{g}{2}.message);
%! end
%! same_outputs (runs{1}{2}, runs{2}{2}, 'after the error');

%!test
%! % in one folder Octave takes mekolit.oct before mekolit.mex, and help
%! % mekolit shows the help of the mekolit.m beside them
%! work = tempname ();
%! mkdir (work);
%! cleanup = onCleanup (@() confirm_recursive_rmdir (false, 'local') || rmdir (work, 's'));
%! copyfile (fullfile (oct_dir, 'mekolit.oct'), work);
%! copyfile (fullfile (mex_dir, 'mekolit.mex'), work);
%! copyfile (fullfile (fileparts (which ('mekolit_sparse')), 'mekolit.m'), work);
%! saved = path ();
%! restore = onCleanup (@() path (saved));
%! addpath (work, '-begin');
%! assert (which ('mekolit'), fullfile (work, 'mekolit.oct'));
%! text = get_help_text ('mekolit');
%! assert (text, get_help_text_from_file (fullfile (work, 'mekolit.m')));
%! assert (! isempty (strfind (text, 'MEKOLIT  Banded global stiffness matrix')));
%! assert (! isempty (strfind (help ('mekolit'), 'ELEMENT TYPES')));

%!test
%! % mekolit_mass on the same models and on models with mass: the same
%! % outputs and warnings through both gateways, at one and at three threads
%! models = gateway_models (23);
%! calls = cellfun (@(a) {2, a}, {models.args}, 'UniformOutput', false);
%! n = 60;
%! t = (0:n).' / n;
%! frame = {[3 * t, 2 * t .^ 2], [(1:n).' (2:n+1).'], [ones(n, 1), 100 * ones(n, 1), 1 + t(2:end)], ...
%!          [1 1 1; zeros(n, 3)], zeros(n+1, 3)};
%! beam = {t, [(1:n).' (2:n+1).'], [ones(n, 1), 2 + t(2:end)], [1 1; zeros(n, 2)], zeros(n+1, 2)};
%! calls = [calls, {{2, frame}, {2, beam}}];
%! saved = getenv ('MEKOLIT_THREADS');
%! restore = onCleanup (@() setenv ('MEKOLIT_THREADS', saved));
%! for threads = {'1', '3'}
%!   setenv ('MEKOLIT_THREADS', threads{1});
%!   runs = both (oct_dir, mex_dir, calls, 'mekolit_mass');
%!   for k = 1:numel (calls)
%!     same_outputs (runs{1}{k}, runs{2}{k}, sprintf ('mass, call %d, threads %s', k, threads{1}));
%!   end
%!   assert (any (runs{1}{end}.out{2}(:) ~= 0));
%! end

%!test
%! % the messages of mekolit_mass through both gateways, identifiers too
%! truss = truss_scalar_form ();
%! base = truss(7:end);
%! calls = {{3, base}, {1, base}, {2, base(1:4)}, {2, [base(1), {'km'}, base(3:end)]}, {2, truss(1:10)}, ...
%!          {2, [base(1:3), {zeros(3, 2)}, base(5:end)]}};
%! runs = both (oct_dir, mex_dir, calls, 'mekolit_mass');
%! for r = 1:numel (calls)
%!   assert (! isempty (runs{1}{r}.message), sprintf ('call %d gave no message', r));
%!   assert (strncmp (runs{1}{r}.message, 'mekolit_mass: ', 14), runs{1}{r}.message);
%!   expect (runs{2}{r}.message, runs{1}{r}.message, sprintf ('call %d', r));
%!   expect (runs{2}{r}.identifier, runs{1}{r}.identifier, sprintf ('call %d', r));
%! end
%! expect (runs{1}{1}.message, 'mekolit_mass: Zwei Ausgabewerte werden von mekolit_mass erzeugt.', 'three outputs');
%! expect (runs{1}{1}.identifier, 'mekolit:outputs', 'three outputs');
%! expect (runs{1}{6}.identifier, 'mekolit:inputSize', 'kr of 3 rows');
