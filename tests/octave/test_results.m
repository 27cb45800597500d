% mekolit_results through the host's MEX layer: fields and their sizes
% (three-dimensional stress and gradient arrays), closed forms, refusals;
% the diagrams and stress contours of mekolit_plot drawn from them.

%!shared xy, km, ep, kr, bk
%! % cantilever of line beams, length 3, tip load -2: root (2, 6)
%! xy = [0; 1; 2; 3];
%! km = [1 2; 2 3; 3 4];
%! ep = repmat ([2 0 0], 3, 1);
%! kr = [1 1; 0 0; 0 0; 0 0];
%! bk = [0 0; 0 0; 0 0; -2 0];

%!test
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! u = mekolit_solve (B, f);
%! r = mekolit_results (u, xy, km, ep, kr, bk);
%! assert (fieldnames (r), {'displacements'; 'reactions'; 'spring_forces'; 'axial'; 'end_forces'; ...
%!                          'stress'; 'nodal_stress'; 'von_mises'; 'flux'; 'nodal_flux'; 'shell_forces'; ...
%!                          'nodal_shell_forces'});
%! assert (size (r.stress), [3 8 4]);
%! assert (size (r.flux), [3 8 2]);
%! assert (size (r.end_forces), [3 12]);
%! assert (r.reactions, [2 6; 0 0; 0 0; 0 0], 1e-10);
%! assert (r.end_forces(:, 1:4), [2 6 -2 -4; 2 4 -2 -2; 2 2 -2 0], 1e-10);
%! assert (all (isnan (r.axial)));
%! % the n_node x n_dof table of u gives the same
%! r2 = mekolit_results (reshape (u, 2, []).', xy, km, ep, kr, bk);
%! assert (isequaln (r, r2));

%!test
%! % plane stress: the 3-D array holds each element's nodes in km's order
%! xyt = [0 0; 2 0; 0 1];
%! u = [0 0; 0.002 0; 0 0];               % ex = 1e-3 only
%! r = mekolit_results (u, xyt, [1 2 3], [1 1000 0], zeros (3, 2), zeros (3, 2));
%! s = 1000 / (1 - 0) * 1e-3;
%! assert (squeeze (r.stress(1, 1:3, :)), repmat ([s 0 0 0], 3, 1), 1e-12);
%! assert (all (isnan (r.stress(1, 4:8, 1))));
%! assert (r.von_mises, s * ones (3, 1), 1e-12);

%!error <mekolit_results: Der Verschiebungsvektor u muss 8 Werte>
%! mekolit_results (zeros (7, 1), xy, km, ep, kr, bk);
%!error <Ein Ausgabewert>
%! [a, b] = mekolit_results (zeros (8, 1), xy, km, ep, kr, bk);
%!error <Eingabewert Nr. 3 von trawenk ist keine reelle numerische Matrix>
%! mekolit_results (zeros (8, 1), xy, 'km', ep, kr, bk);

%!function check_png (varargin)
%!  f = [tempname() '.png'];
%!  h = figure ('visible', 'off');
%!  unwind_protect
%!    mekolit_plot (varargin{:}, 'file', f);
%!    info = dir (f);
%!    assert (info.bytes > 1000);
%!  unwind_protect_cleanup
%!    close (h);
%!    if exist (f, 'file')
%!      delete (f);
%!    end
%!  end_unwind_protect
%!endfunction

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % diagrams of a portal frame and a beam; stress contours of a plate
%! pxy = [0 0; 0 3; 4 3; 4 0];
%! pkm = [1 2; 2 3; 4 3];
%! pep = [2e3 5e5 0 0; 3e3 6e5 -2 -2; 2e3 5e5 0 0];
%! pkr = [1 1 1; 0 0 0; 0 0 0; 1 1 1];
%! pbk = [0 0 0; 10 0 0; 0 0 0; 0 0 0];
%! [~, B, f] = mekolit (pxy, pkm, pep, pkr, pbk);
%! r = mekolit_results (mekolit_solve (B, f), pxy, pkm, pep, pkr, pbk);
%! for kind = {'N', 'V', 'M'}
%!   check_png (pxy, pkm, r, 'diagram', kind{1});
%! end
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! check_png (xy, km, mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk), 'diagram', 'M');
%! qxy = [0 0; 1 0; 2 0; 0 1; 1 1; 2 1];
%! qkm = [1 2 5; 1 5 4; 2 3 6; 2 6 5];
%! qep = repmat ([1 100 0.3], 4, 1);
%! u = [0 0; 0.01 0; 0.02 0; 0 -0.003; 0.01 -0.003; 0.02 -0.003];
%! r = mekolit_results (u, qxy, qkm, qep, zeros (6, 2), zeros (6, 2));
%! check_png (qxy, qkm, r, 'stress', 'von_mises');
%! check_png (qxy, qkm, r, 'stress', 'sx');

%!test
%! % the moment diagram's values: a cantilever's M(x) = -P*(L - x)
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! r = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk);
%! addpath (fullfile (fileparts (which ('mekolit_plot')), 'private'));
%! [s, v] = diagram_values ([NaN, r.end_forces(1, 1:2), NaN, r.end_forces(1, 3:4)], 1, 'M', [0 0.5 1]);
%! assert (v, -2 * (3 - [0 0.5 1]), 1e-10);
%! rmpath (fullfile (fileparts (which ('mekolit_plot')), 'private'));

%!error <braucht die Ergebnisse r von mekolit_results|brauchen die Ergebnisse r>
%! mekolit_plot ([0 0; 1 0], [1 2], [0 0; 0 0], 'diagram', 'M');
%!error <diagram ist N, V oder M>
%! mekolit_plot (xy, km, mekolit_results (zeros (8, 1), xy, km, ep, kr, bk), 'diagram', 'X');
