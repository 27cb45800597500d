% The warnings of a call at the host: each with its identifier, printed once;
% silenced with warning ('off', id) it prints nothing and changes no output.

%!function same = same_bits (a, b)
%! % equal sizes and equal bits (NaN and the sign of zero included)
%! same = isequal (size (a), size (b)) ...
%!        && isequal (typecast (a(:), 'uint64'), typecast (b(:), 'uint64'));
%!endfunction

%!test
%! % each trigger raises its warning once, with its identifier and text;
%! % silenced, it prints nothing and the outputs keep every bit; turned into
%! % an error, it ends the call with that identifier, and the next call runs
%! xy = [0 0; 4 0; 2 3];
%! km = [1 3; 2 3];
%! ep = [1; 1];
%! kr = [1 1; 1 1; 0 0];
%! bk = [0 0; 0 0; 10 -20];
%! z = zeros (3, 2);
%! cases = {
%!   % identifier               a piece of the text               inputs
%!   'mekolit:elementSkipped', 'Element 2 (Element     2 hat die L', {xy, [1 3; 3 3], ep, kr, bk}
%!   'mekolit:elementSkipped', 'Element 1 (eine Koordinate ist nicht endlich)', {[NaN 0; 4 0; 2 3], km, ep, kr, bk}
%!   'mekolit:elementSkipped', 'Element 1 (Flaeche null', {[0 0; 1 0; 2 0], [1 2 3], [1 1 0.3], z, z}
%!   'mekolit:noElementType',  'xy 2, bk 2, km 2, ep 2', {xy, km, [1 1; 1 1], kr, bk}
%!   'mekolit:noElementType',  'Element 2 (Elementtyp 12345)', {xy, km, ep, kr, bk, z, z, z, [10 2 0 0 0; 12345 2 0 0 0]}
%!   'mekolit:nonFinite',      'ep: 1 (zuerst Element 2, Spalte 1)', {xy, km, [1; NaN], kr, bk}
%!   'mekolit:nonFinite',      'bk: 1 (zuerst Knoten 3, Spalte 2)', {xy, km, ep, kr, [0 0; 0 0; 10 -Inf]}
%!   'mekolit:nonFinite',      'pu: 1 (zuerst Knoten 3, Spalte 1)', {xy, km, ep, kr, bk, z, z, [0 0; 0 0; NaN 0]}
%! };
%! for k = 1:rows (cases)
%!   [id, part, args] = cases{k, :};
%!   state = warning ('query', id);
%!   unwind_protect
%!     warning ('on', id);
%!     lastwarn ('');
%!     printed = evalc ('[s1, B1, f1] = mekolit (args{:});');
%!     [msg, msgid] = lastwarn ();
%!     assert (msgid, id, sprintf ('case %d', k));
%!     assert (! isempty (strfind (msg, part)), sprintf ('case %d: %s', k, msg));
%!     assert (numel (strfind (printed, 'warning: ')), 1, sprintf ('case %d', k));
%!     assert (! isempty (strfind (printed, part)), sprintf ('case %d', k));
%!
%!     warning ('off', id);
%!     lastwarn ('');
%!     printed = evalc ('[s2, B2, f2] = mekolit (args{:});');
%!     assert (printed, '', sprintf ('case %d', k));
%!     assert (lastwarn (), '', sprintf ('case %d', k));
%!     assert (same_bits (s2, s1) && same_bits (B2, B1) && same_bits (f2, f1), sprintf ('case %d', k));
%!
%!     warning ('error', id);
%!     err = [];
%!     try
%!       [~, ~, ~] = mekolit (args{:});
%!     catch err
%!     end
%!     assert (! isempty (err), sprintf ('case %d', k));
%!     assert (err.identifier, id, sprintf ('case %d', k));
%!   unwind_protect_cleanup
%!     warning (state);
%!   end_unwind_protect
%!   printed = evalc ('[s3, B3, f3] = mekolit (args{:});');
%!   assert (! isempty (strfind (printed, part)), sprintf ('case %d', k));
%!   assert (same_bits (s3, s1) && same_bits (B3, B1) && same_bits (f3, f1), sprintf ('case %d', k));
%! end
