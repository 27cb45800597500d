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

namespace {

// cos and sin of deg degrees; exact at every multiple of 90 degrees, so that
// a roll by a quarter turn swaps the axes without rounding.
void cos_sin_degrees(double deg, double* c, double* s)
{
    int quarter = 0;
    const double rest = std::remquo(deg, 90.0, &quarter);  // exact, |rest| <= 45
    const double r = rest * (3.14159265358979323846 / 180.0);
    const double cr = std::cos(r), sr = std::sin(r);
    switch (quarter & 3) {
    case 0: *c = cr; *s = sr; break;
    case 1: *c = -sr; *s = cr; break;
    case 2: *c = -cr; *s = -sr; break;
    default: *c = sr; *s = -cr; break;
    }
}

}  // namespace

void roll_member_axes(double beta, double R[3][3])
{
    double c, s;
    cos_sin_degrees(beta, &c, &s);
    for (int j = 0; j < 3; ++j) {
        const double y = R[1][j], z = R[2][j];
        R[1][j] = c * y + s * z;
        R[2][j] = c * z - s * y;
    }
}
