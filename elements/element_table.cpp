/*
 * Holds a constant table of element descriptions and answers look-ups in it by code or by model
 * dimensions. Rows are filled by position, so a value must stand in its column's place, and
 * columns left off the end of a row take the defaults in element_kind, such as a null geometric
 * routine. A look-up by code goes through a byte index built from the table on first use, while a
 * look-up by dimensions scans the rows. The table is private to this source, so callers reach it
 * through pointers into static storage that stay valid for the whole run and must not be freed.
 */
#include "elements/element_table.h"

#include <cstddef>

#include "elements/element_result.h"
#include "elements/geometric_matrices.h"
#include "elements/mass_matrices.h"

namespace {

// One row per element type, in increasing code order. The codes differ and
// no two rows need the same model dimensions, so the order of the rows
// decides no look-up.
const element_kind element_table[] = {
    // code  routine  ndof nnode ncoord nepar  both  mass  result  name,
    //   cell  load  member_load release roll state  section  geometric
    {10, elem_bar2d, 2, 2, 2, 1, false, bar2d_mass_matrix, bar2d_result, "plane bar",
     cell_line2, load_bar, 0, 0, 0, 0, result_end_forces, bar2d_geometric},
    {11, elem_bar2d_thermal, 2, 2, 2, 3, false, bar2d_mass_matrix, bar2d_result, "plane bar with temperature",
     cell_line2, load_bar, 0, 0, 0, 0, result_end_forces, bar2d_geometric},
    {15, elem_beam1d, 2, 2, 1, 3, true, beam1d_density_mass_matrix, beam1d_result, "line beam",
     cell_line2, load_beam, 0, 0, 0, 0, result_end_forces},
    {17, elem_beam1d_foundation, 2, 2, 1, 4, true, beam1d_density_mass_matrix, beam1d_result, "line beam on elastic foundation",
     cell_line2, load_beam, 0, 0, 0, 0, result_end_forces},
    {20, elem_frame2d, 3, 2, 2, 4, false, frame2d_section_mass_matrix, frame2d_result, "plane frame",
     cell_line2, load_frame2d, 0, 0, 0, 0, result_end_forces, frame2d_geometric},
    {21, elem_frame2d_member_load, 3, 2, 2, 7, true, frame2d_section_mass_matrix, frame2d_result, "plane frame with member load",
     cell_line2, load_frame2d, 3, 0, 0, 0, result_end_forces, frame2d_geometric},
    {22, elem_frame2d_released, 3, 2, 2, 9, true, frame2d_released_mass_matrix, frame2d_result, "plane frame with end releases",
     cell_line2, load_frame2d, 3, 8, 0, 0, result_end_forces, frame2d_released_geometric},
    {23, elem_frame2d_thermal, 3, 2, 2, 6, true, frame2d_section_mass_matrix, frame2d_result, "plane frame with temperature",
     cell_line2, load_frame2d, 0, 0, 0, 0, result_end_forces, frame2d_geometric},
    {24, elem_frame2d_general, 3, 2, 2, 13, true, frame2d_released_mass_matrix, frame2d_result, "plane frame, loads, releases, temperature",
     cell_line2, load_frame2d, 3, 8, 0, 0, result_end_forces, frame2d_released_geometric},
    {110, elem_bar3d, 3, 2, 3, 1, false, bar3d_mass_matrix, bar3d_result, "space bar",
     cell_line2, load_bar, 0, 0, 0, 0, result_end_forces, bar3d_geometric},
    {111, elem_bar3d_thermal, 3, 2, 3, 3, false, bar3d_mass_matrix, bar3d_result, "space bar with temperature",
     cell_line2, load_bar, 0, 0, 0, 0, result_end_forces, bar3d_geometric},
    {120, elem_frame3d, 6, 2, 3, 6, true, frame3d_mass_matrix, frame3d_result, "space frame",
     cell_line2, load_frame3d, 0, 0, 0, 0, result_end_forces, frame3d_geometric},
    {121, elem_frame3d_rolled, 6, 2, 3, 7, true, frame3d_rolled_mass_matrix, frame3d_rolled_result, "space frame with rolled section",
     cell_line2, load_frame3d, 0, 0, 7, 0, result_end_forces, frame3d_rolled_geometric},
    {122, elem_frame3d_member_load, 6, 2, 3, 14, true, frame3d_rolled_mass_matrix, frame3d_rolled_result, "space frame with member load",
     cell_line2, load_frame3d, 8, 0, 7, 0, result_end_forces, frame3d_rolled_geometric},
    {123, elem_frame3d_released, 6, 2, 3, 16, true, frame3d_released_mass_matrix, frame3d_released_result, "space frame with end releases",
     cell_line2, load_frame3d, 8, 15, 7, 0, result_end_forces, frame3d_released_geometric},
    {124, elem_frame3d_thermal, 6, 2, 3, 13, true, frame3d_rolled_mass_matrix, frame3d_rolled_result, "space frame with temperature",
     cell_line2, load_frame3d, 0, 0, 7, 0, result_end_forces, frame3d_rolled_geometric},
    {125, elem_frame3d_general, 6, 2, 3, 22, true, frame3d_released_mass_matrix, frame3d_released_result, "space frame, loads, releases, temperature",
     cell_line2, load_frame3d, 8, 15, 7, 0, result_end_forces, frame3d_released_geometric},
    {1036, elem_tri3_plane, 2, 3, 2, 3, false, tri3_mass_matrix, tri3_result, "constant-strain triangle",
     cell_tri3, load_plane, 0, 0, 0, 0, result_stress, tri3_plane_geometric},
    {1044, elem_quad4_plane, 2, 4, 2, 3, true, quad4_plane_mass_matrix, quad4_plane_result, "four-node quadrilateral",
     cell_quad4, load_plane, 0, 0, 0, 0, result_stress, quad4_plane_geometric},
    {1066, elem_tri6_plane, 2, 6, 2, 3, true, tri6_plane_mass_matrix, tri6_plane_result, "six-node plane triangle",
     cell_tri6, load_plane, 0, 0, 0, 0, result_stress, tri6_plane_geometric},
    {1416, elem_quad8_plane, 2, 8, 2, 3, true, quad8_mass_matrix, quad8_result, "eight-node quadrilateral",
     cell_quad8, load_plane, 0, 0, 0, 0, result_stress, quad8_plane_geometric},
    {2033, elem_tri3_scalar, 1, 3, 2, 2, true, nullptr, tri3_scalar_result, "three-node scalar triangle",
     cell_tri3, load_none, 0, 0, 0, 0, result_flux},
    {2036, elem_tri6_scalar, 1, 6, 2, 0, false, nullptr, tri6_result, "six-node scalar triangle",
     cell_tri6, load_none, 0, 0, 0, 0, result_flux},
    {2044, elem_quad4_scalar, 1, 4, 2, 2, true, nullptr, quad4_scalar_result, "four-node scalar quadrilateral",
     cell_quad4, load_none, 0, 0, 0, 0, result_flux},
    {2066, elem_tri6_field, 1, 6, 2, 2, true, nullptr, tri6_field_result, "six-node scalar triangle, curved",
     cell_tri6, load_none, 0, 0, 0, 0, result_flux},
    {2088, elem_quad8_scalar, 1, 8, 2, 2, true, nullptr, quad8_scalar_result, "eight-node scalar quadrilateral",
     cell_quad8, load_none, 0, 0, 0, 0, result_flux},
    {3004, elem_tet4_solid, 3, 4, 3, 2, true, tet4_solid_mass_matrix, tet4_solid_result, "four-node tetrahedron",
     cell_tet4, load_continuum, 0, 0, 0, 0, result_solid_stress, tet4_solid_geometric},
    {3008, elem_hex8_solid, 3, 8, 3, 2, true, hex8_solid_mass_matrix, hex8_solid_result, "eight-node hexahedron",
     cell_hex8, load_continuum, 0, 0, 0, 0, result_solid_stress, hex8_solid_geometric},
    {3010, elem_tet10_solid, 3, 10, 3, 2, true, tet10_solid_mass_matrix, tet10_solid_result, "ten-node tetrahedron",
     cell_tet10, load_continuum, 0, 0, 0, 0, result_solid_stress, tet10_solid_geometric},
    {3020, elem_hex20_solid, 3, 20, 3, 2, true, hex20_solid_mass_matrix, hex20_solid_result, "twenty-node hexahedron",
     cell_hex20, load_continuum, 0, 0, 0, 0, result_solid_stress, hex20_solid_geometric},
    {3104, elem_tet4_scalar, 1, 4, 3, 1, true, nullptr, tet4_scalar_result, "four-node scalar tetrahedron",
     cell_tet4, load_none, 0, 0, 0, 0, result_solid_flux},
    {3110, elem_tet10_scalar, 1, 10, 3, 1, true, nullptr, tet10_scalar_result, "ten-node scalar tetrahedron",
     cell_tet10, load_none, 0, 0, 0, 0, result_solid_flux},
     {4003, elem_plate_tri3, 3, 3, 2, 3, true, plate_tri3_mass_matrix, plate_tri3_result, "plate triangle",
     cell_tri3, load_surface, 0, 0, 0, 0, result_shell},
    {4004, elem_plate_quad4, 3, 4, 2, 3, true, plate_quad4_mass_matrix, plate_quad4_result, "plate quadrilateral",
     cell_quad4, load_surface, 0, 0, 0, 0, result_shell},
    {5003, elem_shell_tri3, 6, 3, 3, 3, true, shell_tri3_mass_matrix, shell_tri3_result, "flat shell triangle",
     cell_tri3, load_surface, 0, 0, 0, 0, result_shell},
    {5004, elem_shell_quad4, 6, 4, 3, 3, true, shell_quad4_mass_matrix, shell_quad4_result, "flat shell quadrilateral",
     cell_quad4, load_surface, 0, 0, 0, 0, result_shell},
    {10015, elem_beam1d_mass, 2, 2, 1, 2, true, beam1d_mass_matrix, beam1d_result, "line beam with mass",
     cell_line2, load_beam, 0, 0, 0, 0, result_end_forces},
    {10020, elem_frame2d_mass, 3, 2, 2, 3, false, frame2d_mass_matrix, frame2d_result, "plane frame with mass",
     cell_line2, load_frame2d, 0, 0, 0, 0, result_end_forces, frame2d_geometric},
    {11036, elem_tri3_plane_state, 2, 3, 2, 4, false, tri3_state_mass_matrix, tri3_state_result, "constant-strain triangle, plane state",
     cell_tri3, load_plane, 0, 0, 0, 4, result_stress, tri3_state_geometric},
    {11044, elem_quad4_plane_state, 2, 4, 2, 4, true, quad4_state_mass_matrix, quad4_state_result, "four-node quadrilateral, plane state",
     cell_quad4, load_plane, 0, 0, 0, 4, result_stress, quad4_state_geometric},
    {11066, elem_tri6_plane_state, 2, 6, 2, 4, true, tri6_state_mass_matrix, tri6_state_result, "six-node plane triangle, plane state",
     cell_tri6, load_plane, 0, 0, 0, 4, result_stress, tri6_state_geometric},
    {11416, elem_quad8_plane_state, 2, 8, 2, 4, true, quad8_state_mass_matrix, quad8_state_result, "eight-node quadrilateral, plane state",
     cell_quad8, load_plane, 0, 0, 0, 4, result_stress, quad8_state_geometric},
    {13004, elem_tet4_thermal, 3, 4, 3, 4, true, tet4_solid_mass_matrix, tet4_thermal_result, "four-node tetrahedron with thermal strain",
     cell_tet4, load_continuum, 0, 0, 0, 0, result_solid_stress, tet4_thermal_geometric},
    {13008, elem_hex8_thermal, 3, 8, 3, 4, true, hex8_solid_mass_matrix, hex8_thermal_result, "eight-node hexahedron with thermal strain",
     cell_hex8, load_continuum, 0, 0, 0, 0, result_solid_stress, hex8_thermal_geometric},
    {13010, elem_tet10_thermal, 3, 10, 3, 4, true, tet10_solid_mass_matrix, tet10_thermal_result, "ten-node tetrahedron with thermal strain",
     cell_tet10, load_continuum, 0, 0, 0, 0, result_solid_stress, tet10_thermal_geometric},
    {13020, elem_hex20_thermal, 3, 20, 3, 4, true, hex20_solid_mass_matrix, hex20_thermal_result, "twenty-node hexahedron with thermal strain",
     cell_hex20, load_continuum, 0, 0, 0, 0, result_solid_stress, hex20_thermal_geometric},
    {13036, elem_tri3_plane_thermal, 2, 3, 2, 6, false, tri3_state_mass_matrix, tri3_thermal_result, "constant-strain triangle with thermal strain",
     cell_tri3, load_plane, 0, 0, 0, 4, result_stress, tri3_thermal_geometric},
    {13044, elem_quad4_plane_thermal, 2, 4, 2, 6, true, quad4_state_mass_matrix, quad4_thermal_result, "four-node quadrilateral with thermal strain",
     cell_quad4, load_plane, 0, 0, 0, 4, result_stress, quad4_thermal_geometric},
    {13066, elem_tri6_plane_thermal, 2, 6, 2, 6, true, tri6_state_mass_matrix, tri6_thermal_result, "six-node plane triangle with thermal strain",
     cell_tri6, load_plane, 0, 0, 0, 4, result_stress, tri6_thermal_geometric},
    {13416, elem_quad8_plane_thermal, 2, 8, 2, 6, true, quad8_state_mass_matrix, quad8_thermal_result, "eight-node quadrilateral with thermal strain",
     cell_quad8, load_plane, 0, 0, 0, 4, result_stress, quad8_thermal_geometric},
    {14003, elem_plate_tri3_thermal, 3, 3, 2, 5, true, plate_tri3_mass_matrix, plate_tri3_thermal_result, "plate triangle with temperature",
     cell_tri3, load_surface, 0, 0, 0, 0, result_shell},
    {14004, elem_plate_quad4_thermal, 3, 4, 2, 5, true, plate_quad4_mass_matrix, plate_quad4_thermal_result, "plate quadrilateral with temperature",
     cell_quad4, load_surface, 0, 0, 0, 0, result_shell},
    {15003, elem_shell_tri3_thermal, 6, 3, 3, 6, true, shell_tri3_mass_matrix, shell_tri3_thermal_result, "flat shell triangle with temperature",
     cell_tri3, load_surface, 0, 0, 0, 0, result_shell},
    {15004, elem_shell_quad4_thermal, 6, 4, 3, 6, true, shell_quad4_mass_matrix, shell_quad4_thermal_result, "flat shell quadrilateral with temperature",
     cell_quad4, load_surface, 0, 0, 0, 0, result_shell},
};

}  // namespace

// Hands out the first row; the rows lie contiguously, so a caller walks them with
// element_kind_count() as the bound. There is no end marker row, and reading at or past that count
// is out of bounds.
const element_kind* element_kinds()
{
    return element_table;
}

int32_t element_kind_count()
{
    // The division works only because element_table is visible here as an array; applied to the
    // pointer from element_kinds() it would measure the pointer instead. The count follows the
    // table, so a new row needs no change here.
    return static_cast<int32_t>(sizeof element_table / sizeof element_table[0]);
}

namespace {

// The row of every code below code_limit, by its code: 0 for none, else
// the row's index + 1. Built once, before the first look-up returns.
constexpr int32_t code_limit = 1 << 14;

// Direct map from code to row, one byte per possible code, 16384 bytes in all. It costs memory to
// spare a search, since the codes are sparse: they run from 10 to 15004 with wide gaps between the
// families.
struct code_index {
    // The initializer matters: entries that the constructor leaves alone must read 0, which stands
    // for no row. That is also why the index is stored plus 1, as row 0 is a real row (code 10)
    // and would otherwise look the same as an unlisted code.
    uint8_t row[code_limit] = {};
    code_index()
    {
        // The largest value stored equals the number of rows, so this bound keeps the cast to
        // uint8_t below from losing bits. A wrapped value would lead to a wrong row, or at 256 to
        // 0, hiding the row altogether. A table that outgrows it needs a wider element type for
        // row, and for k in element_kind_of.
        static_assert(sizeof element_table / sizeof element_table[0] < 255, "row index fits a byte");
        // Codes outside the array are skipped rather than written out of bounds; element_kind_of
        // finds those by its scan. Codes must be unique: of two rows with one code the later would
        // win here, while the scan would return the earlier.
        for (std::size_t k = 0; k < sizeof element_table / sizeof element_table[0]; ++k)
            if (element_table[k].code >= 0 && element_table[k].code < code_limit)
                row[element_table[k].code] = static_cast<uint8_t>(k + 1);
    }
};

}  // namespace

// Takes one array read for a code within the index and a scan of the table for any other. Null is
// an ordinary answer for an unlisted code, so callers must test the pointer before using it.
const element_kind* element_kind_of(int32_t code)
{
    // A function-local static is constructed on the first call, and the language makes that
    // construction happen once even when several threads arrive together. Afterwards the index is
    // only read.
    static const code_index index;
    // Both bounds are needed before the code may serve as a subscript: a negative code or one from
    // 16384 up would read outside row.
    if (code >= 0 && code < code_limit) {
        // Code 22 is the seventh row, so row[22] holds 7 and the result is &element_table[6]. Code
        // 16 has no row, reads 0 and gives null.
        const uint8_t k = index.row[code];
        return k == 0 ? nullptr : &element_table[k - 1];
    }
    // Reached only by codes outside the index. The largest code listed is 15004, so at present
    // this scan ends without a match, but it lets a row with a code of 16384 or more be found
    // without raising code_limit.
    for (const element_kind& kind : element_table)
        if (kind.code == code) return &kind;
    return nullptr;
}

// Derives a type from the four dimensions alone, by exact match. Padding columns therefore count:
// a plane bar model (2, 2, 2) with 1 parameter column gives code 10, with 3 columns it gives code
// 11, and with 2 it gives 0. A model with padded parameters has to name its code instead. Note the
// argument order, coordinates first, which differs from the column order of the rows.
int32_t element_type_of(int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar)
{
    // The first match is returned, which is unambiguous only while the four numbers differ between
    // rows. A new row that repeats another's four would be shadowed by the earlier one here,
    // though still found by its code. For example (2, 3, 2, 9) matches the plane frame with end
    // releases alone and gives 22.
    for (const element_kind& kind : element_table)
        if (kind.ncoord == n_coord && kind.ndof == n_dof && kind.nnode == n_enode && kind.nepar == n_epar)
            return kind.code;
    // 0 can mean no match because no row uses it as its code.
    return 0;
}
