function F = plot_outline (km, xy)
% PLOT_OUTLINE  The boundary of each element through all its nodes, in drawing order.
%
%   F = plot_outline (km)
%   F = plot_outline (km, xy)
%
%   With xy, four-node quadrilaterals given with the corners of the
%   eight-node element (1 2 4 3) are turned round their boundary too.
switch size (km, 2)
  case 8
    F = km(:, [1 5 2 8 4 6 3 7]);
  case 6
    F = km(:, [1 4 2 5 3 6]);
  case 4
    F = km;
    if nargin > 1 && all (km(:) > 0)
      F = quad_around (xy, km);
    end
  otherwise
    F = km;
end
F = double (F);
F(F == 0) = NaN;
end
