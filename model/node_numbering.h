// A node numbering with a narrow band: the node graph of a mesh, its reverse
// Cuthill-McKee order and the band width of a numbering.
//
// The incidences km are the caller's n_elem x n_enode matrix in column-major
// order (node a of element e at km[a * n_elem + e]), 1-based node numbers,
// 0 for an unused place; every value lies in 0 .. n_node (the caller's
// check).
#pragma once

#include <cstdint>

// Two nodes are neighbours when one element names both. The neighbours of
// node v (0-based) are next[start[v] .. start[v+1]-1], 0-based,
// in no particular order, without v itself; start has n_node + 1 entries.
struct node_graph {
    int32_t n_node;
    int64_t* start;
    int32_t* next;
};

// Builds the graph of km (blocks of mem_calloc, released by
// release_node_graph); returns 1, or 0 when memory runs out or the
// neighbour lists would pass 2^31 - 1 entries (g then holds nothing).
int32_t build_node_graph(const int32_t* km, int32_t n_elem, int32_t n_enode, int32_t n_node, node_graph* g);
void release_node_graph(node_graph* g);

// The reverse Cuthill-McKee order of g: order[i] (0-based) is the old node
// that gets the new number i. Every connected part of the graph is ordered
// in turn, breadth first, the neighbours of a node by increasing degree
// (equal degrees by their old number), and the whole sequence reversed.
// The start of each part is the best of a few candidates: a
// pseudo-peripheral node (George and Liu's search), up to 16 nodes of the
// last level of its level structure and up to 16 of the last level of the
// structure rooted at the far end, each tried with equal degrees by
// increasing and by decreasing number; the narrowest band wins, the first
// such in this order, so the result does not depend on the thread count
// (the trials of a large part run on the call's threads). used (n_node
// flags, or null for all) marks the nodes some element names; the others
// keep their relative order and get the last numbers. Returns 1, or 0 when
// memory runs out.
int32_t reverse_cuthill_mckee(const node_graph& g, const unsigned char* used, int32_t* order);

// The band of a numbering in nodes: the largest difference of two node
// numbers within an element, plus 1 (1 for a mesh without elements).
// new_number (n_node entries, 0-based numbers of the old 0-based nodes) or
// null for the numbering of km itself.
int32_t numbering_band(const int32_t* km, int32_t n_elem, int32_t n_enode, const int32_t* new_number);
