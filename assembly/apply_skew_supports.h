// Skew supports of a plane model: for every node flagged 1, the first two
// DOFs (u along x, v along y) become the displacement along the skew angle
// (kept in u) and across it (v, decoupled with the mean absolute diagonal
// and a zero load, so that it solves to 0). One mean for all skew nodes,
// taken before the first one changes the matrix. Needs n_dof >= 2 when a
// node is skew; load_vector is changed at the skew nodes only.
#pragma once

#include <cassert>
#include <cstdint>

#include "assembly/mean_abs_diagonal.h"
#include "assembly/skew_angle.h"
#include "model/fem_model.h"

template <typename Storage>
void apply_skew_supports(const fem_model& m, const Storage& K, double* load_vector)
{
    double M = 0.0;
    bool mean_taken = false;
    double* f = load_vector;
    for (int32_t i = 0; i < m.n_node; ++i) {
        if (m.skew_flag[i] != 1) continue;
        if (!mean_taken) {
            M = mean_abs_diagonal(K, K.size());
            mean_taken = true;
        }
        // Only a skew node needs two DOFs; plane models with one DOF per node
        // and no skew node pass through unchanged.
        assert(m.n_dof >= 2 && "u and v of a skew node are two DOFs of the same node");
        const int32_t u = i * m.n_dof;
        const int32_t v = u + 1;
        double cs, sn;
        skew_angle(m.skew_data[i], &cs, &sn);

        // The node's own block, from its values before the turn.
        const double Kuu = K.diagonal(u);
        const double Kuv = K.coupling(u, v);
        const double Kvv = K.diagonal(v);
        K.turn_skew_pair(u, v, cs, sn);
        K.diagonal(u) = ((sn * Kvv) * sn + 2 * ((cs * Kuv) * sn)) + (cs * Kuu) * cs;
        K.diagonal(v) = M;

        // The load across the skew direction is folded into u, then dropped.
        f[u] = cs * f[u] + sn * f[v];
        f[v] = 0.0;
    }
}
