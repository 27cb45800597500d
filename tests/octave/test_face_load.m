% mekolit_face_load: the shares of a uniform traction on flat faces of
% every kind, a traction given per node, normal loads on a closed curved
% surface and their orientation by km, added into bk, refusals.

%!test
%! % flat faces of area A: corners A/3 (three nodes), A/4 (four), 0 and A/3
%! % at the middle nodes (six), -A/12 and A/3 (eight); the total is q*A
%! sq = [0 0 0; 2 0 0; 2 1 0; 0 1 0; 1 0 0; 2 0.5 0; 1 1 0; 0 0.5 0];  % A = 2
%! tr = [0 0 0; 2 0 0; 0 2 0; 1 0 0; 1 1 0; 0 1 0];                    % A = 2
%! cases = {
%!   'three nodes', tr, 1:3, [1 1 1] * 2 / 3
%!   'six nodes',   tr, 1:6, [0 0 0 1 1 1] * 2 / 3
%!   'four nodes',  sq, 1:4, [1 1 1 1] * 2 / 4
%!   'eight nodes', sq, 1:8, [-1 -1 -1 -1 4 4 4 4] * 2 / 12
%! };
%! q = [0.5 -1 2];
%! for i = 1:rows (cases)
%!   [name, xy, face, share] = cases{i, :};
%!   bk = mekolit_face_load (xy, face, q);
%!   assert (bk(face, :), share(:) * q, 1e-14);
%!   bn = mekolit_face_load (xy, face, 3, 'normal');      % counter-clockwise from +z
%!   assert (bn(face, :), share(:) * [0 0 3], 1e-14);
%! end

%!test
%! % a traction given at the corners of a flat quadrangle, interpolated
%! % bilinearly: the consistent loads A/36 * [4 2 1 2; 2 4 2 1; ...] * q
%! xy = [0 0 0; 2 0 0; 2 1 0; 0 1 0];
%! qz = [1 2 3 4];
%! M = 2 / 36 * [4 2 1 2; 2 4 2 1; 1 2 4 2; 2 1 2 4];
%! bk = mekolit_face_load (xy, 1:4, reshape ([0 0 0 0; 0 0 0 0; qz], 1, []));
%! assert (bk, [zeros(4, 2), M * qz.'], 1e-14);
%! bn = mekolit_face_load (xy, 1:4, qz, 'normal');
%! assert (bn, [zeros(4, 2), M * qz.'], 1e-14);

%!test
%! % a curved ten-node tetrahedron under a normal load on all four faces:
%! % a closed surface, so the loads sum to zero; with km every face pulls
%! % outward whichever way its nodes run, as the faces in the outward sense
%! xy = [0 0 0; 1 0 0; 0 1 0; 0 0 1; 0.5 -0.1 0; 0.55 0.55 0.1; -0.1 0.5 0; ...
%!       0 -0.05 0.5; 0.05 0.5 0.55; 0.5 0.1 0.5];
%! km = 1:10;
%! out = [1 3 2 7 6 5; 1 2 4 5 10 8; 1 4 3 8 9 7; 2 3 4 6 9 10];   % each seen counter-clockwise from outside
%! mixed = [1 2 3 5 6 7; 1 2 4 5 10 8; 1 3 4 7 9 8; 2 3 4 6 9 10];
%! b_out = mekolit_face_load (xy, out, 2, 'normal');
%! assert (sum (b_out), [0 0 0], 1e-13);
%! assert (mekolit_face_load (xy, mixed, 2, 'normal', 'km', km), b_out, 1e-13);
%! assert (mekolit_face_load (xy, out, 2, 'normal', 'km', km), b_out, 1e-13);
%! % the face x = 0 pulled outward: its load points along -x overall
%! assert (sum (mekolit_face_load (xy, out(3, :), 2, 'normal'))(1) < 0);
%! % the same faces as the sides of a hexahedron: the unit cube, km of hex8
%! cube = [0 0 0; 1 0 0; 1 1 0; 0 1 0; 0 0 1; 1 0 1; 1 1 1; 0 1 1];
%! bk = mekolit_face_load (cube, [1 2 3 4], -1, 'normal', 'km', 1:8);   % the bottom, pressed
%! assert (bk(:, 3), [1; 1; 1; 1; 0; 0; 0; 0] / 4, 1e-14);

%!test
%! % added into an existing bk (the first three of its columns)
%! bk0 = [zeros(3, 3), [1; 2; 3]];
%! bk = mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2 3], [0 0 6], bk0);
%! assert (bk, [zeros(3, 2), [1; 1; 1], [1; 2; 3]], 1e-14);

%!error <Knotennummern zwischen 1 und 3> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2 4], [1 0 0]);
%!error <3, 6, 4 oder 8 Knotennummern> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2], [1 0 0]);
%!error <Flaechenlast q muss 1 oder 1 Zeilen mit 3 oder 9 Spalten> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2 3], [1 0]);
%!error <Normalspannung q> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2 3], [1 2], 'normal');
%!error <drei Spalten> mekolit_face_load ([0 0; 1 0; 0 1], [1 2 3], [1 0 0]);
%!error <Belastungsmatrix bk muss 3 Zeilen> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2 3], [1 0 0], zeros (2, 3));
%!error <nur mit 'normal'> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2 3], [1 0 0], 'km', [1 2 3 1]);
%!error <keine Flaeche eines Elements> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0; 0 0 1; 1 1 1], [1 2 5], 1, 'normal', 'km', [1 2 3 4]);
%!error <Unbekannte Option> mekolit_face_load ([0 0 0; 1 0 0; 0 1 0], [1 2 3], 1, 'normale');
