## Input classes, refused inputs and error texts at the Octave level.

%!shared xy, km, EA, kr, bk, z, et, flags, angles, reference
%! % a three-bar triangle, all eleven inputs of the matrix form
%! xy = [0 0; 8 0; 4 3];
%! km = [1 2; 1 3; 2 3];
%! EA = [1e4; 3e4; 2e4];
%! kr = [1 1; 0 1; 0 0];
%! bk = [0 0; 0 0; 6 -12];
%! z = zeros (3, 2);
%! et = zeros (3, 5);
%! flags = zeros (3, 1);
%! angles = zeros (3, 3);
%! [s, B, f] = mekolit (xy, km, EA, kr, bk, z, z, z, et, flags, angles);
%! reference = {s, B, f};

%!test
%! % every numeric class gives the double result, for every input whose
%! % values it can hold
%! classes = {'single', 'logical', 'int8', 'uint8', 'int16', 'uint16', ...
%!            'int32', 'uint32', 'int64', 'uint64'};
%! inputs = {xy, km, EA, kr, bk, z, z, z, et, flags, angles};
%! for c = 1:numel (classes)
%!   cls = classes{c};
%!   args = inputs;
%!   converted = 0;
%!   for p = 1:numel (args)
%!     v = args{p};
%!     if strcmp (cls, 'logical') && any (v(:) != 0 & v(:) != 1)
%!       continue;
%!     end
%!     if cls(1) == 'u' && any (v(:) < 0)
%!       continue;
%!     end
%!     if strcmp (cls, 'int8') && any (abs (v(:)) > 127)
%!       continue;
%!     end
%!     if strcmp (cls, 'uint8') && any (v(:) > 255)
%!       continue;
%!     end
%!     args{p} = feval (cls, v);
%!     converted++;
%!   end
%!   assert (converted >= 7, cls);
%!   [s, B, f] = mekolit (args{:});
%!   assert ({s, B, f}, reference);
%! end

%!test
%! % the scalar form's dimensions in integer classes
%! [s, B, f] = mekolit (int32 (2), uint8 (2), int16 (2), single (1), int64 (3), uint32 (3), ...
%!                      xy, km, EA, kr, bk);
%! assert ({s, B, f}, reference);

%!test
%! % complex, sparse and non-numeric inputs are refused with their position
%! inputs = {xy, km, EA, kr, bk, z, z, z, et, flags, angles};
%! kinds = {@(v) v + 1i, @(v) sparse (v), @(v) repmat ("a", size (v)), @(v) num2cell (v), ...
%!          @(v) struct ('a', num2cell (v)), @(v) sparse (v != 0)};
%! for k = 1:numel (kinds)
%!   for p = 1:numel (inputs)
%!     args = inputs;
%!     args{p} = kinds{k} (args{p});
%!     msg = '';
%!     try
%!       [s, B, f] = mekolit (args{:});
%!     catch err
%!       msg = err.message;
%!     end
%!     assert (msg, sprintf ('mekolit: Eingabewert Nr. %d von trawenk ist keine reelle numerische Matrix.', p));
%!   end
%! end

%!test
%! % in the scalar form the dimensions count as inputs 1 to 6
%! msg = '';
%! try
%!   [s, B, f] = mekolit (2, 2, 2, 1, 'a', 3, xy, km, EA, kr, bk);
%! catch err
%!   msg = err.message;
%! end
%! assert (msg, 'mekolit: Eingabewert Nr. 5 von trawenk ist keine reelle numerische Matrix.');
%! msg = '';
%! try
%!   [s, B, f] = mekolit (2, 2, 2, 1, 3, 3, xy, km, EA, kr, {bk});
%! catch err
%!   msg = err.message;
%! end
%! assert (msg, 'mekolit: Eingabewert Nr. 11 von trawenk ist keine reelle numerische Matrix.');

%!test
%! % a function handle as a model input
%! msg = '';
%! try
%!   [s, B, f] = mekolit (xy, km, EA, kr, bk, z, z, @sin);
%! catch err
%!   msg = err.message;
%! end
%! assert (msg, 'mekolit: Eingabewert Nr. 8 von trawenk ist keine reelle numerische Matrix.');

%!test
%! % the error texts reach err.message behind the module's name
%! cases = {
%!   {{}, 'Drei Ausgabewerte werden von trawenk erzeugt.', 1}
%!   {{}, 'Nicht genuegend Eingabewerte fuer trawenk.', 3}
%!   {{xy, km, EA, kr}, 'Nicht genuegend Eingabewerte fuer trawenk.', 3}
%!   {{xy, km, EA(1:2), kr, bk}, 'Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt.', 3}
%!   {{xy, km, EA, kr(:, 1), bk}, 'Falsche Dimension der Randbedingungsmatrix kr.', 3}
%!   {{xy, km, EA, kr, bk, z, z, z, et, flags}, 'Ein Input-Parameter fehlt.', 3}
%!   {{xy, [1 2; 1 3; 2 4], EA, kr, bk}, ...
%!    'Element 3: Knotennummer 4 liegt nicht zwischen 1 und 3 (Koinzidenzmatrix km).', 3}
%!   {{2, 2, 2, 1, 3, -3, xy, km, EA, kr, bk}, 'Unzulaessige Modelldimensionen fuer trawenk.', 3}
%! };
%! for c = 1:numel (cases)
%!   [args, text, nout] = cases{c}{:};
%!   msg = '';
%!   try
%!     out = cell (1, nout);
%!     [out{:}] = mekolit (args{:});
%!   catch err
%!     msg = err.message;
%!   end
%!   assert (msg, ['mekolit: ' text]);
%! end

%!error <mekolit: Drei Ausgabewerte werden von trawenk erzeugt\.> [a, b] = mekolit (1)

%!test
%! % a call after an error runs normally, with nothing left from the failed one
%! for bad = {{xy, km, EA, kr, zeros(3, 3)}, {xy, km, EA, kr, bk, z, [1 0; 0 0; 1 0]', z}, ...
%!            {xy, [1 2; 1 3; 2 9], EA, kr, bk}}
%!   try
%!     [s, B, f] = mekolit (bad{1}{:});
%!   catch
%!   end
%!   [s, B, f] = mekolit (xy, km, EA, kr, bk, z, z, z, et, flags, angles);
%!   assert ({s, B, f}, reference);
%! end

%!test
%! % an array of more than two dimensions is read with its trailing
%! % dimensions as columns, as the host reports it: 3 x 1 x 2 is 3 x 2
%! [s, B, f] = mekolit (reshape (xy, 3, 1, 2), km, EA, reshape (kr, 3, 1, 2), bk, z, z, z, et, flags, angles);
%! assert ({s, B, f}, reference);
