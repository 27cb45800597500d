#include "model/coincident_nodes.h"

#include <algorithm>
#include <cmath>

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
    auto key_less = [&](int32_t a, const int64_t* kb) {
        const int64_t* ka = cell + static_cast<int64_t>(a) * dims;
        return std::lexicographical_compare(ka, ka + dims, kb, kb + dims);
    };
    std::sort(order, order + count, [&](int32_t a, int32_t b) {
        const int64_t* ka = cell + static_cast<int64_t>(a) * dims;
        const int64_t* kb = cell + static_cast<int64_t>(b) * dims;
        if (std::lexicographical_compare(ka, ka + dims, kb, kb + dims)) return true;
        if (std::lexicographical_compare(kb, kb + dims, ka, ka + dims)) return false;
        return a < b;
    });
    int64_t found = 0;
    int32_t listed = 0;
    int32_t neighbours = 1;
    for (int32_t d = 0; d < dims; ++d) neighbours *= 3;
    // The nodes in increasing number, each against the nodes of its own and
    // the neighbouring cells with a larger number.
    for (int32_t i = 0; i < n_node; ++i) {
        const double* p = xy + static_cast<int64_t>(i) * n_coord;
        bool finite = true;
        for (int32_t d = 0; d < dims; ++d) finite = finite && std::isfinite(p[d]);
        if (!finite) continue;
        const int64_t* own = cell + static_cast<int64_t>(i) * dims;
        for (int32_t c = 0; c < neighbours; ++c) {
            int64_t want[3];
            for (int32_t d = 0, rest = c; d < dims; ++d, rest /= 3) want[d] = own[d] + rest % 3 - 1;
            int32_t* first = std::lower_bound(order, order + count, want, key_less);
            for (int32_t* it = first; it != order + count; ++it) {
                const int64_t* kj = cell + static_cast<int64_t>(*it) * dims;
                if (!std::equal(kj, kj + dims, want)) break;
                const int32_t j = *it;
                if (j <= i) continue;
                const double* q = xy + static_cast<int64_t>(j) * n_coord;
                double s = 0.0;
                for (int32_t d = 0; d < dims; ++d) s += (p[d] - q[d]) * (p[d] - q[d]);
                if (!(std::sqrt(s) < tol)) continue;
                if (listed < max_pairs) {
                    pairs[2 * listed] = i;
                    pairs[2 * listed + 1] = j;
                    ++listed;
                }
                ++found;
            }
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
