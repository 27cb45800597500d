// A square plate 1 x 1 with a circular hole of radius 0.2 at its centre,
// finely meshed with six-node triangles (about 1e5 of them).
h = 0.0042;                            // element size
Point(1) = {0, 0, 0, h};
Point(2) = {1, 0, 0, h};
Point(3) = {1, 1, 0, h};
Point(4) = {0, 1, 0, h};
Point(5) = {0.5, 0.5, 0, h};           // centre of the hole
Point(6) = {0.7, 0.5, 0, h};
Point(7) = {0.5, 0.7, 0, h};
Point(8) = {0.3, 0.5, 0, h};
Point(9) = {0.5, 0.3, 0, h};
Line(1) = {1, 2};  Line(2) = {2, 3};  Line(3) = {3, 4};  Line(4) = {4, 1};
Circle(5) = {6, 5, 7};  Circle(6) = {7, 5, 8};  Circle(7) = {8, 5, 9};  Circle(8) = {9, 5, 6};
Curve Loop(1) = {1, 2, 3, 4};
Curve Loop(2) = {5, 6, 7, 8};
Plane Surface(1) = {1, 2};
Physical Curve("outside") = {1, 2, 3, 4};
Physical Curve("hole") = {5, 6, 7, 8};
Physical Surface("plate") = {1};
Mesh.ElementOrder = 2;
