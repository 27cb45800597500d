/*
 * Computes element matrices into the slots of a reusable block, leaving the scatter to the caller.
 * After element_block_alloc has sized the buffers, either compute routine zeroes a slot, calls the
 * element dispatch and keeps its result, counts and message beside the matrix. massless_silently
 * later reads such a slot to tell an expected zero result from one to report. Neither compute
 * routine checks count against the capacity, so the caller must stay within it.
 */
#include "assembly/element_block.h"

#include "assembly/assembly.h"
#include "elements/element_table.h"
#include "model/mem_alloc.h"

namespace {

// Doubles of element buffers per block: small enough to stay in cache.
constexpr int32_t block_doubles = 1 << 15;
// This cap takes over for small elements, n up to 10; from n = 11 on block_doubles decides.
constexpr int32_t block_elements = 256;

}  // namespace

int32_t element_block_alloc(element_block* block, int32_t n)
{
    const int64_t per_element = static_cast<int64_t>(n) * n + n;
    // With n = 60 an element needs 3660 doubles, so 32768 / 3660 gives 8 slots; with n = 200 the
    // quotient is 0 and is raised to 1 below.
    int64_t capacity = per_element > 0 ? block_doubles / per_element : block_elements;
    if (capacity > block_elements) capacity = block_elements;
    if (capacity < 1) capacity = 1;
    block->capacity = static_cast<int32_t>(capacity);
    block->n = n;
    // One block of doubles for the matrices and the vectors, one of slots.
    block->ke = static_cast<double*>(mem_calloc(static_cast<int32_t>(block->capacity * per_element), 8));
    // fe starts right behind the capacity matrices of ke, so it is never freed on its own.
    block->fe = block->ke != nullptr ? block->ke + static_cast<int64_t>(block->capacity) * n * n : nullptr;
    block->slot = block->ke != nullptr
        ? static_cast<element_slot*>(mem_calloc(block->capacity, static_cast<int32_t>(sizeof(element_slot))))
        : nullptr;
    if (block->slot != nullptr) return 1;
    // Reached also when only the slots failed, so that ke is given back too.
    element_block_free(block);
    return 0;
}

void element_block_free(element_block* block)
{
    mem_free(block->ke);
    mem_free(block->slot);
    block->ke = nullptr;
    block->fe = nullptr;
    block->slot = nullptr;
}

void compute_element_block(element_block* block, int32_t first, int32_t count, const double* xy,
                           const int32_t* km, const int32_t* et, const double* ep, int32_t n_coord, int32_t n_dof,
                           int32_t n_enode, int32_t n_epar)
{
    const int32_t n = block->n;
    for (int32_t k = 0; k < count; ++k) {
        double* ke = block->ke + static_cast<int64_t>(k) * n * n;
        double* fe = block->fe + static_cast<int64_t>(k) * n;
        element_slot& slot = block->slot[k];
        zero_doubles(ke, n * n);
        zero_doubles(fe, n);
        slot.msg[0] = '\0';
        slot.element = first + k;
        // The counts go in as the model's and may be changed by the routine, so the scatter reads
        // them from the slot.
        slot.ndof = n_dof;
        slot.nnode = n_enode;
        slot.result = element_matrices(first + k + 1, xy, km, et, ep, n_enode, n_coord, &slot.ndof, &slot.nnode,
                                       n_epar, ke, fe, slot.msg);
    }
}

void compute_mass_block(element_block* block, int32_t first, int32_t count, const double* xy, const int32_t* km,
                        const int32_t* et, const double* ep, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                        int32_t n_epar)
{
    const int32_t n = block->n;
    for (int32_t k = 0; k < count; ++k) {
        double* mass = block->ke + static_cast<int64_t>(k) * n * n;
        element_slot& slot = block->slot[k];
        zero_doubles(mass, n * n);
        // The mass routines get no fe, but the scatter still reads it: values left from an earlier
        // use of the slot would land in the loads.
        zero_doubles(block->fe + static_cast<int64_t>(k) * n, n);
        slot.msg[0] = '\0';
        slot.element = first + k;
        slot.ndof = n_dof;
        slot.nnode = n_enode;
        if (block->mass != nullptr && block->mass->displacement != nullptr) {
            slot.result = element_geometric(first + k + 1, xy, km, et, ep, n_enode, n_coord, n_dof, n_epar,
                                            block->mass->displacement, &slot.ndof, &slot.nnode, mass, slot.msg);
            continue;
        }
        slot.result = element_mass(first + k + 1, xy, km, et, ep, n_enode, n_coord, n_dof, n_epar,
                                   element_density(block->mass, first + k),
                                   block->mass != nullptr ? block->mass->lumped : 0, &slot.ndof, &slot.nnode, mass,
                                   slot.msg);
    }
}

bool massless_silently(const element_slot& slot, int32_t e, int32_t derived, const int32_t* et,
                       const mass_options* options)
{
    const int32_t code = element_code(et, e, derived);
    const element_kind* kind = element_kind_of(code);
    if (kind == nullptr) return false;
    if (kind->mass == nullptr) return true;
    if (options != nullptr && options->displacement != nullptr) return false;
    // A message means the routine had something to report, so even zero density does not silence
    // it.
    return slot.msg[0] == '\0' && element_density(options, e) == 0.0;
}
