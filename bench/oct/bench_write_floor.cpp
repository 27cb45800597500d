// The write floor of the benchmark: Z = bench_write_floor (rows, cols) is a
// rows x cols zero matrix whose memory the module obtains as the oct-file
// obtains the band (operator new, then zero_fresh_block: huge pages and
// MEKOLIT_THREADS threads), adopted by Octave without a copy.
#include <octave/oct.h>

#include <new>

#include "model/fresh_block.h"

DEFUN_DLD(bench_write_floor, args, , "Z = bench_write_floor (rows, cols): the module's write of a zero matrix")
{
    if (args.length() != 2) print_usage();
    const octave_idx_type rows = args(0).idx_type_value();
    const octave_idx_type cols = args(1).idx_type_value();
    const std::size_t bytes = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) * sizeof(double);
    double* values = static_cast<double*>(::operator new(bytes));
    zero_fresh_block(values, bytes);
    return octave_value(NDArray(Array<double>(values, dim_vector(rows, cols))));
}
