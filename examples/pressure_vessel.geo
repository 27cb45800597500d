// Half of a closed thick-walled cylindrical vessel, axisymmetric: the
// section in the (r, z) plane, r = x the radius, z = y the axis. The wall
// runs from r = a to r = b up to z = L, the flat end plate of thickness h
// closes it; z = 0 is the plane of symmetry. The inner faces carry the
// pressure; their curves run in either direction on purpose (the edge load
// takes the outward normal from the elements).
a = 1;  b = 1.25;  L = 3;  h = 0.4;
fine = 0.05;

Point(1) = {a, 0, 0, fine};
Point(2) = {b, 0, 0, fine};
Point(3) = {b, L + h, 0, fine};
Point(4) = {0, L + h, 0, fine};
Point(5) = {0, L, 0, fine};
Point(6) = {a, L, 0, fine};

Line(1) = {1, 2};                      // symmetry z = 0
Line(2) = {2, 3};                      // outer face
Line(3) = {3, 4};                      // outer face of the end plate
Line(4) = {4, 5};                      // the axis r = 0
Line(5) = {5, 6};                      // inner face of the end plate
Line(6) = {1, 6};                      // inner face of the wall, upwards
Curve Loop(1) = {1, 2, 3, 4, 5, -6};
Plane Surface(1) = {1};

Physical Curve("symmetry") = {1};
Physical Curve("axis") = {4};
Physical Curve("inner") = {5, 6};
Physical Surface("vessel") = {1};

// Six-node triangles.
Mesh.ElementOrder = 2;
