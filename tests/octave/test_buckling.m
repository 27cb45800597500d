## Buckling load factors of mekolit_buckling against closed forms: Euler
## columns of plane and space frames, a sway portal, torsional buckling of a
## space frame, a bar on a spring, a plane strip; the preload, reversed
## loads, released members, both paths, and the refusals.

%!function [xy, km, kr, bk] = column (n, L, ends, dims)
%!  % n members along y from 0 to L under a unit compression at the top;
%!  % ends 'pinned', 'cantilever' or 'clamped'; dims 2 (plane frame, DOFs
%!  % u v phi) or 3 (space frame, the column along y buckling about both
%!  % axes, the twist held at the base)
%!  N = n + 1;
%!  y = linspace (0, L, N).';
%!  if dims == 2
%!    xy = [zeros(N, 1) y];
%!    nd = 3; lateral = 1; rot = 3;
%!  else
%!    xy = [zeros(N, 1) y zeros(N, 1)];
%!    nd = 6; lateral = [1 3]; rot = [4 6];
%!  end
%!  km = [(1:n).' (2:N).'];
%!  kr = zeros (N, nd);
%!  kr(1, 1:dims) = 1;
%!  if dims == 3
%!    kr(1, 5) = 1;                            % the twist
%!  end
%!  switch ends
%!    case 'pinned'
%!      kr(N, lateral) = 1;
%!    case 'clamped'
%!      kr(1, rot) = 1; kr(N, lateral) = 1; kr(N, rot) = 1;
%!    case 'cantilever'
%!      kr(1, rot) = 1;
%!  end
%!  bk = zeros (N, nd);
%!  bk(N, 2) = -1;
%!endfunction

%!test
%! % Euler columns of plane frames: pinned pi^2 EI/L^2, cantilever
%! % pi^2 EI/(4 L^2), clamped 4 pi^2 EI/L^2; from above, converging
%! L = 3; EI = 2; EA = 1e5;
%! cases = {'pinned', 1; 'cantilever', 1/4; 'clamped', 4};
%! meshes = [4 8 16];
%! for c = 1:rows (cases)
%!   exact = cases{c, 2} * pi^2 * EI / L^2;
%!   err = zeros (1, 3);
%!   for i = 1:3
%!     [xy, km, kr, bk] = column (meshes(i), L, cases{c, 1}, 2);
%!     lambda = mekolit_buckling (xy, km, repmat ([EI EA 0 0], meshes(i), 1), kr, bk, 1);
%!     err(i) = (lambda - exact) / exact;
%!   end
%!   assert (all (err > 0), cases{c, 1});
%!   assert (all (diff (err) < 0), cases{c, 1});
%!   assert (err(3) < 5e-5, cases{c, 1});
%! end

%!test
%! % the same columns as space frames: both bending planes give their own
%! % Euler load (Iy about local y, Iz about local z), the lower first, and
%! % agree with the plane frame of the same EI to rounding
%! L = 3; E = 100; G = 40; Iy = 0.02; Iz = 0.05; A = 1; It = 1;
%! n = 8;
%! [xy, km, kr, bk] = column (n, L, 'pinned', 3);
%! ep = repmat ([E G Iy Iz It A], n, 1);
%! lambda = mekolit_buckling (xy, km, ep, kr, bk, 2);
%! [xy2, km2, kr2, bk2] = column (n, L, 'pinned', 2);
%! low = mekolit_buckling (xy2, km2, repmat ([E*Iy E*A 0 0], n, 1), kr2, bk2, 1);
%! high = mekolit_buckling (xy2, km2, repmat ([E*Iz E*A 0 0], n, 1), kr2, bk2, 1);
%! assert (lambda, [low; high], 1e-10 * high);
%! assert (lambda(1), pi^2 * E * Iy / L^2, 2e-4 * lambda(1));

%!test
%! % torsional buckling of a doubly symmetric space column: the twist
%! % buckles at N = G*It*A/(Iy + Iz) whatever the length and the mesh (the
%! % twist's geometric term has the pattern of its stiffness)
%! E = 100; G = 40; Iy = 0.3; Iz = 0.5; A = 1; It = 0.01;
%! for n = [2 5]
%!   [xy, km, kr, bk] = column (n, 3, 'pinned', 3);
%!   kr(end, 5) = 1;                          % fork support: twist held at both ends
%!   [lambda, phi] = mekolit_buckling (xy, km, repmat ([E G Iy Iz It A], n, 1), kr, bk, 1);
%!   assert (lambda, G * It * A / (Iy + Iz), 1e-10 * lambda);
%!   shape = reshape (phi, [], 6);
%!   assert (all (all (abs (shape(:, [1:4 6])) < 1e-8)));   % twist about y alone
%! end

%!test
%! % sway of a portal with pinned bases, columns and beam of the same EI,
%! % span = height h: u*tan(u) = 6*Ib*h/(Ic*L) (Timoshenko and Gere), the
%! % load P = u^2*EI/h^2 on each column; and with the beam pinned to the
%! % columns (code 22, both ends released) on fixed bases each column is a
%! % cantilever, pi^2 EI/(4 h^2)
%! h = 4; L = 4; EI = 3; EA = 1e5; n = 8;
%! y = linspace (0, h, n+1).';  x = linspace (0, L, n+1).';
%! xy = [zeros(n+1, 1) y; x(2:end) h*ones(n, 1); L*ones(n, 1) flipud(y(1:end-1))];
%! N = rows (xy);  km = [(1:N-1).' (2:N).'];
%! kr = zeros (N, 3); kr([1 N], 1:2) = 1;
%! bk = zeros (N, 3); bk([n+1, 2*n+1], 2) = -1;
%! lambda = mekolit_buckling (xy, km, repmat ([EI EA 0 0], N-1, 1), kr, bk, 1);
%! u = fzero (@(u) u * tan (u) - 6, [0.1 1.5]);
%! assert (lambda, u^2 * EI / h^2, 1e-4 * lambda);
%! % the beam of one member released at both ends, the bases clamped
%! xy = [zeros(n+1, 1) y; L*ones(n+1, 1) y];
%! km = [(1:n).' (2:n+1).'; (n+2:2*n+1).' (n+3:2*n+2).'; n+1 2*n+2];
%! ep = zeros (2*n+1, 9); ep(:, 1) = EI; ep(:, 2) = EA;
%! ep(end, 8:9) = 1;
%! et = zeros (2*n+1, 5); et(:, 1) = 22;
%! kr = zeros (2*n+2, 3); kr([1 n+2], :) = 1;
%! bk = zeros (2*n+2, 3); bk([n+1 2*n+2], 2) = -1;
%! lambda = mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('et', et));
%! assert (lambda, pi^2 * EI / (4 * h^2), 2e-4 * lambda);

%!test
%! % a released end within a column: a cantilever whose top member is
%! % released at the top (its rotation held apart) buckles as the cantilever
%! L = 3; EI = 2; EA = 1e5; n = 6;
%! [xy, km, kr, bk] = column (n, L, 'cantilever', 2);
%! ep = zeros (n, 9); ep(:, 1) = EI; ep(:, 2) = EA; ep(n, 9) = 1;
%! et = zeros (n, 5); et(:, 1) = 22;
%! kr(end, 3) = 1;
%! lambda = mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('et', et));
%! assert (lambda, pi^2 * EI / (4 * L^2), 1e-3 * lambda);

%!test
%! % a rigid bar on a lateral spring: a pinned bar of length L, its top held
%! % across by a spring k (sc), buckles at k*L; a second bar beside it
%! % carries nothing and changes nothing
%! L = 2; k = 5; EA = 1e6;
%! xy = [0 0; 0 L];  km = [1 2];
%! kr = [1 1; 0 0];  bk = [0 0; 0 -1];
%! sc = [0 0; k 0];
%! lambda = mekolit_buckling (xy, km, EA, kr, bk, 1, struct ('sc', sc));
%! assert (lambda, k * L, 1e-10 * k * L);
%! % space bar: the spring in both directions across
%! xy = [0 0 0; 0 L 0];  kr = [1 1 1; 0 0 0];  bk = [0 0 0; 0 -1 0];
%! lambda = mekolit_buckling (xy, km, EA, kr, bk, 2, struct ('sc', [0 0 0; k 0 k]));
%! assert (lambda, [k*L; k*L], 1e-10 * k * L);

%!function [xy, km] = strip_quad8 (w, L, nx, ny)
%!  % nx x ny eight-node quadrilaterals on [0, w] x [0, L], the local order
%!  % of code 1416: corners (1,1), (1,-1), (-1,1), (-1,-1), mid-sides
%!  % (1,0), (-1,0), (0,1), (0,-1) with a along x, b along y
%!  [X, Y] = meshgrid (linspace (0, w, 2*nx+1), linspace (0, L, 2*ny+1));
%!  id = reshape (1:numel (X), size (X));
%!  keep = ~(mod (0:2*ny, 2).' == 1 & mod (0:2*nx, 2) == 1);
%!  num = zeros (size (X)); num(keep) = 1:nnz (keep);
%!  xy = [X(keep) Y(keep)];
%!  km = zeros (nx*ny, 8); e = 0;
%!  for j = 1:ny
%!    for i = 1:nx
%!      r = 2*j - 1; c = 2*i - 1;          % lower left corner (row, column)
%!      e = e + 1;
%!      km(e, :) = num(sub2ind (size (X), [r+2 r r+2 r r+1 r+1 r+2 r], [c+2 c+2 c c c+2 c c+1 c+1]));
%!    end
%!  end
%!endfunction

%!test
%! % a slender strip of eight-node quadrilaterals in plane stress, clamped
%! % at its base, a uniform compression on its top edge: the cantilever
%! % pi^2 E I/(4 L^2) within the shear deformation (h/L = 1/20: 1e-3)
%! L = 10; h = 0.5; t = 1; E = 1000; nu = 0.3; nx = 1; ny = 20;
%! [xy, km] = strip_quad8 (h, L, nx, ny);
%! N = rows (xy);
%! kr = zeros (N, 2); kr(abs (xy(:, 2)) < 1e-12, :) = 1;
%! bk = zeros (N, 2);
%! top = find (abs (xy(:, 2) - L) < 1e-12);
%! [~, order] = sort (xy(top, 1));
%! bk(top(order), 2) = -[1 4 1] / 6;       % unit total force, consistent
%! lambda = mekolit_buckling (xy, km, repmat ([t E nu], rows (km), 1), kr, bk, 1);
%! exact = pi^2 * E * (t * h^3 / 12) / (4 * L^2);
%! assert (abs (lambda - exact) / exact < 3e-3);


%!test
%! % a preload of 0.3 Pcr beside the unit reference load leaves 0.7 Pcr
%! % to the factor; reversing the reference load gives negative factors;
%! % band and sparse paths agree
%! L = 3; EI = 2; EA = 1e5; n = 8;
%! [xy, km, kr, bk] = column (n, L, 'pinned', 2);
%! ep = repmat ([EI EA 0 0], n, 1);
%! [lambda, phi] = mekolit_buckling (xy, km, ep, kr, bk, 3);
%! pre = mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('preload', 0.3 * lambda(1) * bk));
%! assert (pre, 0.7 * lambda(1), 1e-9 * lambda(1));
%! [back, phi_back] = mekolit_buckling (xy, km, ep, kr, -bk, 3);
%! assert (back, -lambda, 1e-10 * lambda(3));
%! assert (phi_back, phi, 1e-8);
%! [s, phi_s] = mekolit_buckling (xy, km, ep, kr, bk, 3, struct ('sparse', true));
%! assert (s, lambda, 1e-10 * lambda(3));
%! assert (abs (phi_s), abs (phi), 1e-8);
%! assert (max (abs (phi(:))), 1);
%! assert (phi(1, :, 1), [0 0 phi(1, 3, 1)]);   % the support holds u and v

%!test
%! % a column in tension and one in compression side by side (two load
%! % cases of one frame): the factors are sorted by magnitude, the negative
%! % one marks the buckling of the tie under the reversed load
%! L = 3; EI = 2; EA = 1e5; n = 6;
%! [xy, km, kr, bk] = column (n, L, 'pinned', 2);
%! N = n + 1;
%! xy = [xy; xy + [5 0]];  km = [km; km + N];
%! kr = [kr; kr];  bk = [bk; -2 * bk];
%! lambda = mekolit_buckling (xy, km, repmat ([EI EA 0 0], 2*n, 1), kr, bk, 2);
%! p = mekolit_buckling (xy(1:N, :), km(1:n, :), repmat ([EI EA 0 0], n, 1), kr(1:N, :), bk(1:N, :), 1);
%! assert (lambda, [-p/2; p], 1e-9 * p);

%!test
%! % prescribed values belong to the reference state: a column shortened
%! % by pu at its top buckles at the factor that brings its force to Pcr
%! L = 3; EI = 2; EA = 1e3; n = 8;
%! [xy, km, kr, bk] = column (n, L, 'pinned', 2);
%! bk(:) = 0;
%! pu = zeros (n+1, 3); pu(end, 2) = -1e-3;   % N = -EA*1e-3/L
%! lambda = mekolit_buckling (xy, km, repmat ([EI EA 0 0], n, 1), kr, bk, 1, struct ('pu', pu));
%! p = mekolit_buckling (xy, km, repmat ([EI EA 0 0], n, 1), kr, [zeros(n, 3); 0 -1 0], 1);
%! assert (lambda, p / (EA * 1e-3 / L), 1e-6 * lambda);

%!test
%! % ties and skew supports by name: a column clamped at both ends with a
%! % hinge at mid-height (two nodes there, u and v tied by li) buckles as
%! % two cantilevers of L/2, pi^2 EI/L^2; a pinned column turned by 30
%! % degrees on a skew roller along its axis, pi^2 EI/L^2 as upright
%! L = 3; EI = 2; EA = 1e5; n = 8; h = n / 2;
%! y = linspace (0, L, n+1).';
%! xy = [zeros(n+2, 1) [y(1:h+1); y(h+1:end)]];
%! km = [(1:h).' (2:h+1).'; (h+2:n+1).' (h+3:n+2).'];
%! kr = zeros (n+2, 3); kr(1, :) = 1; kr(end, [1 3]) = 1;
%! li = zeros (n+2, 3); li([h+1 h+2], 1) = 1; li([h+1 h+2], 2) = 2;
%! bk = zeros (n+2, 3); bk(end, 2) = -1;
%! lambda = mekolit_buckling (xy, km, repmat ([EI EA 0 0], n, 1), kr, bk, 1, struct ('li', li));
%! assert (lambda, pi^2 * EI / L^2, 2e-4 * lambda);
%! c = cosd (30); s = sind (30);
%! t = linspace (0, L, n+1).';
%! xy = [t * c, t * s];
%! km = [(1:n).' (2:n+1).'];
%! kr = zeros (n+1, 3); kr(1, 1:2) = 1;
%! sf = zeros (n+1, 1); sf(end) = 1;
%! sd = zeros (n+1, 3); sd(end, 1) = 30;      % the roller along the member
%! bk = zeros (n+1, 3); bk(end, 1:2) = -[c s];
%! lambda = mekolit_buckling (xy, km, repmat ([EI EA 0 0], n, 1), kr, bk, 1, ...
%!                            struct ('skew_flag', sf, 'skew_data', sd));
%! assert (lambda, pi^2 * EI / L^2, 2e-4 * lambda);

## refusals

%!shared xy, km, ep, kr, bk
%! [xy, km, kr, bk] = column (4, 3, 'pinned', 2);
%! ep = repmat ([2 1e5 0 0], 4, 1);

%!error <mekolit_buckling erwartet 6 bis 7> mekolit_buckling (xy, km, ep, kr, bk)
%!error <positive ganze Zahl> mekolit_buckling (xy, km, ep, kr, bk, 0)
%!error <positive ganze Zahl> mekolit_buckling (xy, km, ep, kr, bk, 1.5)
%!error <Unbekanntes Feld opts.density> mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('density', 1))
%!error <opts.preload muss reell> mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('preload', ones (2)))
%!error <opts.sparse muss true> mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('sparse', 2))
%!error <einzelne Struktur> mekolit_buckling (xy, km, ep, kr, bk, 1, struct ('sparse', {1, 0}))
%!test
%! ids = {};
%! calls = {@() mekolit_buckling(xy, km, ep, kr, 0 * bk, 1), 'mekolit:noStress';
%!          @() mekolit_buckling(xy, km, ep, kr, [zeros(4, 3); 1 0 0], 1), 'mekolit:noStress';
%!          @() mekolit_buckling(xy, km, ep, [1 1 0; zeros(4, 3)], bk, 1), 'mekolit:mechanism';
%!          @() mekolit_buckling(xy, km, ep, kr(:), bk, 1), 'mekolit:bucklingOption';
%!          @() mekolit_buckling(xy, km, ep, kr, [0 0 0; 1 0 0; zeros(3, 3)], 1), 'mekolit:noStress';
%!          @() mekolit_buckling(xy, km, ep, kr, bk, 9), 'mekolit:bucklingCount';
%!          @() mekolit_buckling(xy, km, ep, kr, bk, 1, struct ('preload', 2 * (pi^2*2/9) * bk)), 'mekolit:preloadBuckles';
%!          @() mekolit_buckling(xy, km, ep, kr, bk, 1, struct ('x', 1)), 'mekolit:bucklingOption'};
%! for c = 1:rows (calls)
%!   try
%!     calls{c, 1} ();
%!     error ('no refusal');
%!   catch err
%!     assert (err.identifier, calls{c, 2});
%!   end
%! end

%!test
%! % mekolit_mass with opts.geometric: the state's shape and values, and
%! % what it excludes
%! calls = {struct('geometric', ones (3, 1)), 'opts.geometric muss 15 Werte';
%!          struct('geometric', [NaN; zeros(14, 1)]), 'reell und endlich sein \(Wert Nr. 1';
%!          struct('geometric', zeros (15, 1), 'lumped', true), 'schliesst density, point_mass und lumped aus'};
%! for c = 1:rows (calls)
%!   try
%!     [~, ~] = mekolit_mass (xy, km, ep, kr, bk, calls{c, 1});
%!     error ('no refusal');
%!   catch err
%!     assert (err.identifier, 'mekolit:massOption');
%!     assert (! isempty (regexp (err.message, calls{c, 2}, 'once')), err.message);
%!   end
%! end

%!test
%! % a line beam has no geometric stiffness (no normal force): mekolit_mass
%! % warns it as skipped
%! lastwarn ('');
%! [~, G] = mekolit_mass ([0; 1], [1 2], [2 0 0], [1 1; 0 0], zeros (2, 2), struct ('geometric', [0 0 1 0]));
%! [msg, id] = lastwarn ();
%! assert (id, 'mekolit:elementSkipped');
%! assert (! isempty (strfind (msg, 'keine geometrische Steifigkeit')), msg);
%! assert (all (G(:) == 0));

%!test
%! % (its own names: the shared model stays for the tests below) a slender
%! % solid cantilever of square section b x b (L/b = 20), clamped
%! % at its base, a unit compression on its top face: twice (both axes) the
%! % Euler load pi^2 E b^4/(48 L^2), within the restraint of the base and
%! % the coarse section (one element across: 1.5 %); hex20 with the
%! % consistent load of its face (corners -1/12, mid-sides 1/3), tet10
%! b = 0.2; L = 4; E = 1000; nu = 0.3;
%! exact = pi^2 * E * (b^4 / 12) / (4 * L^2);
%! for kind = {'hex20', 'tet10'}
%!   [xs, ks] = solid_box_mesh (kind{1}, [1 1 12], @(p) [b*p(:, 1), b*p(:, 2), L*p(:, 3)], 0);
%!   N = rows (xs);
%!   rs = zeros (N, 3); rs(abs (xs(:, 3)) < 1e-12, :) = 1;
%!   fs = zeros (N, 3);
%!   top = find (abs (xs(:, 3) - L) < 1e-12);
%!   corner = top(abs (xs(top, 1) - b/2) > b/2 - 1e-12 & abs (xs(top, 2) - b/2) > b/2 - 1e-12);
%!   if strcmp (kind{1}, 'hex20')
%!     fs(top, 3) = -1/3; fs(corner, 3) = 1/12;
%!   else
%!     fs(top, 3) = -1 / numel (top);
%!   end
%!   lambda = mekolit_buckling (xs, ks, repmat ([E nu], rows (ks), 1), rs, fs, 2);
%!   assert (abs (lambda - exact) / exact < 0.015, kind{1});
%!   assert (lambda(1) > exact, kind{1});
%! end

%!test
%! % the geometric stiffness through the oct-file and the MEX file: the
%! % same band, sparse matrix and message, bit for bit
%! oct_dir = fileparts (which ('mekolit'));
%! mex_dir = fullfile (oct_dir, 'mex');
%! if exist (fullfile (mex_dir, 'mekolit_mass.mex'), 'file')
%!   u = [0 0 0.1 0.01 -0.02 0.3 0.02 0.05 0.2 0.01 0.4 -0.1 0 0.3 0.1];
%!   calls = {{2, {xy, km, ep, kr, bk, struct('geometric', u)}}, ...
%!            {2, {xy, km, ep, kr, bk, struct('geometric', u, 'sparse', true)}}, ...
%!            {2, {xy, km, ep, kr, bk, struct('geometric', 1)}}};
%!   a = gateway_runs (oct_dir, calls, 'mekolit_mass');
%!   b = gateway_runs (mex_dir, calls, 'mekolit_mass');
%!   assert (! isempty (regexp (b{1}.file, '\.mex$', 'once')), b{1}.file);
%!   for c = 1:2
%!     assert (isequal (a{c}.out, b{c}.out));
%!     assert (nnz (a{c}.out{2}) > 0);
%!   end
%!   assert (b{3}.message, a{3}.message);
%!   assert (b{3}.identifier, 'mekolit:massOption');
%! end
