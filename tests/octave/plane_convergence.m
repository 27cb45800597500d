function rows = plane_convergence (show)
% PLANE_CONVERGENCE  Orders of convergence of the plane family on closed forms.
%
%   rows = plane_convergence ()
%   rows = plane_convergence (true)     also prints the table
%
%   The thick cylinder a = 1, b = 2 under the pressure p = 1 at its bore
%   (E = 1000, nu = 0.3, ez = 0): a quarter of its section in plane strain
%   (state 1) and a slice 0.5 high in axisymmetry (state 2), for the
%   codes with the state 11036, 11044 (meshes of 4, 8, 16 cells across the
%   wall), 11066, 11416 (2, 4, 8); and conduction -k*laplace(u) = s (k = 2.5, s = 3) on the
%   quarter annulus 1 <= r <= 2 with u = 0 at both radii, for codes 2033,
%   2044, 2066, 2088 (2, 4, 8 cells). Every node of the meshes is mapped
%   onto the curved geometry.
%   rows  struct array: code, state (0 for conduction), order (expected),
%         err (the largest nodal error of the radial displacement over the
%         largest displacement, or of u), rate (the two observed orders),
%         bore (hoop and axial stress at the bore on the finest mesh; NaN
%         for conduction).
if nargin < 1
  show = false;
end
rows = struct ('code', {}, 'state', {}, 'order', {}, 'err', {}, 'rate', {}, 'bore', {});
cases = {11036, 3, 2; 11044, 4, 2; 11066, 6, 3; 11416, 8, 3};
for state = 1:2
  for c = 1:size (cases, 1)
    [code, nnode, order] = cases{c, :};
    e = zeros (1, 3);
    for k = 1:3
      [e(k), bore] = cylinder (code, nnode, 2^(k + (order == 2)), state);
    end
    rows(end + 1) = struct ('code', code, 'state', state, 'order', order, 'err', e, ...
                            'rate', -log2 (e(2:3) ./ e(1:2)), 'bore', bore);
  end
end
k = 2.5;  s = 3;  a = 1;  b = 2;
A = s * (b^2 - a^2) / (4 * k * log (b / a));  C = s * a^2 / (4 * k) - A * log (a);
exact = @(r) -s * r.^2 / (4 * k) + A * log (r) + C;
map = @(p, q) [(a + (b - a) * p) .* cos(pi/2*q), (a + (b - a) * p) .* sin(pi/2*q)];
cases = {2033, 3, 2; 2044, 4, 2; 2066, 6, 3; 2088, 8, 3};
for c = 1:size (cases, 1)
  [code, nnode, order] = cases{c, :};
  e = zeros (1, 3);
  for m = 1:3
    [xy, km] = plane_mesh (nnode, 2^m, 2^m, map);
    r = hypot (xy(:, 1), xy(:, 2));
    kr = double (abs (r - a) < 1e-9 | abs (r - b) < 1e-9);
    [status, B, f] = mekolit (xy, km, repmat ([k s], size (km, 1), 1), kr, zeros (size (xy, 1), 1));
    u = mekolit_solve (B, f);
    e(m) = max (abs (u - exact (r)));
  end
  rows(end + 1) = struct ('code', code, 'state', 0, 'order', order, 'err', e, ...
                          'rate', -log2 (e(2:3) ./ e(1:2)), 'bore', [NaN NaN]);
end
if show
  fprintf ('code state order   errors (coarse to fine)            observed orders   bore (hoop, axial)\n');
  for i = 1:numel (rows)
    fprintf ('%4d  %d    %d    %9.3g %9.3g %9.3g     %5.2f %5.2f      %7.4f %7.4f\n', rows(i).code, ...
             rows(i).state, rows(i).order, rows(i).err, rows(i).rate, rows(i).bore);
  end
end
end

function edges = ring_edges (xy, nnode, on)
  % the edges along the nodes on, in the order of their angle
  nodes = find (on);
  [~, k] = sort (atan2 (xy(nodes, 2), xy(nodes, 1)));
  nodes = nodes(k);
  if nnode == 6 || nnode == 8
    edges = [nodes(1:2:end-2), nodes(3:2:end), nodes(2:2:end-1)];
  else
    edges = [nodes(1:end-1), nodes(2:end)];
  end
end

function [err, bore] = cylinder (code, nnode, n, state)
  % The thick cylinder a = 1, b = 2 under the pressure p = 1 at its
  % bore, E = 1000, nu = 0.3, held at ez = 0: a quarter of its section in
  % plane strain, or a slice 0.5 high in axisymmetry. err: the largest
  % error of the radial displacement at the nodes over the largest
  % displacement; bore: the hoop and axial stress at the bore (nodal means).
  a = 1;  b = 2;  p = 1;  E = 1000;  nu = 0.3;
  if state == 1
    map = @(s, t) [(a + (b - a) * s) .* cos(pi/2*t), (a + (b - a) * s) .* sin(pi/2*t)];
    [xy, km] = plane_mesh (nnode, n, 2 * n, map);
  else
    [xy, km] = plane_mesh (nnode, n, n, @(s, t) [a + (b - a) * s, 0.5 * t]);
  end
  nn = rows (xy);
  r = hypot (xy(:, 1), xy(:, 2));
  kr = zeros (nn, 2);
  if state == 1
    kr(abs (xy(:, 2)) < 1e-12, 2) = 1;
    kr(abs (xy(:, 1)) < 1e-12, 1) = 1;
    bk = mekolit_edge_load (xy, ring_edges (xy, nnode, abs (r - a) < 1e-9), -p, 'normal', 'km', km);
  else
    kr(abs (xy(:, 2)) < 1e-12 | abs (xy(:, 2) - 0.5) < 1e-12, 2) = 1;
    on = abs (xy(:, 1) - a) < 1e-12;
    nodes = find (on);
    [~, k] = sort (xy(nodes, 2));
    nodes = nodes(k);
    if nnode == 6 || nnode == 8
      edges = [nodes(1:2:end-2), nodes(3:2:end), nodes(2:2:end-1)];
    else
      edges = [nodes(1:end-1), nodes(2:end)];
    end
    bk = mekolit_edge_load (xy, edges, -p, 'normal', 'km', km, 'axisymmetric');
  end
  ep = repmat ([1 E nu state], rows (km), 1);
  et = repmat ([code nnode 0 0 0], rows (km), 1);
  z = zeros (nn, 2);
  [status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
  u = reshape (mekolit_solve (B, f), 2, []).';
  ur = (u(:, 1) .* xy(:, 1) + u(:, 2) .* xy(:, 2)) ./ r;
  if state == 2
    ur = u(:, 1);
    r = xy(:, 1);
  end
  exact = (1 + nu) / E * p * a^2 / (b^2 - a^2) * ((1 - 2 * nu) * r + b^2 ./ r);
  err = max (abs (ur - exact)) / max (abs (exact));
  res = mekolit_results (u, xy, km, ep, kr, bk, z, z, z, et);
  at = find (abs (r - a) < 1e-9 & abs (xy(:, 2)) < 1e-9, 1);
  if state == 1
    bore = [res.nodal_stress(at, 2), res.nodal_stress(at, 4)];   % at (a, 0) hoop is sy
  else
    bore = [res.nodal_stress(at, 4), res.nodal_stress(at, 2)];
  end
end
