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
%! % the same cantilever with its nodes listed from the tip: the element
%! % node order along x does not matter
%! L = 3; EI = 7; P = 5; n = 4;
%! x = linspace (L, 0, n+1)';
%! km = [(2:n+1)' (1:n)'];
%! kr = zeros (n+1, 2); kr(end, :) = 1;
%! bk = zeros (n+1, 2); bk(1, 1) = P;
%! z = zeros (n+1, 2);
%! [~, B, f] = mekolit (x, km, repmat ([EI 0 0], n, 1), kr, bk, z, z, z);
%! u = reshape (expand (B) \ f, 2, [])';
%! assert (u(1, 1), P*L^3/(3*EI), -1e-10);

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
