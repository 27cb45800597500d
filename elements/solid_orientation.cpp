#include "elements/solid_orientation.h"

#include <cmath>

namespace {

double det3(const double a[3], const double b[3], const double c[3])
{
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
}

// The corners' natural coordinates of the hexahedron (solid_shape.h).
const double hex_corner[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                 {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

}  // namespace

int32_t solid_orientation(int32_t nnode, const double* x)
{
    double d[3][3];  // d[c]: the derivative of the position along natural coordinate c
    if (nnode == 4 || nnode == 10) {
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 3; ++i) d[c][i] = x[3 * (c + 1) + i] - x[i];
    } else if (nnode == 8 || nnode == 20) {
        // at the centre: the trilinear map's derivatives, 1/8 of sum a_k x_k
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 3; ++i) {
                double s = 0.0;
                for (int k = 0; k < 8; ++k) s += hex_corner[k][c] * x[3 * k + i];
                d[c][i] = 0.125 * s;
            }
    } else {
        return 0;
    }
    const double v = det3(d[0], d[1], d[2]);
    if (!std::isfinite(v) || v == 0.0) return 0;
    return v > 0.0 ? 1 : -1;
}
