// mekolit_mass beside mekolit on the same models: the same band layout and
// width, without options mass only from the types with mu in ep, zero rows for the DOFs
// the stiffness eliminates, status 0 and a zero band when the element
// buffers cannot be had, and its own warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/element_table.h"
#include "tests/reliability/sound_model_call.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

TEST(MassCall, EveryFamilyInTheBandOfItsStiffness)
{
    for (unsigned seed : {3u, 11u}) {
        for (sound_models::model md : sound_models::every_family(seed)) {
            SCOPED_TRACE(md.name);
            md.kr = sound_models::holding_supports(md);
            sound_models::add_options(md);
            const std::vector<matrix> in = to_call(sound_models::inputs(md, false));
            hooks::reset();
            const call_result k = run_mekolit(in);
            const call_result m = run_mekolit_mass(in);
            ASSERT_FALSE(m.failed) << m.message;
            EXPECT_EQ(m.status, 1.0);
            ASSERT_EQ(m.band.m, k.band.m);
            ASSERT_EQ(m.band.n, k.band.n);
            // Without a density only the types with mu in ep have mass.
            const bool has_mass = md.code == 10015 || md.code == 10020;
            // The DOFs the stiffness eliminates: fixed or prescribed (on the
            // group's highest DOF), tied below it, across a skew node.
            const std::size_t n = static_cast<std::size_t>(md.n_eq());
            std::vector<std::size_t> rep(n);
            std::vector<bool> known(n, false);
            for (std::size_t g = 0; g < n; ++g) {
                rep[g] = g;
                for (std::size_t h = g + 1; h < n && !md.li.empty(); ++h)
                    if (md.li[g] != 0 && md.li[h] == md.li[g]) rep[g] = h;
                known[g] = known[g] || rep[g] != g;
            }
            for (std::size_t g = 0; g < n; ++g)
                if (md.kr[g] == 1.0 || (!md.pu.empty() && md.pu[g] != 0.0)) known[rep[g]] = true;
            for (std::size_t i = 0; i < md.skew.size(); ++i)
                if (md.skew[i] == 1.0 && md.n_coord == 2) known[i * md.n_dof + 1] = true;
            bool any = false;
            for (std::size_t r = 0; r < m.band.m; ++r) {
                for (std::size_t o = 0; o < m.band.n; ++o) {
                    any = any || m.band(r, o) != 0.0;
                    if (known[r] || (r + o < n && known[r + o])) {
                        EXPECT_EQ(m.band(r, o), 0.0) << r << "," << o;
                    }
                }
                if (has_mass) {
                    EXPECT_EQ(m.band(r, 0) > 0.0, !known[r]) << r;
                }
            }
            EXPECT_EQ(any, has_mass);
        }
    }
}

TEST(MassCall, MissingElementBuffersGiveStatusZeroAndAZeroBand)
{
    // A cantilever of two line beams with mass: the store's eleven arrays and
    // the tie scratch come first, then the element buffers.
    const std::vector<matrix> in = {matrix(3, 1, {0, 1, 2}), matrix(2, 2, {1, 2, 2, 3}), matrix(2, 2, {5, 2, 5, 2}),
                                    matrix(3, 2, {1, 1, 0, 0, 0, 0}), matrix::zeros(3, 2)};
    for (int k : {12, 13}) {
        SCOPED_TRACE(k);
        hooks::reset();
        const int64_t before = hooks::live_blocks();
        hooks::fail_allocation(k);
        const call_result r = run_mekolit_mass(in);
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.status, 0.0);
        EXPECT_EQ(r.band.values, std::vector<double>(r.band.m * r.band.n, 0.0));
        EXPECT_EQ(hooks::live_blocks(), before);
        EXPECT_EQ(mx_live_blocks(), 0u);
    }
    hooks::reset();
}

TEST(MassCall, WarningsNameWhatTheMassReads)
{
    struct row {
        const char* name;
        std::vector<matrix> in;
        std::vector<std::string> ids;
    };
    const matrix xy(3, 1, {0, 1, 1}), km(2, 2, {1, 2, 2, 3}), kr = matrix::zeros(3, 2);
    const std::vector<row> rows = {
        {"a load that is not finite is not read", {xy, km, matrix(2, 2, {5, 2, 5, 2}), kr, matrix(3, 2, {NAN, 0, 0, 0, 0, 0})}, {"mekolit:elementSkipped"}},
        {"mu not finite", {xy, km, matrix(2, 2, {5, INFINITY, 5, 2}), kr, matrix::zeros(3, 2)},
         {"mekolit:nonFinite", "mekolit:elementSkipped"}},
        {"a type without mass says nothing",
         {matrix(3, 1, {0, 1, 2}), km, matrix(2, 3, {5, 0, 0, 5, 0, 0}), kr, matrix::zeros(3, 2)}, {}},
        {"a code without a routine",
         {matrix(3, 1, {0, 1, 2}), km, matrix(2, 2, {5, 2, 5, 2}), kr, matrix::zeros(3, 2), kr, kr, kr,
          matrix(2, 5, {10015, 2, 0, 0, 0, 4242, 2, 0, 0, 0})},
         {"mekolit:noElementType"}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        const call_result r = run_mekolit_mass(c.in);
        ASSERT_FALSE(r.failed) << r.message;
        std::vector<std::string> ids;
        for (const mx_warning& w : r.warnings) ids.push_back(w.id);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(MassCall, RigidTranslationsCarryTheTotalMassOfRandomModels)
{
    // Unsupported random line beams and plane-frame trees: a unit
    // translation along each translational DOF of the nodes has the kinetic
    // energy (twice) sum over elements of mu*L, and the mass is positive
    // semi-definite on it and on a random motion.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        for (int32_t code : {10015, 10020}) {
            sound_models::builder b(seed);
            sound_models::model md = sound_models::of_type(seed, code, b);
            SCOPED_TRACE(md.name + ", seed " + std::to_string(seed));
            const call_result r = run_mekolit_mass(to_call(sound_models::inputs(md, false)));
            ASSERT_FALSE(r.failed) << r.message;
            const std::size_t n = static_cast<std::size_t>(md.n_eq()), w = r.band.n;
            auto full = [&](std::size_t i, std::size_t j) {
                if (j < i) std::swap(i, j);
                return j - i < w ? r.band(i, j - i) : 0.0;
            };
            double total = 0;
            for (int32_t e = 0; e < md.n_elem; ++e) {
                const int32_t a = md.km[2 * e] - 1, c = md.km[2 * e + 1] - 1;
                double L2 = 0;
                for (int32_t k = 0; k < md.n_coord; ++k) L2 += std::pow(md.x(c, k) - md.x(a, k), 2);
                total += md.ep[static_cast<std::size_t>(e * md.n_epar + md.n_epar - 1)] * std::sqrt(L2);
            }
            for (int32_t d = 0; d < md.n_coord; ++d) {
                double energy = 0;
                for (std::size_t i = static_cast<std::size_t>(d); i < n; i += md.n_dof)
                    for (std::size_t j = static_cast<std::size_t>(d); j < n; j += md.n_dof) energy += full(i, j);
                EXPECT_NEAR(energy, total, 1e-12 * total) << "direction " << d;
            }
            std::vector<double> v(n);
            for (std::size_t i = 0; i < n; ++i) v[i] = b.uniform(-1.0, 1.0);
            double vMv = 0;
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = 0; j < n; ++j) vMv += v[i] * full(i, j) * v[j];
            EXPECT_GT(vMv, 0.0);
        }
    }
}
