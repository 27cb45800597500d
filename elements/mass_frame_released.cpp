// Mass of the frames with end releases (codes 22 and 24: plane, r1, r2 = 1
// release the moment at node 1, 2; codes 123 and 125: space, r1, r2 the
// release digits of each end, release_digits in member_loads.h) from the
// density per unit length: the consistent mass of the base type (code 20,
// resp. 121: the same leading parameters) with the shape functions of the
// released member, M = Tg^T*M0*Tg. Tg expresses each released end rotation
// by the member's other DOFs as the static condensation of its stiffness
// does (for a beam that is a function of its length alone), so the
// released rotation carries no mass of the member and a rigid motion keeps
// its exact mass and moment of inertia. Lumped: the base type's diagonal.
#include <cmath>

#include "elements/mass_matrices.h"
#include "elements/mat_product.h"
#include "elements/member_loads.h"
#include "elements/space_member_axes.h"

namespace {

// The bending stiffness of unit EI in one plane at rows and columns dof
// (w1, theta1, w2, theta2, theta = sign*dw/dx) of a matrix with row length m.
void add_unit_bending(double L, double sign, const int32_t dof[4], int32_t m, double* K)
{
    const double k[4][4] = {{12 / (L * L * L), 6 / (L * L), -12 / (L * L * L), 6 / (L * L)},
                            {6 / (L * L), 4 / L, -6 / (L * L), 2 / L},
                            {-12 / (L * L * L), -6 / (L * L), 12 / (L * L * L), -6 / (L * L)},
                            {6 / (L * L), 2 / L, -6 / (L * L), 4 / L}};
    const double s[4] = {1.0, sign, 1.0, sign};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) K[dof[i] * m + dof[j]] += s[i] * k[i][j] * s[j];
}

// T (m x m, m <= 12): the member's DOFs from those left after the released
// ones are condensed out of K (m x m, changed), one at a time; the column
// of a released DOF is zero.
void condensation_map(double* K, int32_t m, const bool* released, double* T)
{
    for (int32_t i = 0; i < m * m; ++i) T[i] = i % (m + 1) == 0 ? 1.0 : 0.0;
    double Tr[144], P[144], Q[144];
    for (int32_t r = 0; r < m; ++r) {
        if (!released[r] || !(K[r * m + r] > 0.0)) continue;
        for (int32_t i = 0; i < m * m; ++i) Tr[i] = i % (m + 1) == 0 ? 1.0 : 0.0;
        for (int32_t j = 0; j < m; ++j) Tr[r * m + j] = j == r ? 0.0 : -K[r * m + j] / K[r * m + r];
        mat_product(K, Tr, P, m, m, m);
        for (int32_t i = 0; i < m; ++i)
            for (int32_t j = 0; j < m; ++j) Q[i * m + j] = Tr[j * m + i];
        mat_product(Q, P, K, m, m, m);
        mat_product(T, Tr, P, m, m, m);
        for (int32_t i = 0; i < m * m; ++i) T[i] = P[i];
    }
}

// mass = Tg^T * mass * Tg, Tg = Rb^T * T * Rb with Rb = diag(R, ..., R)
// over the m/3 blocks of three DOFs (local = Rb * global); symmetric to
// the last bit.
void released_mass(const double R[3][3], int32_t m, const double* T, double* mass)
{
    double Rb[144] = {}, Rt[144], P[144], Tg[144], Tt[144];
    for (int32_t b = 0; b < m / 3; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) Rb[m * (3 * b + i) + 3 * b + j] = R[i][j];
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < m; ++j) Rt[i * m + j] = Rb[j * m + i];
    mat_product(T, Rb, P, m, m, m);
    mat_product(Rt, P, Tg, m, m, m);
    mat_product(mass, Tg, P, m, m, m);
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < m; ++j) Tt[i * m + j] = Tg[j * m + i];
    mat_product(Tt, P, mass, m, m, m);
    for (int32_t r = 1; r < m; ++r)
        for (int32_t c = 0; c < r; ++c) mass[m * r + c] = mass[m * c + r];
}

double member_length(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord, int32_t dims,
                     double* c)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    double L2 = 0.0;
    for (int32_t k = 0; k < dims; ++k) {
        c[k] = p2[k] - p1[k];
        L2 += c[k] * c[k];
    }
    const double L = std::sqrt(L2);
    for (int32_t k = 0; k < dims; ++k) c[k] /= L;
    return L;
}

}  // namespace

MEKOLIT_MASS_ROUTINE(frame2d_released_mass_matrix)
{
    const int32_t result =
        frame2d_section_mass_matrix(e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
    if (result == 0 || lumped) return result;
    const double* p = ep + (e - 1) * n_epar;
    const bool released[6] = {false, false, p[7] == 1, false, false, p[8] == 1};
    if (!released[2] && !released[5]) return result;
    double c[2];
    const double L = member_length(e, xy, km, n_enode, n_coord, 2, c);
    double K[36] = {}, T[36];
    const int32_t bend[4] = {1, 2, 4, 5};
    add_unit_bending(L, 1.0, bend, 6, K);
    condensation_map(K, 6, released, T);
    const double R[3][3] = {{c[0], c[1], 0.0}, {-c[1], c[0], 0.0}, {0.0, 0.0, 1.0}};
    released_mass(R, 6, T, mass);
    return result;
}

MEKOLIT_MASS_ROUTINE(frame3d_released_mass_matrix)
{
    const int32_t result =
        frame3d_rolled_mass_matrix(e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
    if (result == 0 || lumped) return result;
    const double* p = ep + (e - 1) * n_epar;
    bool released[12] = {};
    release_digits(p[14], released + 3);
    release_digits(p[15], released + 9);
    bool any = false;
    for (bool r : released) any = any || r;
    if (!any) return result;
    double c[3];
    const double L = member_length(e, xy, km, n_enode, n_coord, 3, c);
    double K[144] = {}, T[144];
    const int32_t xy_plane[4] = {1, 5, 7, 11};
    const int32_t xz_plane[4] = {2, 4, 8, 10};
    add_unit_bending(L, 1.0, xy_plane, 12, K);
    add_unit_bending(L, -1.0, xz_plane, 12, K);
    K[3 * 12 + 3] = K[9 * 12 + 9] = 1.0 / L;
    K[3 * 12 + 9] = K[9 * 12 + 3] = -1.0 / L;
    condensation_map(K, 12, released, T);
    double R[3][3];
    space_member_axes(c[0], c[1], c[2], R);
    roll_member_axes(p[6], R);
    released_mass(R, 12, T, mass);
    return result;
}
