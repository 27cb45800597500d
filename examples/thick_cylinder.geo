// A quarter of a thick-walled cylinder (bore radius a, outer radius b,
// length L along z), for ten-node tetrahedra. The planes x = 0 and y = 0
// are planes of symmetry; the pressure acts on the bore.
SetFactory("OpenCASCADE");
a = 1;  b = 2;  L = 0.6;
h = 0.22;                                // element size
Cylinder(1) = {0, 0, 0, 0, 0, L, b, Pi/2};
Cylinder(2) = {0, 0, 0, 0, 0, L, a, Pi/2};
BooleanDifference(3) = { Volume{1}; Delete; }{ Volume{2}; Delete; };

e = 1e-6;
Physical Volume("wall") = {3};
Physical Surface("bore") = Surface In BoundingBox {-e, -e, -e, a + e, a + e, L + e};
Physical Surface("x0") = Surface In BoundingBox {-e, -e, -e, e, b + e, L + e};
Physical Surface("y0") = Surface In BoundingBox {-e, -e, -e, b + e, e, L + e};
Physical Surface("z0") = Surface In BoundingBox {-e, -e, -e, b + e, b + e, e};
Physical Surface("z1") = Surface In BoundingBox {-e, -e, L - e, b + e, b + e, L + e};

Mesh.MeshSizeMax = h;
Mesh.ElementOrder = 2;
