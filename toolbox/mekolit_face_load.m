function [bk, varargout] = mekolit_face_load (xy, faces, q, varargin)
% MEKOLIT_FACE_LOAD  Consistent nodal loads of a traction on faces of solids.
%
%   bk = mekolit_face_load (xy, faces, q)
%   bk = mekolit_face_load (xy, faces, q, bk)
%   bk = mekolit_face_load (..., 'normal')
%   bk = mekolit_face_load (..., 'normal', 'km', km)
%   bk = mekolit_face_load (xy, km, q, 'shell')
%
%   xy     n_node x 3 node coordinates, as given to mekolit.
%   faces  k x 3, 6, 4 or 8 faces, one row each, as mekolit_read_msh
%          returns them in groups(i).faces: the corners around the face,
%          then for six- and eight-node faces the middle nodes of the edges
%          1-2, 2-3, 3-1 (triangles) or 1-2, 2-3, 3-4, 4-1 (quadrangles).
%          Three- and six-node faces belong to tetrahedra, four- and
%          eight-node faces to hexahedra; a quadratic face may be curved:
%          it follows the quadratic surface through its nodes.
%   q      the traction per unit area (a stress):
%            in x, y, z:  1 x 3 or k x 3 (qx, qy, qz), constant on each
%                         face; k x 3*f (qx1, qy1, qz1, qx2, ...) given at
%                         the f nodes of each face and interpolated over it
%                         with the face's shape functions.
%            'normal':    1 x 1 or k x 1 constant, or k x f per face node:
%                         along the face's normal, positive pulling outward
%                         (a pressure p is q = -p); on a curved face the
%                         normal turns with the face.
%   bk     nodal loads to add to (n_node x n_dof, n_dof >= 3: the loads go
%          to the first three columns); default zeros (n_node, 3).
%
%   Shells (codes 5003, 5004): with 'shell', faces are the shell elements
%   themselves (their km, three or four corners, quadrilaterals 1, 2, 4,
%   3 around as mekolit takes them) and q acts along each element's normal
%   z (help mekolit), positive in its direction: a pressure p on the side
%   the normals point to is q = -p.  Give bk with six columns to add the
%   loads to the shells' DOFs.
%
%   Which way is outward: with 'km', km (the solid's incidences, n_elem x
%   4, 10, 8 or 20, gmsh's local order as for mekolit) each face takes the
%   normal pointing out of the element it belongs to, whichever way its
%   nodes run; a face that is no face of an element of km is refused.
%   Without km the normal follows the face's node order: it points to the
%   side from which the corners are seen counter-clockwise.  Gmsh orients
%   the surface elements of a physical surface by the surface, not by the
%   volume behind it, so give km for faces read from gmsh meshes.
%
%   The loads are the integrals of each face node's shape function times
%   the traction over the face (Gauss-Legendre, 8 x 8 points, on triangles
%   collapsed from the square: exact for flat faces, converged to rounding
%   on curved ones).  A uniform traction on a flat face of area A gives
%   A/3 at each corner of a three-node face, A/4 of a four-node one; 0 at
%   the corners and A/3 at the middle nodes of a six-node face; -A/12 at
%   the corners and A/3 at the middle nodes of an eight-node face.  The
%   loads of all faces sum to q times their area.
%
%   Example (a pressure p on the physical surface "inner" of a solid):
%     [xy, km, groups] = mekolit_read_msh ('part.msh');
%     g = groups(strcmp ({groups.name}, 'inner'));
%     bk = mekolit_face_load (xy, g.faces, -p, 'normal', 'km', km);
%
% See also MEKOLIT, MEKOLIT_READ_MSH, MEKOLIT_EDGE_LOAD, MEKOLIT_RESULTS.

call_counts ('mekolit_face_load', nargin, 3, 7, nargout, 1);
check_argument ('mekolit:faceLoad', 'Die Koordinatenmatrix xy von mekolit_face_load', xy, 'numeric', 'matrix');
check_argument ('mekolit:faceLoad', 'Die Flaechenmatrix faces von mekolit_face_load', faces, 'numeric', 'matrix', 'finite');
check_argument ('mekolit:faceLoad', 'Die Last q von mekolit_face_load', q, 'numeric', 'matrix');
[normal, km, varargin, shell] = read_options (varargin);
if ~isnumeric (xy) || size (xy, 2) < 3
  error ('mekolit:faceLoad', 'Die Koordinatenmatrix xy braucht drei Spalten (x, y, z).');
end
xy = double (xy(:, 1:3));
n_node = size (xy, 1);
if isempty (varargin)
  bk = zeros (n_node, 3);
else
  bk = varargin{1};
  if numel (varargin) > 1 || ~isnumeric (bk) || size (bk, 1) ~= n_node || size (bk, 2) < 3
    error ('mekolit:faceLoad', 'Die Belastungsmatrix bk muss %d Zeilen und mindestens drei Spalten haben.', n_node);
  end
  bk = double (bk);
end
faces = fix (double (faces) + 0.1);
k = size (faces, 1);
f = size (faces, 2);
if shell
  if ~any (f == [3 4])
    error ('mekolit:faceLoad', 'Schalen haben drei oder vier Knoten je Element (km mit 3 oder 4 Spalten).');
  end
  if f == 4
    faces = faces(:, [1 3 4 2]);           % around, counter-clockwise about the normal
  end
end
if ~any (f == [3 6 4 8]) || any (faces(:) < 1 | faces(:) > n_node)
  error ('mekolit:faceLoad', ...
         'Die Flaechen faces brauchen je Zeile 3, 6, 4 oder 8 Knotennummern zwischen 1 und %d.', n_node);
end
if k == 0
  return;
end

% the traction at the nodes of every face: k x f per component
q = double (q);
if normal
  widths = [1 f];
else
  widths = [3 3*f];
end
if ~isreal (q) || ~any (size (q, 2) == widths) || ~(size (q, 1) == 1 || size (q, 1) == k)
  if normal
    error ('mekolit:faceLoad', 'Die Normalspannung q muss 1 oder %d Zeilen mit 1 oder %d Spalten haben.', k, f);
  end
  error ('mekolit:faceLoad', 'Die Flaechenlast q muss 1 oder %d Zeilen mit 3 oder %d Spalten haben.', k, 3 * f);
end
q = repmat (q, k / size (q, 1), 1);
if normal
  Q = {repmat(q, 1, f / size (q, 2))};
  if ~isempty (km)
    Q{1} = Q{1} .* outward (xy, faces, km);
  end
else
  if size (q, 2) == 3
    q = repmat (q, 1, f);
  end
  Q = {q(:, 1:3:end), q(:, 2:3:end), q(:, 3:3:end)};
end

[pts, w] = face_rule (f);
X = reshape (xy(faces, 1), k, f);
Y = reshape (xy(faces, 2), k, f);
Z = reshape (xy(faces, 3), k, f);
F = zeros (k, f, 3);
for g = 1:numel (w)
  [N, dr, ds] = face_shape (f, pts(g, 1), pts(g, 2));
  a = [X * dr.', Y * dr.', Z * dr.'];      % tangents along r and s
  b = [X * ds.', Y * ds.', Z * ds.'];
  n = cross (a, b, 2);                     % normal times the area factor
  if normal
    p = Q{1} * N.';
    t = n .* p;
  else
    J = sqrt (sum (n .^ 2, 2));
    t = [Q{1} * N.', Q{2} * N.', Q{3} * N.'] .* J;
  end
  for c = 1:3
    F(:, :, c) = F(:, :, c) + w(g) * t(:, c) * N;
  end
end
for c = 1:3
  bk(:, c) = bk(:, c) + accumarray (faces(:), reshape (F(:, :, c), [], 1), [n_node, 1]);
end
end

function [normal, km, rest, shell] = read_options (args)
% 'normal', 'shell' and 'km', km anywhere after q; the rest (bk) in order.
normal = false;
shell = false;
km = [];
rest = {};
i = 1;
while i <= numel (args)
  a = args{i};
  if ischar (a) && strcmpi (a, 'normal')
    normal = true;
  elseif ischar (a) && strcmpi (a, 'shell')
    normal = true;
    shell = true;
  elseif ischar (a) && strcmpi (a, 'km')
    if i == numel (args) || ~isnumeric (args{i+1}) || ~isreal (args{i+1})
      error ('mekolit:faceLoad', 'Nach der Option km von mekolit_face_load folgt die Inzidenzmatrix km.');
    end
    km = fix (double (args{i+1}) + 0.1);
    i = i + 1;
  elseif ischar (a)
    error ('mekolit:faceLoad', 'Unbekannte Option von mekolit_face_load: %s.', a);
  else
    rest{end+1} = a; %#ok<AGROW>
  end
  i = i + 1;
end
if ~isempty (km) && shell
  error ('mekolit:faceLoad', 'Die Option km von mekolit_face_load gilt nicht mit ''shell''.');
end
if ~isempty (km) && ~normal
  error ('mekolit:faceLoad', 'Die Option km von mekolit_face_load gilt nur mit ''normal''.');
end
end

function s = outward (xy, faces, km)
% +1 or -1 per face: the sign that turns the normal of its node order out
% of the element of km whose face it is.
k = size (faces, 1);
f = size (faces, 2);
nc = 3 + (f == 4 || f == 8);               % corners of the face
switch size (km, 2)
  case {4, 10}
    L = [1 2 3; 1 2 4; 1 3 4; 2 3 4];      % the tetrahedron's faces (corners)
  case {8, 20}
    L = [1 2 3 4; 5 6 7 8; 1 2 6 5; 2 3 7 6; 3 4 8 7; 4 1 5 8];
  otherwise
    error ('mekolit:faceLoad', 'Die Inzidenzmatrix km braucht 4, 10, 8 oder 20 Spalten (Tetraeder, Hexaeder).');
end
if any (km(:) < 1 | km(:) > size (xy, 1))
  error ('mekolit:faceLoad', 'Die Inzidenzmatrix km enthaelt Knotennummern ausserhalb von 1 bis %d.', size (xy, 1));
end
if size (L, 2) ~= nc
  error ('mekolit:faceLoad', 'Flaechen mit %d Knoten gehoeren nicht zu Elementen mit %d Knoten.', f, size (km, 2));
end
ne = size (km, 1);
% row r of keys: a face of element 1 + mod (r - 1, ne)
keys = zeros (ne * size (L, 1), nc);
for j = 1:size (L, 1)
  keys((j - 1) * ne + (1:ne), :) = sort (km(:, L(j, :)), 2);
end
[hit, where] = ismember (sort (faces(:, 1:nc), 2), keys, 'rows');
if ~all (hit)
  error ('mekolit:faceLoad', 'Die Flaeche %d (Zeile von faces) ist keine Flaeche eines Elements von km.', ...
         find (~hit, 1));
end
owner = 1 + mod (where - 1, ne);
nk = 4 + 4 * any (size (km, 2) == [8 20]);  % corners of the element
C = zeros (k, 3);
P = zeros (k, 3);
for c = 1:3
  C(:, c) = mean (reshape (xy(km(owner, 1:nk), c), k, nk), 2);
  P(:, c) = mean (reshape (xy(faces(:, 1:nc), c), k, nc), 2);
end
% the normal of the node order at the face's centre of its corners
A = xy(faces(:, 1), :);
B = xy(faces(:, 2), :);
D = xy(faces(:, nc), :);
n = cross (B - A, D - A, 2);
s = sign (sum (n .* (P - C), 2));
s(s == 0) = 1;
end

function [pts, w] = face_rule (f)
% Gauss-Legendre 8 x 8 on the square [-1, 1]^2, or collapsed onto the
% triangle r, s >= 0, r + s <= 1.
m = 8;
b = (1:m-1) ./ sqrt (4 * (1:m-1) .^ 2 - 1);
[V, D] = eig (diag (b, 1) + diag (b, -1));
[x, idx] = sort (diag (D));
wx = 2 * V(1, idx).' .^ 2;
[I, J] = ndgrid (1:m, 1:m);
if f == 4 || f == 8
  pts = [x(I(:)), x(J(:))];
  w = wx(I(:)) .* wx(J(:));
else
  r = (1 + x(I(:))) / 2;
  s = (1 - r) .* (1 + x(J(:))) / 2;
  pts = [r, s];
  w = wx(I(:)) .* wx(J(:)) .* (1 - r) / 4;
end
end

function [N, dr, ds] = face_shape (f, r, s)
% Shape functions of the face and their derivatives at (r, s).
switch f
  case 3
    N = [1 - r - s, r, s];
    dr = [-1, 1, 0];
    ds = [-1, 0, 1];
  case 6
    L = [1 - r - s, r, s];
    Lr = [-1, 1, 0];
    Ls = [-1, 0, 1];
    e = [1 2; 2 3; 3 1];
    N = [L .* (2 * L - 1), 4 * L(e(:, 1)) .* L(e(:, 2))];
    dr = [(4 * L - 1) .* Lr, 4 * (Lr(e(:, 1)) .* L(e(:, 2)) + L(e(:, 1)) .* Lr(e(:, 2)))];
    ds = [(4 * L - 1) .* Ls, 4 * (Ls(e(:, 1)) .* L(e(:, 2)) + L(e(:, 1)) .* Ls(e(:, 2)))];
  otherwise
    a = [-1 1 1 -1];
    b = [-1 -1 1 1];
    N = (1 + a * r) .* (1 + b * s) / 4;
    dr = a .* (1 + b * s) / 4;
    ds = (1 + a * r) .* b / 4;
    if f == 8
      dr = dr .* (a * r + b * s - 1) + N .* a;
      ds = ds .* (a * r + b * s - 1) + N .* b;
      N = N .* (a * r + b * s - 1);
      am = [0 1 0 -1];
      bm = [-1 0 1 0];
      Nm = zeros (1, 4);
      drm = zeros (1, 4);
      dsm = zeros (1, 4);
      for i = 1:4
        if am(i) == 0
          Nm(i) = (1 - r ^ 2) * (1 + bm(i) * s) / 2;
          drm(i) = -r * (1 + bm(i) * s);
          dsm(i) = (1 - r ^ 2) * bm(i) / 2;
        else
          Nm(i) = (1 + am(i) * r) * (1 - s ^ 2) / 2;
          drm(i) = am(i) * (1 - s ^ 2) / 2;
          dsm(i) = -(1 + am(i) * r) * s;
        end
      end
      N = [N, Nm];
      dr = [dr, drm];
      ds = [ds, dsm];
    end
end
end
