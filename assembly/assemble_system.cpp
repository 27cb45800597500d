#include "assembly/assembly.h"
#include "assembly/band_index.h"
#include "elements/element_table.h"
#include "model/mem_alloc.h"
#include "model/trace_point.h"

namespace {

// band_index when no DOF is tied: row min(p, q), position |p - q|.
inline int32_t band_index_untied(int32_t p, int32_t q, int32_t band_width)
{
    const int32_t r = p < q ? p : q;
    const int32_t s = p < q ? q : p;
    return (band_width - 1) * r + s;
}

// Ties tells whether any DOF is tied: without ties every DOF is its own
// representative, and the look-ups are left out (same indices, same sums).
template <bool Ties>
inline int32_t rep_of(const int32_t* link_table, int32_t g)
{
    return Ties ? representative(link_table, g) : g;
}

template <bool Ties>
inline int32_t index_of(const int32_t* link_table, int32_t p, int32_t q, int32_t band_width)
{
    return Ties ? band_index(link_table, p, q, band_width) : band_index_untied(p, q, band_width);
}

// Adds element entry (r, s), r < s, whose global DOFs are p and q, onto their
// representatives. Only the upper triangle of the element is read, so its
// mirror (s, r) is accounted for here: it lands on the same stored entry of
// the band, and when p and q share a representative both fall on the same
// diagonal, which therefore receives the entry twice.
template <bool Ties>
inline void add_pair(double* band_matrix, int32_t band_width, const int32_t* link_table, int32_t p, int32_t q,
                     double value)
{
    const int32_t k = index_of<Ties>(link_table, p, q, band_width);
    band_matrix[k] += value;
    if (rep_of<Ties>(link_table, p) == rep_of<Ties>(link_table, q)) band_matrix[k] += value;
}

// Adds one element into the system, onto representatives: the upper triangle
// of elem_ke (row length m = nd*nn) into the band, elem_fe into the loads. The
// nodes are row[0..nn-1]; every pair of positions is visited once (j >= i).
// A node named at two positions i < j couples with itself through the block
// of that pair, like two DOFs tied together.
template <bool Ties>
void scatter_element(double* band_matrix, double* load_vector, int32_t band_width, const int32_t* link_table,
                     const double* elem_ke, const double* elem_fe, const int32_t* row, int32_t nd, int32_t nn,
                     int32_t n_dof)
{
    const int32_t m = nd * nn;
    for (int32_t i = 0; i < nn; ++i) {
        const int32_t Ni = row[i];
        const int32_t base_i = (Ni - 1) * n_dof;
        for (int32_t j = i; j < nn; ++j) {
            const int32_t Nj = row[j];
            const int32_t base_j = (Nj - 1) * n_dof;
            if (j == i) {
                for (int32_t a = 0; a < nd; ++a) {
                    band_matrix[index_of<Ties>(link_table, base_i + a, base_i + a, band_width)] +=
                        elem_ke[(i * nd + a) * m + i * nd + a];
                    for (int32_t b = a + 1; b < nd; ++b)
                        add_pair<Ties>(band_matrix, band_width, link_table, base_i + a, base_i + b,
                                       elem_ke[(i * nd + a) * m + i * nd + b]);
                }
            } else if (Nj >= Ni) {
                for (int32_t a = 0; a < nd; ++a)
                    for (int32_t b = 0; b < nd; ++b)
                        add_pair<Ties>(band_matrix, band_width, link_table, base_i + a, base_j + b,
                                       elem_ke[(i * nd + a) * m + j * nd + b]);
            } else {
                // band_index puts the lower DOF first: same entries, loops swapped
                for (int32_t a = 0; a < nd; ++a)
                    for (int32_t b = 0; b < nd; ++b)
                        add_pair<Ties>(band_matrix, band_width, link_table, base_j + a, base_i + b,
                                       elem_ke[(i * nd + b) * m + j * nd + a]);
            }
            trace_point(10, Ni, Nj);
        }
        for (int32_t a = 0; a < nd; ++a)
            load_vector[rep_of<Ties>(link_table, base_i + a)] += elem_fe[i * nd + a];
        trace_point(20, Ni, row[nn - 1]);
    }
}

int32_t assemble(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width, int32_t n_elem,
                 int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar, const double* xy,
                 const int32_t* km, const int32_t* et, const double* ep, const int32_t* link_table,
                 bool clear_band)
{
    const int32_t n = n_dof * n_enode;
    double* elem_ke = static_cast<double*>(mem_calloc(n * n, 8));
    double* elem_fe = elem_ke != nullptr ? static_cast<double*>(mem_calloc(n, 8)) : nullptr;
    if (elem_fe == nullptr) {
        trace_point(400, 410);
        mem_free(elem_ke);
        return 0;
    }

    if (clear_band) zero_doubles(band_matrix, n_eq * band_width);
    bool ties = false;
    for (int32_t g = 0; g < n_eq && !ties; ++g) ties = link_table[g] > g;
    trace_point(0, 0, 0);
    for (int32_t e = 0; e < n_elem; ++e) {
        zero_doubles(elem_ke, n * n);
        zero_doubles(elem_fe, n);
        int32_t elem_ndof = n_dof;
        int32_t elem_nnode = n_enode;
        const int32_t done = element_matrices(e + 1, xy, km, et, ep, n_enode, n_coord, &elem_ndof, &elem_nnode,
                                              n_epar, elem_ke, elem_fe);
        // A failed element has written nothing and would add only zeros.
        if (done == 0) continue;
        if (ties)
            scatter_element<true>(band_matrix, load_vector, band_width, link_table, elem_ke, elem_fe,
                                  km + e * n_enode, elem_ndof, elem_nnode, n_dof);
        else
            scatter_element<false>(band_matrix, load_vector, band_width, link_table, elem_ke, elem_fe,
                                   km + e * n_enode, elem_ndof, elem_nnode, n_dof);
    }
    trace_point(1000, 0, 0);
    mem_free(elem_ke);
    mem_free(elem_fe);
    return 1;
}

}  // namespace

int32_t assemble_system(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                        int32_t n_elem, int32_t n_node, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                        int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                        const double* ep, const int32_t* link_table)
{
    (void)n_node;
    return assemble(band_matrix, load_vector, n_eq, band_width, n_elem, n_coord, n_dof, n_enode, n_epar, xy, km,
                    et, ep, link_table, true);
}

int32_t assemble_system_zeroed(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                               int32_t n_elem, int32_t n_node, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                               int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                               const double* ep, const int32_t* link_table)
{
    (void)n_node;
    return assemble(band_matrix, load_vector, n_eq, band_width, n_elem, n_coord, n_dof, n_enode, n_epar, xy, km,
                    et, ep, link_table, false);
}
