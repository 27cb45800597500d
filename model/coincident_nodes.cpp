#include "model/coincident_nodes.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "model/thread_count.h"

namespace {

constexpr int32_t nodes_per_thread = 1 << 14;  // below this, threads cost more than they give
constexpr int32_t most_parts = 64;

// The bit of a cell (dims coordinates) in the occupied bits.
uint64_t cell_hash(const int64_t* key, int32_t dims)
{
    uint64_t h = 0x9e3779b97f4a7c15ull;
    for (int32_t d = 0; d < dims; ++d) {
        h ^= static_cast<uint64_t>(key[d]) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xbf58476d1ce4e5b9ull;
    }
    return h ^ (h >> 31);
}

// std::lower_bound of key in order[0, count), searched outward from
// position k in steps that double: the same position, in steps that stay
// near k where the key's cell lies near k's (a neighbouring cell of a node
// is mostly next to its own in the order, or empty and then placed next
// to it).
template <typename less_type>
const int32_t* lower_bound_near(const int32_t* order, int32_t count, int32_t k, const int64_t* key, less_type less)
{
    int64_t lo, hi;  // order[lo] below key (or lo = -1), order[hi] not (or hi = count)
    if (less(order[k], key)) {
        lo = k;
        int64_t step = 1;
        hi = k + step;
        while (hi < count && less(order[hi], key)) {
            lo = hi;
            step *= 2;
            hi = k + step;
        }
        if (hi > count) hi = count;
    } else {
        hi = k;
        int64_t step = 1;
        lo = k - step;
        while (lo >= 0 && !less(order[lo], key)) {
            hi = lo;
            step *= 2;
            lo = k - step;
        }
        if (lo < -1) lo = -1;
    }
    return std::lower_bound(order + lo + 1, order + hi, key, less);
}

struct query_work {
    const double* xy;
    int32_t n_node, n_coord, dims;
    double tol;
    const int32_t* order;
    const int64_t* cell;
    int32_t count, max_pairs;
    const int32_t* place;          // place[i]: i's position in order, or null
    const uint64_t* occupied;      // a bit per hash of a cell: set where a node lies in such a cell
    uint64_t bit_mask;             // bits - 1
    int64_t found[most_parts];
    int32_t listed[most_parts];
    int32_t* pairs;  // max_pairs pairs per part (part t from 2*t*max_pairs)
};

// The nodes of part t against their neighbours; dims (1 to 3) fixed, so
// that the loops over the coordinates and the 3^dims cells unroll.
template <int32_t dims>
void query_range(query_work& w, int32_t t, int32_t parts)
{
    const int32_t* order = w.order;
    const int64_t* cell = w.cell;
    auto key_less = [&](int32_t a, const int64_t* kb) {
        const int64_t* ka = cell + static_cast<int64_t>(a) * dims;
        return std::lexicographical_compare(ka, ka + dims, kb, kb + dims);
    };
    int32_t* pairs = w.pairs + 2 * static_cast<int64_t>(t) * w.max_pairs;
    int64_t found = 0;
    int32_t listed = 0;
    constexpr int32_t neighbours = dims == 1 ? 3 : dims == 2 ? 9 : 27;
    const int32_t lo = static_cast<int32_t>(static_cast<int64_t>(w.n_node) * t / parts);
    const int32_t hi = static_cast<int32_t>(static_cast<int64_t>(w.n_node) * (t + 1) / parts);
    for (int32_t i = lo; i < hi; ++i) {
        const double* p = w.xy + static_cast<int64_t>(i) * w.n_coord;
        bool finite = true;
        for (int32_t d = 0; d < dims; ++d) finite = finite && std::isfinite(p[d]);
        if (!finite) continue;
        const int64_t* own = cell + static_cast<int64_t>(i) * dims;
        for (int32_t c = 0; c < neighbours; ++c) {
            int64_t want[3];
            bool is_own = true;
            for (int32_t d = 0, rest = c; d < dims; ++d, rest /= 3) {
                want[d] = own[d] + rest % 3 - 1;
                is_own = is_own && want[d] == own[d];
            }
            // The nodes of cell want, in order: an empty cell is mostly
            // told by its bit; the own cell starts at or before i's place.
            const int32_t* first;
            if (is_own && w.place != nullptr) {
                first = order + w.place[i];
                while (first > order && std::equal(cell + static_cast<int64_t>(first[-1]) * dims,
                                                   cell + static_cast<int64_t>(first[-1]) * dims + dims, own))
                    --first;
            } else {
                const uint64_t h = cell_hash(want, dims) & w.bit_mask;
                if ((w.occupied[h >> 6] & (uint64_t{1} << (h & 63))) == 0) continue;
                first = w.place != nullptr ? lower_bound_near(order, w.count, w.place[i], want, key_less)
                                           : std::lower_bound(order, order + w.count, want, key_less);
            }
            for (const int32_t* it = first; it != order + w.count; ++it) {
                const int64_t* kj = cell + static_cast<int64_t>(*it) * dims;
                if (!std::equal(kj, kj + dims, want)) break;
                const int32_t j = *it;
                if (j <= i) continue;
                const double* q = w.xy + static_cast<int64_t>(j) * w.n_coord;
                double s = 0.0;
                for (int32_t d = 0; d < dims; ++d) s += (p[d] - q[d]) * (p[d] - q[d]);
                if (!(std::sqrt(s) < w.tol)) continue;
                if (listed < w.max_pairs) {
                    pairs[2 * listed] = i;
                    pairs[2 * listed + 1] = j;
                    ++listed;
                }
                ++found;
            }
        }
    }
    w.found[t] = found;
    w.listed[t] = listed;
}

void query_part(void* context, int32_t t, int32_t parts)
{
    query_work& w = *static_cast<query_work*>(context);
    if (w.dims == 1)
        query_range<1>(w, t, parts);
    else if (w.dims == 2)
        query_range<2>(w, t, parts);
    else
        query_range<3>(w, t, parts);
}

}  // namespace

int64_t coincident_nodes(const double* xy, int32_t n_node, int32_t n_coord, int32_t dims, double tol, int32_t* order,
                         int64_t* cell, int32_t max_pairs, int32_t* pairs)
{
    double low[3] = {0.0, 0.0, 0.0};
    int32_t count = 0;  // nodes with finite coordinates, first in order
    for (int32_t i = 0; i < n_node; ++i) {
        const double* p = xy + static_cast<int64_t>(i) * n_coord;
        bool finite = true;
        for (int32_t d = 0; d < dims; ++d) finite = finite && std::isfinite(p[d]);
        if (!finite) continue;
        for (int32_t d = 0; d < dims; ++d) low[d] = count == 0 ? p[d] : std::min(low[d], p[d]);
        order[count++] = i;
    }
    for (int32_t k = 0; k < count; ++k) {
        const double* p = xy + static_cast<int64_t>(order[k]) * n_coord;
        for (int32_t d = 0; d < dims; ++d)
            cell[static_cast<int64_t>(order[k]) * dims + d] = static_cast<int64_t>(std::floor((p[d] - low[d]) / tol));
    }
    std::sort(order, order + count, [&](int32_t a, int32_t b) {
        const int64_t* ka = cell + static_cast<int64_t>(a) * dims;
        const int64_t* kb = cell + static_cast<int64_t>(b) * dims;
        if (std::lexicographical_compare(ka, ka + dims, kb, kb + dims)) return true;
        if (std::lexicographical_compare(kb, kb + dims, ka, ka + dims)) return false;
        return a < b;
    });
    // The nodes in increasing number, each against the nodes of its own
    // and the neighbouring cells with a larger number: on threads over
    // ranges of nodes, each keeping the first pairs of its range, joined in
    // range order, as one pass in increasing number finds them.
    std::vector<int32_t> place;
    std::vector<uint64_t> occupied;
    uint64_t bits = 64;
    while (bits < 8 * static_cast<uint64_t>(count)) bits *= 2;
    try {
        place.resize(static_cast<std::size_t>(n_node));
        occupied.assign(static_cast<std::size_t>(bits / 64), 0);
    } catch (const std::bad_alloc&) {  // no room for the shortcuts: every cell searched
        place.clear();
        bits = 64;
        occupied.assign(1, ~uint64_t{0});
    }
    for (int32_t k = 0; k < count && !place.empty(); ++k) {
        place[order[k]] = k;
        const uint64_t h = cell_hash(cell + static_cast<int64_t>(order[k]) * dims, dims) & (bits - 1);
        occupied[h >> 6] |= uint64_t{1} << (h & 63);
    }
    query_work w = {xy, n_node, n_coord, dims, tol, order, cell, count, max_pairs, place.empty() ? nullptr : place.data(), occupied.data(),
                    bits - 1, {}, {}, nullptr};
    int32_t parts = call_thread_count();
    if (parts > n_node / nodes_per_thread) parts = n_node / nodes_per_thread;
    if (parts > most_parts) parts = most_parts;
    if (parts < 1) parts = 1;
    std::vector<int32_t> found_pairs;
    try {
        found_pairs.resize(static_cast<std::size_t>(parts) * 2 * (max_pairs > 0 ? max_pairs : 1));
    } catch (const std::bad_alloc&) {
        parts = 1;
    }
    w.pairs = parts > 1 ? found_pairs.data() : pairs;
    run_parts(parts, query_part, &w);
    int64_t found = 0;
    int32_t listed = 0;
    for (int32_t t = 0; t < parts; ++t) {
        found += w.found[t];
        for (int32_t k = 0; k < w.listed[t] && listed < max_pairs; ++k, ++listed) {
            pairs[2 * listed] = w.pairs[2 * (static_cast<int64_t>(t) * max_pairs + k)];
            pairs[2 * listed + 1] = w.pairs[2 * (static_cast<int64_t>(t) * max_pairs + k) + 1];
        }
    }
    // pairs found cell by cell: put them in order of (first, second)
    for (int32_t a = 1; a < listed; ++a)
        for (int32_t b = a; b > 0 && (pairs[2 * b] < pairs[2 * b - 2]
                                      || (pairs[2 * b] == pairs[2 * b - 2] && pairs[2 * b + 1] < pairs[2 * b - 1]));
             --b) {
            std::swap(pairs[2 * b], pairs[2 * b - 2]);
            std::swap(pairs[2 * b + 1], pairs[2 * b - 1]);
        }
    return found;
}
