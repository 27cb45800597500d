function cases = export_fixtures ()
% EXPORT_FIXTURES  One element of every shape the writers know, in mekolit's
% local node order, for the tests of mekolit_vtk and mekolit_write_msh.
%
%   cases  struct array: name, xy, km, vtk (the VTK cell type), conn (the
%          element's nodes in VTK's order, 0-based, from the documented
%          orders), gmsh (the gmsh type), size (its length, area or volume
%          as VTK measures it: a quadratic cell by its linear pieces, the
%          mid-side nodes joined straight), exact (the same integrated over
%          the element's quadratic shape, as gmsh does)
%   The plane quadratic elements have one mid-side node moved off its edge
%   by d: an edge of length L then adds 1/2*L*d to the area in linear
%   pieces and 2/3*L*d as a parabola.  A mid-side node that a reader puts on
%   another edge changes both.  The solids keep straight edges: a wrong
%   order folds their pieces and changes the volume.
c = {};
c(end+1, :) = {'line, one coordinate', [0; 3], [1 2], 3, [0 1], 1, 3, 3};
c(end+1, :) = {'line, plane', [0 0; 3 4], [1 2], 3, [0 1], 1, 5, 5};
c(end+1, :) = {'line, space', [0 0 0; 1 2 2], [1 2], 3, [0 1], 1, 3, 3};
c(end+1, :) = {'three-node triangle', [0 0; 2 0; 0 1], [1 2 3], 5, [0 1 2], 2, 1, 1};
c(end+1, :) = {'four-node quadrilateral, corners around', [0 0; 2 0; 2 1; 0 1], [1 2 3 4], 9, [0 1 2 3], 3, 2, 2};
c(end+1, :) = {'four-node quadrilateral, corners 1 2 4 3', [0 0; 2 0; 2 1; 0 1], [1 2 4 3], 9, [0 1 2 3], 3, 2, 2};
% six-node triangle: mid-sides 4 (1-2), 5 (2-3), 6 (3-1); node 4 moved
% 0.3 below its edge of length 2
c(end+1, :) = {'six-node triangle', [0 0; 2 0; 0 2; 1 -0.3; 1 1; 0 1], 1:6, 22, 0:5, 9, ...
               2 + 1/2 * 2 * 0.3, 2 + 2/3 * 2 * 0.3};
% eight-node quadrilateral: corners 1, 2, 4, 3 around, mid-sides 5 (1-2),
% 6 (3-4), 7 (1-3), 8 (2-4); node 5 moved 0.3 below its edge
c(end+1, :) = {'eight-node quadrilateral', [0 0; 2 0; 0 1; 2 1; 1 -0.3; 1 1; 0 0.5; 2 0.5], 1:8, 23, ...
               [0 1 3 2 4 7 5 6], 16, 2 + 1/2 * 2 * 0.3, 2 + 2/3 * 2 * 0.3};
% shells: a triangle and a quadrilateral (corners 1 2 4 3) on a tilted
% plane in space
c(end+1, :) = {'shell triangle, space', [0 0 0; 2 0 1; 0 1 0], [1 2 3], 5, [0 1 2], 2, sqrt(5) / 2, sqrt(5) / 2};
c(end+1, :) = {'shell quadrilateral, space, corners 1 2 4 3', [0 0 0; 2 0 1; 2 1 1; 0 1 0], [1 2 4 3], 9, ...
               [0 1 2 3], 3, sqrt(5), sqrt(5)};
tet = [0 0 0; 1 0 0; 0 1 0; 0 0 1];
c(end+1, :) = {'four-node tetrahedron', tet, 1:4, 10, 0:3, 4, 1/6, 1/6};
% ten-node tetrahedron in gmsh's order: mid-edges 5 (1-2), 6 (2-3),
% 7 (3-1), 8 (4-1), 9 (4-3), 10 (4-2)
e10 = [1 2; 2 3; 3 1; 4 1; 4 3; 4 2];
x10 = [tet; (tet(e10(:, 1), :) + tet(e10(:, 2), :)) / 2];
c(end+1, :) = {'ten-node tetrahedron', x10, 1:10, 24, [0:7 9 8], 11, 1/6, 1/6};
cube = [0 0 0; 1 0 0; 1 1 0; 0 1 0; 0 0 1; 1 0 1; 1 1 1; 0 1 1];
c(end+1, :) = {'eight-node hexahedron', cube, 1:8, 12, 0:7, 5, 1, 1};
% twenty-node hexahedron in gmsh's order: mid-edges 9 (1-2), 10 (1-4),
% 11 (1-5), 12 (2-3), 13 (2-6), 14 (3-4), 15 (3-7), 16 (4-8), 17 (5-6),
% 18 (5-8), 19 (6-7), 20 (7-8); VTK takes the bottom ring, the top ring,
% then the vertical edges
e20 = [1 2; 1 4; 1 5; 2 3; 2 6; 3 4; 3 7; 4 8; 5 6; 5 8; 6 7; 7 8];
x20 = [cube; (cube(e20(:, 1), :) + cube(e20(:, 2), :)) / 2];
c(end+1, :) = {'twenty-node hexahedron', x20, 1:20, 25, [0:7, [9 12 14 10 17 19 20 18 11 13 15 16] - 1], 17, 1, 1};
cases = cell2struct (c, {'name', 'xy', 'km', 'vtk', 'conn', 'gmsh', 'size', 'exact'}, 2);
end
