// Skew supports of a plane model: for every node flagged 1, the first two DOFs
// (u along x, v along y) become the displacement along the skew angle (kept
// in u) and across it (v, decoupled with the mean absolute diagonal and a zero
// load, so that it solves to 0). The angle goes to radians with pi as the
// decimal 3.141592654, not the full double: the bits of every result depend
// on it (at 90 degrees the cosine is about -2.05e-10, not 0).
#include <cassert>
#include <cmath>

#include "assembly/assembly.h"
#include "assembly/band_index.h"

namespace {

const double decimal_pi = 3.141592654;
const double one_180th = 1.0 / 180.0;  // the double nearest to 1/180

}  // namespace

void apply_skew_supports(double* band_matrix, double* load_vector, int32_t band_width, int32_t n_node,
                         int32_t n_dof, const int32_t* skew_flag, const double* skew_data)
{
    const int32_t w = band_width;
    const int32_t N = n_node * n_dof;
    double* K = band_matrix;
    double* f = load_vector;
    // K(r, t), r <= t, is K[band_entry(r, t - r, N, w)]. One mean for all skew
    // nodes, taken before the first one changes the matrix.
    const double M = mean_abs_diagonal(band_matrix, N, w, N);
    for (int32_t i = 0; i < n_node; ++i) {
        if (skew_flag[i] != 1) continue;
        // Only a skew node needs two DOFs; plane models with one DOF per node
        // and no skew node pass through unchanged.
        assert(n_dof >= 2 && "u and v of a skew node are two DOFs of the same node");
        const int32_t u = i * n_dof;
        const int32_t v = u + 1;
        const double phi = (decimal_pi * skew_data[i]) * one_180th;
        const double sn = std::sin(phi);
        const double cs = std::cos(phi);

        // Column entries above the node: u takes cs*u + sn*v, v is cleared. In
        // the last band position v would lie beyond the band.
        for (int32_t o = 1; o < w; ++o) {
            const int32_t r = u - o;
            if (r < 0) break;
            if (o < w - 1) {
                K[band_entry(r, o, N, w)] = cs * K[band_entry(r, o, N, w)] + sn * K[band_entry(r, o + 1, N, w)];
                K[band_entry(r, o + 1, N, w)] = 0.0;
            } else {
                K[band_entry(r, o, N, w)] = cs * K[band_entry(r, o, N, w)];  // K(r, v) lies beyond the band
            }
        }
        // Row entries right of the node, the same way.
        for (int32_t t = u + 2; t < u + w && t < N; ++t) {
            K[band_entry(u, t - u, N, w)] = cs * K[band_entry(u, t - u, N, w)] + sn * K[band_entry(v, t - v, N, w)];
            K[band_entry(v, t - v, N, w)] = 0.0;
        }
        // The node's own block, from its values before the turn.
        const double Kuu = K[band_diagonal(u, N, w)];
        const double Kuv = K[band_entry(u, 1, N, w)];
        const double Kvv = K[band_diagonal(v, N, w)];
        K[band_diagonal(u, N, w)] = ((sn * Kvv) * sn + 2 * ((cs * Kuv) * sn)) + (cs * Kuu) * cs;
        K[band_diagonal(v, N, w)] = M;
        K[band_entry(u, 1, N, w)] = 0.0;

        // The load across the skew direction is folded into u, then dropped.
        f[u] = cs * f[u] + sn * f[v];
        f[v] = 0.0;
    }
}
