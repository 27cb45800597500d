/*
 * Gathers an element's form, coordinates and gradients in one struct, coordinates first because
 * the gradients are computed from them, and derives the elastic constants.
 */
#include "elements/solid_element.h"

int32_t solid_element_setup(solid_shape shape, int32_t e, const double* xy, const int32_t* km, int32_t n_enode,
                            int32_t n_coord, solid_element* s)
{
    const solid_form& f = solid_form_of(shape);
    s->f = &f;
    solid_coordinates(e, xy, km, n_enode, n_coord, f.nnode, s->x);
    return solid_gradients(f, f.npoint, f.dN, s->x, s->grad, s->det);
}

int32_t solid_lame(const double* par, double* lambda, double* mu)
{
    // With E = 210 and nu = 0.25, q is 0.625 and both constants are 84.
    const double E = par[0], nu = par[1];
    const double q = (1.0 + nu) * (1.0 - 2.0 * nu);
    if (!(q != 0.0) || !(1.0 + nu != 0.0)) return 0;
    *lambda = E * nu / q;
    *mu = E / (2.0 * (1.0 + nu));
    return 1;
}
