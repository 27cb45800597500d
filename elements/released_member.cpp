#include "elements/released_member.h"

#include "elements/mat_product.h"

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
void released_turn(const double R[3][3], int32_t m, const double* T, double* mass)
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

}  // namespace

void plane_released_transform(double L, double cx, double cy, const bool released[6], double* A)
{
    double K[36] = {}, T[36];
    const int32_t bend[4] = {1, 2, 4, 5};
    add_unit_bending(L, 1.0, bend, 6, K);
    condensation_map(K, 6, released, T);
    const double R[3][3] = {{cx, cy, 0.0}, {-cy, cx, 0.0}, {0.0, 0.0, 1.0}};
    released_turn(R, 6, T, A);
}

void space_released_transform(double L, const double R[3][3], const bool released[12], double* A)
{
    double K[144] = {}, T[144];
    const int32_t xy_plane[4] = {1, 5, 7, 11};
    const int32_t xz_plane[4] = {2, 4, 8, 10};
    add_unit_bending(L, 1.0, xy_plane, 12, K);
    add_unit_bending(L, -1.0, xz_plane, 12, K);
    K[3 * 12 + 3] = K[9 * 12 + 9] = 1.0 / L;
    K[3 * 12 + 9] = K[9 * 12 + 3] = -1.0 / L;
    condensation_map(K, 12, released, T);
    released_turn(R, 12, T, A);
}
