## Values that are not a number come out as one quiet NaN (positive, payload
## 0), whatever the thread count and whether the system is a band
## (mekolit) or sparse (mekolit_csc): the outputs agree to the bit.

%!function args = strip_model (change)
%!  % constant-strain triangles on a strip 8 cells long and 2 across, the
%!  % left end fixed; change(args) edits the inputs
%!  nx = 8;  ny = 2;
%!  [I, J] = ndgrid (0:ny, 0:nx);
%!  xy = [J(:), I(:)];
%!  node = @(i, j) j * (ny + 1) + i + 1;
%!  [I, J] = ndgrid (0:ny-1, 0:nx-1);
%!  I = I(:);  J = J(:);
%!  km = [node(I, J), node(I, J + 1), node(I + 1, J + 1); node(I, J), node(I + 1, J + 1), node(I + 1, J)];
%!  nn = rows (xy);  ne = rows (km);
%!  kr = zeros (nn, 2);  kr(1:ny+1, :) = 1;
%!  args = {xy, km, repmat([0.5, 2.1e5, 0.3], ne, 1), kr, ones(nn, 2), zeros(nn, 2), zeros(nn, 2), ...
%!          zeros(nn, 2), zeros(ne, 5), zeros(nn, 1), zeros(nn, 1)};
%!  args = change (args);
%!endfunction

%!function args = set_entry (args, k, index, value)
%!  args{k}(index) = value;
%!endfunction

%!test
%! bits = @(x) typecast (full (x(:)), 'uint64');
%! canonical = typecast (NaN, 'uint64');   % 7ff8000000000000
%! cases = {
%!   'E NaN and -NaN in neighbours',   @(a) set_entry (set_entry (a, 3, [5, 2], NaN), 3, [6, 2], -NaN)
%!   'E Inf and -Inf in neighbours',   @(a) set_entry (set_entry (a, 3, [5, 2], Inf), 3, [6, 2], -Inf)
%!   'thickness -NaN, E Inf',          @(a) set_entry (set_entry (a, 3, [7, 1], -NaN), 3, [8, 2], Inf)
%!   'a coordinate overflowing',       @(a) set_entry (a, 1, [14, 1], 1e308)
%!   'loads NaN and -NaN',             @(a) set_entry (set_entry (a, 5, [10, 1], -NaN), 5, [11, 2], NaN)
%!   'skew node, angle -NaN',          @(a) set_entry (set_entry (a, 10, 12, 1), 11, 12, -NaN)
%! };
%! for c = 1:rows (cases)
%!   args = strip_model (cases{c, 2});
%!   first = {};
%!   for threads = {'1', '2', '5', ''}
%!     setenv ('MEKOLIT_THREADS', threads{1});
%!     unwind_protect
%!       warning ('off', 'all', 'local');
%!       [s, B, f] = mekolit (args{:});
%!       [s2, K, fk] = mekolit_csc (args{:});
%!     unwind_protect_cleanup
%!       setenv ('MEKOLIT_THREADS', '');
%!     end_unwind_protect
%!     what = sprintf ('%s, MEKOLIT_THREADS "%s"', cases{c, 1}, threads{1});
%!     values = [B(:); f; nonzeros(K); fk];
%!     assert (any (isnan (values)), what);
%!     assert (all (bits (values(isnan (values))) == canonical), what);
%!     % the sparse system against the band, entry for entry and the loads
%!     [i, j, v] = find (K);
%!     assert (isequal (bits (v), bits (B(sub2ind (size (B), min (i, j), abs (i - j) + 1)))), what);
%!     assert (isequal (bits (fk), bits (f)), what);
%!     % every thread count as one
%!     now = {bits(B), bits(f), bits(K), bits(fk), K ~= 0, s, s2};
%!     if isempty (first)
%!       first = now;
%!     else
%!       assert (isequal (now, first), what);
%!     end
%!   end
%! end
