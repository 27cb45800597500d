// The one constraint sequence through both storages: the same assembled
// matrix held as a band and as compressed columns, the same model, the
// stiffness steps (impose_constraints) and the mass steps (constrain_mass);
// afterwards every entry of the full matrix and every right-hand side has
// the same bits in both, a zero's sign aside (the band takes value times a
// zero off the right-hand sides within its width, the compressed columns
// store no zero at all).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assembly/band_storage.h"
#include "assembly/constrain_mass.h"
#include "assembly/impose_constraints.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/csc_storage.h"
#include "tests/support/test_model.h"

namespace {

// Four nodes of two DOFs in a plane model; nodes up to two apart couple,
// so the band is 6 wide. Within it the pairs (0, 4) and (3, 7) are left
// out: structural zeros that the band holds and the pattern does not.
constexpr int32_t n_node = 4, n_dof = 2, n = 8, w = 6;

bool coupled(int32_t r, int32_t s)
{
    if (r > s) std::swap(r, s);
    if (r == s) return true;
    if ((r == 0 && s == 4) || (r == 3 && s == 7)) return false;
    return s / n_dof - r / n_dof <= 2;
}

uint64_t bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Zeros of either sign are the same zero; every other value by its bits.
bool same_value(double a, double b)
{
    return (a == 0.0 && b == 0.0) || bits(a) == bits(b);
}

struct sequence_case {
    std::string name;
    std::vector<int32_t> support_code;
    std::vector<int32_t> link_table;  // tie targets
    std::vector<double> pu, sc;
    std::vector<int32_t> skew_flag;
    std::vector<double> skew_angle;  // degrees, one per node
    std::vector<double> point_mass;
};

// The assembled symmetric matrix: distinct values on the pattern, a tied
// DOF's row and column empty (it received nothing from the elements).
std::vector<double> assembled(const sequence_case& c)
{
    std::vector<double> K(n * n, 0.0);
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = r; s < n; ++s) {
            if (!coupled(r, s) || c.link_table[r] > r || c.link_table[s] > s) continue;
            K[r * n + s] = K[s * n + r] = r == s ? 20.0 + 3 * r : 1.0 + r + s / 8.0 - (r + s) % 3;
        }
    return K;
}

std::vector<double> band_of(const std::vector<double>& K)
{
    std::vector<double> band(static_cast<std::size_t>(n) * w, 0.0);
    for (int32_t r = 0; r < n; ++r)
        for (int32_t o = 0; o < w && r + o < n; ++o) band[band_entry(r, o, n, w)] = K[r * n + r + o];
    return band;
}

// The compressed columns of K, both triangles, on the pattern the assembly
// gives: the coupled pairs of representatives, every diagonal, and for a
// skew node the rows of u and v both in either column.
struct columns {
    std::vector<int64_t> col_start, row_index;
    std::vector<double> values;
    csc_matrix matrix() { return {n, col_start.data(), row_index.data(), values.data()}; }
};

columns columns_of(const std::vector<double>& K, const sequence_case& c)
{
    auto held = [&](int32_t r, int32_t s) {
        return r == s || (coupled(r, s) && c.link_table[r] <= r && c.link_table[s] <= s);
    };
    auto partner = [&](int32_t g) { return skew_partner(g, n_dof, 2, c.skew_flag.data()); };
    columns out;
    out.col_start.push_back(0);
    for (int32_t col = 0; col < n; ++col) {
        for (int32_t r = 0; r < n; ++r) {
            const int32_t p = partner(col), q = partner(r);
            if (held(r, col) || (p >= 0 && held(r, p)) || (q >= 0 && held(q, col)) ||
                (p >= 0 && q >= 0 && held(q, p))) {
                out.row_index.push_back(r);
                out.values.push_back(K[r * n + col]);
            }
        }
        out.col_start.push_back(static_cast<int64_t>(out.row_index.size()));
    }
    return out;
}

test_model model_of(const sequence_case& c)
{
    test_model t;
    t.n_node = n_node;
    t.support_code = c.support_code;
    t.link_table = c.link_table;
    t.pu = c.pu;
    t.sc = c.sc;
    t.skew_flag = c.skew_flag;
    t.skew_data = c.skew_angle;
    return t;
}

// Every entry of the band's full matrix against the compacted columns.
void expect_same_matrix(const std::vector<double>& band, columns& cols, const char* what)
{
    for (int32_t col = 0; col < n; ++col)
        for (int32_t r = 0; r < n; ++r) {
            const int32_t lo = r < col ? r : col, hi = r < col ? col : r;
            const double from_band = hi - lo < w ? band[band_entry(lo, hi - lo, n, w)] : 0.0;
            const int64_t p = csc_find(cols.col_start.data(), cols.row_index.data(), col, r);
            const double from_columns = p >= 0 ? cols.values[p] : 0.0;
            if (p >= 0) {
                EXPECT_NE(from_columns, 0.0) << what << ": a zero stored at " << r << "," << col;
            }
            EXPECT_TRUE(same_value(from_band, from_columns))
                << what << " (" << r << ", " << col << "): band " << from_band << ", columns " << from_columns;
        }
}

}  // namespace

TEST(ConstraintStorage, BandAndCompressedColumnsGiveTheSameSystem)
{
    const std::vector<double> none(n, 0.0), no_angle(3 * n_node, 0.0);
    const std::vector<int32_t> no_ties(n, 0), no_skew(n_node, 0), free_nodes(n_node, 0);
    const std::vector<sequence_case> cases = {
        {"supports and prescribed values", {12, 0, 0, 2}, no_ties, {0, 0, 0.25, 0, 0, -0.5, 0, 0}, none, no_skew,
         no_angle, none},
        // node 1 skew at 30 degrees, its neighbour node 2 fixed in both DOFs
        // and node 0 in y: the turn meets eliminated couplings on either side
        {"skew node next to a support", {2, 0, 12, 0}, no_ties, none, {0, 0, 1.5, 2.5, 0, 0, 0, 0.75},
         {0, 1, 0, 0}, {0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 2, 0, 0, 0, 0}},
        // DOF 1 tied to DOF 5 with a load, a spring and a prescribed value on
        // it, which act on 5; DOF 6 tied to 7, which has a support
        {"tied DOFs", {0, 0, 0, 2}, {5, 0, 0, 0, 0, 0, 7, 0}, {0, 0.125, 0, 0, 0, 0, 0, 0},
         {0, 4, 0, 0, 0, 1, 0, 0}, no_skew, no_angle, {0, 3, 0, 0, 0, 0, 0.5, 0}},
        // everything at once: two skew nodes, one with a prescribed u and a
        // spring, the other's v the target of a tie, next to a support
        {"skew nodes, ties, supports, prescribed values and springs", {0, 1, 0, 21}, {0, 0, 0, 5, 0, 0, 0, 0},
         {0.0625, 0, 0, 0, -0.375, 0, 0, 0}, {2, 0, 0, 0.5, 0, 0, 3, 0}, {1, 0, 1, 0},
         {-45, 0, 123, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 2, 0, 0, 0}},
        {"nothing known", free_nodes, no_ties, none, none, no_skew, no_angle, none},
    };
    for (const sequence_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> K = assembled(c);
        std::vector<double> load0(n);
        for (int32_t g = 0; g < n; ++g) load0[g] = 1.0 - g / 4.0;

        // The stiffness steps.
        test_model band_model = model_of(c), columns_model = model_of(c);
        std::vector<double> band = band_of(K), band_load = load0, columns_load = load0;
        columns cols = columns_of(K, c);
        std::vector<unsigned char> fixed_a(n, 0), fixed_b(n, 0), cleared(n, 0);
        impose_constraints(band_model.view(), band_storage{band.data(), n, w}, band_load.data(), fixed_a.data());
        impose_constraints(columns_model.view(), csc_storage{cols.matrix(), cleared.data()}, columns_load.data(),
                           fixed_b.data());
        csc_compact(cols.matrix(), cleared.data());
        expect_same_matrix(band, cols, "stiffness");
        for (int32_t g = 0; g < n; ++g)
            EXPECT_TRUE(same_value(band_load[g], columns_load[g]))
                << "f " << g << ": band " << band_load[g] << ", columns " << columns_load[g];

        // The mass steps, on the same matrix taken as a mass.
        test_model band_mass_model = model_of(c), columns_mass_model = model_of(c);
        std::vector<double> mass_band = band_of(K), scratch_a(n, 0.0), scratch_b(n, 0.0);
        columns mass_cols = columns_of(K, c);
        std::vector<unsigned char> mass_cleared(n, 0);
        constrain_mass(band_mass_model.view(), band_storage{mass_band.data(), n, w}, c.point_mass.data(),
                       scratch_a.data());
        constrain_mass(columns_mass_model.view(), csc_storage{mass_cols.matrix(), mass_cleared.data()},
                       c.point_mass.data(), scratch_b.data());
        csc_compact(mass_cols.matrix(), mass_cleared.data());
        expect_same_matrix(mass_band, mass_cols, "mass");
    }
}
