## A type reads exactly the parameters of its row of the element table: in
## a mixed mesh the widest type sets the columns of ep, and the columns
## beyond a type's own are padding that no entry point reads.  Triangles
## (1036, t E nu) with plane frames (20, four parameters), bars (10, one)
## and frames with mass (10020, three) give the same system, mass, results,
## self weight and files, bit for bit, whatever the padding holds.

%!function [xy, km, ep, et, kr, bk] = mixed_model (pad)
%!  % a 3 x 2 panel of triangles, a frame along its top, a bar brace and a
%!  % frame with mass at its side; ep's padding columns hold pad(k)
%!  [X, Y] = meshgrid (0:3, 0:2);
%!  xy = [X(:), Y(:)];
%!  id = @(i, j) j * 4 + i + 1;
%!  tri = [];
%!  for j = 0:1
%!    for i = 0:2
%!      tri(end + 1, :) = [id(i, j), id(i + 1, j), id(i + 1, j + 1)];
%!      tri(end + 1, :) = [id(i, j), id(i + 1, j + 1), id(i, j + 1)];
%!    end
%!  end
%!  frames = [id(0, 2) id(1, 2); id(1, 2) id(2, 2); id(2, 2) id(3, 2)];
%!  km = [tri; frames, zeros(3, 1); id(0, 0) id(3, 2) 0; id(3, 0) id(3, 1) 0];
%!  ntri = size (tri, 1);
%!  et = [repmat([1036 3 0 0 0], ntri, 1); repmat([20 2 0 0 0], 3, 1); 10 2 0 0 0; 10020 2 0 0 0];
%!  ep = zeros (rows (km), 4);
%!  ep(1:ntri, 1:3) = repmat ([0.2 2.1e5 0.3], ntri, 1) .* (1 + 0.1 * rand (ntri, 3));
%!  ep(ntri+1:ntri+3, :) = [1e3 5e4 -2 -3; 1.1e3 5e4 0 -1; 9e2 4e4 1 0];
%!  ep(ntri+4, 1) = 3e4;
%!  ep(ntri+5, 1:3) = [8e2 6e4 7.5];
%!  own = [repmat(3, ntri, 1); 4; 4; 4; 1; 3];
%!  for e = 1:rows (ep)
%!    ep(e, own(e)+1:end) = pad(e, own(e)+1:end);
%!  end
%!  n = rows (xy);
%!  kr = zeros (n, 3);  kr(id(0, 0), 1:3) = 1;  kr(id(3, 0), 2) = 1;
%!  kr(:, 3) = kr(:, 3) | ~ismember ((1:n).', km(ntri+1:end, 1:2));   % rotations of no frame
%!  bk = zeros (n, 3);  bk(id(3, 2), :) = [4 -7 1];  bk(id(1, 1), 1:2) = [2 3];
%!endfunction

%!function out = every_output (xy, km, ep, et, kr, bk)
%!  n = rows (xy);  z = zeros (n, 3);
%!  [out.status, out.B, out.f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%!  [out.cstatus, out.K, out.fc] = mekolit_csc (xy, km, ep, kr, bk, z, z, z, et);
%!  [~, out.M] = mekolit_mass (xy, km, ep, kr, bk, z, z, z, et, struct ('density', 7.8));
%!  [~, out.Ml] = mekolit_mass (xy, km, ep, kr, bk, z, z, z, et, struct ('density', 7.8, 'lumped', true));
%!  u = 1e-3 * sin ((1:3*n).');
%!  out.r = mekolit_results (u, xy, km, ep, kr, bk, z, z, z, et);
%!  out.w = mekolit_body_load (xy, km, ep, 7.8, [0 -9.81], et, zeros (n, 3));
%!  file = [tempname() '.vtu'];
%!  mekolit_vtk (file, xy, km, out.r, 'et', et);
%!  fid = fopen (file, 'r');  out.vtu = fread (fid, Inf, 'uint8=>uint8');  fclose (fid);
%!  delete (file);
%!endfunction

%!test
%! rand ('seed', 7);
%! [xy, km, ep0, et, kr, bk] = mixed_model (zeros (26, 4));
%! rand ('seed', 7);
%! ref = every_output (xy, km, ep0, et, kr, bk);
%! assert (ref.status, 1);
%! assert (nnz (ref.B) > 0);
%! for fill = {1, 2, 'random', NaN, Inf, -1e308}
%!   if ischar (fill{1})
%!     pad = 5 * randn (26, 4);
%!   else
%!     pad = repmat (fill{1}, 26, 4);
%!   end
%!   rand ('seed', 7);
%!   [~, ~, ep] = mixed_model (pad);
%!   assert (any (ep(:) ~= ep0(:)));
%!   got = every_output (xy, km, ep, et, kr, bk);
%!   assert (isequaln (got, ref), 'padding %s', num2str (fill{1}));
%! end

%!test
%! % the derived codes: a pure mesh of triangles with four columns is the
%! % code with the state (11036), with six the thermal code (13036); the
%! % same parameters under an explicit et of 1036 are plane stress
%! [X, Y] = meshgrid (0:2, 0:1);
%! xy = [X(:), Y(:)];
%! km = [1 3 4; 1 4 2; 3 5 6; 3 6 4];
%! n = rows (xy);  z = zeros (n, 2);
%! kr = z;  kr(1, :) = 1;  kr(2, 1) = 1;
%! bk = z;  bk(6, :) = [1 -2];
%! for st = [0 1]
%!   ep4 = repmat ([0.3 100 0.25 st], 4, 1);
%!   [~, B4, ~] = mekolit (xy, km, ep4, kr, bk);
%!   [~, Bs, ~] = mekolit (xy, km, ep4, kr, bk, z, z, z, repmat ([11036 3 0 0 0], 4, 1));
%!   [~, B3, ~] = mekolit (xy, km, ep4, kr, bk, z, z, z, repmat ([1036 3 0 0 0], 4, 1));
%!   [~, Bp, ~] = mekolit (xy, km, ep4(:, 1:3), kr, bk);
%!   assert (isequal (B4, Bs));
%!   assert (isequal (B3, Bp));
%!   assert (isequal (B4, Bp), st == 0);
%! end
%! ep6 = repmat ([0.3 100 0.25 0 1e-5 40], 4, 1);
%! [~, ~, f6] = mekolit (xy, km, ep6, kr, bk);
%! [~, ~, f3] = mekolit (xy, km, ep6, kr, bk, z, z, z, repmat ([1036 3 0 0 0], 4, 1));
%! assert (any (f6 ~= f3));
%! assert (f3, reshape (bk.', [], 1) .* ~reshape (kr.', [], 1));
