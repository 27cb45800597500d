#include <algorithm>
#include <cstdint>

#include "model/mem_alloc.h"
#include "model/node_numbering.h"
#include "model/thread_count.h"

namespace {

// Candidate starts taken from each end of a part, and the tie rules tried
// with each (neighbours of equal degree by increasing, then decreasing
// number).
inline constexpr int32_t most_ends = 16;
inline constexpr int32_t tie_rules = 2;

inline int64_t degree(const node_graph& g, int32_t v)
{
    return g.start[v + 1] - g.start[v];
}

// The level structure rooted at root: the nodes of root's part of the graph
// into queue in breadth-first order (level[v] = its distance + 1, the
// entries of level 0 before). Returns the node count; *depth the number of
// levels, *last the queue position where the last level starts.
int32_t levels_from(const node_graph& g, int32_t root, int32_t* level, int32_t* queue, int32_t* depth, int32_t* last)
{
    int32_t head = 0;
    int32_t tail = 0;
    queue[tail++] = root;
    level[root] = 1;
    *last = 0;
    while (head < tail) {
        const int32_t v = queue[head++];
        for (int64_t k = g.start[v]; k < g.start[v + 1]; ++k) {
            const int32_t w = g.next[k];
            if (level[w] != 0) continue;
            level[w] = level[v] + 1;
            if (level[w] > level[queue[*last]]) *last = tail;
            queue[tail++] = w;
        }
    }
    *depth = level[queue[tail - 1]];
    return tail;
}

void clear_levels(int32_t* level, const int32_t* queue, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) level[queue[i]] = 0;
}

// George and Liu's pseudo-peripheral node of the part of the graph that
// holds start: from the node of least degree in the last level of the
// current root's level structure while that structure grows deeper.
int32_t peripheral_node(const node_graph& g, int32_t start, int32_t* level, int32_t* queue)
{
    int32_t depth = 0;
    int32_t last = 0;
    int32_t count = levels_from(g, start, level, queue, &depth, &last);
    // begin from the part's node of least degree
    int32_t root = start;
    for (int32_t i = 1; i < count; ++i)
        if (degree(g, queue[i]) < degree(g, root)) root = queue[i];
    clear_levels(level, queue, count);
    count = levels_from(g, root, level, queue, &depth, &last);
    for (int32_t round = 0; round < 64; ++round) {
        int32_t x = queue[last];
        for (int32_t i = last + 1; i < count; ++i)
            if (degree(g, queue[i]) < degree(g, x)) x = queue[i];
        clear_levels(level, queue, count);
        int32_t x_depth = 0;
        int32_t x_last = 0;
        count = levels_from(g, x, level, queue, &x_depth, &x_last);
        if (x_depth <= depth) break;
        root = x;
        depth = x_depth;
        last = x_last;
    }
    clear_levels(level, queue, count);
    return root;
}

// The candidate starts of Cuthill-McKee: the root, then the nodes of the
// last level of its level structure (the far end of the part), at most
// most_ends of them, evenly spread over the level when it holds more.
// Which of them gives the narrowest band neither the degree nor the level
// tells in advance, so each is tried. Returns their count.
int32_t start_candidates(const node_graph& g, int32_t root, int32_t* level, int32_t* queue, int32_t* candidate)
{
    int32_t depth = 0;
    int32_t last = 0;
    const int32_t count = levels_from(g, root, level, queue, &depth, &last);
    int32_t found = 1;
    candidate[0] = root;
    int64_t width = depth > 1 ? count - last : 0;
    int64_t take = std::min<int64_t>(width, most_ends);
    for (int64_t i = 0; i < take; ++i) candidate[found++] = queue[last + i * width / take];
    clear_levels(level, queue, count);
    if (found == 1) return found;
    const int32_t far = candidate[1];
    levels_from(g, far, level, queue, &depth, &last);
    width = depth > 1 ? count - last : 0;
    take = std::min<int64_t>(width, most_ends);
    for (int64_t i = 0; i < take; ++i)
        if (queue[last + i * width / take] != root) candidate[found++] = queue[last + i * width / take];
    clear_levels(level, queue, count);
    return found;
}

// The band of the numbering seq (seq[i] gets number i) over the edges of
// its part: the largest |number(v) - number(w)|; position is scratch.
int32_t sequence_band(const node_graph& g, const int32_t* seq, int32_t count, int32_t* position)
{
    for (int32_t i = 0; i < count; ++i) position[seq[i]] = i;
    int32_t widest = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t v = seq[i];
        for (int64_t k = g.start[v]; k < g.start[v + 1]; ++k) {
            const int32_t d = position[g.next[k]] - i;
            if (d > widest) widest = d;
        }
    }
    return widest;
}

// One part's trials: its own marks (stamp[v] = trial + 1 once placed in
// that trial), sequence, positions and the best sequence it found.
struct trial_space {
    int32_t* stamp;
    int32_t* seq;
    int32_t* position;
    int32_t* best_seq;
    int32_t best_band;
    int32_t best_trial;
    int32_t count;
};

struct trial_run {
    const node_graph* g;
    const int32_t* candidate;
    int32_t trials;  // tie_rules per candidate
    trial_space* space;
};

// Cuthill-McKee from root into seq with the tie rule descending, the
// trial's marks in stamp; returns the node count.
int32_t trial_order(const node_graph& g, int32_t root, bool descending, int32_t mark, int32_t* stamp, int32_t* seq)
{
    int32_t head = 0;
    int32_t tail = 0;
    seq[tail++] = root;
    stamp[root] = mark;
    while (head < tail) {
        const int32_t v = seq[head++];
        const int32_t first = tail;
        for (int64_t k = g.start[v]; k < g.start[v + 1]; ++k) {
            const int32_t w = g.next[k];
            if (stamp[w] == mark) continue;
            stamp[w] = mark;
            // insertion by (degree, number): the lists are short
            int32_t i = tail++;
            while (i > first && (degree(g, seq[i - 1]) > degree(g, w) ||
                                 (degree(g, seq[i - 1]) == degree(g, w) && (seq[i - 1] > w) != descending))) {
                seq[i] = seq[i - 1];
                --i;
            }
            seq[i] = w;
        }
    }
    return tail;
}

// Part t of count runs the trials t, t + count, ...; each part keeps the
// first of its trials with the narrowest band.
void run_trials(void* context, int32_t t, int32_t count)
{
    trial_run& r = *static_cast<trial_run*>(context);
    trial_space& w = r.space[t];
    w.best_band = INT32_MAX;
    w.best_trial = -1;
    for (int32_t c = t; c < r.trials; c += count) {
        const int32_t n = trial_order(*r.g, r.candidate[c / tie_rules], c % tie_rules == 1, c + 1, w.stamp, w.seq);
        const int32_t band = sequence_band(*r.g, w.seq, n, w.position);
        if (band < w.best_band) {
            w.best_band = band;
            w.best_trial = c;
            w.count = n;
            int32_t* keep = w.best_seq;
            w.best_seq = w.seq;
            w.seq = keep;
        }
    }
    // the marks of the next part of the graph start afresh
    for (int32_t i = 0; i < w.count && w.best_trial >= 0; ++i) w.stamp[w.best_seq[i]] = 0;
}

}  // namespace

int32_t reverse_cuthill_mckee(const node_graph& g, const unsigned char* used, int32_t* order)
{
    const int32_t n = g.n_node;
    int32_t parts = call_thread_count();
    if (!call_thread_count_given()) parts = std::min<int32_t>(parts, 1 + n / 50000);
    parts = std::max(1, std::min(parts, tie_rules * (2 * most_ends + 1)));
    int32_t* level = static_cast<int32_t*>(mem_calloc(n, 4));
    int32_t* queue = static_cast<int32_t*>(mem_calloc(n, 4));
    unsigned char* placed = static_cast<unsigned char*>(mem_calloc(n, 1));
    trial_space* space = static_cast<trial_space*>(mem_calloc(parts, sizeof(trial_space)));
    bool ok = level != nullptr && queue != nullptr && placed != nullptr && space != nullptr;
    for (int32_t t = 0; ok && t < parts; ++t) {
        trial_space& w = space[t];
        w.stamp = static_cast<int32_t*>(mem_calloc(n, 4));
        w.seq = static_cast<int32_t*>(mem_calloc(n, 4));
        w.position = static_cast<int32_t*>(mem_calloc(n, 4));
        w.best_seq = static_cast<int32_t*>(mem_calloc(n, 4));
        w.best_trial = -1;
        ok = w.stamp != nullptr && w.seq != nullptr && w.position != nullptr && w.best_seq != nullptr;
    }
    // Cuthill-McKee into order[0 .. n_used-1], one part of the graph after
    // the other, each from the candidate start and tie rule that give it
    // the narrowest band (the first such in the order of the trials, so
    // that the thread count does not change the result). A small part runs
    // its trials on the caller's thread.
    int32_t tail = 0;
    for (int32_t s = 0; ok && s < n; ++s) {
        if (placed[s] || (used != nullptr && !used[s])) continue;
        int32_t candidate[2 * most_ends + 1];
        const int32_t root = peripheral_node(g, s, level, queue);
        const int32_t tries = start_candidates(g, root, level, queue, candidate);
        trial_run r = {&g, candidate, tie_rules * tries, space};
        int32_t depth = 0;
        int32_t last = 0;
        const int32_t members = levels_from(g, root, level, queue, &depth, &last);
        clear_levels(level, queue, members);
        run_parts(members >= 20000 ? std::min(parts, r.trials) : 1, run_trials, &r);
        int32_t win = 0;
        for (int32_t t = 1; t < parts; ++t)
            if (space[t].best_trial >= 0 && (space[t].best_band < space[win].best_band ||
                                             (space[t].best_band == space[win].best_band && space[t].best_trial < space[win].best_trial)))
                win = t;
        for (int32_t i = 0; i < members; ++i) {
            order[tail + i] = space[win].best_seq[i];
            placed[order[tail + i]] = 1;
        }
        for (int32_t t = 0; t < parts; ++t) space[t].best_trial = -1;
        tail += members;
    }
    if (ok) {
        // Reversed; then the nodes no element names.
        for (int32_t i = 0, j = tail - 1; i < j; ++i, --j) {
            const int32_t t = order[i];
            order[i] = order[j];
            order[j] = t;
        }
        for (int32_t v = 0; v < n; ++v)
            if (!placed[v]) order[tail++] = v;
    }
    for (int32_t t = 0; space != nullptr && t < parts; ++t) {
        mem_free(space[t].stamp);
        mem_free(space[t].seq);
        mem_free(space[t].position);
        mem_free(space[t].best_seq);
    }
    mem_free(space);
    mem_free(level);
    mem_free(queue);
    mem_free(placed);
    return ok ? 1 : 0;
}
