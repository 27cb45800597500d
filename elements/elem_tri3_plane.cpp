// Constant-strain triangle: three nodes with (x, y) and the translations u,
// v each; parameters t (thickness), E, nu (code 1036, plane stress), with
// the state (11036: t E nu st) and with alpha, dT (13036: t E nu st alpha
// dT; plane_law.h). In plane stress it writes the upper
// triangle of the 6 x 6 stiffness t*A*Bt*D*B in closed form; plane strain
// and axisymmetry are integrated by plane_elastic_matrices on three points
// (exact for both), both triangles. A thermal strain adds its load
// to the element vector. The area enters as |A|, so the node order
// (clockwise or not) does not matter. Returns 0, writing nothing, when
// |4*A*(1 - nu*nu)| is below 1e-8 or not a number (collinear nodes, nu = 1),
// or when the law is singular or its state unknown (then with a report).
#include <cmath>

#include "elements/element.h"
#include "elements/plane_element.h"

namespace {

// The plane-stress stiffness in closed form; 0 for a degenerate element.
int32_t cst_plane_stress(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                         int32_t n_coord, int32_t n_epar, double* elem_ke)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double* p3 = xy + (nodes[2] - 1) * n_coord;
    const double* par = ep + (e - 1) * n_epar;
    const double t = par[0];
    const double E = par[1];
    const double nu = par[2];
    const double x1 = p1[0], y1 = p1[1];
    const double x2 = p2[0], y2 = p2[1];
    const double x3 = p3[0], y3 = p3[1];

    const double S = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    const double A = std::fabs(S * 0.5);
    const double g = (1.0 - nu) * 0.5;
    const double Dn = A * (1.0 - nu * nu) * 4.0;
    if (!(std::fabs(Dn) >= 1e-8)) return 0;
    const double f = (E * t) / Dn;

    const double a[3] = {x3 - x2, x1 - x3, x2 - x1};
    const double b[3] = {y2 - y3, y3 - y1, y1 - y2};

    double* K = elem_ke;
    for (int k = 0; k < 3; ++k) {
        for (int m = k; m < 3; ++m) {
            const int r = 2 * k, c = 2 * m;
            K[r * 6 + c] = f * (b[k] * b[m] + g * a[k] * a[m]);
            K[r * 6 + c + 1] = f * (nu * b[k] * a[m] + g * a[k] * b[m]);
            if (m != k) K[(r + 1) * 6 + c] = f * (nu * a[k] * b[m] + g * b[k] * a[m]);
            K[(r + 1) * 6 + c + 1] = f * (a[k] * a[m] + g * b[k] * b[m]);
        }
    }
    return 1;
}

int32_t tri3_plane(int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                   int32_t n_coord, int32_t* elem_ndof, int32_t* elem_nnode, int32_t n_epar, double* elem_ke,
                   double* elem_fe, char* elem_msg)
{
    *elem_nnode = 3;
    *elem_ndof = 2;
    plane_law law;
    if (!plane_element_law(e, ep, n_epar, read, &law, elem_msg)) return 0;
    if (plane_law_plain(law)) return cst_plane_stress(e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke);
    double x[3], y[3];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, 3, x, y);
    if (law.state != state_plane_stress) return plane_element_general(e, 3, x, y, law, elem_ke, elem_fe, elem_msg);
    double fe[6];
    if (!plane_element_general(e, 3, x, y, law, nullptr, fe, elem_msg)) return 0;
    if (!cst_plane_stress(e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke)) return 0;
    for (int i = 0; i < 6; ++i) elem_fe[i] = fe[i];
    return 1;
}

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_tri3_plane)
{
    return tri3_plane(3, e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe, elem_msg);
}

MEKOLIT_ELEMENT_ROUTINE(elem_tri3_plane_state)
{
    return tri3_plane(4, e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe, elem_msg);
}

MEKOLIT_ELEMENT_ROUTINE(elem_tri3_plane_thermal)
{
    return tri3_plane(6, e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe, elem_msg);
}
