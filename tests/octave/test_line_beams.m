## Line beams solved from the returned band, against closed-form beam theory.

%!shared expand
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix

%!test
%! % cantilever x = 0..L clamped at x = 0, tip load P: the cubic elements are
%! % exact at the nodes, w = P*x^2*(3L - x)/(6EI), w' = P*x*(2L - x)/(2EI)
%! L = 3; EI = 7; P = 5; n = 5;
%! x = linspace (0, L, n+1)';
%! km = [(1:n)' (2:n+1)'];
%! ep = repmat ([EI 0 0], n, 1);
%! kr = zeros (n+1, 2); kr(1, :) = 1;
%! bk = zeros (n+1, 2); bk(end, 1) = P;
%! z = zeros (n+1, 2);
%! [status, B, f] = mekolit (x, km, ep, kr, bk, z, z, z);
%! assert (status, 1);
%! u = reshape (expand (B) \ f, 2, [])';
%! assert (u(end, 1), P*L^3/(3*EI), -1e-10);
%! assert (u(end, 2), P*L^2/(2*EI), -1e-10);
%! assert (u(:, 1), P*x.^2.*(3*L - x)/(6*EI), 1e-10 * P*L^3/EI);
%! assert (u(:, 2), P*x.*(2*L - x)/(2*EI), 1e-10 * P*L^2/EI);

%!test
%! % the same cantilever with its nodes and elements listed from the tip,
%! % every element running towards smaller x: the rotations are still the
%! % slopes dw/dx, positive like those of the forward mesh
%! L = 3; EI = 7; P = 5; n = 4;
%! x = linspace (L, 0, n+1)';
%! km = [(1:n)' (2:n+1)'];
%! kr = zeros (n+1, 2); kr(end, :) = 1;
%! bk = zeros (n+1, 2); bk(1, 1) = P;
%! z = zeros (n+1, 2);
%! [~, B, f] = mekolit (x, km, repmat ([EI 0 0], n, 1), kr, bk, z, z, z);
%! u = reshape (expand (B) \ f, 2, [])';
%! assert (u(1, 1), P*L^3/(3*EI), -1e-10);
%! assert (u(:, 1), P*x.^2.*(3*L - x)/(6*EI), 1e-10 * P*L^3/EI);
%! assert (u(:, 2), P*x.*(2*L - x)/(2*EI), 1e-10 * P*L^2/EI);
%! assert (all (u(1:n, 2) > 0));

%!test
%! % elements of both directions in one mesh: a cantilever of length 1,
%! % EI = 1, clamped at x = 0, whose second element runs from the tip back
%! % to the middle node; a tip load of 1 deflects it by 1/3, and the system
%! % is that of the mesh with both elements forward, to the bit
%! xy = [0; 0.5; 1];
%! ep = [1 0 0; 1 0 0];
%! kr = [1 1; 0 0; 0 0];
%! bk = [0 0; 0 0; 1 0];
%! z = zeros (3, 2);
%! [status, B, f] = mekolit (xy, [1 2; 3 2], ep, kr, bk, z, z, z);
%! assert (status, 1);
%! u = reshape (expand (B) \ f, 2, [])';
%! assert (u(3, 1), 1/3, -1e-12);
%! assert (u(3, 2), 1/2, -1e-12);
%! [~, Bf, ff] = mekolit (xy, [1 2; 2 3], ep, kr, bk, z, z, z);
%! assert (isequal (B, Bf) && isequal (f, ff));

%!test
%! % a mixed mesh under a linear load, q1 and q2 given at each element's own
%! % local nodes, with a foundation: listing every second element (and its
%! % load ends) from its other end leaves the system unchanged
%! n = 6; x = [0; cumsum(0.5 + rand (n, 1))];
%! q = 1 + x / 2;
%! fwd = [(1:n)' (2:n+1)'];
%! ep = [2*ones(n, 1) q(1:n) q(2:n+1) 3*ones(n, 1)];
%! back = fwd;  epb = ep;
%! back(2:2:n, :) = fwd(2:2:n, [2 1]);
%! epb(2:2:n, 2:3) = ep(2:2:n, [3 2]);
%! z = zeros (n+1, 2);
%! [~, B, f] = mekolit (x, fwd, ep, z, z, z, z, z);
%! [~, Bb, fb] = mekolit (x, back, epb, z, z, z, z, z);
%! assert (isequal (B, Bb) && isequal (f, fb));

%!test
%! % simply supported span L under a uniform load q (line load of every
%! % element): midspan 5qL^4/(384EI), end slopes -+qL^3/(24EI), and the
%! % whole deflection line q*x*(L^3 - 2Lx^2 + x^3)/(24EI) at the nodes
%! L = 4; EI = 2; q = 3; n = 8;
%! x = linspace (0, L, n+1)';
%! km = [(1:n)' (2:n+1)'];
%! ep = repmat ([EI q q], n, 1);
%! kr = zeros (n+1, 2); kr([1 end], 1) = 1;
%! z = zeros (n+1, 2);
%! [status, B, f] = mekolit (x, km, ep, kr, z, z, z, z);
%! assert (status, 1);
%! u = reshape (expand (B) \ f, 2, [])';
%! assert (u(n/2+1, 1), 5*q*L^4/(384*EI), -1e-10);
%! assert (u([1 end], 2), [1; -1] * q*L^3/(24*EI), -1e-10);
%! assert (u(:, 1), q*x.*(L^3 - 2*L*x.^2 + x.^3)/(24*EI), 1e-10 * q*L^4/EI);

%!test
%! % simply supported span under a triangular load 0 .. q0 (linear over the
%! % span, so each element gets the ends of its share): midspan deflection
%! % 5*q0*L^4/(768*EI)
%! L = 6; EI = 3; q0 = 2; n = 6;
%! x = linspace (0, L, n+1)';
%! km = [(1:n)' (2:n+1)'];
%! ep = [EI*ones(n, 1) q0*x(1:n)/L q0*x(2:n+1)/L];
%! kr = zeros (n+1, 2); kr([1 end], 1) = 1;
%! z = zeros (n+1, 2);
%! [~, B, f] = mekolit (x, km, ep, kr, z, z, z, z);
%! u = reshape (expand (B) \ f, 2, [])';
%! assert (u(n/2+1, 1), 5*q0*L^4/(768*EI), -1e-10);

%!test
%! % long free beam on an elastic foundation kb, point load P at its middle:
%! % w(x) = P*beta/(2kb)*exp(-beta|x|)*(cos(beta x) + sin(beta|x|)),
%! % beta = (kb/(4EI))^(1/4); the finite beam (15/beta each side) differs
%! % from the infinite one by far less than the discretisation error, which
%! % falls with the element size
%! EI = 2; kb = 8; P = 3; beta = (kb/(4*EI))^0.25; half = 15/beta;
%! err = [];
%! for n = [30 60 120]
%!   x = linspace (-half, half, n+1)';
%!   km = [(1:n)' (2:n+1)'];
%!   ep = repmat ([EI 0 0 kb], n, 1);
%!   bk = zeros (n+1, 2); bk(n/2+1, 1) = P;
%!   z = zeros (n+1, 2);
%!   [status, B, f] = mekolit (x, km, ep, z, bk, z, z, z);
%!   assert (status, 1);
%!   u = reshape (expand (B) \ f, 2, [])';
%!   bx = beta*abs (x);
%!   w = P*beta/(2*kb) * exp (-bx) .* (cos (bx) + sin (bx));
%!   err(end+1) = max (abs (u(:, 1) - w)) / (P*beta/(2*kb));
%! end
%! assert (err(end) < 1e-4);
%! assert (all (diff (err) < 0));
%! assert (err(2) / err(3) > 8);   % fourth order in the element size

%!test
%! % the mass code assembles the bending stiffness alone: the same cantilever
%! % with (EI, mu) per element gives the static tip deflection
%! L = 2; EI = 5; P = 1; n = 2;
%! x = linspace (0, L, n+1)';
%! km = [(1:n)' (2:n+1)'];
%! kr = zeros (n+1, 2); kr(1, :) = 1;
%! bk = zeros (n+1, 2); bk(end, 1) = P;
%! z = zeros (n+1, 2);
%! [~, B, f] = mekolit (x, km, repmat ([EI 100], n, 1), kr, bk, z, z, z);
%! assert (f, bk'(:));
%! u = expand (B) \ f;
%! assert (u(end-1), P*L^3/(3*EI), -1e-10);
