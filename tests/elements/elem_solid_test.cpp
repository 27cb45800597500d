// The solid elements, each on a distorted (for the quadratic ones curved)
// element: closed-form entries of the corner tetrahedron, symmetry, the six
// rigid-body modes and no other zero mode, a uniform strain giving its
// stress at every node, the other numbering sense giving the same matrix,
// the curved shape integrated, and the elements that cannot be integrated
// refused before anything is written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/element.h"
#include "elements/element_result.h"
#include "elements/solid_shape.h"
#include "tests/elements/element_fixture.h"

namespace {

struct solid_type {
    const char* name;
    element_routine routine;
    result_routine result;
    int nnode;
    bool tet;
    std::vector<int> other_sense;  // local node k of the other numbering sense is node other_sense[k]
};

const std::vector<solid_type>& elastic_types()
{
    static const std::vector<solid_type> types = {
        {"four-node tetrahedron", elem_tet4_solid, tet4_solid_result, 4, true, {0, 2, 1, 3}},
        {"ten-node tetrahedron", elem_tet10_solid, tet10_solid_result, 10, true, {0, 2, 1, 3, 6, 5, 4, 7, 9, 8}},
        {"eight-node hexahedron", elem_hex8_solid, hex8_solid_result, 8, false, {4, 5, 6, 7, 0, 1, 2, 3}},
        {"twenty-node hexahedron", elem_hex20_solid, hex20_solid_result, 20, false,
         {4, 5, 6, 7, 0, 1, 2, 3, 16, 17, 10, 18, 12, 19, 14, 15, 8, 9, 11, 13}},
    };
    return types;
}

// The natural coordinates of local node k of the type.
const double* natural(const solid_type& t, int k)
{
    return t.tet ? tet10_node_coords[k] : hex20_node_coords[k];
}

// A distorted element: the reference nodes through a smooth map with
// quadratic terms (so the edges of quadratic elements are curved, those of
// linear ones stay straight between the moved corners) and a shift.
std::vector<double> distorted(const solid_type& t)
{
    std::vector<double> p;
    for (int k = 0; k < t.nnode; ++k) {
        const double* r = natural(t, k);
        const double s = t.tet ? 2.0 : 1.0;  // the tetrahedron's unit legs, the cube's half width
        const double a = s * r[0], b = s * r[1], c = s * r[2];
        p.push_back(3.0 + 1.1 * a + 0.2 * b - 0.1 * c + 0.06 * b * c);
        p.push_back(-1.0 + 0.1 * a + 0.9 * b + 0.15 * c - 0.05 * a * a);
        p.push_back(0.5 - 0.1 * a + 0.05 * b + 1.2 * c + 0.04 * a * b);
    }
    return p;
}

// The reduced matrix without the DOFs that hold the element statically
// (node 0 in x, y, z; node 1 in y, z; node 2 in z) is positive definite:
// exactly six zero modes, when the six rigid motions are zero modes.
bool positive_definite_without_rigid_modes(const element_run& run)
{
    std::vector<int> keep;
    for (int i = 0; i < run.m; ++i)
        if (i > 2 && i != 4 && i != 5 && i != 8) keep.push_back(i);
    const std::size_t n = keep.size();
    std::vector<double> A(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) A[i * n + j] = run.sym(keep[i], keep[j]);
    for (std::size_t j = 0; j < n; ++j) {  // Cholesky in place
        double d = A[j * n + j];
        for (std::size_t k = 0; k < j; ++k) d -= A[j * n + k] * A[j * n + k];
        if (!(d > 0.0)) return false;
        d = std::sqrt(d);
        A[j * n + j] = d;
        for (std::size_t i = j + 1; i < n; ++i) {
            double v = A[i * n + j];
            for (std::size_t k = 0; k < j; ++k) v -= A[i * n + k] * A[j * n + k];
            A[i * n + j] = v / d;
        }
    }
    return true;
}

std::vector<std::vector<double>> rigid_modes(const std::vector<double>& p)
{
    std::vector<std::vector<double>> modes;
    const std::size_t n = p.size();
    for (int a = 0; a < 3; ++a) {
        std::vector<double> u(n, 0.0);
        for (std::size_t k = static_cast<std::size_t>(a); k < n; k += 3) u[k] = 1.0;
        modes.push_back(u);
    }
    for (int a = 0; a < 3; ++a) {
        std::vector<double> u(n, 0.0);
        const int b = (a + 1) % 3, c = (a + 2) % 3;  // rotation about axis a: u_b = -x_c, u_c = x_b
        for (std::size_t k = 0; k < n; k += 3) {
            u[k + static_cast<std::size_t>(b)] = -p[k + static_cast<std::size_t>(c)];
            u[k + static_cast<std::size_t>(c)] = p[k + static_cast<std::size_t>(b)];
        }
        modes.push_back(u);
    }
    return modes;
}

double largest_diagonal(const element_run& run)
{
    double top = 0.0;
    for (int i = 0; i < run.m; ++i) top = std::fmax(top, std::fabs(run.k(i, i)));
    return top;
}

TEST(SolidElements, CornerTetrahedronInClosedForm)
{
    // nodes (0,0,0), (1,0,0), (0,1,0), (0,0,1), E = 1, nu = 0: lambda = 0,
    // mu = 1/2, volume 1/6, gradients (-1,-1,-1), (1,0,0), (0,1,0), (0,0,1);
    // K(3a+i, 3b+j) = V*mu*(g_a,j*g_b,i + delta_ij*g_a.g_b)
    const std::vector<double> p = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    const element_run run = run_element(elem_tet4_solid, p, 3, {1.0, 0.0}, 3);
    ASSERT_EQ(run.result, 1);
    EXPECT_EQ(run.ndof, 3);
    EXPECT_EQ(run.nnode, 4);
    const struct {
        int r, c;
        double v;
    } entries[] = {{0, 0, 1.0 / 3}, {0, 1, 1.0 / 12}, {0, 3, -1.0 / 6}, {0, 4, -1.0 / 12}, {1, 3, 0.0}, {3, 3, 1.0 / 6},
                   {4, 4, 1.0 / 12}, {3, 4, 0.0},     {3, 7, 0.0},       {4, 6, 1.0 / 12}};
    for (const auto& x : entries) {
        SCOPED_TRACE(std::to_string(x.r) + "," + std::to_string(x.c));
        EXPECT_NEAR(run.k(x.r, x.c), x.v, 1e-15);
        EXPECT_EQ(run.k(x.r, x.c), run.k(x.c, x.r));
    }
    for (std::size_t i = 144; i < run.ke.size(); ++i) EXPECT_EQ(run.ke[i], sentinel) << i;
    EXPECT_TRUE(all_sentinel(run.fe));

    // the scalar one, k = 2: K(a, b) = k*V*g_a.g_b
    const element_run field = run_element(elem_tet4_scalar, p, 3, {2.0}, 1);
    ASSERT_EQ(field.result, 1);
    EXPECT_EQ(field.ndof, 1);
    const double expected[4][4] = {{1, -1.0 / 3, -1.0 / 3, -1.0 / 3},
                                   {-1.0 / 3, 1.0 / 3, 0, 0},
                                   {-1.0 / 3, 0, 1.0 / 3, 0},
                                   {-1.0 / 3, 0, 0, 1.0 / 3}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(field.k(r, c), expected[r][c], 1e-15) << r << "," << c;
}

TEST(SolidElements, SymmetricWithExactlySixRigidBodyModes)
{
    for (const solid_type& t : elastic_types()) {
        SCOPED_TRACE(t.name);
        const std::vector<double> p = distorted(t);
        const element_run run = run_element(t.routine, p, 3, {210.0, 0.3}, 3);
        ASSERT_EQ(run.result, 1);
        ASSERT_EQ(run.m, 3 * t.nnode);
        const double top = largest_diagonal(run);
        for (int r = 0; r < run.m; ++r)
            for (int c = 0; c < run.m; ++c) ASSERT_EQ(run.k(r, c), run.k(c, r)) << r << "," << c;
        for (const auto& u : rigid_modes(p)) EXPECT_LT(max_abs(times(run, u)), 1e-12 * top * max_abs(u));
        EXPECT_TRUE(positive_definite_without_rigid_modes(run)) << "a zero mode beyond the rigid motions";
    }
}

// A uniform strain state u = A*x + c gives the stress D*eps at every node,
// and K*u is self-equilibrated (no net force).
TEST(SolidElements, UniformStrainGivesItsStressAtEveryNode)
{
    const double A[3][3] = {{1e-3, 4e-4, -2e-4}, {-1e-4, -5e-4, 3e-4}, {6e-4, 2e-4, 8e-4}};
    const double E = 210.0, nu = 0.3;
    const double lambda = E * nu / ((1 + nu) * (1 - 2 * nu)), mu = E / (2 * (1 + nu));
    const double tr = A[0][0] + A[1][1] + A[2][2];
    const double sigma[6] = {lambda * tr + 2 * mu * A[0][0], lambda * tr + 2 * mu * A[1][1],
                             lambda * tr + 2 * mu * A[2][2], mu * (A[0][1] + A[1][0]),
                             mu * (A[1][2] + A[2][1]),        mu * (A[2][0] + A[0][2])};
    for (const solid_type& t : elastic_types()) {
        SCOPED_TRACE(t.name);
        const std::vector<double> p = distorted(t);
        std::vector<double> u;
        for (int k = 0; k < t.nnode; ++k)
            for (int i = 0; i < 3; ++i)
                u.push_back(0.01 * i + A[i][0] * p[3 * k] + A[i][1] * p[3 * k + 1] + A[i][2] * p[3 * k + 2]);
        const element_model md = model_around(p, 3, {E, nu}, 2, 1);
        std::vector<double> result(elem_result_size, std::nan(""));
        ASSERT_EQ(t.result(2, md.xy.data(), md.km.data(), md.ep.data(), md.n_enode, md.n_coord, md.n_epar, u.data(),
                           nullptr, result.data()),
                  1);
        EXPECT_EQ(result[result_nodes], t.nnode);
        for (int k = 0; k < t.nnode; ++k)
            for (int c = 0; c < 6; ++c)
                EXPECT_NEAR(result[result_solid_stress + 6 * k + c], sigma[c], 1e-10 * std::fabs(sigma[0]))
                    << "node " << k << ", component " << c;
        for (int k = t.nnode * 6; k < 120; ++k) EXPECT_TRUE(std::isnan(result[result_solid_stress + k])) << k;

        const element_run run = run_element(t.routine, p, 3, {E, nu}, 3);
        const std::vector<double> f = times(run, u);
        for (int i = 0; i < 3; ++i) {
            double s = 0.0;
            for (int k = 0; k < t.nnode; ++k) s += f[static_cast<std::size_t>(3 * k + i)];
            EXPECT_NEAR(s, 0.0, 1e-12 * max_abs(f));
        }
    }
}

// The same element numbered in the other sense (every determinant
// negative) has the same matrix with rows and columns renumbered.
TEST(SolidElements, NumberedInTheOtherSenseIsTheSameElement)
{
    for (const solid_type& t : elastic_types()) {
        SCOPED_TRACE(t.name);
        const std::vector<double> p = distorted(t);
        std::vector<double> q;
        for (int k = 0; k < t.nnode; ++k)
            for (int i = 0; i < 3; ++i) q.push_back(p[static_cast<std::size_t>(3 * t.other_sense[k] + i)]);
        const element_run one = run_element(t.routine, p, 3, {210.0, 0.3}, 3);
        const element_run other = run_element(t.routine, q, 3, {210.0, 0.3}, 3);
        ASSERT_EQ(one.result, 1);
        ASSERT_EQ(other.result, 1);
        const double top = largest_diagonal(one);
        for (int r = 0; r < other.m; ++r) {
            EXPECT_GT(other.k(r, r), 0.0);
            for (int s = 0; s < other.m; ++s) {
                const int rr = 3 * t.other_sense[r / 3] + r % 3, ss = 3 * t.other_sense[s / 3] + s % 3;
                EXPECT_NEAR(other.k(r, s), one.k(rr, ss), 1e-13 * top) << r << "," << s;
            }
        }
    }
}

// A linear field phi = x on a curved twenty-node hexahedron: phi'*K*phi is
// k times the volume. The cube [-1,1]^3 with the four mid-edge nodes of its
// top face raised by d has the volume 8 + 16*d/3 (the integral of the four
// mid-edge functions of the face over it, 4/3 each); the ten-node
// tetrahedron with the mid-edge node of edge 1-2 moved by d along the
// outward normal of face 1-2-3 ... the corner tetrahedron with its mid-edge
// node 5 (edge 1-2) moved to (0.5 + d, 0.5 + d, 0) has the volume
// 1/6 + d/3 (the face function 4*L1*L2 integrates to 1/3 over the face).
TEST(SolidElements, CurvedQuadraticElementsIntegrateTheirShape)
{
    const double d = 0.15, k = 2.5;
    std::vector<double> hex;
    for (int n = 0; n < 20; ++n) {
        const double* r = hex20_node_coords[n];
        const bool raised = n >= 16;  // 16, 17, 18, 19: the mid-edge nodes of the face c = +1
        hex.insert(hex.end(), {r[0], r[1], r[2] + (raised ? d : 0.0)});
    }
    std::vector<double> tet;
    for (int n = 0; n < 10; ++n) {
        const double* r = tet10_node_coords[n];
        tet.insert(tet.end(), {r[0] + (n == 5 ? d : 0.0), r[1] + (n == 5 ? d : 0.0), r[2]});
    }
    const struct {
        const char* name;
        element_routine routine;
        std::vector<double> points;
        double volume;
    } rows[] = {
        {"twenty-node hexahedron", elem_hex20_solid, hex, 8 + 16 * d / 3},
        {"ten-node tetrahedron", elem_tet10_solid, tet, 1.0 / 6 + d / 3},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.name);
        const int nn = static_cast<int>(c.points.size() / 3);
        element_routine scalar = nn == 10 ? elem_tet10_scalar : nullptr;
        std::vector<double> phi, ux;
        for (int n = 0; n < nn; ++n) {
            phi.push_back(c.points[static_cast<std::size_t>(3 * n)]);
            ux.insert(ux.end(), {c.points[static_cast<std::size_t>(3 * n)], 0.0, 0.0});
        }
        if (scalar != nullptr) {
            const element_run run = run_element(scalar, c.points, 3, {k}, 1);
            ASSERT_EQ(run.result, 1);
            double energy = 0.0;
            const std::vector<double> f = times(run, phi);
            for (int n = 0; n < nn; ++n) energy += phi[static_cast<std::size_t>(n)] * f[static_cast<std::size_t>(n)];
            EXPECT_NEAR(energy, k * c.volume, 1e-13);
        }
        // u = x with nu = 0: the energy u'Ku is E times the volume
        const element_run run = run_element(c.routine, c.points, 3, {k, 0.0}, 3);
        ASSERT_EQ(run.result, 1);
        const std::vector<double> f = times(run, ux);
        double energy = 0.0;
        for (std::size_t i = 0; i < ux.size(); ++i) energy += ux[i] * f[i];
        EXPECT_NEAR(energy, k * c.volume, 1e-12);
    }
}

// Exactly the elements that cannot be integrated are refused, before
// anything is written.
TEST(SolidElements, ElementsThatCannotBeIntegratedYieldNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const solid_type& t : elastic_types()) {
        SCOPED_TRACE(t.name);
        const std::vector<double> p = distorted(t);
        std::vector<double> flat = p;  // every node in the plane z = 0.5
        for (int k = 0; k < t.nnode; ++k) flat[static_cast<std::size_t>(3 * k + 2)] = 0.5;
        std::vector<double> with_nan = p;
        with_nan[4] = nan;
        // folded: corner 0 pushed through the element beyond its far corner
        // (the four-node tetrahedron is then merely numbered the other way)
        std::vector<double> folded = p;
        const int far = t.tet ? 3 : 6;
        for (int i = 0; i < 3; ++i)
            folded[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(3 * far + i)] +
                                                  0.3 * (p[static_cast<std::size_t>(3 * far + i)] - p[static_cast<std::size_t>(i)]);
        std::vector<double> tiny = p;  // shrunk to 1e-6 along z of its size: volume ~1e-6 h^3 is kept
        for (int k = 0; k < t.nnode; ++k) tiny[static_cast<std::size_t>(3 * k + 2)] *= 1e-6;
        const struct {
            const char* name;
            std::vector<double> points, params;
            bool refused;
        } rows[] = {
            {"all nodes in one plane", flat, {210, 0.3}, true},
            {"a coordinate not a number", with_nan, {210, 0.3}, true},
            {"folded", folded, {210, 0.3}, t.nnode != 4 || !t.tet},
            {"nu = 0.5", p, {210, 0.5}, true},
            {"nu = -1", p, {210, -1.0}, true},
            {"thin but sound", tiny, {210, 0.3}, false},
        };
        for (const auto& c : rows) {
            SCOPED_TRACE(c.name);
            const element_run run = run_element(t.routine, c.points, 3, c.params, 3);
            if (c.refused)
                expect_no_element(run, 3, t.nnode);
            else
                EXPECT_EQ(run.result, 1);
        }
        if (t.tet) {
            const element_run run = run_element(t.nnode == 4 ? elem_tet4_scalar : elem_tet10_scalar, flat, 3, {1.0}, 1);
            expect_no_element(run, 1, t.nnode);
        }
    }
}

// With thermal strain: the stiffness of the plain element; a free thermal
// expansion u = alpha*dT*(x - x0) leaves no nodal forces (K*u = f) and no
// stress; held fast (u = 0) the stress is -(3 lambda + 2 mu)*alpha*dT in
// x, y and z.
TEST(SolidElements, ThermalStrainExpandsFreelyAndStressesWhenHeld)
{
    const element_routine thermal[] = {elem_tet4_thermal, elem_tet10_thermal, elem_hex8_thermal, elem_hex20_thermal};
    const result_routine thermal_result[] = {tet4_thermal_result, tet10_thermal_result, hex8_thermal_result,
                                             hex20_thermal_result};
    const double E = 210.0, nu = 0.3, alpha = 1.2e-5, dT = 40.0;
    const double lambda = E * nu / ((1 + nu) * (1 - 2 * nu)), mu = E / (2 * (1 + nu));
    const double held = -(3 * lambda + 2 * mu) * alpha * dT;
    for (std::size_t k = 0; k < elastic_types().size(); ++k) {
        const solid_type& t = elastic_types()[k];
        SCOPED_TRACE(t.name);
        const std::vector<double> p = distorted(t);
        const element_run plain = run_element(t.routine, p, 3, {E, nu}, 3);
        const element_run run = run_element(thermal[k], p, 3, {E, nu, alpha, dT}, 3);
        ASSERT_EQ(run.result, 1);
        for (int i = 0; i < run.m * run.m; ++i) ASSERT_EQ(run.ke[static_cast<std::size_t>(i)], plain.ke[static_cast<std::size_t>(i)]);
        std::vector<double> u;
        for (std::size_t i = 0; i < p.size(); ++i) u.push_back(alpha * dT * (p[i] - p[i % 3]));
        const std::vector<double> Ku = times(run, u);
        double fmax = 0.0;
        for (int i = 0; i < run.m; ++i) fmax = std::fmax(fmax, std::fabs(run.fe[static_cast<std::size_t>(i)]));
        ASSERT_GT(fmax, 0.0);
        for (int i = 0; i < run.m; ++i) EXPECT_NEAR(Ku[static_cast<std::size_t>(i)], run.fe[static_cast<std::size_t>(i)], 1e-12 * fmax);
        // the loads of a free expansion sum to zero
        for (int i = 0; i < 3; ++i) {
            double sum = 0.0;
            for (int n = 0; n < t.nnode; ++n) sum += run.fe[static_cast<std::size_t>(3 * n + i)];
            EXPECT_NEAR(sum, 0.0, 1e-13 * fmax);
        }
        const element_model md = model_around(p, 3, {E, nu, alpha, dT}, 2, 1);
        for (int c = 0; c < 2; ++c) {
            const std::vector<double> v = c == 0 ? u : std::vector<double>(u.size(), 0.0);
            std::vector<double> result(elem_result_size, std::nan(""));
            ASSERT_EQ(thermal_result[k](2, md.xy.data(), md.km.data(), md.ep.data(), md.n_enode, md.n_coord, md.n_epar,
                                        v.data(), nullptr, result.data()),
                      1);
            for (int n = 0; n < t.nnode; ++n)
                for (int q = 0; q < 6; ++q) {
                    const double expected = c == 0 || q >= 3 ? 0.0 : held;
                    EXPECT_NEAR(result[result_solid_stress + 6 * n + q], expected, 1e-10 * std::fabs(held))
                        << (c == 0 ? "free" : "held") << ", node " << n << ", component " << q;
                }
        }
    }
}

}  // namespace
