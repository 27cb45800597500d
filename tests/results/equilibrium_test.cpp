// Equilibrium of the results on random supported models of every family:
// the nodal loads, the element loads (line loads, the scalar triangle's
// source), the reactions and the spring forces sum to zero force and zero
// moment. With ties, prescribed values, springs and skew rollers added the
// forces still balance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/space_member_axes.h"
#include "tests/reliability/sound_model_call.h"
#include "tests/reliability/sound_models.h"
#include "tests/results/results_fixture.h"

namespace {

// Resultant of everything applied: per component of the node's DOFs
// (forces, then moments for frames) and the moment about the origin.
struct totals {
    double f[3] = {0, 0, 0};
    double m[3] = {0, 0, 0};
};

// Adds force F (n components along the model's translations) at point p.
void add_force(const sound_models::model& md, totals& t, const double* p, const double* F, int n)
{
    for (int a = 0; a < n; ++a) t.f[a] += F[a];
    if (md.n_coord == 1) {  // beam: w at x, moment in the x-w plane
        t.m[2] += p[0] * F[0];
    } else if (md.n_coord == 2 && n >= 2) {
        t.m[2] += p[0] * F[1] - p[1] * F[0];
    } else if (md.n_coord == 3) {
        t.m[0] += p[1] * F[2] - p[2] * F[1];
        t.m[1] += p[2] * F[0] - p[0] * F[2];
        t.m[2] += p[0] * F[1] - p[1] * F[0];
    }
}

// Everything acting at the nodes: bk + reactions + spring forces.
void add_nodal(const sound_models::model& md, totals& t, const results_result& r)
{
    const int nd = md.n_dof;
    if (md.code % 10000 == 4003 || md.code % 10000 == 4004) {  // plates: the force along z at (x, y), moments about x and y
        for (int i = 0; i < md.n_node; ++i) {
            double F[3];
            for (int a = 0; a < 3; ++a)
                F[a] = md.bk[static_cast<std::size_t>(i * nd + a)] + r["reactions"](i, a) + r["spring_forces"](i, a);
            t.f[2] += F[0];
            t.m[0] += md.x(i, 1) * F[0] + F[1];
            t.m[1] += -md.x(i, 0) * F[0] + F[2];
        }
        return;
    }
    const int nt = md.code == 15 || md.code == 10015 ? 1 : md.n_dof == 6 ? 3 : md.n_coord == 2 && md.n_dof == 3 ? 2 : nd;
    for (int i = 0; i < md.n_node; ++i) {
        double F[6];
        for (int a = 0; a < nd; ++a)
            F[a] = md.bk[static_cast<std::size_t>(i * nd + a)] + r["reactions"](i, a) + r["spring_forces"](i, a);
        double p[3] = {0, 0, 0};
        for (int k = 0; k < md.n_coord; ++k) p[k] = md.x(i, k);
        add_force(md, t, p, F, nt);
        for (int a = nt; a < nd; ++a) t.m[md.n_dof == 6 ? a - 3 : 2] += F[a];  // nodal moments
    }
}

// Where the member load starts in the parameters of a loaded frame.
int member_load_at(int32_t code)
{
    switch (code) {
    case 21: case 22: case 24: return 2;
    case 122: case 123: case 125: return 7;
    default: return 0;
    }
}

// The resultant of a loaded frame's member load (ends' components, then
// the mode), by hand: in global axes per unit length g1 at node 1 to g2 at
// node 2, the force L*(g1 + g2)/2 and about the origin the moment
// x1 x F + d x L^2*(g1 + 2*g2)/6, d the unit direction.
void add_member_load(const sound_models::model& md, totals& t, const int32_t* k, const double* q)
{
    const int nc = md.n_coord;
    double x1[3] = {0, 0, 0}, d[3] = {0, 0, 0}, L = 0;
    for (int a = 0; a < nc; ++a) {
        x1[a] = md.x(k[0] - 1, a);
        d[a] = md.x(k[1] - 1, a) - x1[a];
        L += d[a] * d[a];
    }
    L = std::sqrt(L);
    for (double& c : d) c /= L;
    const double mode = q[2 * nc];
    // local axes as rows, for loads given in them
    double R[3][3] = {{d[0], d[1], 0}, {-d[1], d[0], 0}, {0, 0, 1}};
    if (nc == 3) {
        space_member_axes(d[0], d[1], d[2], R);
        roll_member_axes(q[-1], R);  // beta just before the load
    }
    double g[2][3] = {{0, 0, 0}, {0, 0, 0}};
    for (int end = 0; end < 2; ++end)
        for (int a = 0; a < nc; ++a) {
            const double v = q[end * nc + a];
            if (mode == 2) {
                for (int b = 0; b < nc; ++b) g[end][b] += R[a][b] * v;  // R^T * local
            } else {
                double across = 0;  // the projection's length per member length
                for (int b = 0; b < nc; ++b) across += b == a ? 0 : d[b] * d[b];
                g[end][a] = mode == 1 ? v * std::sqrt(across) : v;
            }
        }
    double F[3], S[3] = {0, 0, 0};
    for (int a = 0; a < 3; ++a) {
        F[a] = L * (g[0][a] + g[1][a]) / 2;
        S[a] = L * L * (g[0][a] + 2 * g[1][a]) / 6;
    }
    const int n = nc == 2 ? 2 : 3;
    add_force(md, t, x1, F, n);
    if (nc == 2) {
        t.m[2] += d[0] * S[1] - d[1] * S[0];
    } else {
        t.m[0] += d[1] * S[2] - d[2] * S[1];
        t.m[1] += d[2] * S[0] - d[0] * S[2];
        t.m[2] += d[0] * S[1] - d[1] * S[0];
    }
}

// The line loads of beams (15), plane frames (20), the member loads of the
// loaded frames (21, 22, 24, 122, 123, 125) and the scalar
// triangle's source, by hand: a linear load q1..q2 over length L has the
// resultant (q1 + q2)*L/2 at distance L*(q1 + 2*q2)/(3*(q1 + q2)) from node 1.
void add_element_loads(const sound_models::model& md, totals& t)
{
    for (int e = 0; e < md.n_elem; ++e) {
        const int32_t* k = &md.km[static_cast<std::size_t>(e * md.n_enode)];
        const double* p = md.ep.data() + e * md.n_epar;  // tri6: no parameters
        if (md.code == 15) {
            const double x1 = md.x(k[0] - 1, 0), x2 = md.x(k[1] - 1, 0), L = x2 - x1;
            const double Q = (p[1] + p[2]) * std::fabs(L) / 2;
            const double first = std::fabs(L) * std::fabs(L) * (p[1] + 2 * p[2]) / 6;  // integral of s*q
            t.f[0] += Q;
            t.m[2] += x1 * Q + (L > 0 ? first : -first);
        } else if (md.code == 20) {
            const double x1 = md.x(k[0] - 1, 0), y1 = md.x(k[0] - 1, 1);
            const double dx = md.x(k[1] - 1, 0) - x1, dy = md.x(k[1] - 1, 1) - y1;
            const double L = std::hypot(dx, dy);
            const double nx = -dy / L, ny = dx / L;  // the load's direction
            const double Q = (p[2] + p[3]) * L / 2, first = L * L * (p[2] + 2 * p[3]) / 6;
            t.f[0] += Q * nx;
            t.f[1] += Q * ny;
            t.m[2] += (x1 * ny - y1 * nx) * Q + first;  // d x n = 1
        } else if (const int at = member_load_at(md.code); at > 0) {
            add_member_load(md, t, k, p + at);
        } else if (md.code == 2036) {
            const double x1 = md.x(k[0] - 1, 0), y1 = md.x(k[0] - 1, 1);
            const double S = (md.x(k[1] - 1, 0) - x1) * (md.x(k[2] - 1, 1) - y1) -
                             (md.x(k[1] - 1, 1) - y1) * (md.x(k[2] - 1, 0) - x1);
            t.f[0] -= std::fabs(S) / 2;  // the source -1 over the area
        } else if (md.n_dof == 1 && md.n_epar == 2) {
            // the source s of the plane scalar types over the element's area,
            // by Green's theorem along its straight or parabolic edges (Simpson
            // is exact for the cubic x*y' - y*x'); -1 marks a straight edge
            static const int edges[4][4][3] = {{{0, -1, 1}, {1, -1, 2}, {2, -1, 0}},
                                              {{0, -1, 1}, {1, -1, 3}, {3, -1, 2}, {2, -1, 0}},
                                              {{0, 3, 1}, {1, 4, 2}, {2, 5, 0}},
                                              {{0, 4, 1}, {1, 7, 3}, {3, 5, 2}, {2, 6, 0}}};
            const int shape = md.n_enode == 3 ? 0 : md.n_enode == 4 ? 1 : md.n_enode == 6 ? 2 : 3;
            const int count = shape == 0 || shape == 2 ? 3 : 4;
            double twice = 0;
            for (int c = 0; c < count; ++c) {
                const int* ed = edges[shape][c];
                double A[2], M[2], B[2];
                for (int d = 0; d < 2; ++d) {
                    A[d] = md.x(k[ed[0]] - 1, d);
                    B[d] = md.x(k[ed[2]] - 1, d);
                    M[d] = ed[1] < 0 ? (A[d] + B[d]) / 2 : md.x(k[ed[1]] - 1, d);
                }
                auto at = [&](double tt, int d) {
                    return A[d] * (1 - tt) * (1 - 2 * tt) + 4 * M[d] * tt * (1 - tt) + B[d] * tt * (2 * tt - 1);
                };
                auto slope = [&](double tt, int d) {
                    return A[d] * (4 * tt - 3) + M[d] * (4 - 8 * tt) + B[d] * (4 * tt - 1);
                };
                auto f = [&](double tt) { return at(tt, 0) * slope(tt, 1) - at(tt, 1) * slope(tt, 0); };
                twice += (f(0) + 4 * f(0.5) + f(1)) / 6;
            }
            t.f[0] += p[1] * std::fabs(twice) / 2;
        }
    }
}

results_result solve_model(const sound_models::model& md)
{
    return results_of(to_call(sound_models::inputs(md, false)));
}

TEST(ResultsEquilibrium, RandomSupportedModels)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        for (sound_models::model md : sound_models::every_family(seed)) {
            if (md.code == 0 || md.code == 17) continue;  // on a foundation the ground carries the rest
            SCOPED_TRACE(md.name + " seed " + std::to_string(seed));
            md.kr = sound_models::holding_supports(md);
            const results_result r = solve_model(md);
            ASSERT_FALSE(r.failed) << r.message;
            totals t;
            add_nodal(md, t, r);
            add_element_loads(md, t);
            // In axisymmetry only the force along the axis balances (the
            // hoop stresses carry the radial ones).
            const bool axisymmetric = sound_models::ring_code(md.code);
            for (int a = 0; a < 3; ++a) {
                if (!axisymmetric || a == 1) {
                    EXPECT_NEAR(t.f[a], 0.0, 1e-9) << "force " << a;
                }
                if (!axisymmetric) {
                    EXPECT_NEAR(t.m[a], 0.0, 1e-9) << "moment " << a;
                }
            }
        }
    }
}

TEST(ResultsEquilibrium, WithTiesSpringsPrescribedAndSkew)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        for (sound_models::model md : sound_models::every_family(seed)) {
            if (md.code == 0 || md.code == 17) continue;
            SCOPED_TRACE(md.name + " seed " + std::to_string(seed));
            md.kr = sound_models::holding_supports(md);
            sound_models::add_options(md);
            // the skew roller on a node of its own, apart from the tie
            if (!md.skew.empty() && md.n_node > 3 && md.skew[static_cast<std::size_t>(md.n_node - 1)] == 1) {
                md.skew[static_cast<std::size_t>(md.n_node - 1)] = 0;
                md.skew[static_cast<std::size_t>(md.n_node - 2)] = 1;
                md.skew_angle[static_cast<std::size_t>(md.n_node - 2)] = 30;
            }
            const results_result r = solve_model(md);
            ASSERT_FALSE(r.failed) << r.message;
            totals t;
            add_nodal(md, t, r);
            add_element_loads(md, t);
            for (int a = 0; a < 3; ++a)
                if (!sound_models::ring_code(md.code) || a == 1) {
                    EXPECT_NEAR(t.f[a], 0.0, 1e-9) << "force " << a;
                }
        }
    }
}

}  // namespace
