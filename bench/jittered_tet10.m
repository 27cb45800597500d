function [xy, km, ep] = jittered_tet10 (n)
% JITTERED_TET10  About n ten-node tetrahedra in a box of cubes, the inner
%   nodes moved at random by up to 0.2 of a cell (a fixed seed), so that no
%   element has the symmetry of a regular cell; E 210e3, nu 0.3.
  rand ('seed', 1);
  c = max (1, round ((n / 6) ^ (1 / 3)));
  cells = [c, c, max(1, round (n / (6 * c * c)))];
  [xy, km] = solid_box_mesh ('tet10', cells, @(p) p .* cells, 0.2);
  ep = repmat ([210e3 0.3], rows (km), 1);
end
