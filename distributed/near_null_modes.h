// The near-null space that GAMG gets for a model: its rigid-body motions.
#pragma once

#include <cstdint>
#include <vector>

#include "model/fem_model.h"

// The rigid-body modes of m (solve/rigid_body_modes.h) into modes (columns
// of n_eq values, old numbering). Returns their count; 0 when the layout has
// none.
int32_t near_null_modes(const fem_model& m, std::vector<double>* modes);
