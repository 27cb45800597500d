// A type code reads exactly the parameters of its row in the element table,
// whatever n_epar is: the columns beyond are the padding of a mixed mesh,
// which a routine never reads. For every code, each element's stiffness,
// element vector, mass (consistent and lumped) and result row with the
// padding filled by 0, 1, 2, a random value and NaN equal, bit for bit,
// those of the model whose n_epar is the code's own count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "elements/element.h"
#include "elements/element_result.h"
#include "elements/element_table.h"
#include "tests/reliability/sound_models.h"

namespace {

bool same_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// What the routines of a code give for element e (1-based) of a model whose
// ep rows are n_epar long.
struct element_outputs {
    int32_t result = -1, mass_result[2] = {-1, -1}, result_result = -1;
    std::vector<double> ke, fe, mass[2], row;
};

element_outputs outputs_of(const element_kind& kind, const sound_models::model& md, const std::vector<double>& ep,
                           int32_t n_epar, int32_t e)
{
    element_outputs out;
    const int32_t m = kind.ndof * kind.nnode;
    out.ke.assign(static_cast<std::size_t>(m * m), 0.0);
    out.fe.assign(static_cast<std::size_t>(m), 0.0);
    int32_t nd = md.n_dof, nn = md.n_enode;
    char msg[elem_msg_size] = "";
    out.result = kind.routine(e, md.xy.data(), md.km.data(), ep.data(), md.n_enode, md.n_coord, &nd, &nn, n_epar,
                              out.ke.data(), out.fe.data(), msg);
    if (kind.mass != nullptr)
        for (int32_t lumped : {0, 1}) {
            out.mass[lumped].assign(static_cast<std::size_t>(m * m), 0.0);
            out.mass_result[lumped] = kind.mass(e, md.xy.data(), md.km.data(), ep.data(), md.n_enode, md.n_coord,
                                                n_epar, 2.5, lumped, out.mass[lumped].data(), msg);
        }
    if (kind.result != nullptr) {
        std::vector<double> u(static_cast<std::size_t>(m)), force(static_cast<std::size_t>(m));
        for (int32_t k = 0; k < m; ++k) u[static_cast<std::size_t>(k)] = 1e-3 * std::sin(1.0 + k + e);
        for (int32_t k = 0; k < m; ++k) force[static_cast<std::size_t>(k)] = std::cos(2.0 + k);
        out.row.assign(elem_result_size, 0.0);
        out.result_result = kind.result(e, md.xy.data(), md.km.data(), ep.data(), md.n_enode, md.n_coord, n_epar,
                                        u.data(), force.data(), out.row.data());
    }
    return out;
}

TEST(ParameterPadding, NoRoutineReadsBeyondItsCodesParameters)
{
    std::mt19937 rng(2027);
    const double fills[] = {0.0, 1.0, 2.0, -1.0 /* random */, NAN};
    int32_t checked = 0;
    for (const sound_models::model& md : sound_models::every_family(5)) {
        if (md.code == 0) continue;
        const element_kind& kind = *element_kind_of(md.code);
        SCOPED_TRACE(md.name);
        ASSERT_EQ(md.n_epar, kind.nepar) << "the generator writes the code's own row";
        // wider than the code by a few columns, and wider than every code
        for (int32_t pad : {1, 2, 3, 25}) {
            const int32_t wide = kind.nepar + pad;
            for (double fill : fills) {
                SCOPED_TRACE(std::to_string(pad) + " padding columns of " + std::to_string(fill));
                std::vector<double> ep(static_cast<std::size_t>(md.n_elem * wide));
                for (int32_t e = 0; e < md.n_elem; ++e)
                    for (int32_t p = 0; p < wide; ++p) {
                        double v = fill == -1.0 ? std::uniform_real_distribution<double>(-3.0, 3.0)(rng) : fill;
                        if (p < kind.nepar) v = md.ep[static_cast<std::size_t>(e * kind.nepar + p)];
                        ep[static_cast<std::size_t>(e * wide + p)] = v;
                    }
                for (int32_t e = 1; e <= md.n_elem; ++e) {
                    const element_outputs own = outputs_of(kind, md, md.ep, kind.nepar, e);
                    const element_outputs padded = outputs_of(kind, md, ep, wide, e);
                    ASSERT_EQ(own.result, 1) << "element " << e;
                    EXPECT_EQ(padded.result, own.result) << "element " << e;
                    EXPECT_TRUE(same_bits(padded.ke, own.ke)) << "stiffness of element " << e;
                    EXPECT_TRUE(same_bits(padded.fe, own.fe)) << "element vector of element " << e;
                    for (int lumped : {0, 1}) {
                        EXPECT_EQ(padded.mass_result[lumped], own.mass_result[lumped]) << "element " << e;
                        EXPECT_TRUE(same_bits(padded.mass[lumped], own.mass[lumped])) << "mass of element " << e;
                    }
                    EXPECT_EQ(padded.result_result, own.result_result) << "element " << e;
                    EXPECT_TRUE(same_bits(padded.row, own.row)) << "results of element " << e;
                }
            }
        }
        ++checked;
    }
    // every row of the table has a generated model
    EXPECT_EQ(checked, element_kind_count());
}

}  // namespace
