function ax = plot_solid (xy, km, U, r, opt)
% PLOT_SOLID  A solid mesh drawn by its boundary faces, for mekolit_plot.
%
%   ax = plot_solid (xy, km, U, r, opt)
%
%   xy   n_node x 3, km n_elem x 4, 10, 8 or 20 (gmsh's local orders)
%   U    n_node x n_dof nodal values (empty: none): translations (n_dof
%        >= 3) draw the deformed solid over the undeformed edges; a single
%        value per node (scalar tetrahedra) is drawn as the field
%   r    the results of mekolit_results or [] (for opt.stress)
%   opt  mekolit_plot's options: scale, field, stress (sx, sy, sz, txy,
%        tyz, tzx, von_mises), levels, title, file; diagram is refused
%   The boundary faces are the element faces that belong to one element
%   only; a quadratic face is drawn through its middle nodes (six-node
%   faces as four triangles, eight-node faces as eight around their
%   centre). A field colours each piece by the mean of its corners, in
%   levels bands, on the deformed shape when one is drawn.
names = {'sx', 'sy', 'sz', 'txy', 'tyz', 'tzx', 'von_mises'};
n_node = size (xy, 1);
if ~isempty (opt.diagram)
  error ('mekolit:plotDiagram', ...
         'Die Option diagram ist N, V oder M und gilt fuer ebene Rahmen, Fachwerke und Balken.');
end
v = [];
label = '';
if ~isempty (opt.stress)
  k = find (strcmpi (opt.stress, names));
  if isempty (k) || size (r.nodal_stress, 2) ~= 6
    error ('mekolit:plotStress', ...
           'Die Option stress ist fuer Volumenelemente sx, sy, sz, txy, tyz, tzx oder von_mises.');
  end
  if k == 7
    v = r.von_mises;
    label = 'von Mises stress';
  else
    v = r.nodal_stress(:, k);
    label = ['stress ' names{k}];
  end
elseif ~isempty (opt.field)
  if numel (opt.field) ~= n_node
    error ('mekolit:plotField', 'Die Option field braucht einen Wert je Knoten (%d Knoten).', n_node);
  end
  v = double (opt.field(:));
  label = 'field';
elseif ~isempty (U) && size (U, 2) == 1
  v = U(:, 1);
  label = 'field';
  U = [];
end

[F, ring] = boundary_faces (km);
W = xy;
s = 0;
if ~isempty (U) && size (U, 2) >= 3
  s = plot_scale (xy, km, U, 3, opt.scale);
  W = xy + s * U(:, 1:3);
end

% the faces in pieces: triangles through the middle nodes and centres
[T, P, vp] = pieces (F, ring, W, v);
ax = gca ();
hold (ax, 'on');
if isempty (v)
  patch ('parent', ax, 'faces', T, 'vertices', P, 'facecolor', [0.75 0.85 1], 'edgecolor', 'none');
else
  lo = min (v(km(:)));
  hi = max (v(km(:)));
  if ~(hi > lo)
    hi = lo + 1;
  end
  n_levels = opt.levels;
  band = min (n_levels, max (1, 1 + floor ((mean (vp(T), 2) - lo) / (hi - lo) * n_levels)));
  C = lo + (band - 0.5) * (hi - lo) / n_levels;
  patch ('parent', ax, 'faces', T, 'vertices', P, 'facevertexcdata', C, 'facecolor', 'flat', ...
         'edgecolor', 'none');
  caxis (ax, [lo hi]);
  colormap (ax, jet (n_levels));
  colorbar (ax);
  label = sprintf ('%s: %.4g to %.4g', label, lo, hi);
end
if s ~= 0
  plot_edges (ax, W, ring, [0 0.35 0.8]);
  plot_edges (ax, xy, ring, [0.6 0.6 0.6]);
  label = sprintf ('%sdeformed shape (displacements x %g)', [label, repmat(', ', 1, ~isempty (label))], s);
else
  plot_edges (ax, xy, ring, [0.3 0.3 0.3]);
  if isempty (label)
    label = 'model';
  end
end
view (ax, 3);
axis (ax, 'equal');
grid (ax, 'on');
xlabel (ax, 'x');
ylabel (ax, 'y');
zlabel (ax, 'z');
if ~isempty (opt.title)
  label = opt.title;
end
title (ax, label);
hold (ax, 'off');
if ~isempty (opt.file)
  print (ancestor (ax, 'figure'), '-dpng', '-r100', opt.file);
end
end

function [F, ring] = boundary_faces (km)
% The faces that belong to one element only (rows of node numbers in the
% face's own order, corners then middle nodes) and the same faces as rings
% of their nodes around the edge.
switch size (km, 2)
  case 4
    L = [1 3 2; 1 2 4; 1 4 3; 2 3 4];
  case 10
    L = [1 3 2 7 6 5; 1 2 4 5 10 8; 1 4 3 8 9 7; 2 3 4 6 9 10];
  case 8
    L = [1 4 3 2; 5 6 7 8; 1 2 6 5; 2 3 7 6; 3 4 8 7; 4 1 5 8];
  case 20
    L = [1 4 3 2 10 14 12 9; 5 6 7 8 17 19 20 18; 1 2 6 5 9 13 17 11; ...
         2 3 7 6 12 15 19 13; 3 4 8 7 14 16 20 15; 4 1 5 8 10 11 18 16];
end
nc = 3 + (size (km, 2) == 8 || size (km, 2) == 20);
ne = size (km, 1);
all_faces = zeros (ne * size (L, 1), size (L, 2));
for j = 1:size (L, 1)
  all_faces((j - 1) * ne + (1:ne), :) = km(:, L(j, :));
end
[~, ~, c] = unique (sort (all_faces(:, 1:nc), 2), 'rows');
count = accumarray (c, 1);
once = count(c) == 1;
F = all_faces(once, :);
ring = F(:, ring_order (size (L, 2)));
end

function o = ring_order (f)
% the face's nodes around its edge
switch f
  case 6
    o = [1 4 2 5 3 6];
  case 8
    o = [1 5 2 6 3 7 4 8];
  otherwise
    o = 1:f;
end
end

function [T, P, vp] = pieces (F, ring, W, v)
% Triangles over the faces: vertices P (nodes, then face centres), values
% vp at them (v at the nodes, the mean of the face's nodes at a centre).
n = size (W, 1);
m = size (F, 1);
switch size (F, 2)
  case 3
    T = F;
    P = W;
    vp = v;
  case 4
    T = [F(:, [1 2 3]); F(:, [1 3 4])];
    P = W;
    vp = v;
  case 6
    T = [F(:, [1 4 6]); F(:, [4 2 5]); F(:, [6 5 3]); F(:, [4 5 6])];
    P = W;
    vp = v;
  case 8
    c = n + (1:m).';
    P = [W; [mean(reshape (W(F, 1), size (F)), 2), mean(reshape (W(F, 2), size (F)), 2), ...
             mean(reshape (W(F, 3), size (F)), 2)]];
    vp = v;
    if ~isempty (v)
      vp = [v; mean(reshape (v(F), size (F)), 2)];
    end
    T = zeros (0, 3);
    for k = 1:8
      T = [T; ring(:, k), ring(:, mod (k, 8) + 1), c]; %#ok<AGROW>
    end
end
end
