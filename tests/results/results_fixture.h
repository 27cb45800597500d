// Solving a model through mekolit and the band solver of the tests, then
// asking mekolit_results about it.
#pragma once

#include <vector>

#include "tests/support/band_solve.h"
#include "tests/support/call.h"

// The displacements of the model (node-major), solved from the band system.
inline std::vector<double> solved(const std::vector<matrix>& model)
{
    const call_result r = run_mekolit(model);
    return band_solve::solve_call(r);
}

// mekolit_results for the solved model.
inline results_result results_of(const std::vector<matrix>& model)
{
    std::vector<matrix> in = {node_major(solved(model))};
    in.insert(in.end(), model.begin(), model.end());
    return run_results(in);
}
