/*
 * Fills the mesh warning texts: the element checks first, then a search for nodes that lie on one
 * another without an element connecting them. That search derives a tolerance from the model's
 * extent, collects a bounded list of coincident pairs, and strikes out those that an element joins
 * or whose nodes are not both in use. What remains is written as one message. The text starts
 * empty, so every early return means no warning.
 */
#include "host/mesh_warnings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/call_scope.h"
#include "host/element_checks.h"
#include "elements/element_table.h"
#include "model/coincident_nodes.h"

namespace {

// Continues the terminated string already in buffer, so the first byte must be set to zero
// beforehand. Text that does not fit is cut off, and a full buffer stays unchanged.
template <typename... Args>
void append(char* buffer, std::size_t size, const char* format, Args... args)
{
    const std::size_t used = std::strlen(buffer);
    if (used + 1 < size) std::snprintf(buffer + used, size - used, format, args...);
}

// Appends plain text, taken as it is.
void append(char* buffer, std::size_t size, const char* text)
{
    // Passed as an argument of %s, so a percent sign in text is not read as a format. The extra
    // argument also selects the template above instead of this overload again.
    append(buffer, size, "%s", text);
}

constexpr int listed_elements = 5;
// Bounds the pair list and the joined marks, both on the stack; the message names at most
// listed_elements of these pairs.
constexpr int32_t examined_pairs = 64;

// Orders pairs by first node, then second. The binary search below relies on the list being sorted
// this way, with the smaller node first in each pair.
bool pair_less(const int32_t* a, int32_t i, int32_t j)
{
    return a[0] < i || (a[0] == i && a[1] < j);
}

void note_coincident(const host_api& host, const fem_model& m, call_warnings* warnings)
{
    char* text = warnings->coincident;
    const std::size_t size = sizeof warnings->coincident;
    text[0] = '\0';
    const int32_t dims = m.n_coord < 3 ? m.n_coord : 3;
    if (m.n_node < 2 || dims < 1) return;
    // The model's size: the diagonal of the box around its finite nodes.
    double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    bool any = false;
    for (int32_t i = 0; i < m.n_node; ++i) {
        const double* p = m.xy + static_cast<int64_t>(i) * m.n_coord;
        bool finite = true;
        for (int32_t d = 0; d < dims; ++d) finite = finite && std::isfinite(p[d]);
        // One NaN or infinite coordinate would spoil the box, so the whole node is left out.
        if (!finite) continue;
        for (int32_t d = 0; d < dims; ++d) {
            // The first finite node sets both corners; starting from the zeros would stretch the
            // box to the origin.
            low[d] = any ? std::min(low[d], p[d]) : p[d];
            high[d] = any ? std::max(high[d], p[d]) : p[d];
        }
        any = true;
    }
    double diagonal = 0.0;
    for (int32_t d = 0; d < dims; ++d) diagonal += (high[d] - low[d]) * (high[d] - low[d]);
    const double tol = 1e-9 * std::sqrt(diagonal);
    // Zero when all finite nodes share one place or none exists, infinite when the squares
    // overflow; neither gives a usable distance. A 3 by 4 model has diagonal 5 and tolerance 5e-9.
    if (!(tol > 0.0) || !std::isfinite(tol)) return;

    int32_t* order = static_cast<int32_t*>(host.obtain(static_cast<std::size_t>(m.n_node), 4));
    int64_t* cell = static_cast<int64_t*>(host.obtain(static_cast<std::size_t>(m.n_node) * dims, 8));
    int32_t pairs[2 * examined_pairs];
    const int64_t count = coincident_nodes(m.xy, m.n_node, m.n_coord, dims, tol, order, cell, examined_pairs, pairs);
    host.release(order);
    host.release(cell);
    if (count == 0) return;
    // count can exceed the room in pairs; only the listed ones are examined from here on.
    const int32_t listed = static_cast<int32_t>(std::min<int64_t>(count, examined_pairs));

    // Keep the pairs of nodes that elements use (a node no element uses is
    // no crack) and that no element joins (such an element is degenerate
    // and reported as skipped).
    bool joined[examined_pairs] = {};
    // The marks are never cleared here, so this counts on obtain handing out zeroed memory.
    unsigned char* in_use = static_cast<unsigned char*>(host.obtain(static_cast<std::size_t>(m.n_node), 1));
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const int32_t code = element_code(m.et, e, derived);
        const element_kind* kind = element_kind_of(code);
        // A nonzero first entry in the element's et row brings its own node count; otherwise the
        // full km row counts. The kind's node count can raise it, and the row width caps it so
        // that row[a] stays inside km.
        int32_t used = m.et[e * 5] != 0 ? m.et[e * 5 + 1] : m.n_enode;
        if (kind != nullptr && kind->nnode > used) used = kind->nnode;
        if (used > m.n_enode) used = m.n_enode;
        const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
        for (int32_t a = 0; a < used; ++a)
            if (row[a] >= 1 && row[a] <= m.n_node) in_use[row[a] - 1] = 1;
        for (int32_t a = 0; a < used; ++a)
            for (int32_t b = a + 1; b < used; ++b) {
                const int32_t i = std::min(row[a], row[b]) - 1, j = std::max(row[a], row[b]) - 1;
                // Skips node numbers below 1 and a node repeated within the element.
                if (i < 0 || i == j) continue;
                // Finds the first pair not less than (i, j). For (1,2) in (0,3), (1,2), (1,7): mid
                // = 1 gives hi = 1, mid = 0 gives lo = 1, and entry 1 matches.
                int32_t lo = 0, hi = listed;  // binary search in the ordered pairs
                while (lo < hi) {
                    const int32_t mid = (lo + hi) / 2;
                    if (pair_less(pairs + 2 * mid, i, j))
                        lo = mid + 1;
                    else
                        hi = mid;
                }
                if (lo < listed && pairs[2 * lo] == i && pairs[2 * lo + 1] == j) joined[lo] = true;
            }
    }
    // From here joined means "not to be reported": a pair with an unused node is struck out as
    // well.
    for (int32_t k = 0; k < listed; ++k)
        joined[k] = joined[k] || !in_use[pairs[2 * k]] || !in_use[pairs[2 * k + 1]];
    host.release(in_use);
    int32_t open = 0;
    for (int32_t k = 0; k < listed; ++k) open += !joined[k];
    if (open == 0) return;
    // With more pairs than were examined, open is only a lower bound, hence the wording
    // "Mindestens".
    append(text, size,
           count > listed ? "Mindestens %d Knotenpaare liegen aufeinander (naeher als 1e-9 mal die Modellgroesse %g), "
                            "ohne dass ein Element sie verbindet:"
                          : "%d Knotenpaare liegen aufeinander (naeher als 1e-9 mal die Modellgroesse %g), ohne dass "
                            "ein Element sie verbindet:",
           static_cast<int>(open), std::sqrt(diagonal));
    int shown = 0;
    for (int32_t k = 0; k < listed && shown < listed_elements; ++k) {
        if (joined[k]) continue;
        // Node indices are 0-based inside and reported 1-based.
        append(text, size, "%s Knoten %d und %d", shown > 0 ? "," : "", static_cast<int>(pairs[2 * k] + 1),
               static_cast<int>(pairs[2 * k + 1] + 1));
        ++shown;
    }
    // The dots tell that more open pairs exist than were named: with seven open, five are listed.
    append(text, size, open > shown ? ", .... Das Netz hat dort einen Spalt." : ". Das Netz hat dort einen Spalt.");
}

}  // namespace

void note_mesh_warnings(const host_api& host, const fem_model& m, call_warnings* warnings)
{
    note_element_checks(m, warnings);
    // Placed between the two passes, where this function holds no scratch memory.
    stop_if_interrupted(host);
    note_coincident(host, m, warnings);
}
