// The model store: sizes and order of its arrays, release of a full, partly
// allocated or already released store, and every failed allocation.
#include <gtest/gtest.h>

#include "model/fem_model.h"
#include "tests/support/test_hooks.h"

namespace {

void set_dimensions(int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar, int32_t n_elem, int32_t n_node)
{
    model.n_coord = n_coord;
    model.n_dof = n_dof;
    model.n_enode = n_enode;
    model.n_epar = n_epar;
    model.n_elem = n_elem;
    model.n_node = n_node;
}

bool all_null()
{
    const fem_model& m = model;
    return !m.xy && !m.km && !m.et && !m.ep && !m.bk && !m.support_code && !m.sc && !m.skew_flag && !m.skew_data
        && !m.link_table && !m.pu;
}

}  // namespace

TEST(ModelStore, AllocatesElevenZeroFilledArraysAndReleasesThem)
{
    hooks::reset();
    const int64_t before = hooks::live_blocks();
    set_dimensions(2, 3, 4, 5, 6, 7);
    ASSERT_TRUE(all_null());
    ASSERT_EQ(model_alloc(), 1);
    EXPECT_EQ(hooks::allocations(), 11);
    EXPECT_EQ(hooks::live_blocks(), before + 11);
    // Every entry of every array is there and zero (the sanitizer build
    // catches a short array).
    const fem_model& m = model;
    double sum = 0;
    for (int i = 0; i < 14; ++i) sum += m.xy[i];
    for (int i = 0; i < 24; ++i) sum += m.km[i];
    for (int i = 0; i < 30; ++i) sum += m.et[i];
    for (int i = 0; i < 30; ++i) sum += m.ep[i];
    for (int i = 0; i < 21; ++i) sum += m.bk[i] + m.sc[i] + m.link_table[i] + m.pu[i];
    for (int i = 0; i < 7; ++i) sum += m.support_code[i] + m.skew_flag[i];
    for (int i = 0; i < 21; ++i) sum += m.skew_data[i];
    EXPECT_EQ(sum, 0.0);

    model_free();
    EXPECT_TRUE(all_null());
    EXPECT_EQ(hooks::live_blocks(), before);
    // Dimensions stay.
    EXPECT_EQ(model.n_node, 7);
    EXPECT_EQ(model.n_epar, 5);
    // A second release does nothing.
    model_free();
    EXPECT_TRUE(all_null());
    EXPECT_EQ(hooks::live_blocks(), before);
}

TEST(ModelStore, NoParametersIsNoFailure)
{
    hooks::reset();
    set_dimensions(2, 2, 2, 0, 3, 4);
    EXPECT_EQ(model_alloc(), 1);
    EXPECT_NE(model.ep, nullptr);
    model_free();
    // An empty model too.
    set_dimensions(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(model_alloc(), 1);
    model_free();
}

TEST(ModelStore, FailedAllocationStopsAtOnceAndLeavesTheRestNull)
{
    const int64_t before = hooks::live_blocks();
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        hooks::reset();
        set_dimensions(2, 2, 2, 1, 3, 4);
        hooks::fail_allocation(k);
        EXPECT_EQ(model_alloc(), 0);
        EXPECT_EQ(hooks::allocations(), k);
        // The arrays before the failed one are held, the rest are null, in the
        // order xy, km, et, ep, bk, support_code, sc, skew_flag, skew_data,
        // link_table, pu.
        const void* slots[] = {model.xy, model.km, model.et, model.ep, model.bk, model.support_code,
                               model.sc, model.skew_flag, model.skew_data, model.link_table, model.pu};
        for (int i = 0; i < 11; ++i) EXPECT_EQ(slots[i] != nullptr, i < k - 1) << "array " << i;
        EXPECT_EQ(hooks::live_blocks(), before + k - 1);
        model_free();
        EXPECT_TRUE(all_null());
        EXPECT_EQ(hooks::live_blocks(), before);
    }
}
