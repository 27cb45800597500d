// Bt*D*B of the isotropic solid, node pair by node pair. With D of lambda
// and mu only, the 3 x 3 block of nodes (a, b) at one point is
//
//     lw*ga_i*gb_j + mw*ga_j*gb_i + mw*(ga.gb)*delta_ij
//
// (lw = lambda*w*|det|, mw = mu*w*|det|, g the gradients): two products of
// each entry and one dot product per block instead of the 6 x 6 x 3 and
// 3 x 6 x 3 products of B's rows. The blocks of one node a with the two
// nodes b0, b0 + 1 are summed over all points in registers, the two side by
// side (one SSE2 register each on x86-64), and written once to the upper
// triangle and its mirror. Each entry sums the same products from 0.0 in
// ascending point order as the element has always summed them, the pair's
// sum first, then the dot term on the diagonal of the block (lw*ga_i formed
// before the product with gb_j, as before; no contraction to fused
// multiply-adds), so the matrix is the same to the last bit.
#include "elements/solid_stiffness.h"

#include <cmath>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MEKOLIT_PAIR_SSE2 1
#endif

namespace {

// Two doubles computed side by side, lane by lane.
#ifdef MEKOLIT_PAIR_SSE2
struct pair2 {
    __m128d v;
};
inline pair2 zero() { return {_mm_setzero_pd()}; }
inline pair2 load(const double* p) { return {_mm_loadu_pd(p)}; }
inline pair2 operator+(pair2 a, pair2 b) { return {_mm_add_pd(a.v, b.v)}; }
inline pair2 operator*(pair2 a, pair2 b) { return {_mm_mul_pd(a.v, b.v)}; }
inline double lane(pair2 a, int l)
{
    return l == 0 ? _mm_cvtsd_f64(a.v) : _mm_cvtsd_f64(_mm_unpackhi_pd(a.v, a.v));
}
#else
struct pair2 {
    double v[2];
};
inline pair2 zero() { return {{0.0, 0.0}}; }
inline pair2 load(const double* p) { return {{p[0], p[1]}}; }
inline pair2 operator+(pair2 a, pair2 b) { return {{a.v[0] + b.v[0], a.v[1] + b.v[1]}}; }
inline pair2 operator*(pair2 a, pair2 b) { return {{a.v[0] * b.v[0], a.v[1] * b.v[1]}}; }
inline double lane(pair2 a, int l) { return a.v[l]; }
#endif

// Both lanes x.
inline void put_both(double* p, double x)
{
    p[0] = x;
    p[1] = x;
}

template <int nn, int np>
void stiffness(const double* weight, const double* grad, const double* det, double lambda, double mu, double* ke)
{
    constexpr int m = 3 * nn;
    constexpr int nb = (nn + 1) / 2 * 2;
    // per point: the gradients component by component, the nodes side by
    // side (a column past nn zero); and, each twice for both lanes, the
    // gradients of every node, lw*g, mw*g and mw
    double gc[np][3][nb];
    double g2[np][nn][3][2], lg2[np][nn][3][2], mg2[np][nn][3][2], mw2[np][2];
    for (int g = 0; g < np; ++g) {
        const double wd = weight[g] * std::fabs(det[g]);
        const double lw = lambda * wd, mw = mu * wd;
        put_both(mw2[g], mw);
        const double* G = grad + g * 3 * nn;
        for (int b = 0; b < nb; ++b)
            for (int c = 0; c < 3; ++c) gc[g][c][b] = b < nn ? G[3 * b + c] : 0.0;
        for (int b = 0; b < nn; ++b)
            for (int c = 0; c < 3; ++c) {
                put_both(g2[g][b][c], G[3 * b + c]);
                put_both(lg2[g][b][c], lw * G[3 * b + c]);
                put_both(mg2[g][b][c], mw * G[3 * b + c]);
            }
    }
    for (int a = 0; a < nn; ++a) {
        for (int b0 = a / 2 * 2; b0 < nn; b0 += 2) {
            pair2 acc[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) acc[i][j] = zero();
            for (int g = 0; g < np; ++g) {
                const pair2 gb[3] = {load(gc[g][0] + b0), load(gc[g][1] + b0), load(gc[g][2] + b0)};
                const pair2 ga[3] = {load(g2[g][a][0]), load(g2[g][a][1]), load(g2[g][a][2])};
                const pair2 dot = ga[0] * gb[0] + ga[1] * gb[1] + ga[2] * gb[2];
                for (int i = 0; i < 3; ++i) {
                    const pair2 lgi = load(lg2[g][a][i]);
                    for (int j = 0; j < 3; ++j) acc[i][j] = acc[i][j] + (lgi * gb[j] + load(mg2[g][a][j]) * gb[i]);
                }
                const pair2 mwd = load(mw2[g]) * dot;
                for (int i = 0; i < 3; ++i) acc[i][i] = acc[i][i] + mwd;
            }
            for (int l = 0; l < 2; ++l) {
                const int b = b0 + l;
                if (b < a || b >= nn) continue;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        const int r = 3 * a + i, c = 3 * b + j;
                        if (c < r) continue;
                        const double v = lane(acc[i][j], l);
                        ke[r * m + c] = v;
                        ke[c * m + r] = v;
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
