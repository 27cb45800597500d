% mekolit_principal: principal stresses, directions and Tresca against
% turned stress states, Mohr's circle and the eigenvalues of the tensor.

%!test
%! % plane: a state of principal stresses (a, b) turned by theta, table of
%! % cases; s4 the stress across the plane enters Tresca only
%! cases = [ 100   20   30    0;      % a, b, theta (degrees), s4
%!           -50  -80  -60    0;
%!            40  -40   90    0;
%!            10   10   17    0;
%!            70   30  135  100;
%!             0  -60   45  -20];
%! for i = 1:rows (cases)
%!   a = cases(i, 1);  b = cases(i, 2);  th = cases(i, 3) * pi / 180;  s4 = cases(i, 4);
%!   c = cos (th);  s = sin (th);
%!   st = [a*c^2 + b*s^2, a*s^2 + b*c^2, (a - b)*s*c, s4];
%!   p = mekolit_principal (st);
%!   assert (p.principal, [a b], 1e-12 * 100);
%!   % Mohr's circle: centre and radius
%!   assert (mean (p.principal), (st(1) + st(2)) / 2, 1e-12);
%!   assert (diff (p.principal) / -2, sqrt (((st(1) - st(2)) / 2)^2 + st(3)^2), 1e-12);
%!   assert (p.tresca, max ([a b s4]) - min ([a b s4]), 1e-10);
%!   if a ~= b
%!     % the direction of s1, taken modulo 180 degrees
%!     assert (mod (p.angle - cases(i, 3) + 90, 180) - 90, 0, 1e-10);
%!     assert (-90 < p.angle && p.angle <= 90);
%!   end
%!   % the directions are eigenvectors of the in-plane tensor
%!   S = [st(1) st(3); st(3) st(2)];
%!   for k = 1:2
%!     d = p.directions(1, :, k).';
%!     assert (norm (d), 1, 1e-14);
%!     assert (S * d, p.principal(k) * d, 1e-10);
%!   end
%! end

%!test
%! % solids: eigenvalues and eigenvectors of the tensor, turned at random
%! rand ('seed', 3);
%! n = 20;
%! d = sort (200 * rand (n, 3) - 100, 2, 'descend');
%! st = zeros (n, 6);
%! Q = zeros (3, 3, n);
%! for i = 1:n
%!   [Q(:, :, i), ~] = qr (rand (3));
%!   S = Q(:, :, i) * diag (d(i, :)) * Q(:, :, i).';
%!   st(i, :) = [S(1, 1) S(2, 2) S(3, 3) S(1, 2) S(2, 3) S(3, 1)];
%! end
%! st(n + 1, :) = [5 -3 7 0 0 0];          % already principal
%! st(n + 2, :) = [1 NaN 0 0 0 0];
%! p = mekolit_principal (st);
%! assert (p.principal(1:n, :), d, 1e-10);
%! assert (p.principal(n + 1, :), [7 5 -3]);
%! assert (p.tresca, [d(:, 1) - d(:, 3); 10; NaN], 1e-10);
%! assert (all (isnan ([p.principal(n + 2, :), p.directions(n + 2, :)])));
%! for i = 1:n
%!   V = reshape (p.directions(i, :, :), 3, 3);
%!   assert (abs (V.' * Q(:, :, i)), eye (3), 1e-8);
%! end
%! assert (abs (reshape (p.directions(n + 1, :, :), 3, 3)), [0 1 0; 0 0 1; 1 0 0], 1e-14);

%!test
%! % from a result of mekolit_results: a triangle strained along x only
%! % (plane stress), then a block under uniform tension along z
%! r = mekolit_results ([0 0; 0.002 0; 0 0], [0 0; 2 0; 0 1], [1 2 3], [1 1000 0], zeros (3, 2), zeros (3, 2));
%! p = mekolit_principal (r);
%! assert (p.principal, repmat ([1 0], 3, 1), 1e-12);
%! assert (p.tresca, ones (3, 1), 1e-12);
%! assert (p.angle, zeros (3, 1), 1e-10);
%! [xy, km] = solid_box_mesh ('hex8', [1 1 2], @(q) q, 0);
%! E = 200;  nu = 0.3;  e = 1e-3;
%! u = [-nu * e * xy(:, 1), -nu * e * xy(:, 2), e * xy(:, 3)];
%! r = mekolit_results (u, xy, km, repmat ([E nu], rows (km), 1), zeros (size (xy)), zeros (size (xy)));
%! p = mekolit_principal (r);
%! assert (p.principal, repmat ([E * e 0 0], rows (xy), 1), 1e-10);
%! assert (p.tresca, E * e * ones (rows (xy), 1), 1e-10);
%! assert (abs (p.directions(:, 3, 1)), ones (rows (xy), 1), 1e-12);

%!error <mekolit_principal erwartet 1 Eingabewerte> mekolit_principal ()
%!error <Die Spannungsmatrix s von mekolit_principal braucht 4 Spalten> mekolit_principal (zeros (3, 5))
%!error <kein einzelnes Ergebnis von mekolit_results> mekolit_principal (struct ('stress', 1))
%!error <Die Spannungsmatrix s von mekolit_principal ist keine reelle numerische Matrix> mekolit_principal ({1})
%!test
%! try
%!   mekolit_principal (zeros (2, 3));
%! catch err
%!   assert (err.identifier, 'mekolit:principalInput');
%! end
