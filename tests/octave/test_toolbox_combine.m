% mekolit_combine and mekolit_envelope: combinations against hand-made
% sums, in the order of the cases, and against the solve of the combined
% load; envelopes with their cases, NaN passed over.

%!shared xy, km, ep, kr, bk1, bk2, r1, r2, u1, u2
%! % a plane cantilever of four-node quadrilaterals, a tip load down (case
%! % 1) and a tip load along the axis (case 2)
%! [xy, km] = plane_mesh (4, 4, 1, @(s, t) [4 * s, t]);
%! ep = repmat ([1 1000 0.3], rows (km), 1);
%! kr = zeros (rows (xy), 2);  kr(xy(:, 1) == 0, :) = 1;
%! tip = find (xy(:, 1) == 4);
%! bk1 = zeros (rows (xy), 2);  bk1(tip, 2) = -1;
%! bk2 = zeros (rows (xy), 2);  bk2(tip, 1) = 3;
%! [~, B, f1] = mekolit (xy, km, ep, kr, bk1);
%! [~, ~, f2] = mekolit (xy, km, ep, kr, bk2);
%! u1 = mekolit_solve (B, f1);
%! u2 = mekolit_solve (B, f2);
%! r1 = mekolit_results (u1, xy, km, ep, kr, bk1);
%! r2 = mekolit_results (u2, xy, km, ep, kr, bk2);

%!test
%! % the sums as written by hand, bit for bit; a row of factors is one
%! % combination
%! F = [1.35 1 0; 1.5 -0.7 2];
%! uc = mekolit_combine ([u1, u2], F);
%! assert (size (uc), [numel(u1), 3]);
%! for j = 1:3
%!   assert (isequal (uc(:, j), F(1, j) * u1 + F(2, j) * u2));
%! end
%! assert (isequal (mekolit_combine ([u1, u2], [1.35 1.5]), 1.35 * u1 + 1.5 * u2));
%! U = cat (3, reshape (u1, 2, []).', reshape (u2, 2, []).');
%! Uc = mekolit_combine (U, F);
%! assert (size (Uc), [rows(xy), 2, 3]);
%! assert (isequal (Uc(:, :, 2), U(:, :, 1) - 0.7 * U(:, :, 2)));

%!test
%! % results: every field the hand sum, von_mises anew; the combination is
%! % the result of the combined load
%! rc = mekolit_combine ([r1, r2], [1.35 1; 1.5 -0.7]);
%! assert (size (rc), [1 2]);
%! assert (fieldnames (rc), fieldnames (r1));
%! for w = {'displacements', 'reactions', 'end_forces', 'stress', 'nodal_stress', 'flux'}
%!   assert (isequaln (rc(1).(w{1}), 1.35 * r1.(w{1}) + 1.5 * r2.(w{1})), w{1});
%! end
%! bk = bk1 - 0.7 * bk2;
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! r = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk);
%! scale = max (abs (r.nodal_stress(:)));
%! assert (rc(2).nodal_stress, r.nodal_stress, 1e-12 * scale);
%! assert (rc(2).von_mises, r.von_mises, 1e-12 * scale);
%! assert (rc(2).reactions, r.reactions, 1e-12);
%! % von Mises is not linear: the sum of the cases' own is not it
%! assert (max (abs (rc(2).von_mises - (r1.von_mises - 0.7 * r2.von_mises))) > 0.1 * scale);
%! % a cell of results does the same
%! assert (isequaln (mekolit_combine ({r1, r2}, [1.35; 1.5]), rc(1)));

%!test
%! % envelopes: the entry-wise extremes and their cases, NaN passed over
%! X = [1 5 3; NaN 2 NaN; NaN NaN NaN; 4 4 -1];
%! e = mekolit_envelope (X);
%! assert (e.max, [5; 2; NaN; 4]);
%! assert (e.min, [1; 2; NaN; -1]);
%! assert (e.max_case, [2; 2; 0; 1]);
%! assert (e.min_case, [1; 2; 0; 3]);
%! e = mekolit_envelope (reshape (X, 2, 2, 3));
%! assert (e.max, [5 NaN; 2 4]);
%! assert (e.min_case, [1 0; 2 3]);

%!test
%! % envelope of combinations of results, against the hand-made extremes
%! rc = mekolit_combine ([r1, r2], [1.35 1 1; 1.5 1.5 0]);
%! e = mekolit_envelope (rc);
%! a = r1.reactions * 1.35 + r2.reactions * 1.5;
%! b = r1.reactions + r2.reactions * 1.5;
%! c = r1.reactions;
%! assert (e.max.reactions, max (max (a, b), c), 1e-14);
%! assert (e.min.reactions, min (min (a, b), c), 1e-14);
%! assert (e.max.von_mises, max ([rc.von_mises], [], 2));
%! k = e.max_case.nodal_stress(:, 1);
%! s = cat (3, rc.nodal_stress);
%! for i = 1:rows (xy)
%!   assert (s(i, 1, k(i)), e.max.nodal_stress(i, 1));
%! end
%! assert (all (isnan (e.max.axial)) && all (e.max_case.axial == 0));

%!error <mekolit_combine erwartet 2 Eingabewerte> mekolit_combine ([1 2])
%!error <Die Faktoren von mekolit_combine brauchen 2 Zeilen> mekolit_combine (ones (4, 2), ones (3, 1))
%!error <Die Faktoren von mekolit_combine enthaelt NaN> mekolit_combine (ones (4, 2), [1 NaN])
%!error <Die Lastfaelle von mekolit_combine sind keine Ergebnisse> mekolit_combine ({1, 2}, [1 1])
%!error <Die Lastfaelle von mekolit_combine haben mehr als drei> mekolit_combine (ones (2, 2, 2, 2), [1 1])
%!error <Das Feld a der Lastfaelle von mekolit_envelope ist nicht> mekolit_envelope ([struct('a', 1), struct('a', [1 2])])
%!error <Die Lastfaelle von mekolit_envelope ist keine reelle> mekolit_envelope ('abc')
%!test
%! try
%!   mekolit_combine (ones (2, 2), {1});
%! catch err
%!   assert (err.identifier, 'mekolit:combineFactors');
%! end
%! try
%!   mekolit_envelope ({});
%! catch err
%!   assert (err.identifier, 'mekolit:envelopeCases');
%! end
