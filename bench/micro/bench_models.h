// Structured strip and square meshes of the benchmark families (nodes and
// elements numbered across first, the elements of one cell together), in the
// store's layouts (node-major xy, element-major km and ep), as the element
// routines and the assembly read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct bench_model {
    std::string family;
    int32_t n_coord = 0, n_dof = 0, n_enode = 0, n_epar = 0, n_elem = 0, n_node = 0;
    std::vector<double> xy;    // n_node x n_coord, node-major
    std::vector<int32_t> km;   // n_elem x n_enode, element-major, 1-based
    std::vector<double> ep;    // n_elem x n_epar, element-major
    std::vector<int32_t> et;   // n_elem x 5, zero: types derived
};

// family: "bar2d", "tri3", "quad8", "tri6", "frame2d", "frame3d"; about
// target elements; across: cells across the strip (0: a square mesh).
bench_model make_bench_model(const std::string& family, int64_t target, int32_t across = 20);

// The band width of the model without ties: (largest node difference + 1)*n_dof.
int32_t bench_band_width(const bench_model& m);
