// The elastic constants of each type where its row keeps them, and the
// findings on them: a table of (code, parameters, findings).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/elastic_columns.h"
#include "elements/element_table.h"

TEST(ElasticColumns, FindingsPerTypeAndState)
{
    // The findings are bits: a row with both a bad modulus and a bad ratio expects E | nu.
    const int32_t E = elastic_modulus_not_positive, nu = elastic_ratio_outside;
    struct row {
        const char* name;
        int32_t code;
        // The plane rows hold thickness, E, nu and, for some codes, a state (0 plane stress, 1
        // plane strain, 2 axisymmetric); the solids start with E, nu. Both limits on nu are
        // exclusive: -1 to 1 in plane stress, -1 to 0.5 otherwise. So 0.7 passes for 11066 with
        // state 0 and is reported with state 1.
        std::vector<double> par;  // as many as the type reads
        int32_t expected;
    } rows[] = {
        {"plane triangle, steel", 1036, {1, 210e9, 0.3}, 0},
        {"plane triangle, nu typed as 30", 1036, {1, 210e9, 30}, nu},
        {"plane stress allows nu up to 1", 1036, {1, 100, 0.7}, 0},
        {"plane stress: nu 1 is outside", 1044, {1, 100, 1.0}, nu},
        {"state 0 read: plane stress", 11066, {1, 100, 0.7, 0}, 0},
        {"plane strain: nu 0.7 outside", 11066, {1, 100, 0.7, 1}, nu},
        {"axisymmetric: nu 0.5 outside", 13416, {1, 100, 0.5, 2, 0, 0}, nu},
        {"plane strain, nu 0.49", 11416, {1, 100, 0.49, 1}, 0},
        {"the base codes are plane stress", 1066, {1, 100, 0.7}, 0},
        {"thickness 0 is not the modulus", 1036, {0, 100, 0.3}, 0},
        {"modulus 0", 1044, {1, 0, 0.3}, E},
        {"negative modulus and nu -1", 1036, {1, -5, -1}, E | nu},
        {"nu -0.99", 1036, {1, 100, -0.99}, 0},
        {"solid, steel", 3004, {210e9, 0.3}, 0},
        {"solid, nu typed as 30", 3008, {210e9, 30}, nu},
        {"solid, nu 0.5", 3010, {100, 0.5}, nu},
        {"solid, nu 0.7: no plane stress", 3020, {100, 0.7}, nu},
        {"solid, negative modulus", 3004, {-100, 0.3}, E},
        {"thermal solid: nu, then alpha and dT", 13004, {100, 0.3, 30, 30}, 0},
        {"thermal solid, nu -2", 13020, {100, -2, 1e-5, 10}, nu},
        {"space frame: E first, no nu", 120, {-1, 80, 1, 1, 1, 1}, E},
        {"space frame, G not read as nu", 125, {210e9, 80e9, 1, 1, 1, 1, 0}, 0},
        {"state column 4: plane strain", 11036, {1, 100, 0.7, 1}, nu},
        {"state column 4: plane stress", 11044, {1, 100, 0.7, 0}, 0},
        {"with alpha and dT, axisymmetric", 13416, {1, 100, 0.6, 2, 1e-5, 10}, nu},
        {"not finite: left to the other warning", 3004, {NAN, INFINITY}, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const elastic_columns* c = elastic_columns_of(r.code);
        // Stops here on a code without an entry, since the next line dereferences the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(elastic_findings(*c, r.par.data(), static_cast<int32_t>(r.par.size())), r.expected);
    }
    // The columns beyond those read are not looked at: the plane-stress
    // code has no state whatever its row holds after nu, and a row cut
    // short has no nu.
    const elastic_columns& plane = *elastic_columns_of(1036);
    // One row serves two codes: 1036 accepts nu 0.7 as plane stress, while 11036 takes the fourth
    // value 1 as plane strain, where 0.7 is outside.
    const double long_row[] = {1, 100, 0.7, 1};
    EXPECT_EQ(elastic_findings(plane, long_row, 3), 0);
    EXPECT_EQ(elastic_findings(*elastic_columns_of(11036), long_row, 4), nu);
    // With a count of 2 the 30 in nu's place is not read, so only the modulus -1 is reported.
    const double short_row[] = {1, -1, 30};
    EXPECT_EQ(elastic_findings(plane, short_row, 2), E);
}

TEST(ElasticColumns, EveryRowFitsItsTypeAndTypesWithoutModulusHaveNone)
{
    // These codes must have no entry, so a caller has to expect nullptr from the lookup.
    for (int32_t code : {10, 11, 15, 20, 24, 110, 2033, 2044, 3104, 3110, 10015, 10020})
        EXPECT_EQ(elastic_columns_of(code), nullptr) << code;
    // each listed type the table knows reads its columns
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        const elastic_columns* c = elastic_columns_of(kind.code);
        // Types without an entry are skipped, so this loop alone would not notice an entry that
        // went missing.
        if (c == nullptr) continue;
        SCOPED_TRACE(kind.code);
        // Columns count from 1, so one equal to nepar is the last parameter and still fits.
        EXPECT_LE(c->E, kind.nepar);
        EXPECT_LE(c->nu, kind.nepar);
        // The plane mark must agree with the coordinates per node, as it decides whether nu may
        // reach beyond 0.5.
        EXPECT_EQ(c->plane, kind.ncoord == 2);
    }
    // Closes the gap the skip above leaves for the solids: each of these codes must have its
    // entry.
    const int32_t solids[] = {3004, 3008, 3010, 3020, 13004, 13008, 13010, 13020};
    for (int32_t code : solids) EXPECT_NE(elastic_columns_of(code), nullptr) << code;
}
