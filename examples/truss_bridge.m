% A plane truss bridge (Pratt truss): six panels of 4 m, 4 m high, with
% the deck loads P at the five inner bottom nodes.  Units: kN and m.
%
%          t4 ---- t8 ---- t12 --- t16 --- t20
%         / |    \  |     \ |     / |     / | \
%        /  |     \ |      \|    /  |    /  |  \
%      b0 - b4 --- b8 ---- b12 --- b16 --- b20 - b24
%      pin   P      P       P       P       P    roller
%
% The truss is statically determinate, so a section cut gives the member
% forces exactly: at midspan the top chord carries -M/h (compression) and
% the bottom chord of the next panel M(8)/h, with M the bending moment of
% a simply supported beam of the same span under the same loads.

P = 100;                                   % deck load per node
EA = 2.1e5 * 1e-2 * 1e3;                   % steel, A = 100 cm^2: E*A in kN
h = 4;  a = 4;                             % height and panel length

% Nodes numbered from left to right, bottom before top: a narrow band.
xb = 0:a:6*a;                              % bottom nodes b0 .. b24
xt = a:a:5*a;                              % top nodes t4 .. t20
xy = [xb.', zeros(7, 1); xt.', h * ones(5, 1)];
[~, order] = sortrows ([xy(:, 1), xy(:, 2)]);
xy = xy(order, :);
node = @(x, y) find (xy(:, 1) == x & xy(:, 2) == y);

km = [];
for x = 0:a:5*a
  km = [km; node(x, 0), node(x + a, 0)];                 % bottom chord
end
for x = a:a:4*a
  km = [km; node(x, h), node(x + a, h)];                 % top chord
end
for x = a:a:5*a
  km = [km; node(x, 0), node(x, h)];                     % verticals
end
km = [km; node(0, 0), node(a, h); node(5*a, h), node(6*a, 0)];   % end posts
for x = a:a:2*a
  km = [km; node(x, h), node(x + a, 0)];                 % diagonals, left half
end
for x = 3*a:a:4*a
  km = [km; node(x, 0), node(x + a, h)];                 % diagonals, right half
end
n = size (xy, 1);
ep = EA * ones (size (km, 1), 1);         % one parameter per bar: EA

kr = zeros (n, 2);                         % 1 marks a fixed DOF (u, v)
kr(node (0, 0), :) = [1 1];                % pinned
kr(node (6*a, 0), 2) = 1;                  % roller
bk = zeros (n, 2);                         % nodal loads (Fx, Fy)
for x = a:a:5*a
  bk(node (x, 0), 2) = -P;
end

[status, B, f] = mekolit (xy, km, ep, kr, bk);
u = reshape (mekolit_solve (B, f), 2, []).';

% Member forces (tension positive) and support reactions.
res = mekolit_results (u, xy, km, ep, kr, bk);
N = res.axial;

M = @(x) 2.5 * P * x - P * sum (max (x - (a:a:5*a), 0));   % beam moment
top = find (all (ismember (km, [node(2*a, h), node(3*a, h)]), 2));
bottom = find (all (ismember (km, [node(2*a, 0), node(3*a, 0)]), 2));
fprintf ('%d nodes, %d bars, band width %d\n', n, size (km, 1), size (B, 2));
fprintf ('top chord at midspan:    N = %8.2f kN, section cut -M(12)/h = %8.2f kN\n', ...
         N(top), -M(3*a) / h);
fprintf ('bottom chord, panel 3:   N = %8.2f kN, section cut  M(8)/h  = %8.2f kN\n', ...
         N(bottom), M(2*a) / h);
fprintf ('deflection at midspan: %.2f mm\n', -1e3 * u(node (3*a, 0), 2));
fprintf ('reactions: pin (%.2f, %.2f) kN, roller %.2f kN (each 2.5*P = %.2f)\n', ...
         res.reactions(node (0, 0), :), res.reactions(node (6*a, 0), 2), 2.5 * P);
fprintf ('member forces in kN:\n');
fprintf ('  bar %2d  nodes %2d-%2d  N = %9.2f\n', [(1:size (km, 1))', km, N]');

figure ('visible', 'off');
mekolit_plot (xy, km, u);
print ('-dpng', '-r100', fullfile (fileparts (mfilename ('fullpath')), 'truss_bridge.png'));
