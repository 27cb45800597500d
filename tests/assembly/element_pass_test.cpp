// The element pass on threads: every stored position receives the same terms
// in the same order as in the scatter of the elements one after another, for
// every thread count, also where elements of one part share rows with those
// of others; the failed elements are marked once each.
#include "assembly/element_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assembly/assembly.h"
#include "elements/element_table.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/test_hooks.h"
#include "tests/support/thread_env.h"

namespace {

// Every term in the order it arrived, per owner row: (s, v) for add(r, s, v),
// (-1, v) for add_load(r, v), (-2, 0) for clearing the row. A row's list is
// written only by its owner.
using record = std::vector<std::vector<std::pair<int32_t, double>>>;

struct recording_part {
    record* rows;
    int32_t first, end;
    void add(int32_t r, int32_t s, double v) const
    {
        if (r >= first && r < end) (*rows)[static_cast<std::size_t>(r)].push_back({s, v});
    }
    void add_load(int32_t g, double v) const
    {
        if (g >= first && g < end) (*rows)[static_cast<std::size_t>(g)].push_back({-1, v});
    }
    void clear() const
    {
        for (int32_t r = first; r < end; ++r) (*rows)[static_cast<std::size_t>(r)].push_back({-2, 0.0});
    }
};

struct recording_sink {
    record* rows;
    void add(int32_t r, int32_t s, double v) const { (*rows)[static_cast<std::size_t>(r)].push_back({s, v}); }
    void add_load(int32_t g, double v) const { (*rows)[static_cast<std::size_t>(g)].push_back({-1, v}); }
    recording_part part(int32_t first, int32_t end) const { return {rows, first, end}; }
};

// A model as the store holds it.
struct store_model {
    std::string name;
    int32_t n_coord = 0, n_dof = 0, n_enode = 0, n_epar = 0, n_node = 0, n_elem = 0;
    std::vector<double> xy, ep;
    std::vector<int32_t> km, et, link_table;

    element_pass_model view() const
    {
        return {n_elem, n_coord, n_dof, n_enode, n_epar, n_node * n_dof, xy.data(), km.data(), et.data(),
                ep.data(), link_table.data()};
    }
    bool ties() const
    {
        for (std::size_t g = 0; g < link_table.size(); ++g)
            if (link_table[g] > static_cast<int32_t>(g)) return true;
        return false;
    }
};

store_model from_sound(const sound_models::model& md, const std::string& name)
{
    store_model m;
    m.name = name;
    m.n_coord = md.n_coord;
    m.n_dof = md.n_dof;
    m.n_enode = md.n_enode;
    m.n_epar = md.n_epar;
    m.n_node = md.n_node;
    m.n_elem = md.n_elem;
    m.xy = md.xy;
    m.ep = md.ep;
    m.km = md.km;
    m.et.assign(5 * static_cast<std::size_t>(md.n_elem), 0);
    m.link_table.assign(static_cast<std::size_t>(md.n_eq()), 0);
    return m;
}

// Ties of every seventh DOF to a DOF further on (tie targets as link_dofs
// leaves them: the highest DOF of each group, itself untied).
void tie_some(store_model& m)
{
    const int32_t n_eq = m.n_node * m.n_dof;
    for (int32_t g = 0; g + 5 < n_eq; g += 7)
        if (m.link_table[static_cast<std::size_t>(g)] == 0) m.link_table[static_cast<std::size_t>(g)] = g + 5;
}

// The terms of the elements one after another, and the elements that failed;
// with clear, every row cleared before them.
record in_order(const store_model& m, bool clear, std::vector<int32_t>* failed)
{
    const element_pass_model v = m.view();
    record rows(static_cast<std::size_t>(v.n_eq));
    if (clear)
        for (auto& row : rows) row.push_back({-2, 0.0});
    const recording_sink sink{&rows};
    element_block block;
    EXPECT_EQ(element_block_alloc(&block, m.n_dof * m.n_enode), 1);
    for (int32_t e = 0; e < m.n_elem; ++e) {
        compute_element_block(&block, e, 1, v.xy, v.km, v.et, v.ep, v.n_coord, v.n_dof, v.n_enode, v.n_epar);
        const element_slot& slot = block.slot[0];
        if (slot.result == 0) {
            failed->push_back(e);
            continue;
        }
        const int32_t* row = v.km + static_cast<int64_t>(e) * m.n_enode;
        if (m.ties())
            scatter_element<true, false>(sink, v.link_table, block.ke, block.fe, row, slot.ndof, slot.nnode, v.n_dof);
        else
            scatter_element<false, false>(sink, v.link_table, block.ke, block.fe, row, slot.ndof, slot.nnode, v.n_dof);
    }
    element_block_free(&block);
    return rows;
}

// The same through the pass on threads threads.
record on_threads(const store_model& m, int32_t threads, bool clear, std::vector<int32_t>* failed)
{
    const element_pass_model v = m.view();
    record rows(static_cast<std::size_t>(v.n_eq));
    element_pass pass;
    EXPECT_EQ(element_pass_alloc(&pass, threads, v.n_elem, v.n_eq, m.n_dof * m.n_enode), 1);
    element_pass_run(&pass, v, m.ties(), clear, recording_sink{&rows});
    for (int32_t e = 0; e < m.n_elem; ++e)
        if (pass.failed[e] != 0) failed->push_back(e);
    element_pass_free(&pass);
    return rows;
}

std::vector<store_model> models()
{
    std::vector<store_model> out;
    unsigned seed = 11;
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const int32_t code = element_kinds()[k].code;
        sound_models::model md = sound_models::of_type_sized(++seed, code, 60);
        if (md.code == 0) continue;
        out.push_back(from_sound(md, md.name));
        store_model tied = from_sound(md, md.name + ", ties");
        tie_some(tied);
        out.push_back(tied);
        // Elements in random order: every part sees elements of the whole band.
        sound_models::shuffle_elements(md, seed);
        store_model shuffled = from_sound(md, md.name + ", shuffled, ties");
        tie_some(shuffled);
        out.push_back(shuffled);
    }
    // Fewer elements than threads: a truss of five bars.
    out.push_back(from_sound(sound_models::plane_truss(3, 1), "five bars"));
    // No elements at all.
    store_model none = from_sound(sound_models::plane_truss(3, 1), "no elements");
    none.n_elem = 0;
    none.km.clear();
    none.ep.clear();
    none.et.clear();
    out.push_back(none);
    // Mixed types: bars among frame members, which reach fewer DOFs of
    // their nodes; elements in random order.
    sound_models::model frame = sound_models::plane_frame(8, 20, 80);
    sound_models::shuffle_elements(frame, 8);
    store_model mixed = from_sound(frame, "bars among frame members, shuffled, ties");
    for (int32_t e = 0; e < mixed.n_elem; e += 3) {
        mixed.et[5 * static_cast<std::size_t>(e)] = 10;
        mixed.et[5 * static_cast<std::size_t>(e) + 1] = 2;
    }
    tie_some(mixed);
    out.push_back(mixed);
    // Elements that add nothing: coincident nodes and a code without routine.
    store_model failing = from_sound(sound_models::plane_truss(5, 12), "failing elements");
    failing.km[2 * 7 + 1] = failing.km[2 * 7];
    failing.et[5 * 20] = 99;
    failing.et[5 * 20 + 1] = 2;
    out.push_back(failing);
    return out;
}

TEST(ElementPass, EveryPositionGetsItsTermsInElementOrder)
{
    hooks::reset();
    for (const store_model& m : models()) {
        SCOPED_TRACE(m.name);
        for (bool clear : {false, true})
        for (int32_t threads : {1, 2, 3, 7}) {
            SCOPED_TRACE("threads " + std::to_string(threads) + (clear ? ", clearing" : ""));
            std::vector<int32_t> failed_in_order;
            const record expected = in_order(m, clear, &failed_in_order);
            if (m.name == "failing elements") {
                EXPECT_EQ(failed_in_order, (std::vector<int32_t>{7, 20}));
            }
            std::vector<int32_t> failed;
            const int64_t live = hooks::live_blocks();
            const record got = on_threads(m, threads, clear, &failed);
            EXPECT_EQ(hooks::live_blocks(), live);
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t r = 0; r < got.size(); ++r) {
                ASSERT_EQ(got[r].size(), expected[r].size()) << "row " << r;
                for (std::size_t i = 0; i < got[r].size(); ++i) {
                    EXPECT_EQ(got[r][i].first, expected[r][i].first) << "row " << r << ", term " << i;
                    EXPECT_EQ(got[r][i].second, expected[r][i].second) << "row " << r << ", term " << i;
                }
            }
            EXPECT_EQ(failed, failed_in_order);
        }
    }
    EXPECT_TRUE(hooks::traces().empty()) << "no trace point from the pass";
}

TEST(ElementPass, EveryFailedBufferLeavesNothingHeld)
{
    for (int32_t threads : {1, 3}) {
        SCOPED_TRACE(threads);
        hooks::reset();
        element_pass pass;
        ASSERT_EQ(element_pass_alloc(&pass, threads, 10, 20, 4), 1);
        element_pass_free(&pass);
        const int total = hooks::allocations();
        EXPECT_EQ(total, 4 + 2 * threads);
        for (int k = 1; k <= total; ++k) {
            SCOPED_TRACE(k);
            hooks::reset();
            const int64_t live = hooks::live_blocks();
            hooks::fail_allocation(k);
            EXPECT_EQ(element_pass_alloc(&pass, threads, 10, 20, 4), 0);
            EXPECT_EQ(hooks::live_blocks(), live);
        }
    }
    hooks::reset();
}

TEST(ElementPass, ThreadCountOfAPass)
{
    struct row {
        const char* env;  // null: unset
        int32_t n_elem, n, n_eq, key_span;
        bool all;         // expected: every core, at most `expected`; else exactly `expected`
        int32_t expected;
    };
    const int32_t many = 1 << 30;
    const row rows[] = {
        {"5", 100, 4, 200, 200, false, 5},        // a named count is taken as it is
        {"5", 3, 4, 200, 4, false, 3},            // but not more threads than elements
        {"5", 0, 4, 200, 4, false, 1},            // no elements: one
        {"1000", 100000, 4, many, 4, false, 256}, // at most 256
        {"1", 1000000, 16, many, 4, false, 1},    // in order
        {nullptr, 10, 4, many, 4, false, 1},      // too little work for a second thread
        {"0", 10, 16, many, 4, false, 1},
        {nullptr, 10000000, 4, many, 4, true, 1024},
        // elements reaching over a quarter of the keys or more: one
        {nullptr, 10000000, 4, 40000, 10000, false, 1},
        {nullptr, 10000000, 4, 80000, 10000, true, 2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.env ? r.env : "unset") + ", " + std::to_string(r.n_elem) + " elements, "
                     + std::to_string(r.n_eq) + " keys");
        const thread_env env(r.env);
        const int32_t all = call_thread_count();
        const int32_t expected = r.all ? (all < r.expected ? all : r.expected) : r.expected;
        EXPECT_EQ(element_pass_threads(r.n_elem, r.n, r.n_eq, r.key_span), expected);
    }
}

}  // namespace
