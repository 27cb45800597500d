function [p, varargout] = mekolit_principal (r, varargin)
% MEKOLIT_PRINCIPAL  Principal stresses, their directions and Tresca's stress.
%
%   p = mekolit_principal (r)
%   p = mekolit_principal (s)
%
%   r  a result of mekolit_results: its nodal_stress is read;
%   s  stresses, one row per point: 4 columns (sx, sy, txy, s4) of the
%      plane elements, 6 columns (sx, sy, sz, txy, tyz, tzx) of the
%      solids, e.g. nodal_stress or the values of mekolit_probe.
%
%   FIELDS OF p (n rows, one per row of the stresses; NaN where a stress
%   is NaN)
%   Plane elements (the in-plane stresses sx, sy, txy, and s4 across the
%   plane: 0 in plane stress, sz in plane strain, the hoop stress in
%   axisymmetry, where sx, sy, txy are sr, sz, trz):
%     principal   n x 2  the in-plane principal stresses s1 >= s2:
%                 (sx + sy)/2 +- sqrt(((sx - sy)/2)^2 + txy^2), the centre
%                 and radius of Mohr's circle
%     angle       n x 1  the direction of s1 in degrees, from the x axis
%                 towards the y axis, in (-90, 90]: atan2(2*txy, sx - sy)/2
%     directions  n x 2 x 2  directions(i, :, k) the unit vector of
%                 principal stress k at row i
%     tresca      n x 1  the largest difference of s1, s2 and s4 (twice
%                 the largest shear stress)
%   Solids:
%     principal   n x 3  the eigenvalues of the stress tensor, s1 >= s2 >= s3
%     directions  n x 3 x 3  directions(i, :, k) the unit eigenvector of
%                 principal stress k at row i (its sign is free)
%     tresca      n x 1  s1 - s3
%   The principal stresses are invariant: a state turned by any angle has
%   the same ones, its directions turned with it.
%
%   A refused call ends with mekolit:principalInput (r not a result of
%   mekolit_results, or stresses that are not a real matrix of 4 or 6
%   columns) or mekolit:nargin.
%
%   Example:
%     r = mekolit_results (u, xy, km, ep, kr, bk);
%     p = mekolit_principal (r);
%     mekolit_plot (xy, km, u, 'field', p.tresca, 'name', 'Tresca');
%
% See also MEKOLIT_RESULTS, MEKOLIT_PROBE.

call_counts ('mekolit_principal', nargin, 1, 1, nargout, 1);
id = 'mekolit:principalInput';
if isstruct (r)
  if numel (r) ~= 1 || ~isfield (r, 'nodal_stress')
    error (id, 'Der Wert r von mekolit_principal ist kein einzelnes Ergebnis von mekolit_results.');
  end
  s = r.nodal_stress;
else
  s = r;
end
s = check_argument (id, 'Die Spannungsmatrix s von mekolit_principal', s, 'numeric', 'matrix');
n = size (s, 1);
switch size (s, 2)
  case 4
    c = (s(:, 1) + s(:, 2)) / 2;
    R = hypot ((s(:, 1) - s(:, 2)) / 2, s(:, 3));
    p.principal = [c + R, c - R];
    phi = atan2 (2 * s(:, 3), s(:, 1) - s(:, 2)) / 2;
    phi(phi <= -pi / 2) = phi(phi <= -pi / 2) + pi;
    p.angle = phi * 180 / pi;
    p.directions = zeros (n, 2, 2);
    p.directions(:, :, 1) = [cos(phi), sin(phi)];
    p.directions(:, :, 2) = [-sin(phi), cos(phi)];
    a = [p.principal, s(:, 4)];
    p.tresca = max (a, [], 2) - min (a, [], 2);
    p.tresca(any (isnan (a), 2)) = NaN;
  case 6
    p.principal = NaN (n, 3);
    p.directions = NaN (n, 3, 3);
    ok = find (all (isfinite (s), 2)).';
    for i = ok
      S = [s(i, 1) s(i, 4) s(i, 6); s(i, 4) s(i, 2) s(i, 5); s(i, 6) s(i, 5) s(i, 3)];
      [V, D] = eig (S);
      [d, order] = sort (diag (D), 'descend');
      p.principal(i, :) = d.';
      p.directions(i, :, :) = reshape (V(:, order), 1, 3, 3);
    end
    p.tresca = p.principal(:, 1) - p.principal(:, 3);
  otherwise
    error (id, 'Die Spannungsmatrix s von mekolit_principal braucht 4 Spalten (eben) oder 6 (Volumen), nicht %d.', ...
           size (s, 2));
end
end
