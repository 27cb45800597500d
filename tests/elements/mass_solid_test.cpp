// The solids' mass beyond the totals of mass_routines_test.cpp: the
// 11-point tetrahedron rule integrates every monomial up to degree 4, a
// rigid rotation carries the exact moment of inertia of the solid, an
// element numbered in the other sense has the same positive matrix, the
// quadratic elements' lumped corners stay positive where their row sums
// are negative, and a flat element has no mass.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/element_table.h"
#include "elements/solid_gauss.h"
#include "elements/solid_shape.h"

namespace {

double factorial(int n)
{
    double f = 1;
    for (int k = 2; k <= n; ++k) f *= k;
    return f;
}

// A general tetrahedron and a parallelepiped (origin, three edges).
const double corner[4][3] = {{0.1, 0.2, -0.1}, {1.3, 0.1, 0.2}, {0.2, 1.1, 0.3}, {0.3, 0.2, 0.9}};
const double origin[3] = {0.2, -0.3, 0.1}, edge[3][3] = {{1.2, 0.1, 0.0}, {0.3, 0.9, 0.1}, {-0.1, 0.2, 0.7}};

void map_point(bool tet, const double* r, double* x)
{
    for (int d = 0; d < 3; ++d)
        x[d] = tet ? corner[0][d] + r[0] * (corner[1][d] - corner[0][d]) + r[1] * (corner[2][d] - corner[0][d]) +
                         r[2] * (corner[3][d] - corner[0][d])
                   : origin[d] + 0.5 * (r[0] + 1) * edge[0][d] + 0.5 * (r[1] + 1) * edge[1][d] +
                         0.5 * (r[2] + 1) * edge[2][d];
}

struct solid_case {
    int32_t code;
    int32_t nnode;
    bool tet;
    std::vector<int32_t> other_sense;  // a numbering of the same element in the other sense
};

// tetrahedra: local nodes 1 and 2 swapped (so the mid-edge nodes 4 <-> 6,
// 8 <-> 9); hexahedra: the layers c = -1 and c = +1 swapped
const std::vector<solid_case> cases = {
    {3004, 4, true, {0, 2, 1, 3}},
    {3010, 10, true, {0, 2, 1, 3, 6, 5, 4, 7, 9, 8}},
    {3008, 8, false, {4, 5, 6, 7, 0, 1, 2, 3}},
    {3020, 20, false, {4, 5, 6, 7, 0, 1, 2, 3, 16, 17, 10, 18, 12, 19, 14, 15, 8, 9, 11, 13}},
};

const double density = 2.3;
const double omega[3] = {0.3, -0.5, 0.8};

std::vector<double> element_xy(const solid_case& c)
{
    std::vector<double> xy;
    for (int32_t k = 0; k < c.nnode; ++k) {
        double x[3];
        map_point(c.tet, c.tet ? tet10_node_coords[k] : hex20_node_coords[k], x);
        xy.insert(xy.end(), {x[0], x[1], x[2]});
    }
    return xy;
}

std::vector<double> mass_of(const solid_case& c, const std::vector<double>& xy, const std::vector<int32_t>& km,
                            int32_t lumped, int32_t* result)
{
    const element_kind* kind = element_kind_of(c.code);
    const int32_t m = 3 * c.nnode;
    std::vector<double> M(static_cast<std::size_t>(m * m), -7.0);
    const std::vector<double> ep = {210.0, 0.3};
    char msg[elem_msg_size] = "";
    *result = kind->mass(1, xy.data(), km.data(), ep.data(), c.nnode, 3, 2, density, lumped, M.data(), msg);
    return M;
}

// |omega x x|^2
double speed2(const double* x)
{
    const double v[3] = {omega[1] * x[2] - omega[2] * x[1], omega[2] * x[0] - omega[0] * x[2],
                         omega[0] * x[1] - omega[1] * x[0]};
    return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
}

// The integral of |omega x x|^2 over the case's solid (a quadratic): on
// the tetrahedron V*(sum of -1/20 at the corners and 1/5 at the mid-edge
// points), on the parallelepiped Simpson's rule in each direction.
double exact_inertia(const solid_case& c)
{
    double s = 0;
    if (c.tet) {
        double a[3][3];
        for (int i = 0; i < 3; ++i)
            for (int d = 0; d < 3; ++d) a[i][d] = corner[i + 1][d] - corner[0][d];
        const double V = std::fabs(a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                                   a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                                   a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) /
                         6;
        for (int k = 0; k < 10; ++k) {
            double x[3];
            map_point(true, tet10_node_coords[k], x);
            s += (k < 4 ? -1.0 / 20 : 1.0 / 5) * speed2(x);
        }
        return density * V * s;
    }
    const double V = std::fabs(edge[0][0] * (edge[1][1] * edge[2][2] - edge[1][2] * edge[2][1]) -
                               edge[0][1] * (edge[1][0] * edge[2][2] - edge[1][2] * edge[2][0]) +
                               edge[0][2] * (edge[1][0] * edge[2][1] - edge[1][1] * edge[2][0]));
    const double w[3] = {1.0 / 6, 4.0 / 6, 1.0 / 6};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) {
                const double r[3] = {i - 1.0, j - 1.0, k - 1.0};
                double x[3];
                map_point(false, r, x);
                s += w[i] * w[j] * w[k] * speed2(x);
            }
    return density * V * s;
}

}  // namespace

TEST(MassSolid, ElevenPointTetrahedronRuleIsExactToDegreeFour)
{
    double p[27][3], w[27];
    ASSERT_EQ(gauss_tet(11, p, w), 11);
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; a + b <= 4; ++b)
            for (int c = 0; a + b + c <= 4; ++c) {
                double s = 0;
                for (int g = 0; g < 11; ++g) s += w[g] * std::pow(p[g][0], a) * std::pow(p[g][1], b) * std::pow(p[g][2], c);
                const double exact = factorial(a) * factorial(b) * factorial(c) / factorial(a + b + c + 3);
                EXPECT_NEAR(s, exact, 1e-15) << a << " " << b << " " << c;
            }
}

TEST(MassSolid, RigidRotationOtherSenseLumpedCornersAndFlatElement)
{
    for (const solid_case& c : cases) {
        SCOPED_TRACE(c.code);
        const int32_t m = 3 * c.nnode;
        const std::vector<double> xy = element_xy(c);
        std::vector<int32_t> km(static_cast<std::size_t>(c.nnode));
        for (int32_t i = 0; i < c.nnode; ++i) km[static_cast<std::size_t>(i)] = i + 1;
        int32_t result = 0;
        const std::vector<double> M = mass_of(c, xy, km, 0, &result);
        ASSERT_EQ(result, 1);

        // a rigid rotation about the origin: t'Mt = density * integral of |v|^2
        std::vector<double> t(static_cast<std::size_t>(m));
        for (int32_t i = 0; i < c.nnode; ++i) {
            const double* x = &xy[static_cast<std::size_t>(3 * i)];
            t[static_cast<std::size_t>(3 * i)] = omega[1] * x[2] - omega[2] * x[1];
            t[static_cast<std::size_t>(3 * i + 1)] = omega[2] * x[0] - omega[0] * x[2];
            t[static_cast<std::size_t>(3 * i + 2)] = omega[0] * x[1] - omega[1] * x[0];
        }
        double energy = 0;
        for (int32_t r = 0; r < m; ++r)
            for (int32_t s = 0; s < m; ++s)
                energy += t[static_cast<std::size_t>(r)] * M[static_cast<std::size_t>(r * m + s)] *
                          t[static_cast<std::size_t>(s)];
        const double exact = exact_inertia(c);
        EXPECT_NEAR(energy, exact, 1e-12 * exact);

        // the other numbering sense: the same matrix, renumbered
        std::vector<int32_t> km2(static_cast<std::size_t>(c.nnode));
        for (int32_t i = 0; i < c.nnode; ++i) km2[static_cast<std::size_t>(i)] = c.other_sense[static_cast<std::size_t>(i)] + 1;
        const std::vector<double> M2 = mass_of(c, xy, km2, 0, &result);
        ASSERT_EQ(result, 1);
        for (int32_t i = 0; i < c.nnode; ++i)
            for (int32_t j = 0; j < c.nnode; ++j)
                for (int a = 0; a < 3; ++a) {
                    const int32_t I = c.other_sense[static_cast<std::size_t>(i)], J = c.other_sense[static_cast<std::size_t>(j)];
                    EXPECT_NEAR(M2[static_cast<std::size_t>((3 * i + a) * m + 3 * j + a)],
                                M[static_cast<std::size_t>((3 * I + a) * m + 3 * J + a)], 1e-14 * density)
                        << i << "," << j;
                }

        // lumped: every diagonal entry positive; for the quadratic elements
        // the corner rows of the consistent matrix sum to a negative mass
        const std::vector<double> L = mass_of(c, xy, km, 1, &result);
        ASSERT_EQ(result, 1);
        for (int32_t r = 0; r < m; ++r) EXPECT_GT(L[static_cast<std::size_t>(r * m + r)], 0.0) << r;
        if (c.nnode == 10 || c.nnode == 20) {
            double row = 0;
            for (int32_t s = 0; s < m; ++s) row += M[static_cast<std::size_t>(s)];
            EXPECT_LT(row, 0.0);
        }

        // flat: every node pressed into the plane z = 0.1
        std::vector<double> flat = xy;
        for (int32_t i = 0; i < c.nnode; ++i) flat[static_cast<std::size_t>(3 * i + 2)] = 0.1;
        const std::vector<double> F = mass_of(c, flat, km, 0, &result);
        EXPECT_EQ(result, 0);
        for (double v : F) EXPECT_EQ(v, -7.0);
    }
}
