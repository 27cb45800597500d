// Every result routine reads the model arrays with their strides: the same
// model in a store with one more coordinate, DOF, node position and
// parameter per row than its type needs (the type given in et, the extra
// entries filled with markers) gives the same results, to the bit, for every
// type of the element table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "tests/reliability/sound_models.h"
#include "tests/support/call.h"

namespace {

// rows x cols, row-major values, as a call's matrix.
matrix rows_of(std::size_t rows, std::size_t cols, const std::vector<double>& v)
{
    matrix x = matrix::zeros(rows, cols);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < cols; ++c) x(r, c) = v[r * cols + c];
    return x;
}

// The model's inputs with u, its type in et, padded by pad entries per row
// (coordinates 7.5, parameters 9.25, node positions 0, DOFs with u 0).
std::vector<matrix> padded_call(const sound_models::model& md, const std::vector<double>& u, int pad)
{
    const std::size_t nn = md.n_node, ne = md.n_elem;
    const std::size_t nc = md.n_coord + pad, nd = md.n_dof + pad, nk = md.n_enode + pad, np = md.n_epar + pad;
    std::vector<double> xy, km, ep, uu, et;
    for (std::size_t i = 0; i < nn; ++i) {
        for (std::size_t k = 0; k < nc; ++k) xy.push_back(k < std::size_t(md.n_coord) ? md.x(i, k) : 7.5);
        for (std::size_t a = 0; a < nd; ++a) uu.push_back(a < std::size_t(md.n_dof) ? u[i * md.n_dof + a] : 0.0);
    }
    for (std::size_t e = 0; e < ne; ++e) {
        for (std::size_t k = 0; k < nk; ++k) km.push_back(k < std::size_t(md.n_enode) ? md.km[e * md.n_enode + k] : 0);
        for (std::size_t p = 0; p < np; ++p) ep.push_back(p < std::size_t(md.n_epar) ? md.ep[e * md.n_epar + p] : 9.25);
        et.insert(et.end(), {double(md.code), double(md.n_enode), 0, 0, 0});
    }
    const matrix zeros = matrix::zeros(nn, nd);
    return {node_major(uu), rows_of(nn, nc, xy), rows_of(ne, nk, km), rows_of(ne, np, ep), zeros, zeros,
            zeros, zeros, zeros, rows_of(ne, 5, et)};
}

bool same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

TEST(ResultsStrides, PaddedStoreGivesTheSameResults)
{
    for (sound_models::model md : sound_models::every_family(3)) {
        if (md.code == 0) continue;
        SCOPED_TRACE(md.name);
        std::mt19937 rng(11);
        std::vector<double> u(static_cast<std::size_t>(md.n_eq()));
        for (double& v : u) v = std::uniform_real_distribution<double>(-0.1, 0.1)(rng);
        const results_result exact = run_results(padded_call(md, u, 0));
        const results_result padded = run_results(padded_call(md, u, 1));
        ASSERT_FALSE(exact.failed) << exact.message;
        ASSERT_FALSE(padded.failed) << padded.message;
        for (const char* name : {"axial", "end_forces", "stress", "flux", "nodal_stress", "nodal_flux", "shell_forces",
                                 "nodal_shell_forces"}) {
            SCOPED_TRACE(name);
            const std::vector<double>& a = exact[name].values;
            const std::vector<double>& b = padded[name].values;
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k) EXPECT_TRUE(same(a[k], b[k])) << k;
        }
        // every type has results to compare
        std::size_t given = 0;
        for (const char* name : {"end_forces", "stress", "flux", "shell_forces"})
            for (double v : exact[name].values) given += !std::isnan(v);
        EXPECT_GT(given, 0u);
    }
}

}  // namespace
