// Results of the space frames with end releases (codes 123, 125): those of
// the rolled space frame (frame3d_rolled_result), with the end forces of
// each released DOF (parameters 15 and 16, release_digits) set to exactly
// zero: the condensed member transmits nothing there, and the turn into the
// member's axes would leave only rounding.
#include "elements/element_result.h"
#include "elements/member_loads.h"

MEKOLIT_RESULT_ROUTINE(frame3d_released_result)
{
    if (frame3d_rolled_result(e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, elem_force, elem_result) == 0)
        return 0;
    const double* r = ep + (e - 1) * n_epar + 14;
    for (int node = 0; node < 2; ++node) {
        bool rel[3] = {false, false, false};
        release_digits(r[node], rel);
        for (int k = 0; k < 3; ++k)
            if (rel[k]) elem_result[result_end_forces + 6 * node + 3 + k] = 0.0;
    }
    return 1;
}
