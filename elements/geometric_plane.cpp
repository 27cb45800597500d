// Geometric stiffness of the plane elements under membrane stress (codes
// 1036, 1044, 1066, 1416, with the state 11036 to 11416, with thermal
// strain 13036 to 13416): the integral over the element of
// t * G^T*S*G per direction, G = [dN/dx; dN/dy] and S = [sx txy; txy sy]
// the in-plane stresses of the state (net of the thermal strain) at each
// point of the element's own rule, from the strains of its displacements
// and its law (plane_law.h): the same stresses as its stiffness and
// results. Both translations get the same block, Kg(2i+a, 2j+a) =
// t * integral of (dNi/dx, dNi/dy) * S * (dNj/dx, dNj/dy)^T. Plane strain
// as plane stress (t the slice's thickness). Axisymmetry (state 2) is not
// covered: the routine returns 0 with a report.
#include <cmath>
#include <cstdio>

#include "elements/element.h"
#include "elements/geometric_matrices.h"
#include "elements/plane_element.h"
#include "elements/plane_isoparametric.h"

namespace {

int32_t plane_geometric(int32_t nnode, int32_t read, int32_t e, const double* xy, const int32_t* km,
                        const double* ep, int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* u,
                        double* kg, char* elem_msg)
{
    plane_law law;
    if (!plane_element_law(e, ep, n_epar, read, &law, elem_msg)) return 0;
    if (law.state == state_axisymmetric) {
        std::snprintf(elem_msg, elem_msg_size, "keine geometrische Steifigkeit im rotationssymmetrischen Zustand");
        return 0;
    }
    double x[plane_max_nodes], y[plane_max_nodes];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, nnode, x, y);
    if (plane_sense(nnode, x, y) == 0) return 0;

    double a[plane_max_points], b[plane_max_points], w[plane_max_points];
    const int32_t points = plane_rule(nnode, a, b, w);
    double G[plane_max_nodes][plane_max_nodes] = {};
    for (int32_t q = 0; q < points; ++q) {
        plane_point p;
        if (!plane_point_at(nnode, x, y, a[q], b[q], &p)) return 0;
        double eps[4], s[4];
        plane_strains(nnode, p, law, u, eps);
        plane_law_stress(law, eps, s);
        const double f = law.t * std::fabs(p.det) * w[q];
        for (int32_t i = 0; i < nnode; ++i) {
            const double gx = s[0] * p.dNx[i] + s[2] * p.dNy[i];
            const double gy = s[2] * p.dNx[i] + s[1] * p.dNy[i];
            for (int32_t j = i; j < nnode; ++j) G[i][j] += f * (gx * p.dNx[j] + gy * p.dNy[j]);
        }
    }
    const int32_t m = 2 * nnode;
    for (int32_t k = 0; k < m * m; ++k) kg[k] = 0.0;
    for (int32_t i = 0; i < nnode; ++i)
        for (int32_t j = 0; j < nnode; ++j) {
            const double v = i <= j ? G[i][j] : G[j][i];
            kg[(2 * i) * m + 2 * j] = v;
            kg[(2 * i + 1) * m + 2 * j + 1] = v;
        }
    return 1;
}

}  // namespace

// The routine of a shape of nnode nodes for a code reading read parameters.
#define MEKOLIT_PLANE_GEOMETRIC(name, nnode, read)                                                         \
    MEKOLIT_GEOMETRIC_ROUTINE(name)                                                                        \
    {                                                                                                      \
        (void)elem_result;                                                                                 \
        return plane_geometric(nnode, read, e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, kg, elem_msg); \
    }

MEKOLIT_PLANE_GEOMETRIC(tri3_plane_geometric, 3, 3)
MEKOLIT_PLANE_GEOMETRIC(quad4_plane_geometric, 4, 3)
MEKOLIT_PLANE_GEOMETRIC(tri6_plane_geometric, 6, 3)
MEKOLIT_PLANE_GEOMETRIC(quad8_plane_geometric, 8, 3)
MEKOLIT_PLANE_GEOMETRIC(tri3_state_geometric, 3, 4)
MEKOLIT_PLANE_GEOMETRIC(quad4_state_geometric, 4, 4)
MEKOLIT_PLANE_GEOMETRIC(tri6_state_geometric, 6, 4)
MEKOLIT_PLANE_GEOMETRIC(quad8_state_geometric, 8, 4)
MEKOLIT_PLANE_GEOMETRIC(tri3_thermal_geometric, 3, 6)
MEKOLIT_PLANE_GEOMETRIC(quad4_thermal_geometric, 4, 6)
MEKOLIT_PLANE_GEOMETRIC(tri6_thermal_geometric, 6, 6)
MEKOLIT_PLANE_GEOMETRIC(quad8_thermal_geometric, 8, 6)
