// Drives mexFunction through the own mx layer with plain matrices.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/own_mx/mx_layer.h"

// A dense matrix given row by row in the test and kept column-major.
struct matrix {
    std::size_t m = 0, n = 0;
    std::vector<double> values;  // column-major
    mxClassID cls = mxDOUBLE_CLASS;
    bool complex = false, sparse = false;

    matrix() = default;
    matrix(std::size_t rows, std::size_t cols, std::initializer_list<double> row_major);
    static matrix scalar(double v) { return matrix(1, 1, {v}); }
    static matrix empty() { return matrix(0, 0, {}); }
    static matrix zeros(std::size_t rows, std::size_t cols);
    double operator()(std::size_t r, std::size_t c) const { return values[c * m + r]; }
    double& operator()(std::size_t r, std::size_t c) { return values[c * m + r]; }
    matrix as(mxClassID c) const { matrix x = *this; x.cls = c; return x; }
};

// A real sparse matrix as the host holds it: compressed columns, 0-based.
struct sparse_matrix {
    std::size_t m = 0, n = 0;
    std::vector<std::size_t> col_start;  // n+1
    std::vector<std::size_t> row_index;
    std::vector<double> values;
    std::size_t stored() const { return col_start.empty() ? 0 : col_start.back(); }
    // The value at (r, c); 0 where nothing is stored.
    double at(std::size_t r, std::size_t c) const;
};

// The entry points a test can drive.
enum class entry { mekolit, mekolit_csc, mekolit_mass };
inline const char* entry_name(entry e)
{
    return e == entry::mekolit ? "mekolit" : e == entry::mekolit_csc ? "mekolit_csc" : "mekolit_mass";
}
// The outputs an entry point gives: status and system (and load vector).
inline int entry_outputs(entry e) { return e == entry::mekolit_mass ? 2 : 3; }

struct call_result {
    bool failed = false;
    std::string id;       // the refusal's identifier
    std::string message;
    std::vector<mx_warning> warnings;
    double status = -1;
    matrix band;  // n_eq x band_width (mekolit; mekolit_mass: the mass)
    sparse_matrix K;  // n_eq x n_eq (mekolit_csc)
    matrix load;  // n_eq x 1 (not mekolit_mass)
};

// Runs mekolit with the inputs (nlhs 3 unless given).
call_result run_mekolit(const std::vector<matrix>& inputs, int nlhs = 3);

// Runs mekolit_mass with the inputs (nlhs 2 unless given): status and band.
call_result run_mekolit_mass(const std::vector<matrix>& inputs, int nlhs = 2);
// Runs mekolit_csc, or any of the entry points (nlhs: its outputs unless given).
call_result run_mekolit_csc(const std::vector<matrix>& inputs, int nlhs = 3);
call_result run_entry(entry e, const std::vector<matrix>& inputs, int nlhs = -1);

// The full symmetric matrix of a band: the stored entries that are not zero
// (+0 and -0 alike), both triangles, as mekolit_sparse makes it.
sparse_matrix sparse_of_band(const matrix& band);
// One field of a struct output: rows x cols x pages, column-major.
struct field_array {
    std::size_t rows = 0, cols = 0, pages = 0;
    std::vector<double> values;
    double operator()(std::size_t r, std::size_t c, std::size_t p = 0) const
    {
        return values[(p * cols + c) * rows + r];
    }
};

struct results_result {
    bool failed = false;
    std::string id;
    std::string message;
    std::vector<std::string> names;  // the fields in their order
    std::vector<field_array> fields;
    const field_array& operator[](const std::string& name) const;
};

// Runs mekolit_results with the inputs (u first; nlhs 1 unless given).
results_result run_results(const std::vector<matrix>& inputs, int nlhs = 1);

// The node-major vector of an n_node x n_dof displacement table.
matrix node_major(const std::vector<double>& u);
