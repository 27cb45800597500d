// The near-null space that GAMG gets for a model: its rigid-body motions.
#pragma once

#include <cstdint>
#include <vector>

#include "distributed/dof_layout.h"
#include "model/fem_model.h"

// The rigid-body modes (solve/rigid_body_modes.h) of this rank's nodes, in
// its rows: columns of row_end - row_begin values, the rows in the new
// numbering from row_begin. A node's modes depend on its coordinates alone,
// so each rank forms only its own. Returns their count (0 when the layout
// has none), the same on every rank.
int32_t near_null_modes(const fem_model& m, const dof_layout& layout, std::vector<double>* modes);
