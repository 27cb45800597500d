// The stiffness kernel of the elastic solids against the plain pair-wise
// Gauss sum it replaces, bit for bit, on distorted and curved elements of
// every shape in both numbering senses and with materials from stiff to
// nearly incompressible, at every register width (a width the processor
// lacks runs as the narrower one) and at the one the element takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "elements/solid_form.h"
#include "elements/solid_shape.h"
#include "elements/solid_stiffness.h"

namespace {

// The sum as the element built it first: all points, all node pairs b >= a,
// accumulated into the matrix, the lower triangle mirrored at the end.
std::vector<double> pairwise(const solid_form& f, const double* grad, const double* det, double lambda, double mu)
{
    const int nn = f.nnode, m = 3 * nn;
    std::vector<double> ke(static_cast<std::size_t>(m) * m, 0.0);
    for (int g = 0; g < f.npoint; ++g) {
        const double wd = f.weight[g] * std::fabs(det[g]);
        const double lw = lambda * wd, mw = mu * wd;
        const double* G = grad + g * 3 * nn;
        for (int a = 0; a < nn; ++a) {
            const double* ga = G + 3 * a;
            for (int b = a; b < nn; ++b) {
                const double* gb = G + 3 * b;
                const double dot = ga[0] * gb[0] + ga[1] * gb[1] + ga[2] * gb[2];
                for (int i = 0; i < 3; ++i) {
                    double* row = ke.data() + (3 * a + i) * m + 3 * b;
                    for (int j = 0; j < 3; ++j) row[j] += lw * ga[i] * gb[j] + mw * ga[j] * gb[i];
                    row[i] += mw * dot;
                }
            }
        }
    }
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < r; ++c) ke[r * m + c] = ke[c * m + r];
    return ke;
}

struct shape_case {
    const char* name;
    solid_shape shape;
    bool tet;
};

// The reference nodes through a random affine map with quadratic terms and
// jittered nodes; mirrored (x -> -x) the determinants turn negative.
std::vector<double> distorted(const shape_case& s, int nnode, std::mt19937& rng, bool mirrored)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    double A[3][3], Q[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            A[i][j] = (i == j ? 1.0 : 0.0) + 0.25 * u(rng);
            Q[i][j] = 0.08 * u(rng);
        }
    const double shift[3] = {100.0 * u(rng), 100.0 * u(rng), 100.0 * u(rng)};
    const double size = std::pow(10.0, 2.0 * u(rng));
    std::vector<double> x;
    for (int k = 0; k < nnode; ++k) {
        const double* r = s.tet ? tet10_node_coords[k] : hex20_node_coords[k];
        const double q[3] = {r[1] * r[2], r[0] * r[2], r[0] * r[1]};
        for (int i = 0; i < 3; ++i) {
            double v = shift[i];
            for (int j = 0; j < 3; ++j) v += size * (A[i][j] * r[j] + Q[i][j] * q[j] + 0.02 * u(rng));
            x.push_back(i == 0 && mirrored ? -v : v);
        }
    }
    return x;
}

TEST(SolidStiffness, SameBitsAsThePairwiseSumOnDistortedElements)
{
    const shape_case shapes[] = {
        {"four-node tetrahedron", shape_tet4, true},
        {"ten-node tetrahedron", shape_tet10, true},
        {"eight-node hexahedron", shape_hex8, false},
        {"twenty-node hexahedron", shape_hex20, false},
    };
    const double materials[][2] = {{210e3, 0.3}, {1.0, 0.0}, {3e-4, 0.4999}, {7e10, -0.5}};
    std::mt19937 rng(11);
    for (const auto& s : shapes) {
        const solid_form& f = solid_form_of(s.shape);
        const int m = 3 * f.nnode;
        for (int trial = 0; trial < 40; ++trial) {
            const bool mirrored = trial % 2 == 1;
            const std::vector<double> x = distorted(s, f.nnode, rng, mirrored);
            std::vector<double> grad(solid_max_points * 3 * solid_max_nodes), det(solid_max_points);
            ASSERT_EQ(solid_gradients(f, f.npoint, f.dN, x.data(), grad.data(), det.data()), mirrored ? -1 : 1)
                << s.name << " trial " << trial;
            const double* mat = materials[trial % 4];
            const double E = mat[0], nu = mat[1];
            const double lambda = E * nu / ((1.0 + nu) * (1.0 - 2.0 * nu)), mu = E / (2.0 * (1.0 + nu));
            const std::vector<double> want = pairwise(f, grad.data(), det.data(), lambda, mu);
            for (int lanes : {2, 4, 0}) {
                std::vector<double> got(static_cast<std::size_t>(m) * m, std::nan(""));
                if (lanes == 0)
                    solid_elastic_stiffness(f, grad.data(), det.data(), lambda, mu, got.data());
                else
                    solid_elastic_stiffness_lanes(lanes, f, grad.data(), det.data(), lambda, mu, got.data());
                for (int i = 0; i < m * m; ++i)
                    ASSERT_EQ(std::memcmp(&got[i], &want[i], sizeof(double)), 0)
                        << s.name << " trial " << trial << ", " << lanes << " lanes, entry (" << i / m << ", "
                        << i % m << "): " << got[i] << " against " << want[i];
            }
        }
    }
}

}  // namespace
