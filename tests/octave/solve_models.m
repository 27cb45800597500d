function m = solve_models (name)
% SOLVE_MODELS  The models of the mechanism and sound tables of mekolit_solve.
%
%   m = solve_models (name): struct with xy, km, ep, kr, bk and li (empty
%   when the model ties nothing), the inputs of mekolit and mekolit_csc.
%   'plate_large' is the plate of 'plate_ok' with 240 x 150 elements.
%   Mechanisms: 'truss' (Pratt truss of 100 panels, node 1 fixed, node 101
%   held in y, without the diagonal of panel 50 from bottom node 51 to top
%   node 151; top nodes 102 to 202), 'bracket' (a plate of 20 x 10 eight-node quadrilaterals held
%   at node 1 alone), 'hinges' (a pinned-pinned plane frame beam with three
%   hinges in a row, as tied u, v of twin nodes), 'unused' (a sound truss
%   with two nodes no element uses).  Sound: 'truss_ok', 'plate_ok'
%   (clamped along x = 0), 'hinge_ok' (one hinge, clamped at node 1),
%   'beam200' and 'beam2000' (cantilevers of code 10015 beams, L = 2,
%   EI = 5, unit tip load), 'chain' (ten bars in a row, one of them 1e8
%   times stiffer).
switch name
  case 'truss'      % Pratt truss of 100 panels, optionally without diagonal 50
    m = pratt (100, true);
  case 'truss_ok'
    m = pratt (100, false);
  case 'bracket'    % plane Q8 mesh held at one node only
    m = quad_mesh (20, 10, 'one');
  case 'plate_ok'
    m = quad_mesh (20, 10, 'edge');
  case 'plate_large'   % 217562 equations, above the size 'auto' solves by multigrid
    m = quad_mesh (240, 150, 'edge');
  case 'hinges'     % plane frame, beam with three hinges in a row (tied u, v only)
    m = hinge_frame (3);
  case 'hinge_ok'
    m = hinge_frame (1); m.kr(1, 3) = 1;
  case 'unused'     % a truss with two nodes no element uses
    m = pratt (10, false);
    m.xy = [m.xy; 50 50; 60 60];
    m.kr = [m.kr; 0 0; 0 0];
    m.bk = [m.bk; 0 0; 0 0];
  case 'beam200'
    m = beams (200);
  case 'beam2000'
    m = beams (2000);
  case 'chain'
    n = 10;
    m.xy = [(0:n).' zeros(n+1, 1)];
    m.km = [(1:n).' (2:n+1).'];
    m.ep = 1e3 * ones (n, 1); m.ep(5) = 1e11;    % contrast 1e8
    m.kr = [1 1; repmat([0 1], n, 1)];
    m.bk = zeros (n+1, 2); m.bk(end, 1) = 1;
end
if ~isfield (m, 'li'), m.li = []; end
end

function m = pratt (np, cut)
x = (0:np).';
m.xy = [x zeros(np+1, 1); x ones(np+1, 1)];
b = @(i) i; t = @(i) np + 1 + i;
km = [];
for i = 1:np
  km = [km; b(i) b(i+1); t(i) t(i+1)];
  if i <= np / 2
    km = [km; b(i+1) t(i)];      % diagonals falling to the middle
  else
    km = [km; b(i) t(i+1)];
  end
end
for i = 1:np+1
  km = [km; b(i) t(i)];
end
if cut
  d = find (km(:, 1) == b(np/2 + 1) & km(:, 2) == t(np/2));
  km(d, :) = [];
end
m.km = km;
m.ep = 2e5 * ones (rows (km), 1);
m.kr = zeros (2*np+2, 2); m.kr(1, :) = 1; m.kr(np+1, 2) = 1;
m.bk = zeros (2*np+2, 2); m.bk(np+2:end, 2) = -1;
end

function m = quad_mesh (nx, ny, hold)
% Q8 mesh of a 2 x 1 plate
[X, Y] = ndgrid (linspace (0, 2, 2*nx+1), linspace (0, 1, 2*ny+1));
id = reshape (1:numel (X), size (X));
keep = ~(mod (1:2*nx+1, 2).' == 0 & mod (1:2*ny+1, 2) == 0);
num = zeros (size (X)); num(keep) = 1:nnz (keep);
m.xy = [X(keep) Y(keep)];
km = zeros (nx*ny, 8); e = 0;
for i = 1:nx
  for j = 1:ny
    a = 2*i-1; c = 2*j-1; e = e + 1;
    % corners 1 (1,1) 2 (1,-1) 3 (-1,1) 4 (-1,-1); mids 5 (1,0) 6 (-1,0) 7 (0,1) 8 (0,-1)
    km(e, :) = [num(a+2, c+2) num(a+2, c) num(a, c+2) num(a, c) num(a+2, c+1) num(a, c+1) num(a+1, c+2) num(a+1, c)];
  end
end
m.km = km;
m.ep = repmat ([0.1 2.1e5 0.3], e, 1);
nn = rows (m.xy);
m.kr = zeros (nn, 2);
if strcmp (hold, 'one')
  m.kr(1, :) = 1;
else
  m.kr(m.xy(:, 1) == 0, :) = 1;
end
m.bk = zeros (nn, 2); m.bk(m.xy(:, 1) == 2, 2) = -1;
end

function m = hinge_frame (nh)
% a beam of 6 frame elements, both ends pinned; nh hinges (rotations free,
% u v tied) at consecutive inner joints
n = 6;
xy = [(0:n).' zeros(n+1, 1)];
km = [(1:n).' (2:n+1).'];
li = zeros (n+1, 3);
for h = 1:nh
  j = 1 + h;                 % joint j split into j and a twin
  xy(end+1, :) = xy(j, :);
  tw = rows (xy);
  km(j, 1) = tw;              % the element right of joint j starts at the twin
  li(j, 1:2) = [10*h 10*h+1];
  li(tw, 1:2) = [10*h 10*h+1];
end
m.xy = xy; m.km = km; m.li = li;
m.ep = repmat ([2e3 3e5 -1 -1], n, 1);
m.kr = zeros (rows (xy), 3); m.kr(1, 1:2) = 1; m.kr(n+1, 1:2) = 1;
m.bk = zeros (rows (xy), 3);
end

function m = beams (n)
L = 2; EI = 5;
m.xy = linspace (0, L, n+1).';
m.km = [(1:n).' (2:n+1).'];
m.ep = repmat ([EI 0.3], n, 1);
m.kr = zeros (n+1, 2); m.kr(1, :) = 1;
m.bk = zeros (n+1, 2); m.bk(end, 1) = 1;
end
