% A pitched portal frame in steel (kN, m): pinned column bases, a pinned
% ridge, its own weight and snow on the rafters.
%
%                 3            ridge at 7 m, pinned: the left rafter's
%               /   \          moment is released at node 3
%             /       \
%           2           4      eaves at 5 m
%           |           |      columns HEA 300, rafters IPE 400
%           |           |
%           1           5      span 12 m, bases pinned (u, v fixed)
%          ///         ///
%
% Every member is a plane frame with member loads and end releases (code
% 22): ep = [EI EA px1 py1 px2 py2 mode r1 r2]. The snow, s = 1.6 kN per
% metre of plan, is given per length of the rafters' horizontal
% projection (mode 1), so it is the same whichever way a rafter runs.
% mekolit_body_load adds the steel's own weight (mass per length in t/m
% times g = 9.81 m/s^2 gives kN/m) to each member's load in ep, in the
% member's own mode, so that the moment diagram includes it.

E = 2.1e8;                                      % kN/m^2
col = [1.826e-4, 1.125e-2, 0.0883];             % HEA 300: I, A (m^2, m^4), t/m
raf = [2.313e-4, 8.446e-3, 0.0663];             % IPE 400
s = 1.6;                                        % snow, kN per m of plan

xy = [0 0; 0 5; 6 7; 12 5; 12 0];
km = [1 2; 2 3; 3 4; 5 4];
snow = [0 -s 0 -s 1];                           % px1 py1 px2 py2, per projection
ep = [E*col(1) E*col(2) 0 0 0 0 0  0 0;         % left column
      E*raf(1) E*raf(2) snow       0 1;         % left rafter, released at the ridge
      E*raf(1) E*raf(2) snow       0 0;         % right rafter
      E*col(1) E*col(2) 0 0 0 0 0  0 0];        % right column
kr = [1 1 0; 0 0 0; 0 0 0; 0 0 0; 1 1 0];       % pinned bases
[bk, ep] = mekolit_body_load (xy, km, ep, [col(3); raf(3); raf(3); col(3)], [0 -9.81], [], zeros (5, 3));

[status, B, f] = mekolit (xy, km, ep, kr, bk);
u = mekolit_solve (B, f);
r = mekolit_results (u, xy, km, ep, kr, bk);

L = [5; hypot(6, 2); hypot(6, 2); 5];
weight = 9.81 * sum ([col(3); raf(3); raf(3); col(3)] .* L);
fprintf ('loads: steel %.3f kN, snow %.3f kN\n', weight, 12 * s);
fprintf ('reactions (Fx, Fy):  left %8.3f %8.3f   right %8.3f %8.3f\n', r.reactions([1 5], 1:2)');
fprintf ('balance: Fx %.1e, Fy %.1e\n', sum (r.reactions(:, 1)), sum (r.reactions(:, 2)) - weight - 12 * s);
fprintf ('moment at the ridge in the left rafter: %g, eave moment %.3f kNm\n', ...
         r.end_forces(2, 6), r.end_forces(1, 6));
U = reshape (u, 3, []).';
fprintf ('ridge deflection %.2f mm, eave spread %.2f mm\n', 1e3 * U(3, 2), 1e3 * (U(4, 1) - U(2, 1)));

figure ('visible', 'off');
mekolit_plot (xy, km, r, 'diagram', 'M', 'title', 'pitched portal: self weight and snow, bending moment M (kNm)');
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'pitched_portal.png'));
