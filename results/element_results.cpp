/*
 * Computes a block of elements in parallel and then adds their nodal forces on one thread. Each
 * part takes a contiguous range of the block, builds each element's matrix and vector in its own
 * scratch, and writes forces, shape and result row at the element's block index, so parts never
 * share an output slot. The final loop reads shape to learn how many force values each element
 * left.
 */
#include <cmath>
#include <limits>

#include "assembly/assembly.h"
#include "elements/element_result.h"
#include "elements/element_table.h"
#include "model/thread_count.h"
#include "results/results.h"

namespace {

struct block_work {
    const double* u_global;
    int32_t first, count;
    element_inputs in;
    int32_t derived;   // the type of the model dimensions, for code 0
    double* scratch;   // per part: ke, then fe
    double* forces;    // count*n_dof*n_enode
    int32_t* shape;    // per element: DOFs per node and nodes, 0 0 when it has no forces
    double* rows;
};

// Element k of the block (0-based): its matrices, forces and results.
void one_element(const block_work& w, int32_t k, double* ke, double* fe)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const element_inputs& in = w.in;
    const int32_t n = in.n_dof * in.n_enode;
    const int32_t e = w.first + k + 1;
    double* row = w.rows + static_cast<int64_t>(k) * elem_result_size;
    double* force = w.forces + static_cast<int64_t>(k) * n;
    for (int i = 0; i < elem_result_size; ++i) row[i] = nan;
    // These defaults must precede the early returns below: with shape 0 0 the summing loop adds
    // nothing for this element.
    row[result_nodes] = 0;
    w.shape[2 * k] = 0;
    w.shape[2 * k + 1] = 0;
    // The scratch still holds the part's previous element, so it is cleared each time.
    zero_doubles(ke, n * n);
    zero_doubles(fe, n);
    char elem_msg[elem_msg_size];
    elem_msg[0] = '\0';
    int32_t nd = in.n_dof, nn = in.n_enode;
    if (element_matrices(e, in.xy, in.km, in.et, in.ep, in.n_enode, in.n_coord, &nd, &nn, in.n_epar, ke, fe,
                         elem_msg) == 0)
        return;
    const int32_t m = nd * nn;
    // The limit 64 is the size of elem_u; nd and nn may have been changed by element_matrices.
    if (nd < 1 || nn < 1 || nd > in.n_dof || nn > in.n_enode || m > 64) return;  // not an element this model holds
    const int32_t* nodes = in.km + static_cast<int64_t>(e - 1) * in.n_enode;
    double elem_u[64];
    for (int32_t i = 0; i < nn; ++i)
        for (int32_t a = 0; a < nd; ++a)
            elem_u[i * nd + a] = w.u_global[static_cast<int64_t>(nodes[i] - 1) * in.n_dof + a];

    // K*u - f; the routines that write only the upper triangle stand for
    // the symmetric matrix
    const element_kind* kind = element_kind_of(element_code(in.et, e - 1, w.derived));
    // On a size mismatch the type's triangle flag and result routine are both dropped; forces are
    // still computed, from the upper triangle.
    if (kind != nullptr && (kind->ndof != nd || kind->nnode != nn)) kind = nullptr;
    const bool both = kind != nullptr && kind->both_triangles;
    for (int32_t r = 0; r < m; ++r) {
        double s = 0.0;
        for (int32_t c = 0; c < m; ++c) {
            // ke is packed with stride m, not n. With m = 4, entry r = 2, c = 0 of an upper-only
            // matrix is read from ke[0 * 4 + 2].
            const double v = both || c >= r ? ke[r * m + c] : ke[c * m + r];
            s += v * elem_u[c];
        }
        force[r] = s - fe[r];
    }
    w.shape[2 * k] = nd;
    w.shape[2 * k + 1] = nn;

    if (kind != nullptr && kind->result != nullptr) {
        // A local buffer keeps the row at NaN when the routine returns 0, even if it wrote some
        // values first.
        double result[elem_result_size];
        for (double& x : result) x = nan;
        if (kind->result(e, in.xy, in.km, in.ep, in.n_enode, in.n_coord, in.n_epar, elem_u, force, result) != 0) {
            for (int i = 0; i < elem_result_size; ++i) row[i] = result[i];
            if (std::isnan(row[result_nodes])) row[result_nodes] = 0;
        }
    }
}

// Part t of count: a contiguous share of the block's elements.
void block_part(void* context, int32_t t, int32_t count)
{
    const block_work& w = *static_cast<const block_work*>(context);
    const int64_t n = static_cast<int64_t>(w.in.n_dof) * w.in.n_enode;
    double* ke = w.scratch + t * (n * n + n);
    double* fe = ke + n * n;
    // The 64-bit product avoids overflow, and each range ends where the next starts: 10 elements
    // in 4 parts split at 0, 2, 5, 7, 10.
    const int32_t from = static_cast<int32_t>(static_cast<int64_t>(w.count) * t / count);
    const int32_t to = static_cast<int32_t>(static_cast<int64_t>(w.count) * (t + 1) / count);
    for (int32_t k = from; k < to; ++k) one_element(w, k, ke, fe);
}

}  // namespace

void element_results(const double* u_global, int32_t first, int32_t count, const element_inputs& in,
                     int32_t parts, double* scratch, double* forces, int32_t* shape, double* nodal_force,
                     double* rows)
{
    const int32_t derived = element_type_of(in.n_coord, in.n_dof, in.n_enode, in.n_epar);
    // The initialisers follow the field order of block_work. The struct can live on the stack
    // because run_parts returns only after every part has ended.
    block_work w = {u_global, first, count, in, derived, scratch, forces, shape, rows};
    run_parts(parts, block_part, &w);
    // The forces onto the nodes in element order, whatever the parts.
    const int32_t n_dof = in.n_dof, n_enode = in.n_enode;
    const int32_t* km = in.km;
    const int64_t n = static_cast<int64_t>(n_dof) * n_enode;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t nd = shape[2 * k], nn = shape[2 * k + 1];
        const int32_t* nodes = km + static_cast<int64_t>(first + k) * n_enode;
        const double* force = forces + k * n;
        for (int32_t i = 0; i < nn; ++i)
            for (int32_t a = 0; a < nd; ++a)
                nodal_force[static_cast<int64_t>(nodes[i] - 1) * n_dof + a] += force[i * nd + a];
    }
}
