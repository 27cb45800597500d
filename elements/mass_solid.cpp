// Mass of the elastic solids (codes 3004, 3010, 3008, 3020 and their
// thermal-strain variants 13004, 13010, 13008, 13020: the same geometry),
// from the density per unit volume as it is: the Gauss sum of
// w*|det|*density*N^T*N with the shape functions of the stiffness
// (solid_shape.h), the same for u, v and w, on a rule exact for that
// product on the straight-sided element: the four-node tetrahedron by its
// closed form density*V/20*(1 + delta_ij), the ten-node tetrahedron on 11
// points (degree 4), the eight-node hexahedron on 2 x 2 x 2 and the
// twenty-node one on 3 x 3 x 3. Either numbering sense gives the same
// positive matrix. Lumped: the row sums for the linear elements, diagonal
// scaling (mass_lumping.h) for the quadratic ones, whose corner rows sum to
// negative masses. Returns 0, writing nothing, for the elements the
// stiffness refuses for their geometry (solid_gradients at its points),
// and also when the determinants at the mass rule's points are tiny or of
// both signs.
#include <cmath>

#include "elements/mass_lumping.h"
#include "elements/mass_matrices.h"
#include "elements/solid_element.h"
#include "elements/solid_form.h"
#include "elements/solid_gauss.h"
#include "elements/solid_shape.h"

namespace {

// The mass rule of a shape: its points' weights, shape functions and
// natural derivatives.
struct mass_rule {
    int32_t npoint;
    double weight[solid_max_points];
    double N[solid_max_points][solid_max_nodes];
    double dN[solid_max_points][3 * solid_max_nodes];
};

mass_rule build(solid_shape shape)
{
    mass_rule r = {};
    double point[solid_max_points][3];
    if (shape == shape_tet4 || shape == shape_tet10)
        r.npoint = gauss_tet(shape == shape_tet4 ? 1 : 11, point, r.weight);
    else
        r.npoint = gauss_hex(shape == shape_hex8 ? 2 : 3, point, r.weight);
    for (int g = 0; g < r.npoint; ++g) {
        if (shape == shape_tet4)
            tet4_shape(point[g], r.N[g], r.dN[g]);
        else if (shape == shape_tet10)
            tet10_shape(point[g], r.N[g], r.dN[g]);
        else if (shape == shape_hex8)
            hex8_shape(point[g], r.N[g], r.dN[g]);
        else
            hex20_shape(point[g], r.N[g], r.dN[g]);
    }
    return r;
}

const mass_rule& mass_rule_of(solid_shape shape)
{
    static const mass_rule rules[4] = {build(shape_tet4), build(shape_tet10), build(shape_hex8), build(shape_hex20)};
    return rules[shape];
}

int32_t solid_mass(solid_shape shape, int32_t e, const double* xy, const int32_t* km, int32_t n_enode,
                   int32_t n_coord, double density, int32_t lumped, double* mass)
{
    if (density == 0.0) return 0;
    const solid_form& f = solid_form_of(shape);
    const mass_rule& r = mass_rule_of(shape);
    const int nn = f.nnode, m = 3 * nn;
    solid_element el;
    if (solid_element_setup(shape, e, xy, km, n_enode, n_coord, &el) == 0) return 0;
    const double* det = el.det;

    double S[solid_max_nodes][solid_max_nodes] = {};
    if (shape == shape_tet4) {
        const double v = density * std::fabs(det[0]) / 120.0;  // density*V/20, V = |det|/6
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) S[i][j] = i == j ? 2.0 * v : v;
    } else {
        if (solid_gradients(f, r.npoint, r.dN, el.x, el.grad, el.det) == 0) return 0;
        for (int g = 0; g < r.npoint; ++g) {
            const double w = r.weight[g] * std::fabs(det[g]) * density;
            const double* N = r.N[g];
            for (int i = 0; i < nn; ++i)
                for (int j = i; j < nn; ++j) S[i][j] += w * N[i] * N[j];
        }
        for (int i = 1; i < nn; ++i)
            for (int j = 0; j < i; ++j) S[i][j] = S[j][i];
    }
    for (int k = 0; k < m * m; ++k) mass[k] = 0.0;
    for (int i = 0; i < nn; ++i)
        for (int j = 0; j < nn; ++j)
            for (int a = 0; a < 3; ++a) mass[(3 * i + a) * m + 3 * j + a] = S[i][j];
    if (lumped) {
        if (shape == shape_tet4 || shape == shape_hex8)
            lump_row_sums(mass, m);
        else
            lump_diagonal_scaling(mass, 3, nn);
    }
    return 1;
}

}  // namespace

#define SOLID_MASS(name, shape)                                                          \
    MEKOLIT_MASS_ROUTINE(name)                                                           \
    {                                                                                    \
        (void)ep;                                                                        \
        (void)n_epar;                                                                    \
        (void)elem_msg;                                                                  \
        return solid_mass(shape, e, xy, km, n_enode, n_coord, density, lumped, mass);    \
    }

SOLID_MASS(tet4_solid_mass_matrix, shape_tet4)
SOLID_MASS(tet10_solid_mass_matrix, shape_tet10)
SOLID_MASS(hex8_solid_mass_matrix, shape_hex8)
SOLID_MASS(hex20_solid_mass_matrix, shape_hex20)
