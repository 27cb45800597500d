## Member loads, end releases and temperature of frames and bars (codes 11,
## 21 to 24, 111, 122 to 125), through mekolit, mekolit_solve and
## mekolit_results, against closed forms.

%!function r = run_model (xy, km, ep, kr, bk, et)
%!  if nargin < 6
%!    et = zeros (rows (km), 5);
%!  end
%!  z = zeros (size (bk));
%!  [status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%!  assert (status, 1);
%!  u = mekolit_solve (B, f);
%!  r = mekolit_results (u, xy, km, ep, kr, bk, z, z, z, et);
%!endfunction

%!test
%! % fixed-fixed member under a uniform global load, numbered either way, in
%! % two elements: end moments q*L^2/12, reactions q*L/2, midspan q*L^2/24
%! L = 6; q = -2;
%! xy = [0 0; L/2 0; L 0];
%! kr = [1 1 1; 0 0 0; 1 1 1];
%! for km = {[1 2; 2 3], [2 1; 3 2], [1 2; 3 2]}
%!   ep = repmat ([5 100 0 q 0 q 0], 2, 1);
%!   r = run_model (xy, km{1}, ep, kr, zeros (3, 3));
%!   assert (r.reactions([1 3], 2), -q * L / 2 * [1; 1], 1e-12);
%!   assert (r.reactions([1 3], 3), -q * L^2 / 12 * [1; -1], 1e-12);
%!   % the sagging moment at the middle node from element 1's end forces;
%!   % M is positive on the member's -y side, which is below it only when
%!   % it runs in +x
%!   e1 = r.end_forces(1, :);
%!   if km{1}(1, 1) == 1
%!     Mmid = e1(6);
%!   else
%!     Mmid = -e1(3);
%!   end
%!   runs_in_x = sign (xy(km{1}(1, 2), 1) - xy(km{1}(1, 1), 1));
%!   assert (runs_in_x * Mmid, -q * L^2 / 24, 1e-12);
%! end

%!test
%! % an inclined member (3, 4, L = 5) held at both ends by pins, the other
%! % end on a vertical-free roller: gravity -2 per member length weighs 10,
%! % per horizontal projection 6; the reactions carry it, with the moment
%! % about node 1 of the resultant at the middle
%! xy = [0 0; 3 4];
%! kr = [1 1 0; 1 0 0];
%! for c = {{0, 10}, {1, 6}}
%!   [mode, W] = c{1}{:};
%!   for km = {[1 2], [2 1]}
%!     r = run_model (xy, km{1}, [7 1e3 0 -2 0 -2 mode], kr, zeros (2, 3));
%!     assert (sum (r.reactions(:, 2)), W, 1e-10);
%!     assert (sum (r.reactions(:, 1)), 0, 1e-10);
%!     % moment about node 1: 3*Ry2 - 4*Rx2 balances the weight's -1.5*W
%!     assert (3 * r.reactions(2, 2) - 4 * r.reactions(2, 1) + r.reactions(1, 3), 1.5 * W, 1e-10);
%!   end
%! end

%!test
%! % a simple beam from one frame member with both ends released: midspan
%! % moment q*L^2/8 (two elements), exactly zero moments at the ends; the
%! % end rotations, which no member holds, fixed in kr
%! L = 4; q = -3;
%! xy = [0 0; L/2 0; L 0];
%! km = [1 2; 2 3];
%! ep = [2 100 0 q 0 q 0 1 0; 2 100 0 q 0 q 0 0 1];
%! kr = [1 1 1; 0 0 0; 0 1 1];
%! r = run_model (xy, km, ep, kr, zeros (3, 3));
%! assert (r.end_forces(1, 3), 0);
%! assert (r.end_forces(2, 6), 0);
%! assert (r.end_forces(1, 6), -q * L^2 / 8, 1e-12);
%! assert (r.reactions([1 3], 2), -q * L / 2 * [1; 1], 1e-12);
%! assert (r.reactions([1 3], 3), [0; 0]);
%! % its sag is that of the simple beam, 5*q*L^4/(384*EI) at the middle
%! u = reshape (r.displacements.', [], 1);
%! assert (u(5), 5 * q * L^4 / (384 * 2), 1e-12);

%!test
%! % propped cantilever by a release: clamped at node 1, the member's moment
%! % released at the pinned end: root moment q*L^2/8, reactions 5/8, 3/8
%! L = 5; q = -4;
%! for flip = [false true]
%!   xy = [0 0; L 0];
%!   km = [1 2]; ep = [3 100 0 q 0 q 0 0 1];
%!   if flip
%!     km = [2 1]; ep = [3 100 0 q 0 q 0 1 0];
%!   end
%!   kr = [1 1 1; 0 1 1];
%!   r = run_model (xy, km, ep, kr, zeros (2, 3));
%!   assert (r.reactions(:, 2), -q * L * [5/8; 3/8], 1e-12);
%!   assert (r.reactions(1, 3), -q * L^2 / 8, 1e-12);
%!   assert (r.reactions(2, 3), 0);
%! end

%!test
%! % restrained heated bars and frame members: N = -E*A*alpha*dT; one free
%! % to slide along its axis lengthens by alpha*dT*L and carries nothing
%! EA = 2e5; alpha = 1.2e-5; dT = 40; N = -EA * alpha * dT;
%! % plane bar, plane frame, space bar, space frame
%! cases = {2, [0 0; 3 4], [0 0; 5 0], [EA alpha dT]; ...
%!          3, [0 0; 3 4], [0 0; 5 0], [1e3 EA alpha dT 0 0.3]; ...
%!          3, [0 0 0; 2 3 6], [0 0 0; 7 0 0], [EA alpha dT]; ...
%!          6, [0 0 0; 2 3 6], [0 0 0; 7 0 0], [1 1 1 1 1 EA 0 alpha dT 0 1 0 1]};
%! for k = 1:rows (cases)
%!   [nd, inclined, along_x, ep] = cases(k, :){:};
%!   r = run_model (inclined, [1 2], ep, ones (2, nd), zeros (2, nd));
%!   assert (r.axial, N, 1e-9 * abs (N));
%!   assert (r.reactions(2, 1:2), N * inclined(2, 1:2) / norm (inclined(2, :)), 1e-9 * abs (N));
%!   kr = ones (2, nd); kr(2, 1) = 0;
%!   r = run_model (along_x, [1 2], ep, kr, zeros (2, nd));
%!   assert (r.axial, 0, 1e-9 * abs (N));
%!   assert (r.displacements(2, 1), alpha * dT * along_x(2, 1), 1e-15);
%! end

%!test
%! % cantilever with a temperature difference dTy across the depth h (hot
%! % on the +y side): tip rotation -alpha*dTy*L/h, deflection -alpha*dTy*L^2/(2h),
%! % no member forces; the same for the space frame about both axes
%! alpha = 1e-5; dTy = 30; h = 0.4; L = 3;
%! kap = alpha * dTy / h;
%! r = run_model ([0 0; L 0], [1 2], [5e3 1e5 alpha 0 dTy h], [1 1 1; 0 0 0], zeros (2, 3));
%! assert (r.displacements(2, :), [0, -kap * L^2 / 2, -kap * L], 1e-15);
%! assert (max (abs (r.end_forces(1, 1:6))), 0, 1e-9);
%! % space: local y = global y, local z = global z for a member along x
%! ep = [2 1 3 4 5 6 0 alpha 0 dTy h 2 * dTy h];
%! r = run_model ([0 0 0; L 0 0], [1 2], ep, [ones(1, 6); zeros(1, 6)], zeros (2, 6));
%! d = r.displacements(2, :);
%! assert (d([2 6]), -kap * [L^2 / 2, L], 1e-15);          % bends in x-y
%! assert (d([3 5]), -2 * kap * [L^2 / 2, -L], 1e-15);     % and in x-z (ry = -dw/dx)
%! assert (max (abs (r.end_forces(1, :))), 0, 1e-9);

%!test
%! % space-frame cantilever under a distributed load in its weak axis (Iy
%! % small): plain section, the load along global z; the section rolled by
%! % 90 degrees, the weak axis then lies across global y; given in global
%! % or in local axes. Tip deflection q*L^4/(8*E*Iy), root moment q*L^2/2.
%! E = 2; G = 1; Iy = 3; Iz = 50; It = 4; A = 7; L = 2; q = 1.5;
%! kr = [ones(1, 6); zeros(1, 6)];
%! % beta, load components at each end (node 1 = node 2), mode, the global
%! % DOF of the tip deflection and its sign
%! cases = {0,  [0 0 q],  0, 3, 1;  0,  [0 0 q],  2, 3, 1; ...
%!          90, [0 -q 0], 0, 2, -1;  90, [0 0 q], 2, 2, -1};
%! for k = 1:rows (cases)
%!   [beta, p, mode, dof, sgn] = cases(k, :){:};
%!   ep = [E G Iy Iz It A beta p p mode];
%!   r = run_model ([0 0 0; L 0 0], [1 2], ep, kr, zeros (2, 6));
%!   assert (r.displacements(2, dof), sgn * q * L^4 / (8 * E * Iy), 1e-12);
%!   assert (norm (r.reactions(1, 1:3)), q * L, 1e-12);
%!   assert (norm (r.reactions(1, 4:6)), q * L^2 / 2, 1e-12);
%!   % the end forces of the root hold the load in the local x-z plane
%!   assert (abs (r.end_forces(1, [3 5])), [q * L, q * L^2 / 2], 1e-12);
%! end

%!test
%! % a space member with both moments and the torsion released at one end,
%! % zero there in the end forces, and the load in the weak axis: propped
%! E = 2; G = 1; Iy = 3; Iz = 50; It = 4; A = 7; L = 2; q = 1.5;
%! ep = [E G Iy Iz It A 0 0 0 q 0 0 q 0 0 456];
%! kr = ones (2, 6);  % no member holds node 2's rotations
%! r = run_model ([0 0 0; L 0 0], [1 2], ep, kr, zeros (2, 6));
%! assert (r.end_forces(1, 10:12), [0 0 0]);
%! assert (r.reactions(:, 3), -q * L * [5/8; 3/8], 1e-12);
%! assert (abs (r.reactions(1, 5)), q * L^2 / 8, 1e-12);
%! assert (r.reactions(2, 4:6), [0 0 0]);

%!test
%! % the bending-moment diagram of a loaded frame includes the member load:
%! % a portal with pinned bases under a uniform global load on the beam
%! % (code 21 everywhere), numbered the other way for one member
%! h = 3; b = 4; q = -2;
%! xy = [0 0; 0 h; b h; b 0];
%! km = [1 2; 3 2; 4 3];
%! ep = [1e3 1e6 0 0 0 0 0; 1e3 1e6 0 q 0 q 0; 1e3 1e6 0 0 0 0 0];
%! kr = [1 1 0; 0 0 0; 0 0 0; 1 1 0];
%! r = run_model (xy, km, ep, kr, zeros (4, 3));
%! assert (sum (r.reactions(:, 2)), -q * b, 1e-10);
%! assert (r.reactions(1, 2), r.reactions(4, 2), 1e-10);
%! h0 = figure ('visible', 'off');
%! unwind_protect
%!   mekolit_plot (xy, km, r, 'diagram', 'M');
%! unwind_protect_cleanup
%!   close (h0);
%! end_unwind_protect

%!test
%! % a load mode other than 0, 1 or 2 skips the element with a warning
%! state = warning ('query', 'mekolit:elementSkipped');
%! warning ('on', 'mekolit:elementSkipped');
%! lastwarn ('');
%! unwind_protect
%!   [status, B, f] = mekolit ([0 0; 1 0], [1 2], [1 1 0 1 0 1 5], [1 1 1; 0 0 0], zeros (2, 3));
%!   [msg, id] = lastwarn ();
%! unwind_protect_cleanup
%!   warning (state.state, 'mekolit:elementSkipped');
%! end_unwind_protect
%! assert (id, 'mekolit:elementSkipped');
%! assert (~isempty (strfind (msg, 'Lastart 5')));
%! assert (f, zeros (6, 1));
