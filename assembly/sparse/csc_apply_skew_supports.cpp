// Skew supports on the compressed columns, with the arithmetic of the band
// (apply_skew_supports): one mean before the first node; per skew node the
// couplings of u become cs*K(r, u) + sn*K(r, v) in column u and in their
// mirrors, v is cleared with diagonal M and a zero load, and u's own block
// and load are turned. Columns u and v hold the same rows (the pattern gives
// both the union), so they are walked side by side. The pattern never holds
// a coupling of u in the band's last position, where the band leaves out the
// v term.
#include <cassert>
#include <cmath>

#include "assembly/sparse/csc.h"

namespace {

const double decimal_pi = 3.141592654;
const double one_180th = 1.0 / 180.0;  // the double nearest to 1/180

}  // namespace

void csc_apply_skew_supports(const csc_matrix& K, double* load_vector, unsigned char* cleared, int32_t n_node,
                             int32_t n_dof, const int32_t* skew_flag, const double* skew_data)
{
    // the mean of the matrix before the first skew node, taken only when
    // there is one
    double M = 0.0;
    bool mean_taken = false;
    double* f = load_vector;
    for (int32_t i = 0; i < n_node; ++i) {
        if (skew_flag[i] != 1) continue;
        if (!mean_taken) {
            M = csc_mean_abs_diagonal(K);
            mean_taken = true;
        }
        assert(n_dof >= 2 && "u and v of a skew node are two DOFs of the same node");
        const int32_t u = i * n_dof;
        const int32_t v = u + 1;
        const double phi = (decimal_pi * skew_data[i]) * one_180th;
        const double sn = std::sin(phi);
        const double cs = std::cos(phi);

        int64_t p = K.col_start[u];
        int64_t q = K.col_start[v];
        assert(K.col_start[u + 1] - p == K.col_start[v + 1] - q && "u and v share their rows");
        int64_t uu = -1, vu = -1;
        for (; p < K.col_start[u + 1]; ++p, ++q) {
            const int32_t r = static_cast<int32_t>(K.row_index[p]);
            if (r == u) {
                uu = p;
                continue;
            }
            if (r == v) {
                vu = p;
                continue;
            }
            if (cleared[r]) continue;  // zero in both columns on the band
            const double turned = cs * K.values[p] + sn * K.values[q];
            K.values[p] = turned;
            K.values[csc_find(K.col_start, K.row_index, r, u)] = turned;
        }
        const int64_t vv = csc_find(K.col_start, K.row_index, v, v);
        const double Kuu = K.values[uu];
        const double Kuv = K.values[vu];
        const double Kvv = K.values[vv];
        K.values[uu] = ((sn * Kvv) * sn + 2 * ((cs * Kuv) * sn)) + (cs * Kuu) * cs;
        K.values[vv] = M;
        cleared[v] = 1;

        f[u] = cs * f[u] + sn * f[v];
        f[v] = 0.0;
    }
}
