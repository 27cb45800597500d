// The write floor of the benchmark, the least a call that returns fresh
// output can cost: memory obtained as the oct-file obtains its outputs
// (operator new, then zero_fresh_block: huge pages and MEKOLIT_THREADS
// threads), adopted by Octave without a copy.
//
//   Z = bench_write_floor (rows, cols)        rows x cols zero matrix, the
//                                             band's first write
//   S = bench_write_floor (rows, cols, nz)    rows x cols sparse matrix with
//                                             room for nz entries: its values
//                                             (nz doubles), row indices (nz)
//                                             and column starts (cols + 1)
//                                             first written, as the sparse
//                                             output is handed to Octave; all
//                                             column starts 0, so S holds no
//                                             entry
#include <octave/oct.h>

#include <new>

#include "model/fresh_block.h"

namespace {

template <typename T>
T* fresh_zeros(octave_idx_type count)
{
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(T);
    T* block = static_cast<T*>(::operator new(bytes));
    zero_fresh_block(block, bytes);
    return block;
}

}  // namespace

DEFUN_DLD(bench_write_floor, args, ,
          "Z = bench_write_floor (rows, cols), S = bench_write_floor (rows, cols, nz): the module's first write of "
          "a zero matrix, or of the arrays of a sparse matrix with room for nz entries")
{
    const int nargs = args.length();
    if (nargs != 2 && nargs != 3) print_usage();
    const octave_idx_type rows = args(0).idx_type_value();
    const octave_idx_type cols = args(1).idx_type_value();
    if (rows < 0 || cols < 0) error("bench_write_floor: rows and cols must not be negative");
    if (nargs == 2) return octave_value(NDArray(Array<double>(fresh_zeros<double>(rows * cols), dim_vector(rows, cols))));
    const octave_idx_type nz = args(2).idx_type_value();
    if (nz < 1) error("bench_write_floor: nz must be positive");
    double* values = fresh_zeros<double>(nz);
    octave_idx_type* row_index = fresh_zeros<octave_idx_type>(nz);
    octave_idx_type* col_start = fresh_zeros<octave_idx_type>(cols + 1);
    return octave_value(SparseMatrix(Sparse<double>(dim_vector(rows, cols), nz, values, row_index, col_start)));
}
