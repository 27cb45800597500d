// Nodal springs onto the diagonal, after the supports: sc[g] added to the
// diagonal of every equation g (zeros too: a -0 diagonal becomes +0). A
// spring on an eliminated DOF adds to its diagonal there, one on a tied DOF
// to the tied DOF's own decoupled equation.
#pragma once

#include <cstdint>

template <typename Storage>
void add_springs(const Storage& K, const double* sc)
{
    const int32_t N = K.size();
    for (int32_t g = 0; g < N; ++g) {
        double& d = K.diagonal(g);
        d = d + sc[g];
    }
}
