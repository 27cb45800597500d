// The mass dispatch, over every row of the element table: a type with a mass
// routine gives that routine's matrix to the bit, whether its code comes
// from et or from the model dimensions, and for the two-node line types a
// rigid translation along each of its translational DOFs carries the
// member's mass (mu = 1.5 from ep, or the density 1.5, times L); every
// other type gives 0 and writes nothing. The continua's masses are checked
// in mass_routines_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/element_table.h"

TEST(ElementMass, EveryTypeOfTheTable)
{
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        SCOPED_TRACE(kind.code);
        // One element: nodes spread along (3, 4, 12)/13 scaled to length
        // 2.6 in the type's own coordinates (or a triangle's corners), all
        // parameters 1.5.
        const int32_t nc = kind.ncoord, nn = kind.nnode, np = kind.nepar, m = kind.ndof * kind.nnode;
        if (kind.mass != nullptr && nn != 2) continue;
        std::vector<double> xy(static_cast<std::size_t>(nn * nc), 0.0);
        const double dir[3] = {3.0 / 13, 4.0 / 13, 12.0 / 13};
        double norm = 0;
        for (int32_t c = 0; c < nc; ++c) norm += dir[c] * dir[c];
        for (int32_t i = 0; i < nn; ++i)
            for (int32_t c = 0; c < nc; ++c)
                xy[static_cast<std::size_t>(i * nc + c)] = (i == 1 ? 2.6 * dir[c] / std::sqrt(norm) : 0.0)
                                                         + (i > 1 && c == (i % nc) ? 1.0 : 0.0);
        std::vector<int32_t> km(static_cast<std::size_t>(nn));
        for (int32_t i = 0; i < nn; ++i) km[static_cast<std::size_t>(i)] = i + 1;
        const std::vector<double> ep(static_cast<std::size_t>(np), 1.5);
        const std::vector<int32_t> listed = {kind.code, nn, 0, 0, 0}, derived(5, 0);

        for (const std::vector<int32_t>* et : {&listed, &derived}) {
            std::vector<double> mass(static_cast<std::size_t>(m * m), -7.0);
            char msg[elem_msg_size] = "";
            int32_t nd = 0, nnode = 0;
            const int32_t result = element_mass(1, xy.data(), km.data(), et->data(), ep.data(), nn, nc, kind.ndof, np,
                                                1.5, 0, &nd, &nnode, mass.data(), msg);
            if (kind.mass == nullptr) {
                EXPECT_EQ(result, 0);
                for (double v : mass) EXPECT_EQ(v, -7.0);
                continue;
            }
            ASSERT_EQ(result, 1);
            EXPECT_EQ(nd, kind.ndof);
            EXPECT_EQ(nnode, kind.nnode);
            std::vector<double> own(static_cast<std::size_t>(m * m), 0.0);
            char own_msg[elem_msg_size] = "";
            ASSERT_EQ(kind.mass(1, xy.data(), km.data(), ep.data(), nn, nc, np, 1.5, 0, own.data(), own_msg), 1);
            EXPECT_EQ(mass, own);
            for (int32_t a = 0; a < nc; ++a) {
                double total = 0;
                for (int32_t i = 0; i < nn; ++i)
                    for (int32_t j = 0; j < nn; ++j) total += mass[static_cast<std::size_t>((i * nd + a) * m + j * nd + a)];
                EXPECT_NEAR(total, 1.5 * 2.6, 1e-12) << "translation along DOF " << a;
            }
            for (int32_t r = 0; r < m; ++r)
                for (int32_t c = 0; c < m; ++c) EXPECT_EQ(mass[r * m + c], mass[c * m + r]);
        }
    }
}
