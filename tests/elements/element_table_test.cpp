// The look-up of a type by its code: every row of the table is found as
// itself, every other code (negative, between the rows, beyond the direct
// index, at the ends of the 32-bit range) as none.
#include <gtest/gtest.h>

#include <climits>

#include "elements/element_table.h"

TEST(ElementTable, EveryCodeFindsItsRowAndNoOtherCodeFindsOne)
{
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        EXPECT_EQ(element_kind_of(kind.code), &kind) << kind.code;
        const element_kind* next = element_kind_of(kind.code + 1);
        EXPECT_TRUE(next == nullptr || next->code == kind.code + 1) << kind.code + 1;
        if (k > 0) {
            EXPECT_LT(element_kinds()[k - 1].code, kind.code) << "rows in increasing code order";
        }
    }
    for (int32_t code : {0, -1, -1036, 1, 99, 1035, 1037, 9999, 16383, 16384, 99999, INT_MAX, INT_MIN})
        EXPECT_EQ(element_kind_of(code), nullptr) << code;
}
