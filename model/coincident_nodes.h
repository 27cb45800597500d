// Nodes that lie on one another.
#pragma once

#include <cstdint>

// The pairs of nodes (0-based, first < second) closer than tol over their
// first dims coordinates (dims 1 to 3, n_coord the row stride), found by
// sorting the nodes by the cells of a grid of width tol, so in about
// n_node*log(n_node) steps. order (n_node) and cell (n_node*dims) are
// scratch. Writes at most max_pairs pairs into pairs (2 per pair), in
// increasing order of the first node; returns how many pairs there are
// (counting beyond max_pairs). Nodes with a coordinate that is not finite
// take no part; tol must be positive and finite.
int64_t coincident_nodes(const double* xy, int32_t n_node, int32_t n_coord, int32_t dims, double tol, int32_t* order,
                         int64_t* cell, int32_t max_pairs, int32_t* pairs);
