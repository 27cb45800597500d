function F = plot_outline (km)
% PLOT_OUTLINE  The boundary of each element through all its nodes, in drawing order.
switch size (km, 2)
  case 8
    F = km(:, [1 5 2 8 4 6 3 7]);
  case 6
    F = km(:, [1 4 2 5 3 6]);
  case 4
    F = km(:, [1 2 4 3]);                % the corners of the eight-node order
  otherwise
    F = km;
end
F = double (F);
F(F == 0) = NaN;
end
