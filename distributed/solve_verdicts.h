// The messages with which mekolit_solve ends a solve it cannot do, formed
// alike by the ranks: equations without stiffness and a motion without
// strain, named as nodes with their DOFs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The text of mekolit:mechanism for equations without stiffness. idle:
// the equations (1-based, node-major, increasing); the first ten of their
// nodes are named (n_dof DOFs per node).
std::string idle_text(const std::vector<int32_t>& idle, int32_t n_dof);

// The text of mekolit:mechanism for a motion x (one value per equation,
// node-major) that the stiffness leaves free: its largest components (at
// least a tenth of the largest, at most ten, the larger first) as nodes
// with the names of their DOFs (u, v, w, phi, ... by n_coord and n_dof).
std::string motion_text(const std::vector<double>& x, int32_t n_coord, int32_t n_dof);

// The texts of mekolit:notFinite for the load vector and the matrix.
extern const char* const load_not_finite;
extern const char* const matrix_not_finite;
