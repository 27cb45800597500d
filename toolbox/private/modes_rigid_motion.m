function names = modes_rigid_motion (K, free, xy, n_dof, skew_flag, skew_data)
% MODES_RIGID_MOTION  The rigid-body motions that the supported structure still allows.
%
%   K      stiffness on the free DOFs (sparse, symmetric)
%   free   the free DOFs' node-major numbers (1-based)
%   xy     n_node x n_coord coordinates
%   skew_flag, skew_data  the skew nodes of a plane model and their angles
%          (may be empty): their first DOF is the motion along the skew
%          direction, as mekolit turns it
%   names  cell of texts ('Verschiebung in x-Richtung', 'Drehung um die
%          z-Achse', ...), empty when no rigid-body motion is free (or the
%          model's DOFs are of a kind without a known rigid-body motion).
%
% Each translation is tested alone; each rotation together with every
% translation (it is free when it adds a motion without force to theirs),
% so that a rotation about any point (a pin) is found.
[n_node, n_coord] = size (xy);
c = xy - mean (xy, 1);
z = zeros (n_node, 1);
o = ones (n_node, 1);
T = {};
R = {};
switch sprintf ('%d,%d', n_coord, n_dof)
  case '1,2'
    T = {{[o z], 'Verschiebung in w-Richtung'}};
    R = {{[c o], 'Drehung'}};
  case '2,2'
    T = {{[o z], 'Verschiebung in x-Richtung'}, {[z o], 'Verschiebung in y-Richtung'}};
    R = {{[-c(:, 2) c(:, 1)], 'Drehung um die z-Achse'}};
  case '2,3'
    T = {{[o z z], 'Verschiebung in x-Richtung'}, {[z o z], 'Verschiebung in y-Richtung'}};
    R = {{[-c(:, 2) c(:, 1) o], 'Drehung um die z-Achse'}};
  case {'3,3', '3,6'}
    x = c(:, 1); y = c(:, 2); w = c(:, 3);
    T = {{[o z z], 'Verschiebung in x-Richtung'}, {[z o z], 'Verschiebung in y-Richtung'}, ...
         {[z z o], 'Verschiebung in z-Richtung'}};
    R = {{[z -w y], 'Drehung um die x-Achse'}, {[w z -x], 'Drehung um die y-Achse'}, ...
         {[-y x z], 'Drehung um die z-Achse'}};
    if n_dof == 6
      for k = 1:3
        e = zeros (n_node, 3);
        e(:, k) = 1;
        R{k}{1} = [R{k}{1} e];
      end
    end
end
names = {};
if isempty (T)
  return;
end
if nargin > 4 && ~isempty (skew_flag) && n_coord == 2 && n_dof >= 2
  skew = find (fix (double (skew_flag(:)) + 0.1) == 1);
  angle = reshape (double (skew_data), n_node, []);
  phi = 3.141592654 * angle(skew, 1) / 180;
  turn = @(U) skew_turn (U, skew, cos (phi), sin (phi));
else
  turn = @(U) U;
end
pad = @(U) [U, zeros(n_node, n_dof - size (U, 2))];   % a translation moves no rotation
vec = @(U) unit (reshape (pad (turn (U)).', [], 1), free);
Tf = zeros (numel (free), numel (T));
for k = 1:numel (T)
  Tf(:, k) = vec (T{k}{1});
  if null_count (K, Tf(:, k)) > 0
    names{end+1} = T{k}{2};
  end
end
n_free_T = null_count (K, Tf);
for k = 1:numel (R)
  if null_count (K, [Tf, vec(R{k}{1})]) > n_free_T
    names{end+1} = R{k}{2};
  end
end
end

function n = null_count (K, S)
% The number of independent motions in the span of S's columns that K
% leaves without force: K*v vanishes row by row against the sum of the
% absolute products |K|*|S| of that row, to rounding.  A restrained rigid
% motion leaves forces in the rows next to a support of the order of the
% element size over the model size, far above rounding; the test holds
% for any units and any mesh size.
S = S(:, any (S, 1));                   % motions with nothing free move nothing
if isempty (S)
  n = 0;
  return;
end
weight = abs (K) * sum (abs (S), 2);
rows = weight > 0;
Z = (K(rows, :) * S) ./ weight(rows);
n = sum (svd (full (Z)) < 1e-10 * sqrt (size (Z, 1)));
if ~any (rows)
  n = size (S, 2);                      % nothing resists these motions at all
end
end

function v = unit (v, free)
% The free part of a motion, scaled to a largest entry of 1 (zero when
% nothing of it is free).
v = v(free);
m = max (abs (v));
if m > 0
  v = v / m;
end
end

function U = skew_turn (U, skew, cs, sn)
% The motions at skew nodes in mekolit's turned DOFs: u along the skew
% direction (cs, sn); v across it is not free.
u = U(skew, 1);
v = U(skew, 2);
U(skew, 1) = cs .* u + sn .* v;
U(skew, 2) = -sn .* u + cs .* v;
end
