// Calls one element routine directly on a hand-built element, with strides
// wider than the element needs (a dummy element before it, a spare km
// position, a spare coordinate and parameter) and buffers pre-filled with a
// sentinel, so that wrong strides and stray writes show.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "elements/element.h"
#include "tests/elements/element_message.h"

struct element_run {
    int32_t result = -1, ndof = 0, nnode = 0;
    int32_t m = 0;               // ndof*nnode as reported
    std::vector<double> ke, fe;  // the whole buffers, n*n and n doubles
    double k(int r, int c) const { return ke[static_cast<std::size_t>(r * m + c)]; }
    // Entry (r, c) of the symmetric matrix the assembly sees (upper triangle).
    double sym(int r, int c) const { return r <= c ? k(r, c) : k(c, r); }
};

constexpr double sentinel = 12345.5;

// points: (x, y) of the element's local nodes in order; params: its ep row;
// model_ndof: the model's n_dof, which sizes the buffers.
inline element_run run_element(element_routine routine, const std::vector<double>& points,
                               const std::vector<double>& params, int32_t model_ndof)
{
    const int32_t nnode = static_cast<int32_t>(points.size() / 2);
    const int32_t n_enode = nnode + 1, n_coord = 3, n_epar = static_cast<int32_t>(params.size()) + 1;
    // Node 1 is a dummy; local node i is node i + 2.
    std::vector<double> xy(static_cast<std::size_t>((nnode + 1) * n_coord), -777.0);
    std::vector<int32_t> km(static_cast<std::size_t>(2 * n_enode), 1);
    for (int32_t i = 0; i < nnode; ++i) {
        xy[static_cast<std::size_t>((i + 1) * n_coord + 0)] = points[static_cast<std::size_t>(2 * i)];
        xy[static_cast<std::size_t>((i + 1) * n_coord + 1)] = points[static_cast<std::size_t>(2 * i + 1)];
        km[static_cast<std::size_t>(n_enode + i)] = i + 2;
    }
    std::vector<double> ep(static_cast<std::size_t>(2 * n_epar), -999.0);
    for (std::size_t p = 0; p < params.size(); ++p) ep[static_cast<std::size_t>(n_epar) + p] = params[p];

    const int32_t n = model_ndof * n_enode;
    element_run run;
    run.ke.assign(static_cast<std::size_t>(n * n), sentinel);
    run.fe.assign(static_cast<std::size_t>(n), sentinel);
    run.ndof = model_ndof;
    run.nnode = n_enode;
    run.result = routine(2, xy.data(), km.data(), ep.data(), n_enode, n_coord, &run.ndof, &run.nnode, n_epar,
                         run.ke.data(), run.fe.data(), elem_msg);
    run.m = run.ndof * run.nnode;
    return run;
}

inline bool all_sentinel(const std::vector<double>& v)
{
    for (double x : v)
        if (x != sentinel) return false;
    return true;
}

// The run reports no element: result 0 with the element's own DOF and node
// counts already set, and neither buffer written.
inline void expect_no_element(const element_run& run, int32_t ndof, int32_t nnode)
{
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.ndof, ndof);
    EXPECT_EQ(run.nnode, nnode);
    EXPECT_TRUE(all_sentinel(run.ke));
    EXPECT_TRUE(all_sentinel(run.fe));
}

// K*u for the symmetric matrix held in the upper triangle of the run.
inline std::vector<double> times(const element_run& run, const std::vector<double>& u)
{
    std::vector<double> f(static_cast<std::size_t>(run.m), 0.0);
    for (int r = 0; r < run.m; ++r)
        for (int c = 0; c < run.m; ++c) f[static_cast<std::size_t>(r)] += run.sym(r, c) * u[static_cast<std::size_t>(c)];
    return f;
}

inline double max_abs(const std::vector<double>& v)
{
    double a = 0.0;
    for (double x : v) a = std::fmax(a, std::fabs(x));
    return a;
}

// The three rigid-body modes of a plane element with two DOFs per node at
// points (x, y of each node in order): translation along x, along y, and
// the rotation (-y, x).
inline std::vector<std::vector<double>> plane_rigid_modes(const std::vector<double>& points)
{
    const std::size_t n = points.size();
    std::vector<double> tx(n, 0.0), ty(n, 0.0), rot(n, 0.0);
    for (std::size_t k = 0; k + 1 < n; k += 2) {
        tx[k] = 1;
        ty[k + 1] = 1;
        rot[k] = -points[k + 1];
        rot[k + 1] = points[k];
    }
    return {tx, ty, rot};
}
