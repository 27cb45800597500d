// Calls one element routine (or mass routine) directly on a hand-built model
// around one element, so that wrong strides and stray writes show:
// - the element is number e, the elements before it are dummies on node 1;
// - node 1 is a dummy, local node i of the element is node i + 2;
// - every stride is wider than the element needs: spare km positions (node
//   1), spare coordinates and parameters, all holding markers, as do the
//   dummy node and the dummy elements' parameters;
// - the buffers arrive filled with a sentinel instead of zeros.
// Each call builds two such models whose padding differs (one and two spare
// km positions, coordinates and parameters), runs the routine on both and
// expects the same bits from both: a stride written as a constant instead
// of n_enode, n_coord or n_epar reads markers in at least one of them.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "elements/element.h"
#include "elements/element_table.h"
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
constexpr double coordinate_marker = -777.0;
constexpr double parameter_marker = -999.0;

// The arrays of a model around one element and their strides.
struct element_model {
    int32_t n_enode = 0, n_coord = 0, n_epar = 0;
    std::vector<double> xy, ep;
    std::vector<int32_t> km;
};

// points: the element's local nodes in order, dim coordinates each;
// params: its ep row; e: its number (at least 1); pad: spare positions per
// stride.
inline element_model model_around(const std::vector<double>& points, int32_t dim, const std::vector<double>& params,
                                  int32_t e, int32_t pad)
{
    const int32_t nnode = static_cast<int32_t>(points.size()) / dim;
    element_model md;
    md.n_enode = nnode + pad;
    md.n_coord = dim + pad;
    md.n_epar = static_cast<int32_t>(params.size()) + pad;
    md.xy.assign(static_cast<std::size_t>((nnode + 1) * md.n_coord), coordinate_marker);
    md.km.assign(static_cast<std::size_t>(e * md.n_enode), 1);
    md.ep.assign(static_cast<std::size_t>(e * md.n_epar), parameter_marker);
    for (int32_t i = 0; i < nnode; ++i) {
        for (int32_t k = 0; k < dim; ++k)
            md.xy[static_cast<std::size_t>((i + 1) * md.n_coord + k)] = points[static_cast<std::size_t>(dim * i + k)];
        md.km[static_cast<std::size_t>((e - 1) * md.n_enode + i)] = i + 2;
    }
    for (std::size_t p = 0; p < params.size(); ++p)
        md.ep[static_cast<std::size_t>((e - 1) * md.n_epar) + p] = params[p];
    return md;
}

inline bool same_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// Runs the routine for element e with dim coordinates per point; model_ndof
// is the model's n_dof, which with the wider of the two n_enode sizes the
// buffers.
inline element_run run_element(element_routine routine, const std::vector<double>& points, int32_t dim,
                               const std::vector<double>& params, int32_t model_ndof, int32_t e = 2)
{
    const int32_t nnode = static_cast<int32_t>(points.size()) / dim;
    const int32_t n = model_ndof * (nnode + 2);
    element_run runs[2];
    for (int32_t pad = 1; pad <= 2; ++pad) {
        const element_model md = model_around(points, dim, params, e, pad);
        element_run& run = runs[pad - 1];
        run.ke.assign(static_cast<std::size_t>(n * n), sentinel);
        run.fe.assign(static_cast<std::size_t>(n), sentinel);
        run.ndof = model_ndof;
        run.nnode = md.n_enode;
        run.result = routine(e, md.xy.data(), md.km.data(), md.ep.data(), md.n_enode, md.n_coord, &run.ndof,
                             &run.nnode, md.n_epar, run.ke.data(), run.fe.data(), elem_msg);
        run.m = run.ndof * run.nnode;
    }
    EXPECT_EQ(runs[0].result, runs[1].result) << "the result depends on the strides";
    EXPECT_EQ(runs[0].m, runs[1].m) << "the DOF counts depend on the strides";
    EXPECT_TRUE(same_bits(runs[0].ke, runs[1].ke)) << "the matrix depends on the strides";
    EXPECT_TRUE(same_bits(runs[0].fe, runs[1].fe)) << "the element vector depends on the strides";
    return runs[0];
}

// The ep row of a plane elastic element (t, E, nu) in plane stress without
// thermal strain, with the state, alpha and dT written out as zeros, so that
// the fixture's spare parameters lie beyond the six it reads.
inline std::vector<double> plain_law(std::vector<double> params)
{
    params.resize(6, 0.0);
    return params;
}

// The plane form: two coordinates per point, element 2.
inline element_run run_element(element_routine routine, const std::vector<double>& points,
                               const std::vector<double>& params, int32_t model_ndof)
{
    return run_element(routine, points, 2, params, model_ndof);
}

struct mass_run {
    int32_t result = -1;
    std::vector<double> mass;  // m*m doubles
};

// Runs a mass routine for element e with dim coordinates per point into a
// buffer of exactly m*m doubles, filled with the sentinel.
inline mass_run run_mass(mass_routine routine, const std::vector<double>& points, int32_t dim,
                         const std::vector<double>& params, int32_t m, int32_t e = 2, double density = 0.0,
                         int32_t lumped = 0)
{
    mass_run runs[2];
    for (int32_t pad = 1; pad <= 2; ++pad) {
        const element_model md = model_around(points, dim, params, e, pad);
        mass_run& run = runs[pad - 1];
        run.mass.assign(static_cast<std::size_t>(m * m), sentinel);
        run.result = routine(e, md.xy.data(), md.km.data(), md.ep.data(), md.n_enode, md.n_coord, md.n_epar,
                             density, lumped, run.mass.data(), elem_msg);
    }
    EXPECT_EQ(runs[0].result, runs[1].result) << "the result depends on the strides";
    EXPECT_TRUE(same_bits(runs[0].mass, runs[1].mass)) << "the mass matrix depends on the strides";
    return runs[0];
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
