/*
 * Turns an element's rows in the node, coordinate and parameter tables into local x, y and an
 * elastic law, the inputs from which the general stiffness and thermal load are then formed; a
 * refusal comes back as 0.
 */
#include "elements/plane_element.h"

#include <cstdio>

#include "elements/element.h"
#include "elements/plane_isoparametric.h"

void plane_element_coordinates(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                               int32_t nnode, double* x, double* y)
{
    // Widened to 64 bits before multiplying, so a large mesh cannot overflow the offset; e = 3
    // with n_enode = 8 starts at km[16].
    const int32_t* nodes = km + static_cast<int64_t>(e - 1) * n_enode;
    for (int32_t k = 0; k < nnode; ++k) {
        const double* p = xy + static_cast<int64_t>(nodes[k] - 1) * n_coord;
        x[k] = p[0];
        y[k] = p[1];
    }
}

int32_t plane_element_law(int32_t e, const double* ep, int32_t n_epar, int32_t read, plane_law* law, char* elem_msg)
{
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    // The state is tested whatever ok is, so plane_law_of must set it even when it refuses; a
    // refusal with a nonnegative state leaves elem_msg untouched.
    const int32_t ok = plane_law_of(par, read, law);
    if (law->state < 0)
        std::snprintf(elem_msg, elem_msg_size, "Element%6ld: der Zustand %g in Spalte 4 von ep ist nicht 0, 1 oder 2",
                      static_cast<long>(e), par[3]);
    return ok;
}

int32_t plane_element_general(int32_t e, int32_t nnode, const double* x, const double* y, const plane_law& law,
                              double* ke, double* fe, char* elem_msg)
{
    // Checked before integrating, so a negative radius leaves ke and fe unwritten.
    if (law.state == state_axisymmetric && !plane_element_radius_ok(e, nnode, x, elem_msg)) return 0;
    return plane_elastic_matrices(nnode, x, y, law, ke, fe);
}

int32_t plane_element_radius_ok(int32_t e, int32_t nnode, const double* x, char* elem_msg)
{
    // A node on the axis, x = 0, passes.
    for (int32_t k = 0; k < nnode; ++k)
        if (x[k] < 0.0) {
            std::snprintf(elem_msg, elem_msg_size, "Element%6ld: Knoten %d liegt rotationssymmetrisch bei x = r < 0 (%g)",
                          static_cast<long>(e), static_cast<int>(k + 1), x[k]);
            return 0;
        }
    return 1;
}
