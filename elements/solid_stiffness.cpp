// Bt*D*B of the isotropic solid, node pair by node pair. With D of lambda
// and mu only, the 3 x 3 block of nodes (a, b) at one point is
//
//     lw*ga_i*gb_j + mw*ga_j*gb_i + mw*(ga.gb)*delta_ij
//
// (lw = lambda*w*|det|, mw = mu*w*|det|, g the gradients): two products of
// each entry and one dot product per block instead of the 6 x 6 x 3 and
// 3 x 6 x 3 products of B's rows. The blocks of one node a with the nodes b
// of a pair of columns (b0, b0 + 1) are summed over all points in registers,
// the two lanes side by side, and written once to the upper triangle and
// its mirror. Each entry sums the same products from 0.0 in ascending point
// order as the element has always summed them, the sum of the pair first,
// then the dot term on the diagonal of the block (lw*ga_i is formed before
// the product with gb_j, as before), so the matrix is the same to the last
// bit.
#include "elements/solid_stiffness.h"

#include <cmath>

namespace {

constexpr int lanes = 2;

template <int nn, int np>
void stiffness(const double* weight, const double* grad, const double* det, double lambda, double mu, double* ke)
{
    constexpr int m = 3 * nn;
    constexpr int nb = (nn + lanes - 1) / lanes * lanes;
    // the gradients component by component, the nodes side by side (the
    // column of node nb - 1 past nn zero), and lw*g, mw*g per node
    double gc[np][3][nb];
    double lg[np][nn][3], mg[np][nn][3], mw[np];
    for (int g = 0; g < np; ++g) {
        const double wd = weight[g] * std::fabs(det[g]);
        const double lw = lambda * wd;
        mw[g] = mu * wd;
        const double* G = grad + g * 3 * nn;
        for (int b = 0; b < nb; ++b)
            for (int c = 0; c < 3; ++c) gc[g][c][b] = b < nn ? G[3 * b + c] : 0.0;
        for (int b = 0; b < nn; ++b)
            for (int c = 0; c < 3; ++c) {
                lg[g][b][c] = lw * G[3 * b + c];
                mg[g][b][c] = mw[g] * G[3 * b + c];
            }
    }
    for (int a = 0; a < nn; ++a) {
        for (int b0 = a / lanes * lanes; b0 < nn; b0 += lanes) {
            double acc[3][3][lanes] = {};
            for (int g = 0; g < np; ++g) {
                const double* ga = grad + g * 3 * nn + 3 * a;
                const double(*gb)[nb] = gc[g];
                double dot[lanes];
                for (int l = 0; l < lanes; ++l)
                    dot[l] = ga[0] * gb[0][b0 + l] + ga[1] * gb[1][b0 + l] + ga[2] * gb[2][b0 + l];
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j)
                        for (int l = 0; l < lanes; ++l)
                            acc[i][j][l] += lg[g][a][i] * gb[j][b0 + l] + mg[g][a][j] * gb[i][b0 + l];
                for (int i = 0; i < 3; ++i)
                    for (int l = 0; l < lanes; ++l) acc[i][i][l] += mw[g] * dot[l];
            }
            for (int l = 0; l < lanes; ++l) {
                const int b = b0 + l;
                if (b < a || b >= nn) continue;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        const int r = 3 * a + i, c = 3 * b + j;
                        if (c < r) continue;
                        ke[r * m + c] = acc[i][j][l];
                        ke[c * m + r] = acc[i][j][l];
                    }
            }
        }
    }
}

}  // namespace

void solid_elastic_stiffness(const solid_form& f, const double* grad, const double* det, double lambda, double mu,
                             double* ke)
{
    if (f.nnode == 4)
        stiffness<4, 1>(f.weight, grad, det, lambda, mu, ke);
    else if (f.nnode == 10)
        stiffness<10, 5>(f.weight, grad, det, lambda, mu, ke);
    else if (f.nnode == 8)
        stiffness<8, 8>(f.weight, grad, det, lambda, mu, ke);
    else
        stiffness<20, 27>(f.weight, grad, det, lambda, mu, ke);
}
