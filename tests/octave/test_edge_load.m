% mekolit_edge_load: the shares of a uniform traction on straight edges,
% totals on curved edges against the closed forms, linear and normal loads,
% added into bk, refusals.

%!test
%! % straight quadratic edge of length 2 (ends 1, 2, middle 3): 1/6, 1/6, 4/6
%! xy = [0 0; 2 0; 1 0];
%! bk = mekolit_edge_load (xy, [1 2 3], [3 -1]);
%! assert (bk, [3 -1; 3 -1; 12 -4] * 2 / 6, 1e-14);
%! % two-node edges: half at each end; a linear load q1..q2 gives L*(2q1 + q2)/6, L*(q1 + 2q2)/6
%! assert (mekolit_edge_load (xy, [1 2], [3 0]), [3 0; 3 0; 0 0], 1e-14);
%! assert (mekolit_edge_load (xy, [1 2], [3 0 6 0]), [4 0; 5 0; 0 0], 1e-14);

%!test
%! % a curved quadratic edge: the parabola y = c*x*(2 - x) through (0,0), (1,c), (2,0);
%! % the total of a uniform traction is q times its arc length
%! c = 0.4;
%! xy = [0 0; 2 0; 1 c];
%! bk = mekolit_edge_load (xy, [1 2 3], [1.5 2.5]);
%! a = 2 * c;                               % y' = a*(1 - x), x in [0, 2]
%! len = (a * sqrt (1 + a^2) + asinh (a)) / a;   % 2 * integral_0^1 sqrt(1 + (a*t)^2) dt
%! assert (sum (bk), [1.5 2.5] * len, 1e-12 * len);
%! % a normal load on any edge from A to B totals q * (dy, -dx) of its chord
%! bn = mekolit_edge_load (xy, [1 2 3], 2, 'normal');
%! assert (sum (bn), 2 * [0, -2], 1e-12);
%! % linear from 1 to 3 on the straight edge from (2, 0) to (0, 0): its
%! % normal is +y; the integrals of the shape functions times the load
%! % give L/2*q1/3 and L/2*q2/3 at the ends, L/2*(q1 + q2)*2/3 in the middle
%! bn = mekolit_edge_load ([0 0; 2 0; 1 0], [2 1 3], [1 3], 'normal');
%! assert (bn, [0 1; 0 1/3; 0 8/3], 1e-12);

%!test
%! % added into an existing bk (first two columns of a frame's three)
%! bk0 = [0 0 7; 1 0 0; 0 0 0];
%! bk = mekolit_edge_load ([0 0; 2 0; 1 0], [1 2], [0 1], bk0);
%! assert (bk, [0 1 7; 1 1 0; 0 0 0], 1e-14);

%!error <Knotennummern zwischen 1 und 3> mekolit_edge_load ([0 0; 1 0; 2 0], [1 4], [1 0]);
%!error <Streckenlast q muss 1 oder 2 Zeilen> mekolit_edge_load ([0 0; 1 0; 2 0], [1 2; 2 3], [1 0 0]);
%!error <Normalspannung q> mekolit_edge_load ([0 0; 1 0; 2 0], [1 2], [1 2 3], 'normal');
%!error <Belastungsmatrix bk muss 3 Zeilen> mekolit_edge_load ([0 0; 1 0; 2 0], [1 2], [1 0], zeros (2, 2));
