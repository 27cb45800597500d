/*
 * Guards the 32-bit sizes and indices of a run before anything relies on them. The dimensions are
 * tested as plain numbers, the element rows against those dimensions, and the band once its width
 * and equation count are known. Failures in the last two steps leave through refuse, while the
 * dimension test only returns 0.
 */
#include "host/model_checks.h"

#include "assembly/assembly.h"
#include "elements/element_table.h"
#include "host/messages.h"
#include "host/refuse.h"

namespace {

constexpr int64_t int32_max = 2147483647;

// Tests a * b <= int32_max by division, so the product is never formed; a must not be negative,
// and a zero a skips the division.
inline bool fits(int64_t a, int64_t b)
{
    return a == 0 || b <= int32_max / a;
}

}  // namespace

int32_t dimensions_fit(int64_t n_coord, int64_t n_dof, int64_t n_enode, int64_t n_epar, int64_t n_elem,
                       int64_t n_node)
{
    const int64_t dims[] = {n_coord, n_dof, n_enode, n_epar, n_elem, n_node};
    for (int64_t d : dims)
        if (d < 0 || d > int32_max) return 0;
    // Cannot overflow 64 bits, as both factors passed the range check above; the largest n that
    // fits(n, n) accepts is 46340.
    const int64_t n = n_dof * n_enode;
    return fits(n_node, n_coord) && fits(n_elem, n_enode) && fits(5, n_elem) && fits(n_elem, n_epar)
        && fits(n_node, n_dof) && fits(3, n_node) && fits(n_dof, n_enode) && fits(n, n);
}

void check_elements(const host_api& host, const fem_model& m)
{
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const int32_t code = m.et[e * 5];
        const int32_t count = m.et[e * 5 + 1];
        if (code != 0 && count > m.n_enode) refuse_with(host, msg::et_node_count, e + 1, count, m.n_enode);

        const element_kind* kind = element_kind_of(element_code(m.et, e, derived));
        if (code != 0 && kind != nullptr
            && (kind->ndof > m.n_dof || kind->nnode > m.n_enode || kind->ncoord > m.n_coord || kind->nepar > m.n_epar))
            refuse_with(host, msg::et_type_fit, e + 1, code);

        // The positions the band width counts, and those the routine reads.
        int32_t used = code != 0 ? count : m.n_enode;
        // A listed count of 2 with a kind of 3 nodes still has 3 positions checked.
        if (kind != nullptr && kind->nnode > used) used = kind->nnode;
        const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
        for (int32_t p = 0; p < used; ++p)
            if (row[p] < 1 || row[p] > m.n_node) refuse_with(host, msg::node_number, e + 1, row[p], m.n_node);
    }
}

void set_band_width(const host_api& host, fem_model* m)
{
    m->band_width = assembled_band_width(m->km, m->et, m->link_table, m->n_elem, m->n_coord, m->n_dof, m->n_enode,
                                         m->n_epar, m->n_node, &m->n_eq);
    // n_eq was filled in by the call above; the cast makes the product 64-bit.
    if (static_cast<int64_t>(m->n_eq) * m->band_width > 2147483647) refuse(host, msg::band_too_large);
}

bool any_support(const fem_model& m)
{
    for (int32_t i = 0; i < m.n_node; ++i)
        if (m.support_code[i] != 0) return true;
    return false;
}
