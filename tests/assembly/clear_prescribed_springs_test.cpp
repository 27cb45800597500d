#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assembly/assembly.h"

TEST(ClearPrescribedSprings, ClearsTheSpringOfEveryPrescribedRepresentative)
{
    // DOF 1 tied to DOF 3; prescribed: DOF 0 (own), DOF 1 (lands on 3);
    // DOF 2 has NaN, which prescribes nothing, and -0.0 on DOF 4 neither.
    const std::vector<int32_t> link = {0, 3, 0, 0, 0};
    const std::vector<double> pu = {0.5, -1.0, NAN, 0.0, -0.0};
    std::vector<double> sc = {7, 0, 8, 9, 10};
    clear_prescribed_springs(sc.data(), pu.data(), link.data(), 5);
    EXPECT_EQ(sc, (std::vector<double>{0, 0, 8, 0, 10}));
}
