## Natural frequencies and mode shapes of mekolit_modes against closed-form
## beam and bar theory, ties and hinges, and the properties of the modes.

%!function [xy, km, ep] = beam (n, L, EI, mu)
%!  % n line beams with mass (code 10015) from x = 0 to L
%!  xy = linspace (0, L, n+1).';
%!  km = [(1:n).' (2:n+1).'];
%!  ep = repmat ([EI mu], n, 1);
%!endfunction

%!function X = on_dofs (phi)
%!  % mode shapes n_node x n_dof x k as node-major columns n_eq x k
%!  X = reshape (permute (phi, [2 1 3]), [], size (phi, 3));
%!endfunction

%!function [K, M] = beam_matrices (x, hinge)
%!  % Independent assembly of EI = mu = 1 beams on the nodes x (closed-form
%!  % element matrices); hinge: a node index whose rotation is split into a
%!  % left and a right one. DOFs: w and phi per node, the right rotation of
%!  % the hinge appended last.
%!  n = numel (x);
%!  N = 2 * n + (hinge > 0);
%!  K = zeros (N); M = zeros (N);
%!  for e = 1:n-1
%!    L = x(e+1) - x(e);
%!    k = [12 6*L -12 6*L; 6*L 4*L^2 -6*L 2*L^2; -12 -6*L 12 -6*L; 6*L 2*L^2 -6*L 4*L^2] / L^3;
%!    m = [156 22*L 54 -13*L; 22*L 4*L^2 13*L -3*L^2; 54 13*L 156 -22*L; -13*L -3*L^2 -22*L 4*L^2] * L / 420;
%!    d = [2*e-1, 2*e, 2*e+1, 2*e+2];
%!    if e == hinge
%!      d(2) = N;                         % the element right of the hinge
%!    end
%!    K(d, d) = K(d, d) + k;
%!    M(d, d) = M(d, d) + m;
%!  end
%!endfunction

%!test
%! % cantilever of 20 line beams: the first three frequencies within 0.1 %
%! % of (beta L)^2 * sqrt (EI/(mu L^4)); from above and converging as the
%! % mesh is refined
%! L = 2; EI = 5; mu = 0.3;
%! scale = sqrt (EI / (mu * L^4));
%! exact = [1.875104069; 4.694091133; 7.854757438] .^ 2 * scale;
%! err = zeros (3, 3);
%! meshes = [5 10 20];
%! for i = 1:3
%!   [xy, km, ep] = beam (meshes(i), L, EI, mu);
%!   kr = zeros (meshes(i)+1, 2); kr(1, :) = 1;
%!   omega = mekolit_modes (xy, km, ep, kr, 3);
%!   err(:, i) = (omega - exact) ./ exact;
%! end
%! assert (all (abs (err(:, 3)) < 1e-3));
%! assert (all (err(:) > 0));                 % consistent mass: upper bounds
%! assert (all (all (diff (err, 1, 2) < 0)));  % each refinement comes closer
%! assert (err(1, 3) < 1e-6);

%!test
%! % simply supported beam: (n pi)^2 * sqrt (EI/(mu L^4)), n = 1, 2
%! L = 3; EI = 2; mu = 0.7; n = 20;
%! [xy, km, ep] = beam (n, L, EI, mu);
%! kr = zeros (n+1, 2); kr([1 end], 1) = 1;
%! omega = mekolit_modes (xy, km, ep, kr, 2);
%! assert (omega, [pi^2; 4*pi^2] * sqrt (EI / (mu * L^4)), -1e-3);

%!test
%! % plane-frame cantilever (code 10020) along x and along an inclined
%! % axis: bending 1.8751^2 * sqrt (EI/(mu L^4)) and the axial mode
%! % (pi/2) * sqrt (EA/(mu L^2)) of the fixed-free bar, whose shape moves
%! % along the member; the direction of the member changes nothing
%! L = 1; EI = 1; EA = 100; mu = 1; n = 20;
%! t = linspace (0, 1, n+1).';
%! for dir = [1 0; 0.6 0.8].'
%!   xy = t * L * dir.';
%!   km = [(1:n).' (2:n+1).'];
%!   kr = zeros (n+1, 3); kr(1, :) = 1;
%!   [omega, phi] = mekolit_modes (xy, km, repmat ([EI EA mu], n, 1), kr, 3);
%!   assert (omega(1), 1.875104069^2 * sqrt (EI / (mu * L^4)), -1e-3);
%!   assert (omega(2), pi / 2 * sqrt (EA / (mu * L^2)), -1e-3);
%!   assert (omega(3), 4.694091133^2 * sqrt (EI / (mu * L^4)), -1e-3);
%!   along = phi(:, 1:2, 2) * dir;            % the axial mode moves along
%!   across = phi(:, 1:2, 2) * [-dir(2); dir(1)];
%!   assert (max (abs (across)), 0, 1e-10 * max (abs (along)));
%!   assert (along(end), max (abs (along)), 1e-12);
%!   assert (along, sin (pi/2 * t) * along(end), 2e-3 * along(end));
%!   bend = phi(:, 1:2, 1) * [-dir(2); dir(1)];
%!   assert (max (abs (phi(:, 1:2, 1) * dir)), 0, 1e-10 * max (abs (bend)));
%! end

%!test
%! % two halves of a cantilever whose coincident end nodes are tied in both
%! % DOFs: the beam with one shared node, modes included
%! L = 2; EI = 5; mu = 0.3; h = 10;
%! [xy1, km1, ep1] = beam (2*h, L, EI, mu);
%! kr1 = zeros (2*h+1, 2); kr1(1, :) = 1;
%! [omega1, phi1] = mekolit_modes (xy1, km1, ep1, kr1, 4);
%! xy = [xy1(1:h+1); xy1(h+1:end)];            % node h+2 lies on node h+1
%! km = [km1(1:h, :); km1(h+1:end, :) + 1];
%! kr = zeros (2*h+2, 2); kr(1, :) = 1;
%! li = zeros (2*h+2, 2); li([h+1 h+2], :) = [1 2; 1 2];
%! [omega, phi] = mekolit_modes (xy, km, ep1, kr, 4, li);
%! assert (omega, omega1, -1e-12);
%! assert (phi([1:h+1, h+3:end], :, :), phi1, 1e-9);
%! assert (phi(h+2, :, :), phi(h+1, :, :));      % the tied node moves along

%!test
%! % the same halves, clamped at both ends and tied in the deflection only,
%! % are a hinged beam: the frequencies of an independent assembly with two
%! % rotations at the hinge, and of the closed forms of its halves (the
%! % symmetric modes are cantilevers of length L/2, beta = 1.8751 and
%! % 4.6941; the antisymmetric ones clamped-pinned, beta = 3.9266)
%! L = 2; h = 8;
%! x = linspace (0, L, 2*h+1).';
%! xy = [x(1:h+1); x(h+1:end)];
%! km = [(1:h).' (2:h+1).'; (h+2:2*h+1).' (h+3:2*h+2).'];
%! kr = zeros (2*h+2, 2); kr([1 end], :) = 1;
%! li = zeros (2*h+2, 2); li([h+1 h+2], 1) = 7;
%! omega = mekolit_modes (xy, km, repmat ([1 1], 2*h, 1), kr, 4, li);
%! [K, M] = beam_matrices (x, h+1);
%! free = setdiff (1:size (K, 1), [1 2 numel(x)*2-1 numel(x)*2]);
%! ref = sqrt (sort (eig (K(free, free), M(free, free))));
%! assert (omega, ref(1:4), -1e-10);
%! half = sqrt (1 / (L/2)^4);
%! assert (omega(1:3), [1.875104069; 3.926602312; 4.694091133] .^ 2 * half, -2e-3);

%!test
%! % modes are mass-normalised and orthogonal: X'*M*X = I and
%! % X'*K*X = diag (omega.^2) on a portal frame, through eig (small) and
%! % through eigs (a model of more than 400 free DOFs)
%! for n = [4 50]
%!   t = (0:n).' / n;
%!   xy = [[0*t; 4*t(2:end); 4 + 0*t(2:end)], [3*t; 3 + 0*t(2:end); 3 - 3*t(2:end)]];
%!   m = 3 * n;
%!   km = [(1:m).' (2:m+1).'];
%!   ep = repmat ([2 1e3 0.5], m, 1);
%!   ep(n+1:2*n, :) = repmat ([6 1e3 1.5], n, 1);   % the beam
%!   kr = zeros (m+1, 3); kr([1 end], :) = 1;
%!   bk = zeros (m+1, 3);
%!   [omega, phi] = mekolit_modes (xy, km, ep, kr, 6);
%!   [~, B, ~] = mekolit (xy, km, ep, kr, bk);
%!   [~, Mb] = mekolit_mass (xy, km, ep, kr, bk);
%!   free = 4:3*m;
%!   K = mekolit_sparse (B)(free, free);
%!   M = mekolit_sparse (Mb)(free, free);
%!   X = on_dofs (phi)(free, :);
%!   assert (full (X' * M * X), eye (6), 1e-10);
%!   assert (full (X' * K * X), diag (omega.^2), 1e-8 * omega(end)^2);
%!   assert (issorted (omega) && all (omega > 0));
%!   assert (all (on_dofs (phi)([1:3, end-2:end], :)(:) == 0));  % clamped
%!   [~, big] = max (abs (X));
%!   assert (all (X(sub2ind (size (X), big, 1:6)) > 0));        % sign fixed
%! end

%!test
%! % the eigs path (more than 400 free DOFs) on a fine cantilever: the
%! % closed forms to within the rounding of 210 elements (their
%! % discretisation error is far smaller), mass-normalised
%! n = 210;
%! [xy, km, ep] = beam (n, 1, 1, 1);
%! kr = zeros (n+1, 2); kr(1, :) = 1;
%! [omega, phi] = mekolit_modes (xy, km, ep, kr, 4);
%! assert (omega, [1.875104069; 4.694091133; 7.854757438; 10.99554073] .^ 2, -1e-6);
%! [~, Mb] = mekolit_mass (xy, km, ep, kr, 0 * kr);
%! X = on_dofs (phi);
%! assert (full (X' * mekolit_sparse (Mb) * X), eye (4), 1e-10);

%!test
%! % mass only where a type has it: a plane bar bracing a frame adds
%! % stiffness and no mass, so the sway mode gets faster while the mass
%! % matrix stays that of the frame
%! xy = [0 0; 0 1; 1 1; 1 0];
%! km = [1 2; 2 3; 3 4; 1 3];
%! et = [10020 2 0 0 0; 10020 2 0 0 0; 10020 2 0 0 0; 10 2 0 0 0];
%! ep = [1 100 1 0; 1 100 1 0; 1 100 1 0; 50 0 0 0];
%! kr = zeros (4, 3); kr([1 4], :) = 1;
%! z = zeros (4, 3);
%! open = mekolit_modes (xy, km(1:3, :), ep(1:3, :), kr, 1, z, et(1:3, :));
%! braced = mekolit_modes (xy, km, ep, kr, 1, [], et);
%! assert (braced > 1.2 * open);
%! [~, M_open] = mekolit_mass (xy, km(1:3, :), ep(1:3, :), kr, z, z, z, z, et(1:3, :));
%! [~, M_braced] = mekolit_mass (xy, km, ep, kr, z, z, z, z, et);
%! assert (mekolit_sparse (M_braced), mekolit_sparse (M_open));  % the band is wider

%!error <positive ganze Zahl> mekolit_modes ([0; 1], [1 2], [1 1], [1 1; 0 0], 0)
%!error <positive ganze Zahl> mekolit_modes ([0; 1], [1 2], [1 1], [1 1; 0 0], 1.5)
%!error <nur 2 freie Freiheitsgrade mit Masse> mekolit_modes ([0; 1], [1 2], [1 1], [1 1; 0 0], 3)
%!error <keine Masse> mekolit_modes ([0; 1; 2], [1 2; 2 3], [1 0 0; 1 0 0], [1 1; 0 0; 0 0], 1)
%!error <starrer Koerper bewegen \(Verschiebung in w-Richtung, Drehung\)>
%! mekolit_modes ([0; 1; 2], [1 2; 2 3], [1 1; 1 1], zeros (3, 2), 1)
%!error <starrer Koerper bewegen \(Drehung\)>
%! mekolit_modes ([0; 1; 2], [1 2; 2 3], [1 1; 1 1], [1 0; 0 0; 0 0], 1)
%!error <starrer Koerper bewegen \(Drehung um die z-Achse\)>
%! % a portal frame pinned at one base only
%! xy = [0 0; 0 1; 1 1; 1 0];
%! mekolit_modes (xy, [1 2; 2 3; 3 4], repmat ([1 100 1], 3, 1), [1 1 0; 0 0 0; 0 0 0; 0 0 0], 1)
%!error <Verschiebung in x-Richtung>
%! % pinned at both bases on rollers that slide along x
%! xy = [0 0; 0 1; 1 1; 1 0];
%! mekolit_modes (xy, [1 2; 2 3; 3 4], repmat ([1 100 1], 3, 1), [0 1 0; 0 0 0; 0 0 0; 0 1 0], 1)
%!error <Mechanismus>
%! % two cantilevers joined by a hinge that carries a free beam end: the
%! % hinged end of the second beam may rotate about the hinge
%! xy = [0; 1; 1; 2];
%! li = [0 0; 1 0; 1 0; 0 0];
%! mekolit_modes (xy, [1 2; 3 4], [1 1; 1 1], [1 1; 0 0; 0 0; 0 0], 1, li)
%!error <Zwei Ausgabewerte werden von mekolit_mass erzeugt>
%! [s] = mekolit_mass ([0; 1], [1 2], [1 1], [0 0; 0 0], [0 0; 0 0]);
%!error <nicht positiv definit>
%! % a cantilever with a negative rigidity in one element
%! mekolit_modes ([0; 1; 2], [1 2; 2 3], [1 1; -3 1], [1 1; 0 0; 0 0], 1)
%!test
%! % each refusal with its identifier
%! cases = {
%!   'mekolit:modeCount',  {[0; 1], [1 2], [1 1], [1 1; 0 0], -1}
%!   'mekolit:noMass',     {[0; 1], [1 2], [1 0], [1 1; 0 0], 1}
%!   'mekolit:mechanism',   {[0; 1], [1 2], [1 1], [0 0; 0 0], 1}
%!   'mekolit:indefinite', {[0; 1], [1 2], [-1 1], [1 1; 0 0], 1}
%!   'mekolit:element',    {[0; 1], [1 3], [1 1], [1 1; 0 0], 1}
%!   'mekolit:inputSize',  {[0; 1], [1 2], [1 1; 1 1], [1 1; 0 0], 1}
%! };
%! for i = 1:rows (cases)
%!   try
%!     mekolit_modes (cases{i, 2}{:});
%!     error ('no error');
%!   catch err
%!     assert (err.identifier, cases{i, 1});
%!   end
%! end

%!test
%! % a skew roller turns the mass as it turns the stiffness: a propped
%! % plane-frame cantilever whose free end rolls along x (skew angle 0) or
%! % along y (90) has the frequencies of the same end held in v or in u,
%! % from the two matrices of mekolit and mekolit_mass on their free DOFs
%! n = 10;
%! t = (0:n).' / n;
%! for dir = [1 0; 0 1].'
%!   xy = [2 * t * dir(1) + t * dir(2), 2 * t * dir(2) - t * dir(1)];   % an inclined member
%!   km = [(1:n).' (2:n+1).'];
%!   ep = repmat ([3 200 0.7], n, 1);
%!   kr = zeros (n+1, 3); kr(1, :) = 1;
%!   z = zeros (n+1, 3);
%!   for angle = [0 90]
%!     flags = zeros (n+1, 1); flags(end) = 1;
%!     sd = zeros (n+1, 3); sd(end, 1) = angle;
%!     args = {xy, km, ep, kr, z, z, z, z, zeros(n, 5), flags, sd};
%!     [~, B, ~] = mekolit (args{:});
%!     [~, Mb] = mekolit_mass (args{:});
%!     free = setdiff (4:3*(n+1), 3*n + 5);        % v of the last node is across
%!     K = full (mekolit_sparse (B)(free, free));
%!     M = full (mekolit_sparse (Mb)(free, free));
%!     skew = sqrt (sort (eig (K, M)))(1:3);
%!     held = kr; held(end, 1 + (angle == 0)) = 1;   % roller along x: v held
%!     assert (skew, mekolit_modes (xy, km, ep, held, 3), -1e-8);
%!   end
%! end
