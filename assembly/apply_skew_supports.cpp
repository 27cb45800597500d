#include <cmath>

#include "assembly/assembly.h"

void apply_skew_supports(double* band_matrix, double* load_vector, int32_t band_width, int32_t n_node,
                         int32_t n_dof, const int32_t* skew_flag, const double* skew_data)
{
    const int32_t w = band_width;
    const int32_t N = n_node * n_dof;
    double* K = band_matrix;
    double* f = load_vector;
    // K(r, t), r <= t, is K[r*w + (t - r)]
    const double M = mean_abs_diagonal(band_matrix, w, N);
    for (int32_t i = 0; i < n_node; ++i) {
        if (skew_flag[i] != 1) continue;
        const int32_t u = i * n_dof;
        const int32_t v = u + 1;
        const double phi = (3.141592654 * skew_data[i]) * (1.0 / 180.0);
        const double sn = std::sin(phi);
        const double cs = std::cos(phi);

        // Column entries above the node.
        for (int32_t o = 1; o < w; ++o) {
            const int32_t r = u - o;
            if (r < 0) break;
            if (o < w - 1) {
                K[r * w + o] = cs * K[r * w + o] + sn * K[r * w + o + 1];
                K[r * w + o + 1] = 0.0;
            } else {
                K[r * w + o] = cs * K[r * w + o];  // K(r, v) lies beyond the band
            }
        }
        // Row entries right of the node.
        for (int32_t t = u + 2; t < u + w && t < N; ++t) {
            K[u * w + (t - u)] = cs * K[u * w + (t - u)] + sn * K[v * w + (t - v)];
            K[v * w + (t - v)] = 0.0;
        }
        // The node's own block.
        const double Kuu = K[u * w];
        const double Kuv = K[u * w + 1];
        const double Kvv = K[v * w];
        K[u * w] = ((sn * Kvv) * sn + 2 * ((cs * Kuv) * sn)) + (cs * Kuu) * cs;
        K[v * w] = M;
        K[u * w + 1] = 0.0;

        f[u] = cs * f[u] + sn * f[v];
        f[v] = 0.0;
    }
}
