// A cylindrical water tank's wall: radius 5, height 6, four quarter arcs
// at the base extruded upwards in layers of quadrilaterals.
R = 5;  H = 6;
Point(1) = {0, 0, 0};
Point(2) = {R, 0, 0};
Point(3) = {0, R, 0};
Point(4) = {-R, 0, 0};
Point(5) = {0, -R, 0};
Circle(1) = {2, 1, 3};
Circle(2) = {3, 1, 4};
Circle(3) = {4, 1, 5};
Circle(4) = {5, 1, 2};
Transfinite Curve{1:4} = 17;
out[] = Extrude {0, 0, H} { Curve{1:4}; Layers{30}; Recombine; };
Physical Curve("base") = {1:4};
Physical Curve("top") = {out[0], out[4], out[8], out[12]};
Physical Surface("wall") = {out[1], out[5], out[9], out[13]};
