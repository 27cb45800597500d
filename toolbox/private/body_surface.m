function F = body_surface (X, P, w, ndof)
% BODY_SURFACE  Consistent nodal loads of a body force on plates and shells.
%
%   F = body_surface (X, P, w, ndof)
%
%   X     ne x dim x nc  corner coordinates (nc 3 or 4, corners 1, 2, 4, 3
%                        around for quadrilaterals; dim 2 for plates, 3 for
%                        shells)
%   P     ne x 3         t E nu: the thickness multiplies the body force
%   w     ne x 1 (plates: along the normal, w) or ne x 3 (shells: global
%                        components), the body force per unit volume
%   ndof  3 (plates: w, theta_x, theta_y) or 6 (shells)
%   F     ne x ndof*nc   the integral of N_k * t * w over each element's
%                        area with its linear or bilinear N, on the
%                        translations (moments 0)
[ne, dim, nc] = size (X);
if nc == 3
  a = [1 1 4; 4 1 1; 1 4 1] / 6;          % the three-point rule, N at its points
  N = a;
  wt = [1; 1; 1] / 6;
  dNa = repmat ([-1 1 0], 3, 1);
  dNb = repmat ([-1 0 1], 3, 1);
else
  s = 1 / sqrt (3);
  [A, B] = ndgrid ([-s s]);
  A = A(:);  B = B(:);
  na = [1 1 -1 -1];  nb = [1 -1 1 -1];    % corners 1 (1, 1), 2 (1, -1), 3 (-1, 1), 4 (-1, -1)
  N = (1 + A * na) .* (1 + B * nb) / 4;
  dNa = (ones (4, 1) * na) .* (1 + B * nb) / 4;
  dNb = (1 + A * na) .* (ones (4, 1) * nb) / 4;
  wt = ones (4, 1);
end
S = zeros (ne, nc);                       % the integral of N_k over the area
for g = 1:numel (wt)
  Ta = zeros (ne, 3);  Tb = zeros (ne, 3);
  for c = 1:dim
    Xc = reshape (X(:, c, :), ne, nc);
    Ta(:, c) = Xc * dNa(g, :).';
    Tb(:, c) = Xc * dNb(g, :).';
  end
  da = sqrt (sum (cross (Ta, Tb, 2) .^ 2, 2)) * wt(g);
  S = S + da * N(g, :);
end
S = S .* P(:, 1);
F = zeros (ne, ndof * nc);
for k = 1:nc
  if ndof == 3
    F(:, (k - 1) * 3 + 1) = S(:, k) .* w(:, 1);
  else
    F(:, (k - 1) * 6 + (1:3)) = S(:, k) .* w;
  end
end
end
