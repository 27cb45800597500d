// Properties of sound models of every element family, on random meshes with
// fixed seeds: the free stiffness matrix (no supports) is symmetric positive
// semi-definite and its null space is exactly the family's rigid-body
// motions; elements that write both triangles write a symmetric matrix, and
// the consistent mass matrices are symmetric positive definite; a
// well-supported structure gives a positive definite system; renumbering the
// nodes only renumbers the solution; tied DOFs move together: the solution is
// that of the constraint imposed by substitution, and close to that of a very
// stiff coupling spring between them; skew rollers and prescribed values
// likewise give the solution of their constraints imposed by substitution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "elements/element_table.h"
#include "elements/mass_matrices.h"
#include "tests/reliability/sound_model_call.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/band_solve.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

using sound_models::model;

const unsigned seeds[] = {1, 2, 3, 4, 5, 6};

// The full symmetric system matrix a call returns, row-major n x n.
std::vector<double> full_matrix(const call_result& r)
{
    return band_solve::dense_from_band(band_solve::band_rows(r.band), r.band.m, r.band.n);
}

call_result run(const model& md)
{
    hooks::reset();
    return run_mekolit(to_call(sound_models::inputs(md, false)));
}

// Eigenvalues of a symmetric n x n matrix by cyclic Jacobi rotations.
std::vector<double> eigenvalues(std::vector<double> a, std::size_t n)
{
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0.0, diag = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) (i == j ? diag : off) += a[i * n + j] * a[i * n + j];
        if (off <= 1e-30 * diag) break;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                const double apq = a[p * n + q];
                if (apq == 0.0) continue;
                const double theta = (a[q * n + q] - a[p * n + p]) / (2.0 * apq);
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (std::size_t k = 0; k < n; ++k) {  // columns p, q
                    const double akp = a[k * n + p], akq = a[k * n + q];
                    a[k * n + p] = c * akp - s * akq;
                    a[k * n + q] = s * akp + c * akq;
                }
                for (std::size_t k = 0; k < n; ++k) {  // rows p, q
                    const double apk = a[p * n + k], aqk = a[q * n + k];
                    a[p * n + k] = c * apk - s * aqk;
                    a[q * n + k] = s * apk + c * aqk;
                }
            }
    }
    std::vector<double> ev(n);
    for (std::size_t i = 0; i < n; ++i) ev[i] = a[i * n + i];
    std::sort(ev.begin(), ev.end());
    return ev;
}

// Whether the symmetric matrix has a Cholesky factor with a clearly positive
// pivot everywhere (relative to its largest diagonal entry).
bool positive_definite(std::vector<double> a, std::size_t n)
{
    double scale = 0.0;
    for (std::size_t i = 0; i < n; ++i) scale = std::max(scale, std::fabs(a[i * n + i]));
    for (std::size_t j = 0; j < n; ++j) {
        double d = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
        if (!(d > 1e-12 * scale)) return false;
        const double l = std::sqrt(d);
        a[j * n + j] = l;
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k) s -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = s / l;
        }
    }
    return true;
}

double max_abs(const std::vector<double>& v)
{
    double m = 0.0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// The model held by its supports, with a random load on every DOF.
model loaded(model md, unsigned seed)
{
    md.kr = sound_models::holding_supports(md);
    std::mt19937 rng(seed * 7919u);
    std::uniform_real_distribution<double> load(-1.0, 1.0);
    for (double& f : md.bk) f = load(rng);
    return md;
}

// The 0-based numbers of the nodes with no supported DOF, ascending.
std::vector<std::size_t> unsupported_nodes(const model& md)
{
    const std::size_t nd = static_cast<std::size_t>(md.n_dof);
    std::vector<std::size_t> free_nodes;
    for (std::size_t i = 0; i < static_cast<std::size_t>(md.n_node); ++i) {
        bool held = false;
        for (std::size_t a = 0; a < nd; ++a) held = held || md.kr[i * nd + a] == 1.0;
        if (!held) free_nodes.push_back(i);
    }
    return free_nodes;
}

std::string label(const model& md, unsigned seed)
{
    return md.name + ", seed " + std::to_string(seed) + ", " + std::to_string(md.n_node) + " nodes";
}

TEST(SoundModels, EveryTypeOfTheElementTableHasItsGenerator)
{
    // A new row of the table needs its sound model (and its rigid motions)
    // before the reliability tests cover it.
    const std::vector<model> all = sound_models::every_family(1);
    ASSERT_EQ(static_cast<int32_t>(all.size()), element_kind_count());
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        const model& md = all[static_cast<std::size_t>(k)];
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(md.code, kind.code) << "no sound model for this type";
        EXPECT_EQ(element_type_of(md.n_coord, md.n_dof, md.n_enode, md.n_epar), kind.code);
        EXPECT_EQ(static_cast<int32_t>(sound_models::rigid_motions(md).size()), md.rigid_modes);
    }
}

TEST(SoundModels, FreeStiffnessIsSemiDefiniteWithTheRigidMotionsAsNullSpace)
{
    for (unsigned seed : seeds)
        for (const model& md : sound_models::every_family(seed)) {
            SCOPED_TRACE(label(md, seed));
            const call_result r = run(md);
            ASSERT_FALSE(r.failed) << r.message;
            ASSERT_EQ(r.status, 1.0);
            const std::size_t n = static_cast<std::size_t>(md.n_eq());
            const std::vector<double> K = full_matrix(r);
            const std::vector<double> ev = eigenvalues(K, n);
            const double top = std::max(std::fabs(ev.front()), std::fabs(ev.back()));
            ASSERT_GT(top, 0.0);
            EXPECT_GT(ev.front(), -1e-10 * top) << "negative eigenvalue";
            int zero = 0;
            for (double l : ev) zero += std::fabs(l) <= 1e-9 * top ? 1 : 0;
            EXPECT_EQ(zero, md.rigid_modes) << "smallest nonzero eigenvalue " << ev[static_cast<std::size_t>(zero)] / top;

            // each rigid motion costs no energy: K*r = 0
            for (const std::vector<double>& mode : sound_models::rigid_motions(md)) {
                std::vector<double> Kr(n, 0.0);
                for (std::size_t i = 0; i < n; ++i)
                    for (std::size_t j = 0; j < n; ++j) Kr[i] += K[i * n + j] * mode[j];
                EXPECT_LE(max_abs(Kr), 1e-10 * top * max_abs(mode));
            }
        }
}

TEST(SoundModels, ElementsWritingBothTrianglesAreSymmetricAndMassMatricesPositiveDefinite)
{
    for (unsigned seed : seeds)
        for (const model& md : sound_models::every_family(seed)) {
            SCOPED_TRACE(label(md, seed));
            const element_kind* kind = element_kind_of(md.code);
            ASSERT_NE(kind, nullptr);
            const int32_t n = md.n_dof * md.n_enode;
            const std::vector<int32_t> et(static_cast<std::size_t>(md.n_elem * 5), 0);
            for (int32_t e = 1; e <= md.n_elem; ++e) {
                std::vector<double> ke(static_cast<std::size_t>(n * n), 0.0), fe(static_cast<std::size_t>(n), 0.0);
                int32_t nd = md.n_dof, nn = md.n_enode;
                char msg[elem_msg_size] = {};
                ASSERT_EQ(kind->routine(e, md.xy.data(), md.km.data(), md.ep.data(), md.n_enode, md.n_coord, &nd, &nn,
                                        md.n_epar, ke.data(), fe.data(), msg),
                          1);
                const int32_t m = nd * nn;
                if (kind->both_triangles) {
                    const double top = max_abs(ke);
                    for (int32_t i = 0; i < m; ++i)
                        for (int32_t j = i + 1; j < m; ++j)
                            EXPECT_NEAR(ke[static_cast<std::size_t>(i * m + j)], ke[static_cast<std::size_t>(j * m + i)],
                                        1e-12 * top);
                }
                if (kind->mass != nullptr) {
                    std::vector<double> mass(static_cast<std::size_t>(m * m), 0.0);
                    const int32_t done = kind->mass(e, md.xy.data(), md.km.data(), md.ep.data(), md.n_enode,
                                                    md.n_coord, md.n_epar, 1.3, 0, mass.data(), msg);
                    ASSERT_EQ(done, 1);
                    const double top = max_abs(mass);
                    for (int32_t i = 0; i < m; ++i)
                        for (int32_t j = i + 1; j < m; ++j)
                            EXPECT_NEAR(mass[static_cast<std::size_t>(i * m + j)],
                                        mass[static_cast<std::size_t>(j * m + i)], 1e-12 * top);
                    EXPECT_TRUE(positive_definite(mass, static_cast<std::size_t>(m)));
                }
            }
        }
}

TEST(SoundModels, WellSupportedStructureGivesPositiveDefiniteSystem)
{
    for (unsigned seed : seeds)
        for (const model& base : sound_models::every_family(seed)) {
            const model md = loaded(base, seed);
            SCOPED_TRACE(label(md, seed));
            const call_result r = run(md);
            ASSERT_FALSE(r.failed) << r.message;
            EXPECT_TRUE(positive_definite(full_matrix(r), static_cast<std::size_t>(md.n_eq())));
        }
}

TEST(SoundModels, RenumberingTheNodesRenumbersTheSolution)
{
    for (unsigned seed : seeds)
        for (const model& base : sound_models::every_family(seed)) {
            const model md = loaded(base, seed);
            SCOPED_TRACE(label(md, seed));
            std::vector<int32_t> to(static_cast<std::size_t>(md.n_node));  // node index i becomes to[i]
            std::iota(to.begin(), to.end(), 0);
            std::mt19937 rng(seed);
            std::shuffle(to.begin(), to.end(), rng);

            model p = md;
            const std::size_t nc = static_cast<std::size_t>(md.n_coord), nd = static_cast<std::size_t>(md.n_dof);
            for (std::size_t i = 0; i < to.size(); ++i) {
                const std::size_t j = static_cast<std::size_t>(to[i]);
                for (std::size_t k = 0; k < nc; ++k) p.xy[j * nc + k] = md.xy[i * nc + k];
                for (std::size_t a = 0; a < nd; ++a) {
                    p.kr[j * nd + a] = md.kr[i * nd + a];
                    p.bk[j * nd + a] = md.bk[i * nd + a];
                }
            }
            for (int32_t& node : p.km) node = to[static_cast<std::size_t>(node - 1)] + 1;

            const call_result r = run(md), rp = run(p);
            ASSERT_FALSE(r.failed) << r.message;
            ASSERT_FALSE(rp.failed) << rp.message;
            const std::vector<double> u = band_solve::solve_call(r), up = band_solve::solve_call(rp);
            const double scale = max_abs(u);
            ASSERT_GT(scale, 0.0);
            for (std::size_t i = 0; i < to.size(); ++i)
                for (std::size_t a = 0; a < nd; ++a)
                    EXPECT_NEAR(up[static_cast<std::size_t>(to[i]) * nd + a], u[i * nd + a], 1e-9 * scale)
                        << "node " << i + 1 << " DOF " << a + 1;
        }
}

TEST(SoundModels, TiedDofsMoveTogetherAsUnderAStiffCouplingSpring)
{
    for (unsigned seed : seeds)
        for (const model& base : sound_models::every_family(seed)) {
            const model md = loaded(base, seed);
            SCOPED_TRACE(label(md, seed));
            const std::size_t nd = static_cast<std::size_t>(md.n_dof), n = static_cast<std::size_t>(md.n_eq());
            // two nodes without any support, as far apart in numbering as there are
            const std::vector<std::size_t> free_nodes = unsupported_nodes(md);
            if (free_nodes.size() < 2) continue;
            const std::size_t dof = static_cast<std::size_t>(seed) % nd;
            const std::size_t ga = free_nodes.front() * nd + dof, gb = free_nodes.back() * nd + dof;

            model tied = md;
            tied.li.assign(n, 0.0);
            tied.li[ga] = 9;
            tied.li[gb] = 9;
            const call_result rt = run(tied), r = run(md);
            ASSERT_FALSE(rt.failed) << rt.message;
            ASSERT_FALSE(r.failed) << r.message;
            const std::vector<double> ut = band_solve::solve_call(rt);

            // The constraint u(ga) = u(gb) imposed on the untied system by
            // substitution: u = T v with T merging ga into gb, solved as
            // T'KT v = T'f (the row and column of ga kept as an identity).
            std::vector<double> K = full_matrix(r);
            std::vector<double> f = r.load.values;
            for (std::size_t j = 0; j < n; ++j) K[gb * n + j] += K[ga * n + j];
            for (std::size_t i = 0; i < n; ++i) K[i * n + gb] += K[i * n + ga];
            for (std::size_t j = 0; j < n; ++j) K[ga * n + j] = K[j * n + ga] = 0.0;
            K[ga * n + ga] = 1.0;
            f[gb] += f[ga];
            f[ga] = 0.0;
            const std::vector<double> us = band_solve::solve(K, f);

            const double scale = max_abs(us);
            ASSERT_GT(scale, 0.0);
            // the higher DOF carries the pair; the other one solves to 0
            EXPECT_EQ(ut[ga], 0.0);
            for (std::size_t g = 0; g < n; ++g) EXPECT_NEAR(ut[g], us[g], 1e-9 * scale) << "DOF " << g;

            // and the pair moves as one under a very stiff coupling spring
            std::vector<double> Ks = full_matrix(r);
            double P = 0.0;
            for (std::size_t i = 0; i < n; ++i) P = std::max(P, std::fabs(Ks[i * n + i]));
            P *= 1e6;
            Ks[ga * n + ga] += P;
            Ks[gb * n + gb] += P;
            Ks[ga * n + gb] -= P;
            Ks[gb * n + ga] -= P;
            const std::vector<double> uk = band_solve::solve(Ks, r.load.values);
            EXPECT_NEAR(uk[ga], ut[gb], 1e-3 * scale);
            EXPECT_NEAR(uk[gb], ut[gb], 1e-3 * scale);
        }
}

// A skew roller and a prescribed displacement on a held plane model give
// the solution of the same constraints imposed by substitution on the
// system without them: the roller node moves along its direction only (the
// module's first DOF of the node carries that movement, the second solves
// to 0), and the prescribed DOF takes its value.
TEST(SoundModels, SkewRollerAndPrescribedValueMatchTheConstraintsBySubstitution)
{
    const double pi = 3.141592653589793;
    for (unsigned seed : seeds)
        for (const model& base : sound_models::every_family(seed)) {
            if (base.n_coord != 2 || base.n_dof < 2) continue;
            const model md = loaded(base, seed);
            SCOPED_TRACE(label(md, seed));
            const std::size_t nd = static_cast<std::size_t>(md.n_dof), n = static_cast<std::size_t>(md.n_eq());
            const std::vector<std::size_t> free_nodes = unsupported_nodes(md);
            if (free_nodes.size() < 2) continue;
            const std::size_t roller = free_nodes.back(), pushed = free_nodes.front();
            const double angle = 10.0 + 17.0 * seed;  // degrees
            const std::size_t gp = pushed * nd + seed % 2;
            const double value = 0.01 * (1.0 + seed);

            model constrained = md;
            constrained.skew.assign(static_cast<std::size_t>(md.n_node), 0.0);
            constrained.skew_angle.assign(static_cast<std::size_t>(md.n_node), 0.0);
            constrained.skew[roller] = 1.0;
            constrained.skew_angle[roller] = angle;
            constrained.pu.assign(n, 0.0);
            constrained.pu[gp] = value;
            const call_result rc = run(constrained), r = run(md);
            ASSERT_FALSE(rc.failed) << rc.message;
            ASSERT_FALSE(r.failed) << r.message;
            const std::vector<double> uc = band_solve::solve_call(rc);

            // u = T w: the roller's x and y become (cos, sin) times its first DOF
            const std::size_t gu = roller * nd, gv = gu + 1;
            const double c = std::cos(angle * pi / 180.0), sn = std::sin(angle * pi / 180.0);
            std::vector<double> T(n * n, 0.0);
            for (std::size_t g = 0; g < n; ++g) T[g * n + g] = 1.0;
            T[gu * n + gu] = c;
            T[gv * n + gu] = sn;
            T[gv * n + gv] = 0.0;
            const std::vector<double> K = full_matrix(r);
            std::vector<double> KT(n * n, 0.0), A(n * n, 0.0), f(n, 0.0);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t k = 0; k < n; ++k)
                    if (K[i * n + k] != 0.0)
                        for (std::size_t j = 0; j < n; ++j) KT[i * n + j] += K[i * n + k] * T[k * n + j];
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t k = 0; k < n; ++k)
                    if (T[k * n + i] != 0.0) {
                        for (std::size_t j = 0; j < n; ++j) A[i * n + j] += T[k * n + i] * KT[k * n + j];
                        f[i] += T[k * n + i] * r.load.values[k];
                    }
            // v: no movement across the roller; gp: its prescribed value
            for (std::size_t i = 0; i < n; ++i) f[i] -= A[i * n + gp] * value;
            for (std::size_t j = 0; j < n; ++j) A[gv * n + j] = A[j * n + gv] = A[gp * n + j] = A[j * n + gp] = 0.0;
            A[gv * n + gv] = A[gp * n + gp] = 1.0;
            f[gv] = 0.0;
            f[gp] = value;
            const std::vector<double> w = band_solve::solve(A, f);

            const double scale = max_abs(w);
            for (std::size_t g = 0; g < n; ++g) EXPECT_NEAR(uc[g], w[g], 1e-8 * scale) << "DOF " << g;
            EXPECT_EQ(uc[gv], 0.0);
            EXPECT_NEAR(uc[gp], value, 1e-12 * value);
        }
}

}  // namespace
