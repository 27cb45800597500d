#include "elements/space_member_axes.h"

#include <cmath>

void space_member_axes(double cx, double cy, double cz, double R[3][3])
{
    const double D = std::sqrt(cy * cy + cx * cx);
    double ay, by;
    if (!(D >= 1e-7)) {
        ay = 0;  // along global z: ey is global y
        by = 1;
    } else {
        ay = -cy / D;
        by = cx / D;
    }
    R[0][0] = cx;
    R[0][1] = cy;
    R[0][2] = cz;
    R[1][0] = ay;
    R[1][1] = by;
    R[1][2] = 0;
    R[2][0] = -by * cz;
    R[2][1] = ay * cz;
    R[2][2] = by * cx - ay * cy;
}
