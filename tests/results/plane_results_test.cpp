// Stresses and gradients of the continuum elements: displacement fields that
// the elements represent exactly give the exact stress (gradient) at every
// node, for distorted elements in both numbering senses; the eight-node
// cantilever's root stress converges to M*c/I.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "tests/results/results_fixture.h"

namespace {

// Linear displacement field u = a*x + b*y + c0, v = d*x + g*y + f0 and the
// plane stress it gives with E = 1000, nu = 0.25.
const double fa = 2e-3, fb = 3e-3, fd = -1e-3, fg = 4e-3;
double field_u(double x, double y) { return fa * x + fb * y + 0.1; }
double field_v(double x, double y) { return fd * x + fg * y - 0.2; }
const double Ev = 1000 / (1 - 0.0625);
const double exact[3] = {Ev * (fa + 0.25 * fg), Ev * (0.25 * fa + fg), 400 * (fb + fd)};

struct patch_case {
    const char* name;
    matrix xy;
    matrix km;
};

TEST(PlaneResults, PatchOfUniformStress)
{
    // Triangles around an off-centre inner node; quadrilaterals of four
    // distorted elements with straight edges (mid-side nodes at the middles)
    // numbered clockwise and counter-clockwise.
    const matrix tri_xy(5, 2, {0, 0, 2, 0, 2.2, 1.5, -0.1, 1.2, 0.7, 0.5});
    const matrix tri_km(4, 3, {1, 2, 5, 2, 3, 5, 3, 4, 5, 4, 1, 5});
    // Q8: corners of a distorted 2 x 2 patch
    const double cx[9] = {0, 1.1, 2, 0.1, 0.9, 2.2, -0.1, 1.2, 2.1};
    const double cy[9] = {0, -0.1, 0.1, 1, 1.2, 0.9, 2, 2.1, 2.2};
    std::vector<double> px, py;
    std::map<std::pair<int, int>, int> id;  // (corner, corner) -> mid-side node
    for (int k = 0; k < 9; ++k) px.push_back(cx[k]), py.push_back(cy[k]);
    auto mid = [&](int p, int q) {
        auto key = std::make_pair(std::min(p, q), std::max(p, q));
        if (!id.count(key)) {
            px.push_back((px[p] + px[q]) / 2);
            py.push_back((py[p] + py[q]) / 2);
            id[key] = static_cast<int>(px.size()) - 1;
        }
        return id[key] + 1;
    };
    std::vector<double> quad_cw, quad_ccw;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int BL = 3 * j + i, BR = BL + 1, TL = BL + 3, TR = BL + 4;
            // clockwise: 1 TR, 2 BR, 3 TL, 4 BL, 5 right, 6 left, 7 top, 8 bottom
            const double cw[8] = {TR + 1.0, BR + 1.0, TL + 1.0, BL + 1.0, double(mid(TR, BR)), double(mid(TL, BL)),
                                  double(mid(TL, TR)), double(mid(BL, BR))};
            // the mirror image in a: 1 TL, 2 BL, 3 TR, 4 BR, 5 left, 6 right, 7 top, 8 bottom
            const double ccw[8] = {cw[2], cw[3], cw[0], cw[1], cw[5], cw[4], cw[6], cw[7]};
            quad_cw.insert(quad_cw.end(), cw, cw + 8);
            quad_ccw.insert(quad_ccw.end(), ccw, ccw + 8);
        }
    const std::size_t nq = px.size();
    matrix quad_xy = matrix::zeros(nq, 2);
    for (std::size_t k = 0; k < nq; ++k) quad_xy(k, 0) = px[k], quad_xy(k, 1) = py[k];
    auto elements = [](const std::vector<double>& rows) {
        matrix km = matrix::zeros(rows.size() / 8, 8);
        for (std::size_t e = 0; e < km.m; ++e)
            for (std::size_t k = 0; k < 8; ++k) km(e, k) = rows[e * 8 + k];
        return km;
    };
    const patch_case cases[] = {
        {"constant-strain triangles", tri_xy, tri_km},
        {"eight-node quadrilaterals, clockwise", quad_xy, elements(quad_cw)},
        {"eight-node quadrilaterals, counter-clockwise", quad_xy, elements(quad_ccw)},
    };
    for (const patch_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t n = c.xy.m, ne = c.km.m;
        std::vector<double> u;
        for (std::size_t k = 0; k < n; ++k) {
            u.push_back(field_u(c.xy(k, 0), c.xy(k, 1)));
            u.push_back(field_v(c.xy(k, 0), c.xy(k, 1)));
        }
        matrix ep = matrix::zeros(ne, 3);
        for (std::size_t e = 0; e < ne; ++e) ep(e, 0) = 0.5, ep(e, 1) = 1000, ep(e, 2) = 0.25;
        const results_result r =
            run_results({node_major(u), c.xy, c.km, ep, matrix::zeros(n, 2), matrix::zeros(n, 2)});
        ASSERT_FALSE(r.failed) << r.message;
        const std::size_t local = c.km.n;
        for (std::size_t e = 0; e < ne; ++e)
            for (std::size_t i = 0; i < 8; ++i)
                for (std::size_t s = 0; s < 3; ++s) {
                    if (i < local)
                        EXPECT_NEAR(r["stress"](e, i, s), exact[s], 1e-10);
                    else
                        EXPECT_TRUE(std::isnan(r["stress"](e, i, s)));
                }
        const double mises = std::sqrt(exact[0] * exact[0] - exact[0] * exact[1] + exact[1] * exact[1] +
                                       3 * exact[2] * exact[2]);
        for (std::size_t k = 0; k < n; ++k) {
            for (std::size_t s = 0; s < 3; ++s) EXPECT_NEAR(r["nodal_stress"](k, s), exact[s], 1e-10);
            EXPECT_NEAR(r["von_mises"](k, 0), mises, 1e-10);
            EXPECT_TRUE(std::isnan(r["nodal_flux"](k, 0)));
        }
        EXPECT_TRUE(std::isnan(r["axial"](0, 0)));
    }
}

// A quadratic field on six-node triangles has its exact gradient at every
// node; corners in both senses.
TEST(PlaneResults, GradientOfQuadraticField)
{
    auto phi = [](double x, double y) { return x * x + 2 * x * y - y * y + 3 * x; };
    const double cx[3] = {0.2, 2.1, 0.6}, cy[3] = {-0.1, 0.4, 1.9};
    matrix xy = matrix::zeros(6, 2);
    for (int k = 0; k < 3; ++k) {
        xy(k, 0) = cx[k], xy(k, 1) = cy[k];
        xy(3 + k, 0) = (cx[k] + cx[(k + 1) % 3]) / 2;
        xy(3 + k, 1) = (cy[k] + cy[(k + 1) % 3]) / 2;
    }
    std::vector<double> u;
    for (int k = 0; k < 6; ++k) u.push_back(phi(xy(k, 0), xy(k, 1)));
    const matrix km(2, 6, {1, 2, 3, 4, 5, 6, 1, 3, 2, 6, 5, 4});
    const results_result r =
        run_results({node_major(u), xy, km, matrix::zeros(2, 0), matrix::zeros(6, 1), matrix::zeros(6, 1)});
    ASSERT_FALSE(r.failed) << r.message;
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 6; ++i) {
            const int node = static_cast<int>(km(e, i)) - 1;
            const double x = xy(node, 0), y = xy(node, 1);
            EXPECT_NEAR(r["flux"](e, i, 0), 2 * x + 2 * y + 3, 1e-12);
            EXPECT_NEAR(r["flux"](e, i, 1), 2 * x - 2 * y, 1e-12);
        }
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(r["nodal_flux"](k, 0), 2 * xy(k, 0) + 2 * xy(k, 1) + 3, 1e-12);
}

// Cantilever of eight-node quadrilaterals, length 10, depth 2, thickness 1,
// with a shear load P at its end: the bending stress at the root's top fibre
// approaches M*c/I = P*L*c/I as the mesh is refined. The root is held in x
// (a plane of symmetry), and in y at its middle node.
double root_stress(int nx, int ny)
{
    const double L = 10, c = 1, P = 1;
    std::map<std::pair<int, int>, int> node;
    std::vector<double> xs, ys;
    for (int j = 0; j <= 2 * ny; ++j)
        for (int i = 0; i <= 2 * nx; ++i) {
            if (i % 2 == 1 && j % 2 == 1) continue;
            node[{i, j}] = static_cast<int>(xs.size()) + 1;
            xs.push_back(L * i / (2.0 * nx));
            ys.push_back(-c + 2 * c * j / (2.0 * ny));
        }
    const std::size_t n = xs.size(), ne = static_cast<std::size_t>(nx * ny);
    matrix xy = matrix::zeros(n, 2), km = matrix::zeros(ne, 8), ep = matrix::zeros(ne, 3);
    for (std::size_t k = 0; k < n; ++k) xy(k, 0) = xs[k], xy(k, 1) = ys[k];
    std::size_t e = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i, ++e) {
            const int a = 2 * i, b = 2 * j;
            const int k[8] = {node[{a + 2, b + 2}], node[{a + 2, b}], node[{a, b + 2}], node[{a, b}],
                              node[{a + 2, b + 1}], node[{a, b + 1}], node[{a + 1, b + 2}], node[{a + 1, b}]};
            for (int q = 0; q < 8; ++q) km(e, q) = k[q];
            ep(e, 0) = 1, ep(e, 1) = 1000, ep(e, 2) = 0.3;
        }
    matrix kr = matrix::zeros(n, 2), bk = matrix::zeros(n, 2);
    for (int j = 0; j <= 2 * ny; ++j) {
        kr(node[{0, j}] - 1, 0) = 1;
        // the end's edges share P: 1/6, 4/6, 1/6 of each edge's part
        const double share = (j % 2 == 1 ? 4.0 : (j == 0 || j == 2 * ny ? 1.0 : 2.0)) / 6.0 / ny;
        bk(node[{2 * nx, j}] - 1, 1) = -P * share;
    }
    kr(node[{0, ny}] - 1, 1) = 1;
    const results_result r = results_of({xy, km, ep, kr, bk});
    EXPECT_FALSE(r.failed) << r.message;
    return r["nodal_stress"](node[{0, 2 * ny}] - 1, 0);
}

TEST(PlaneResults, CantileverRootStressConverges)
{
    const double exact_root = 1.0 * 10 * 1 / (2.0 * 2 * 2 / 12);  // P*L*c/I
    // The coarsest mesh lands near the value by chance (0.8 %); from two
    // elements over the depth on, the error falls with refinement (2.0 %,
    // then 1.2 %): the root held in x along its whole depth disturbs beam
    // theory a little near the corner.
    double previous = 1e300;
    for (int ny : {2, 4}) {
        SCOPED_TRACE(ny);
        const double error = std::fabs(root_stress(5 * ny, ny) - exact_root) / exact_root;
        EXPECT_LT(error, previous);
        previous = error;
    }
    EXPECT_LT(previous, 0.015);
}

}  // namespace
