// Cross-section of a bar in torsion: a rectangle 2 wide and 1 high,
// meshed with six-node triangles.
b = 2;  a = 1;  size = 0.03;
Point(1) = {-b/2, -a/2, 0, size};
Point(2) = { b/2, -a/2, 0, size};
Point(3) = { b/2,  a/2, 0, size};
Point(4) = {-b/2,  a/2, 0, size};
Line(1) = {1, 2};  Line(2) = {2, 3};  Line(3) = {3, 4};  Line(4) = {4, 1};
Curve Loop(1) = {1, 2, 3, 4};
Plane Surface(1) = {1};
Physical Curve("boundary") = {1, 2, 3, 4};
Physical Surface("section") = {1};
Mesh.ElementOrder = 2;
