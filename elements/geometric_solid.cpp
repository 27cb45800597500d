// Geometric stiffness of the solids (codes 3004, 3008, 3010, 3020, with
// thermal strain 13004 to 13020): the integral over the element of
// grad(Ni)^T * S * grad(Nj) per direction, S the 3 x 3 stress of the state
// (net of the thermal strain alpha*dT, ep 3 and 4) at each point of the
// element's stiffness rule (solid_form.h), from the strains of its
// displacements and its isotropic law (E, nu) as its results take them;
// every direction gets the same block, Kg(3i+a, 3j+a). Over the element's
// positive volume whatever its sense.
#include <cmath>

#include "elements/geometric_matrices.h"
#include "elements/solid_form.h"

namespace {

int32_t solid_geometric(solid_shape shape, bool thermal, int32_t e, const double* xy, const int32_t* km,
                        const double* ep, int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* u,
                        double* kg)
{
    const solid_form& f = solid_form_of(shape);
    const int nn = f.nnode;
    double x[3 * solid_max_nodes], grad[solid_max_points * 3 * solid_max_nodes], det[solid_max_points];
    solid_coordinates(e, xy, km, n_enode, n_coord, nn, x);
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    const double E = par[0], nu = par[1];
    const double q = (1.0 + nu) * (1.0 - 2.0 * nu);
    if (!(q != 0.0) || !(1.0 + nu != 0.0)) return 0;
    if (solid_gradients(f, f.npoint, f.dN, x, grad, det) == 0) return 0;
    const double lambda = E * nu / q, mu = E / (2.0 * (1.0 + nu));

    double G[solid_max_nodes][solid_max_nodes] = {};
    for (int g = 0; g < f.npoint; ++g) {
        const double* D = grad + g * 3 * nn;
        double du[3][3] = {};  // du[i][d] = d u_i / d x_d
        for (int k = 0; k < nn; ++k)
            for (int i = 0; i < 3; ++i)
                for (int d = 0; d < 3; ++d) du[i][d] += D[3 * k + d] * u[3 * k + i];
        if (thermal)
            for (int i = 0; i < 3; ++i) du[i][i] -= par[2] * par[3];
        const double tr = du[0][0] + du[1][1] + du[2][2];
        double S[3][3];
        for (int i = 0; i < 3; ++i)
            for (int d = 0; d < 3; ++d) S[i][d] = mu * (du[i][d] + du[d][i]) + (i == d ? lambda * tr : 0.0);
        const double w = f.weight[g] * std::fabs(det[g]);
        for (int i = 0; i < nn; ++i) {
            double s[3];
            for (int a = 0; a < 3; ++a) s[a] = w * (S[a][0] * D[3 * i] + S[a][1] * D[3 * i + 1] + S[a][2] * D[3 * i + 2]);
            for (int j = i; j < nn; ++j) G[i][j] += s[0] * D[3 * j] + s[1] * D[3 * j + 1] + s[2] * D[3 * j + 2];
        }
    }
    const int m = 3 * nn;
    for (int k = 0; k < m * m; ++k) kg[k] = 0.0;
    for (int i = 0; i < nn; ++i)
        for (int j = 0; j < nn; ++j) {
            const double v = i <= j ? G[i][j] : G[j][i];
            for (int a = 0; a < 3; ++a) kg[(3 * i + a) * m + 3 * j + a] = v;
        }
    return 1;
}

}  // namespace

// The routine of a shape, plain or with thermal strain.
#define MEKOLIT_SOLID_GEOMETRIC(name, shape, thermal)                                                    \
    MEKOLIT_GEOMETRIC_ROUTINE(name)                                                                      \
    {                                                                                                    \
        (void)elem_result;                                                                               \
        (void)elem_msg;                                                                                  \
        return solid_geometric(shape, thermal, e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, kg);     \
    }

MEKOLIT_SOLID_GEOMETRIC(tet4_solid_geometric, shape_tet4, false)
MEKOLIT_SOLID_GEOMETRIC(hex8_solid_geometric, shape_hex8, false)
MEKOLIT_SOLID_GEOMETRIC(tet10_solid_geometric, shape_tet10, false)
MEKOLIT_SOLID_GEOMETRIC(hex20_solid_geometric, shape_hex20, false)
MEKOLIT_SOLID_GEOMETRIC(tet4_thermal_geometric, shape_tet4, true)
MEKOLIT_SOLID_GEOMETRIC(hex8_thermal_geometric, shape_hex8, true)
MEKOLIT_SOLID_GEOMETRIC(tet10_thermal_geometric, shape_tet10, true)
MEKOLIT_SOLID_GEOMETRIC(hex20_thermal_geometric, shape_hex20, true)
