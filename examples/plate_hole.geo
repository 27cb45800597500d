// Quarter of a plate with a central circular hole, for plane stress.
// The plate is 2*W wide and 2*H high, the hole has radius R; the quarter
// x >= 0, y >= 0 is meshed, its cut edges carry symmetry supports.
R = 1;  W = 10;  H = 10;
fine = 0.05;  coarse = 0.6;            // element sizes at the hole, far away

Point(1) = {R, 0, 0, fine};
Point(2) = {W, 0, 0, coarse};
Point(3) = {W, H, 0, coarse};
Point(4) = {0, H, 0, coarse};
Point(5) = {0, R, 0, fine};
Point(6) = {0, 0, 0, fine};            // centre of the hole

Line(1) = {1, 2};                      // bottom: symmetry y = 0
Line(2) = {2, 3};                      // right: the tension acts here
Line(3) = {3, 4};                      // top: free
Line(4) = {4, 5};                      // left: symmetry x = 0
Circle(5) = {5, 6, 1};                 // the hole's edge
Curve Loop(1) = {1, 2, 3, 4, 5};
Plane Surface(1) = {1};

Physical Curve("bottom") = {1};
Physical Curve("right") = {2};
Physical Curve("top") = {3};
Physical Curve("left") = {4};
Physical Curve("hole") = {5};
Physical Surface("plate") = {1};

// Eight-node quadrilaterals: recombined, second order without centre nodes.
Mesh.RecombineAll = 1;
Mesh.ElementOrder = 2;
Mesh.SecondOrderIncomplete = 1;
