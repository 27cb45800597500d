## Space bars and space frames solved from the returned band.

%!shared expand
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix

%!test
%! % tripod: three legs from the ground at radius r, 120 degrees apart, to
%! % an apex at height h. A vertical load P shortens every leg alike:
%! % w = P*L/(3*EA*sin(a)^2); a horizontal load H moves the apex by
%! % H*L/(EA*cos(a)^2*3/2), sin(a) = h/L, cos(a) = r/L
%! r = 2; h = 3; EA = 50; P = -4; H = 1.5;
%! t = [0; 2*pi/3; 4*pi/3];
%! xy = [r*cos(t) r*sin(t) zeros(3, 1); 0 0 h];
%! km = [1 4; 2 4; 3 4];
%! kr = [ones(3, 3); 0 0 0];
%! z = zeros (4, 3);
%! L = sqrt (r^2 + h^2);
%! bk = z; bk(4, 3) = P;
%! [status, B, f] = mekolit (xy, km, EA*ones (3, 1), kr, bk, z, z, z);
%! assert (status, 1);
%! u = expand (B) \ f;
%! assert (u(10:12), [0; 0; P*L/(3*EA*(h/L)^2)], 1e-12);
%! bk = z; bk(4, 1) = H;
%! [~, B, f] = mekolit (xy, km, EA*ones (3, 1), kr, bk, z, z, z);
%! u = expand (B) \ f;
%! assert (u(10:12), [H*L/(EA*(r/L)^2*1.5); 0; 0], 1e-12);

%!test
%! % space bars given by et in a model with more DOFs and parameters than
%! % they use: the same tripod inside a six-DOF model
%! r = 2; h = 3; EA = 50; P = -4;
%! t = [0; 2*pi/3; 4*pi/3];
%! xy = [r*cos(t) r*sin(t) zeros(3, 1); 0 0 h];
%! km = [1 4; 2 4; 3 4];
%! ep = [EA*ones(3, 1) zeros(3, 5)];
%! et = repmat ([110 2 0 0 0], 3, 1);
%! kr = [ones(3, 6); 0 0 0 1 1 1];
%! z = zeros (4, 6);
%! bk = z; bk(4, 3) = P;
%! L = sqrt (r^2 + h^2);
%! [status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%! assert (status, 1);
%! u = expand (B) \ f;
%! assert (u(19:21), [0; 0; P*L/(3*EA*(h/L)^2)], 1e-12);

%!test
%! % space cantilever along x, clamped at x = 0, three members: tip force Fy
%! % bends with Iz, Fz with Iy, a torque Mx twists with It
%! L = 6; n = 3; E = 200; G = 80; Iy = 3; Iz = 5; It = 2; A = 10;
%! Fy = 2; Fz = -3; Mx = 4;
%! xy = [linspace(0, L, n+1)' zeros(n+1, 2)];
%! km = [(1:n)' (2:n+1)'];
%! ep = repmat ([E G Iy Iz It A], n, 1);
%! kr = zeros (n+1, 6); kr(1, :) = 1;
%! bk = zeros (n+1, 6); bk(end, [2 3 4]) = [Fy Fz Mx];
%! z = zeros (n+1, 6);
%! [status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
%! assert (status, 1);
%! u = reshape (expand (B) \ f, 6, [])';
%! tip = u(end, :);
%! assert (tip(2), Fy*L^3/(3*E*Iz), -1e-10);
%! assert (tip(3), Fz*L^3/(3*E*Iy), -1e-10);
%! assert (tip(4), Mx*L/(G*It), -1e-10);
%! assert (tip(6), Fy*L^2/(2*E*Iz), -1e-10);   % rotation about z
%! assert (tip(5), -Fz*L^2/(2*E*Iy), -1e-10);  % rotation about y
%! assert (tip(1), 0, 1e-14);

%!test
%! % a vertical cantilever (member along +z, local ey = global y, local ez =
%! % -global x): a force along x bends with Iy, along y with Iz, a torque
%! % about z twists; an axial force shortens by P*L/(E*A)
%! L = 4; n = 2; E = 70; G = 30; Iy = 2; Iz = 7; It = 3; A = 5;
%! Fx = 1; Fy = -2; Mz = 5; Pz = -6;
%! xy = [zeros(n+1, 2) linspace(0, L, n+1)'];
%! km = [(1:n)' (2:n+1)'];
%! ep = repmat ([E G Iy Iz It A], n, 1);
%! kr = zeros (n+1, 6); kr(1, :) = 1;
%! bk = zeros (n+1, 6); bk(end, :) = [Fx Fy Pz 0 0 Mz];
%! z = zeros (n+1, 6);
%! [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
%! u = reshape (expand (B) \ f, 6, [])';
%! tip = u(end, :);
%! assert (tip(1), Fx*L^3/(3*E*Iy), -1e-10);
%! assert (tip(2), Fy*L^3/(3*E*Iz), -1e-10);
%! assert (tip(3), Pz*L/(E*A), -1e-10);
%! assert (tip(6), Mz*L/(G*It), -1e-10);

%!test
%! % a skewed space cantilever along (1, 2, 2): loads across the member in
%! % its two principal planes and a torque about its axis
%! L = 3; E = 10; G = 4; Iy = 2; Iz = 5; It = 3; A = 7;
%! ex = [1 2 2]/3; ey = [-2 1 0]/sqrt (5); ez = cross (ex, ey);
%! xy = [0 0 0; ex*L/2; ex*L];
%! km = [1 2; 2 3];
%! ep = repmat ([E G Iy Iz It A], 2, 1);
%! kr = [ones(1, 6); zeros(2, 6)];
%! z = zeros (3, 6);
%! cases = {[ez 0 0 0], ez, 1:3, L^3/(3*E*Iy);
%!          [ey 0 0 0], ey, 1:3, L^3/(3*E*Iz);
%!          [0 0 0 ex], ex, 4:6, L/(G*It)};
%! for k = 1:rows (cases)
%!   bk = z; bk(3, :) = cases{k, 1};
%!   [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
%!   u = reshape (expand (B) \ f, 6, [])';
%!   assert (u(3, cases{k, 3}) * cases{k, 2}', cases{k, 4}, -1e-10);
%! end

%!test
%! % a clamped column with Iy ~= Iz under a horizontal tip load H in x: the
%! % default axes of code 120 switch at the vertical tolerance, so a lean
%! % of 1e-6 towards y turns the section by a quarter; code 121 turns it
%! % back (beta = -90), or turns the exactly vertical one (beta = 90)
%! h = 3; E = 1; G = 1; Iy = 2; Iz = 5; It = 1; A = 10; H = 0.5;
%! section = [E G Iy Iz It A];
%! cases = {
%!   % top of the column   ep row           bends with
%!   [0 0 h],               section,         Iy
%!   [1e-6 0 h],            section,         Iy
%!   [0 1e-6 h],            section,         Iz
%!   [0 1e-6 h],            [section -90],   Iy
%!   [0 0 h],               [section 90],    Iz
%!   [0 0 h],               [section 0],     Iy
%! };
%! for k = 1:rows (cases)
%!   [top, ep, I] = cases{k, :};
%!   kr = [ones(1, 6); zeros(1, 6)];
%!   bk = zeros (2, 6);  bk(2, 1) = H;
%!   [status, B, f] = mekolit ([0 0 0; top], [1 2], ep, kr, bk);
%!   assert (status, 1);
%!   u = mekolit_sparse (B) \ f;
%!   assert (u(7), H * h^3 / (3 * E * I), 1e-9 * H * h^3 / (3 * E * I));
%! end
