// Bt*D*B of the isotropic solid, node pair by node pair. With D of lambda
// and mu only, the 3 x 3 block of nodes (a, b) at one point is
//
//     lw*ga_i*gb_j + mw*ga_j*gb_i + mw*(ga.gb)*delta_ij
//
// (lw = lambda*w*|det|, mw = mu*w*|det|, g the gradients): two products of
// each entry and one dot product per block instead of the 6 x 6 x 3 and
// 3 x 6 x 3 products of B's rows. The blocks of a few node pairs are summed
// over all points in registers, side by side, and written once to the upper
// triangle and its mirror: the blocks of node a with nodes b0, b0 + 1 in
// two lanes (one SSE2 register per entry on x86-64, plain code elsewhere),
// or those of nodes a0, a0 + 1 with b0, b0 + 1 in four (AVX, where the
// processor has it). Each entry sums the same products from 0.0 in
// ascending point order as the element has always summed them, the pair's
// sum first, then the dot term on the diagonal of the block (lw*ga_i formed
// before the product with gb_j, as before; no contraction to fused
// multiply-adds), so every width gives the matrix of the plain sum to the
// last bit.
#include "elements/solid_stiffness.h"

#include <cmath>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MEKOLIT_PAIR_SSE2 1
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define MEKOLIT_TILE_AVX 1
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
inline void store(double* p, pair2 a) { _mm_storeu_pd(p, a.v); }
#else
struct pair2 {
    double v[2];
};
inline pair2 zero() { return {{0.0, 0.0}}; }
inline pair2 load(const double* p) { return {{p[0], p[1]}}; }
inline pair2 operator+(pair2 a, pair2 b) { return {{a.v[0] + b.v[0], a.v[1] + b.v[1]}}; }
inline pair2 operator*(pair2 a, pair2 b) { return {{a.v[0] * b.v[0], a.v[1] * b.v[1]}}; }
inline void store(double* p, pair2 a)
{
    p[0] = a.v[0];
    p[1] = a.v[1];
}
#endif

// The gradients of the np points component by component, the nodes side by
// side, nodes from nn up to nb zero: gc[(g*3 + c)*nb + b]; and lw, mw of
// each point.
template <int nn, int np, int nb>
void gather(const double* weight, const double* grad, const double* det, double lambda, double mu, double* gc,
            double* lw, double* mw)
{
    for (int g = 0; g < np; ++g) {
        const double wd = weight[g] * std::fabs(det[g]);
        lw[g] = lambda * wd;
        mw[g] = mu * wd;
        const double* G = grad + g * 3 * nn;
        for (int c = 0; c < 3; ++c)
            for (int b = 0; b < nb; ++b) gc[(g * 3 + c) * nb + b] = b < nn ? G[3 * b + c] : 0.0;
    }
}

// Writes lane l of the summed block v[i][j][l] of nodes (a, b) to the upper
// triangle and its mirror, for b >= a inside the element.
template <int nn, int w>
void put_block(const double (*v)[3][w], int l, int a, int b, double* ke)
{
    constexpr int m = 3 * nn;
    if (b < a || a >= nn || b >= nn) return;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int r = 3 * a + i, c = 3 * b + j;
            if (c < r) continue;
            ke[r * m + c] = v[i][j][l];
            ke[c * m + r] = v[i][j][l];
        }
}

template <int nn, int np>
void stiffness_pairs(const double* weight, const double* grad, const double* det, double lambda, double mu,
                     double* ke)
{
    constexpr int nb = (nn + 1) / 2 * 2;
    double gc[np * 3 * nb], lw[np], mw[np];
    gather<nn, np, nb>(weight, grad, det, lambda, mu, gc, lw, mw);
    for (int a = 0; a < nn; ++a) {
        // node a's gradient, lw*g and mw*g at each point, in both lanes
        double ga[np][3][2], lg[np][3][2], mg[np][3][2], mw2[np][2];
        for (int g = 0; g < np; ++g) {
            mw2[g][0] = mw2[g][1] = mw[g];
            for (int c = 0; c < 3; ++c) {
                const double x = gc[(g * 3 + c) * nb + a];
                ga[g][c][0] = ga[g][c][1] = x;
                lg[g][c][0] = lg[g][c][1] = lw[g] * x;
                mg[g][c][0] = mg[g][c][1] = mw[g] * x;
            }
        }
        for (int b0 = a / 2 * 2; b0 < nn; b0 += 2) {
            pair2 acc[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) acc[i][j] = zero();
            for (int g = 0; g < np; ++g) {
                const double* G = gc + g * 3 * nb + b0;
                const pair2 gb[3] = {load(G), load(G + nb), load(G + 2 * nb)};
                const pair2 dot = load(ga[g][0]) * gb[0] + load(ga[g][1]) * gb[1] + load(ga[g][2]) * gb[2];
                for (int i = 0; i < 3; ++i) {
                    const pair2 lgi = load(lg[g][i]);
                    for (int j = 0; j < 3; ++j) acc[i][j] = acc[i][j] + (lgi * gb[j] + load(mg[g][j]) * gb[i]);
                }
                const pair2 mwd = load(mw2[g]) * dot;
                for (int i = 0; i < 3; ++i) acc[i][i] = acc[i][i] + mwd;
            }
            double v[3][3][2];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) store(v[i][j], acc[i][j]);
            for (int l = 0; l < 2; ++l) put_block<nn, 2>(v, l, a, b0 + l, ke);
        }
    }
}

#ifdef MEKOLIT_TILE_AVX
// The lanes of a tile: (a0, b0), (a0, b0 + 1), (a0 + 1, b0), (a0 + 1, b0 + 1).
template <int nn, int np>
__attribute__((target("avx"))) void stiffness_tiles(const double* weight, const double* grad, const double* det,
                                                     double lambda, double mu, double* ke)
{
    constexpr int nb = (nn + 1) / 2 * 2;
    double gc[np * 3 * nb], lw[np], mw[np];
    gather<nn, np, nb>(weight, grad, det, lambda, mu, gc, lw, mw);
    for (int a0 = 0; a0 < nn; a0 += 2) {
        // nodes a0, a0 + 1: gradient, lw*g and mw*g at each point as
        // (a0, a0, a0 + 1, a0 + 1)
        alignas(32) double ga[np][3][4], lg[np][3][4], mg[np][3][4], mw4[np][4];
        for (int g = 0; g < np; ++g) {
            for (int l = 0; l < 4; ++l) mw4[g][l] = mw[g];
            for (int c = 0; c < 3; ++c)
                for (int l = 0; l < 4; ++l) {
                    const double x = gc[(g * 3 + c) * nb + a0 + l / 2];
                    ga[g][c][l] = x;
                    lg[g][c][l] = lw[g] * x;
                    mg[g][c][l] = mw[g] * x;
                }
        }
        for (int b0 = a0; b0 < nn; b0 += 2) {
            __m256d acc[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) acc[i][j] = _mm256_setzero_pd();
            for (int g = 0; g < np; ++g) {
                // nodes b0, b0 + 1 as (b0, b0 + 1, b0, b0 + 1)
                const double* G = gc + g * 3 * nb + b0;
                const __m256d gb[3] = {_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(G)),
                                       _mm256_broadcast_pd(reinterpret_cast<const __m128d*>(G + nb)),
                                       _mm256_broadcast_pd(reinterpret_cast<const __m128d*>(G + 2 * nb))};
                const __m256d dot =
                    _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(ga[g][0]), gb[0]),
                                                _mm256_mul_pd(_mm256_load_pd(ga[g][1]), gb[1])),
                                  _mm256_mul_pd(_mm256_load_pd(ga[g][2]), gb[2]));
                for (int i = 0; i < 3; ++i) {
                    const __m256d lgi = _mm256_load_pd(lg[g][i]);
                    for (int j = 0; j < 3; ++j)
                        acc[i][j] = _mm256_add_pd(
                            acc[i][j], _mm256_add_pd(_mm256_mul_pd(lgi, gb[j]),
                                                     _mm256_mul_pd(_mm256_load_pd(mg[g][j]), gb[i])));
                }
                const __m256d mwd = _mm256_mul_pd(_mm256_load_pd(mw4[g]), dot);
                for (int i = 0; i < 3; ++i) acc[i][i] = _mm256_add_pd(acc[i][i], mwd);
            }
            alignas(32) double v[3][3][4];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) _mm256_store_pd(v[i][j], acc[i][j]);
            for (int l = 0; l < 4; ++l) put_block<nn, 4>(v, l, a0 + l / 2, b0 + l % 2, ke);
        }
    }
}

bool has_avx()
{
    static const bool yes = [] {
        __builtin_cpu_init();  // the module may be loaded before the runtime has asked the processor
        return __builtin_cpu_supports("avx") != 0;
    }();
    return yes;
}
#endif

template <int nn, int np>
void stiffness(int lanes, const double* weight, const double* grad, const double* det, double lambda, double mu,
               double* ke)
{
#ifdef MEKOLIT_TILE_AVX
    if (lanes == 4 && has_avx()) return stiffness_tiles<nn, np>(weight, grad, det, lambda, mu, ke);
#endif
    (void)lanes;
    stiffness_pairs<nn, np>(weight, grad, det, lambda, mu, ke);
}

}  // namespace

int solid_stiffness_widest_lanes()
{
#ifdef MEKOLIT_TILE_AVX
    if (has_avx()) return 4;
#endif
    return 2;
}

void solid_elastic_stiffness_lanes(int lanes, const solid_form& f, const double* grad, const double* det,
                                   double lambda, double mu, double* ke)
{
    if (f.nnode == 4)
        stiffness<4, 1>(lanes, f.weight, grad, det, lambda, mu, ke);
    else if (f.nnode == 10)
        stiffness<10, 5>(lanes, f.weight, grad, det, lambda, mu, ke);
    else if (f.nnode == 8)
        stiffness<8, 8>(lanes, f.weight, grad, det, lambda, mu, ke);
    else
        stiffness<20, 27>(lanes, f.weight, grad, det, lambda, mu, ke);
}

void solid_elastic_stiffness(const solid_form& f, const double* grad, const double* det, double lambda, double mu,
                             double* ke)
{
    solid_elastic_stiffness_lanes(solid_stiffness_widest_lanes(), f, grad, det, lambda, mu, ke);
}
