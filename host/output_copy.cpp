#include "host/output_copy.h"

#include <cstring>

namespace {

// Rows per tile and band positions per tile of the blocked copy.
constexpr int64_t rows_per_tile = 64;
constexpr int64_t cols_per_tile = 16;

// Rows per block of the in-place rearrangement: a block of rows is turned
// within a scratch copy, so that its band positions become runs of
// block_rows values; these runs are then moved as whole pieces. At most about
// 1 MiB per block; a divisor of n_eq where there is one in range, so that no
// rows are left over (which would cost one more pass over the band).
int64_t block_rows(int64_t n_eq, int64_t band_width)
{
    int64_t most = 131072 / (band_width > 0 ? band_width : 1);
    if (most > 1024) most = 1024;
    if (most < 64) most = 64;
    if (n_eq <= most) return most;
    for (int64_t b = most; b >= 64; --b)
        if (n_eq % b == 0) return b;
    return most;
}

// Tiled transpose of a rows x cols row-major array into a cols x rows
// row-major one (= rows x cols column-major), out of place.
void transpose_tiles(const double* in, int64_t rows, int64_t cols, double* out)
{
    for (int64_t r0 = 0; r0 < rows; r0 += rows_per_tile) {
        const int64_t r1 = r0 + rows_per_tile < rows ? r0 + rows_per_tile : rows;
        for (int64_t j0 = 0; j0 < cols; j0 += cols_per_tile) {
            const int64_t j1 = j0 + cols_per_tile < cols ? j0 + cols_per_tile : cols;
            for (int64_t j = j0; j < j1; ++j) {
                double* o = out + j * rows;
                const double* i = in + j;
                for (int64_t r = r0; r < r1; ++r) o[r] = i[r * cols];
            }
        }
    }
}

}  // namespace

void copy_band_to_output(const double* band_matrix, int32_t n_eq, int32_t band_width, double* output)
{
    transpose_tiles(band_matrix, n_eq, band_width, output);
}

std::size_t band_transpose_scratch(int32_t n_eq, int32_t band_width)
{
    const int64_t n = n_eq, w = band_width;
    const int64_t b = block_rows(n, w);
    if (n <= b) return static_cast<std::size_t>(n * w > 0 ? n * w : 1);
    const int64_t pieces = (n / b) * w;
    // one block, the rows past the last whole block, one bit per piece
    return static_cast<std::size_t>(2 * b * w + (pieces + 63) / 64);
}

// With b rows per block, Q = n/b whole blocks and R = n - Q*b rows left:
//  1. the R last rows are set aside in scratch;
//  2. each block (b x w, row-major) is turned in place through scratch into
//     w runs of b values, run j holding position j of the block's rows;
//  3. the runs now form a Q x w row-major array of pieces; it is turned into
//     Q x w column-major by following the cycles of that permutation, one
//     piece (b doubles) at a time, with one bit per piece for "done";
//  4. column j now lies at j*Q*b; from the last column down each is moved to
//     j*n and completed with its R set-aside values.
void transpose_band_in_place(double* band_matrix, int32_t n_eq, int32_t band_width, double* scratch)
{
    const int64_t n = n_eq, w = band_width;
    if (n * w == 0) return;
    const int64_t b = block_rows(n, w);
    if (n <= b) {
        std::memcpy(scratch, band_matrix, static_cast<std::size_t>(n * w) * sizeof(double));
        transpose_tiles(scratch, n, w, band_matrix);
        return;
    }
    const int64_t Q = n / b;
    const int64_t R = n - Q * b;
    double* block = scratch;
    double* tail = scratch + b * w;
    uint64_t* done = reinterpret_cast<uint64_t*>(scratch + 2 * b * w);

    std::memcpy(tail, band_matrix + Q * b * w, static_cast<std::size_t>(R * w) * sizeof(double));
    for (int64_t k = 0; k < Q; ++k) {
        double* rows = band_matrix + k * b * w;
        std::memcpy(block, rows, static_cast<std::size_t>(b * w) * sizeof(double));
        transpose_tiles(block, b, w, rows);
    }

    const int64_t pieces = Q * w;
    const std::size_t piece_bytes = static_cast<std::size_t>(b) * sizeof(double);
    std::memset(done, 0, static_cast<std::size_t>((pieces + 63) / 64) * sizeof(uint64_t));
    auto piece = [band_matrix, b](int64_t p) { return band_matrix + p * b; };
    for (int64_t start = 0; start < pieces; ++start) {
        if (done[start >> 6] & (uint64_t{1} << (start & 63))) continue;
        // position p = j*Q + k receives the piece from k*w + j
        int64_t p = start;
        int64_t from = (p % Q) * w + p / Q;
        if (from == start) {
            done[start >> 6] |= uint64_t{1} << (start & 63);
            continue;
        }
        std::memcpy(block, piece(start), piece_bytes);
        while (true) {
            done[p >> 6] |= uint64_t{1} << (p & 63);
            if (from == start) {
                std::memcpy(piece(p), block, piece_bytes);
                break;
            }
            std::memcpy(piece(p), piece(from), piece_bytes);
            p = from;
            from = (p % Q) * w + p / Q;
        }
    }

    if (R == 0) return;
    const int64_t height = Q * b;
    for (int64_t j = w - 1; j >= 0; --j) {
        double* column = band_matrix + j * n;
        std::memmove(column, band_matrix + j * height, static_cast<std::size_t>(height) * sizeof(double));
        for (int64_t t = 0; t < R; ++t) column[height + t] = tail[t * w + j];
    }
}
