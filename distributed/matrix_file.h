// A file of named real matrices: the model that the toolbox hands to
// mekolit-mpi, and the results that mekolit-mpi hands back.
//
// Layout, every number little-endian:
//   8 bytes   "MEKOLIT1"
//   int64     count of matrices
//   per matrix:
//     int64   length of the name, then the name's bytes (no terminator),
//             padded with zero bytes to a multiple of 8
//     int32   class (input_class of host_call.h; the toolbox writes every
//             numeric input as class_double, others as class_other)
//     int32   flags: 1 complex, 2 sparse (or both), on class_double only;
//             a file with any other value is refused
//     int64   rows, int64 cols
//     rows*cols doubles, column-major, present only for class_double
//     without flags (an input the module refuses unread carries no values);
//     so every double lies at a multiple of 8 bytes from the start
// A model file holds the inputs of one mekolit call in their order (their
// names are free); a result file holds the matrices its reader asks for
// by name.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/host_call.h"

struct named_matrix {
    std::string name;
    input_class cls = class_double;
    int32_t flags = 0;
    int64_t rows = 0;
    int64_t cols = 0;
    std::vector<double> values;    // rows*cols, column-major (to write)
    const double* data = nullptr;  // the same, read: inside the file's mapping
};

// A file read: mapped into memory read-only (the ranks on one machine share
// its pages), its matrices pointing into the mapping.
struct matrix_file {
    void* map = nullptr;
    std::size_t size = 0;
    std::vector<named_matrix> matrices;
};

// Reads every matrix of the file at path. Returns 1, or 0 with why filled
// (a German sentence) when the file cannot be read or is not of this layout.
int32_t read_matrix_file(const char* path, matrix_file* file, std::string* why);
void close_matrix_file(matrix_file* file);

// The matrices as the inputs of a call (pointers into the mapping).
std::vector<host_input> matrices_as_inputs(const std::vector<named_matrix>& matrices);

// Writes the matrices to path, through a temporary file beside it that
// replaces it only when complete (file_beside.h). Returns 1, or 0 when the
// file cannot be written (path then as it was).
int32_t write_matrix_file(const char* path, const std::vector<named_matrix>& matrices);

// A matrix holding text as its character codes (1 x length).
named_matrix text_matrix(const std::string& name, const std::string& text);
