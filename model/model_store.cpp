/*
 * Holds the one global model and obtains or releases its arrays through mem_calloc and mem_free.
 * The sizes in model must be set before model_alloc, which works out each array's length from
 * them.
 */
#include "model/fem_model.h"
#include "model/mem_alloc.h"

fem_model model = {};

namespace {

// Obtains count entries of T into *slot; returns 0 when none could be had.
template <typename T>
int32_t obtain(T*& slot, int32_t count)
{
    slot = static_cast<T*>(mem_calloc(count, static_cast<int32_t>(sizeof(T))));
    return slot != nullptr ? 1 : 0;
}

template <typename T>
void release(T*& slot)
{
    if (slot != nullptr) mem_free(slot);
    // Nulled so that a second model_free finds nothing to release.
    slot = nullptr;
}

}  // namespace

int32_t model_alloc()
{
    fem_model& m = model;
    // The chain stops at the first failure and returns 0; arrays obtained before it stay in the
    // model until model_free.
    return obtain(m.xy, m.n_coord * m.n_node)
        && obtain(m.km, m.n_enode * m.n_elem)
        && obtain(m.et, 5 * m.n_elem)
        && obtain(m.ep, m.n_epar * m.n_elem)
        && obtain(m.bk, m.n_dof * m.n_node)
        && obtain(m.support_code, m.n_node)
        && obtain(m.sc, m.n_dof * m.n_node)
        && obtain(m.skew_flag, m.n_node)
        && obtain(m.skew_data, 3 * m.n_node)
        && obtain(m.link_table, m.n_dof * m.n_node)
        && obtain(m.pu, m.n_dof * m.n_node);
}

void model_free()
{
    fem_model& m = model;
    release(m.xy);
    release(m.km);
    release(m.et);
    release(m.ep);
    release(m.bk);
    release(m.support_code);
    release(m.sc);
    release(m.skew_flag);
    release(m.skew_data);
    release(m.link_table);
    release(m.pu);
}
