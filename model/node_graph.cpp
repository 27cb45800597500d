#include <algorithm>
#include <cstdint>

#include "model/mem_alloc.h"
#include "model/node_numbering.h"
#include "model/thread_count.h"

namespace {

inline constexpr int64_t most_entries = 2147483647;

// The elements of every node: node v's at element[first[v] .. first[v+1]-1].
struct node_elements {
    int64_t* first;
    int32_t* element;
};

// One pass over the nodes of part t: counts (fill false) or writes (fill
// true) the neighbours of each node, marking those already seen.
struct graph_pass {
    const int32_t* km;
    int32_t n_elem;
    int32_t n_enode;
    int32_t n_node;
    node_elements incidence;
    int32_t** mark;  // one array of n_node per part
    node_graph* g;
    bool fill;
};

void neighbours_of_part(void* context, int32_t t, int32_t count)
{
    graph_pass& p = *static_cast<graph_pass*>(context);
    int32_t* mark = p.mark[t];
    const int32_t v0 = static_cast<int32_t>(static_cast<int64_t>(p.n_node) * t / count);
    const int32_t v1 = static_cast<int32_t>(static_cast<int64_t>(p.n_node) * (t + 1) / count);
    for (int32_t v = v0; v < v1; ++v) {
        // mark[w] = v + 1: w already counted for v (marks start at 0)
        mark[v] = v + 1;
        int64_t k = p.fill ? p.g->start[v] : 0;
        for (int64_t i = p.incidence.first[v]; i < p.incidence.first[v + 1]; ++i) {
            const int32_t e = p.incidence.element[i];
            for (int32_t a = 0; a < p.n_enode; ++a) {
                const int32_t w = p.km[static_cast<int64_t>(a) * p.n_elem + e] - 1;
                if (w < 0 || mark[w] == v + 1) continue;
                mark[w] = v + 1;
                if (p.fill) p.g->next[k] = w;
                ++k;
            }
        }
        if (!p.fill) p.g->start[v + 1] = k;
    }
}

}  // namespace

int32_t build_node_graph(const int32_t* km, int32_t n_elem, int32_t n_enode, int32_t n_node, node_graph* g)
{
    g->n_node = n_node;
    g->start = nullptr;
    g->next = nullptr;
    const int64_t places = static_cast<int64_t>(n_elem) * n_enode;
    if (places > most_entries || n_node == INT32_MAX) return 0;

    // 1. The elements of every node (an element naming a node twice lists
    //    it twice, which only repeats work).
    node_elements incidence = {static_cast<int64_t*>(mem_calloc(n_node + 1, 8)), nullptr};
    g->start = static_cast<int64_t*>(mem_calloc(n_node + 1, 8));
    if (incidence.first == nullptr || g->start == nullptr) {
        mem_free(incidence.first);
        release_node_graph(g);
        return 0;
    }
    for (int64_t k = 0; k < places; ++k)
        if (km[k] > 0) ++incidence.first[km[k]];
    for (int32_t v = 0; v < n_node; ++v) incidence.first[v + 1] += incidence.first[v];
    incidence.element = static_cast<int32_t*>(mem_calloc(static_cast<int32_t>(incidence.first[n_node]), 4));
    int64_t* put = static_cast<int64_t*>(mem_calloc(n_node + 1, 8));
    if (incidence.element == nullptr || put == nullptr) {
        mem_free(incidence.first);
        mem_free(incidence.element);
        mem_free(put);
        release_node_graph(g);
        return 0;
    }
    std::copy(incidence.first, incidence.first + n_node, put);
    for (int32_t a = 0; a < n_enode; ++a)
        for (int32_t e = 0; e < n_elem; ++e) {
            const int32_t v = km[static_cast<int64_t>(a) * n_elem + e];
            if (v > 0) incidence.element[put[v - 1]++] = e;
        }
    mem_free(put);

    // 2. The neighbour counts, then the lists, on the call's threads: each
    //    part a range of nodes with its own marks.
    int32_t parts = call_thread_count();
    if (!call_thread_count_given()) parts = static_cast<int32_t>(std::min<int64_t>(parts, 1 + places / 200000));
    parts = std::max(1, std::min(parts, std::max(n_node, 1)));
    int32_t** mark = static_cast<int32_t**>(mem_calloc(parts, sizeof(int32_t*)));
    bool ok = mark != nullptr;
    for (int32_t t = 0; ok && t < parts; ++t) {
        mark[t] = static_cast<int32_t*>(mem_calloc(n_node, 4));
        ok = mark[t] != nullptr;
    }
    graph_pass pass = {km, n_elem, n_enode, n_node, incidence, mark, g, false};
    if (ok) {
        run_parts(parts, neighbours_of_part, &pass);
        for (int32_t v = 0; v < n_node; ++v) g->start[v + 1] += g->start[v];
        ok = g->start[n_node] <= most_entries;
    }
    if (ok) {
        g->next = static_cast<int32_t*>(mem_calloc(static_cast<int32_t>(g->start[n_node]), 4));
        ok = g->next != nullptr;
    }
    if (ok) {
        for (int32_t t = 0; t < parts; ++t) std::fill(mark[t], mark[t] + n_node, 0);
        pass.fill = true;
        run_parts(parts, neighbours_of_part, &pass);
    }
    for (int32_t t = 0; mark != nullptr && t < parts; ++t) mem_free(mark[t]);
    mem_free(mark);
    mem_free(incidence.first);
    mem_free(incidence.element);
    if (!ok) release_node_graph(g);
    return ok ? 1 : 0;
}

void release_node_graph(node_graph* g)
{
    mem_free(g->start);
    mem_free(g->next);
    g->start = nullptr;
    g->next = nullptr;
}
