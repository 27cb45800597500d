/*
 * Adds nonzero point masses onto the band's diagonal, those of tied DOFs summed on their
 * representative.
 */
#include "assembly/assembly.h"
#include "assembly/band_index.h"

void add_point_masses(double* mass_band, int32_t n_eq, int32_t band_width, const double* point_mass,
                      const int32_t* link_table)
{
    // With link_table[2] = 5, point_mass[2] goes to mass_band[5].
    for (int32_t g = 0; g < n_eq; ++g)
        if (point_mass[g] != 0.0)
            mass_band[band_diagonal(representative(link_table, g), n_eq, band_width)] += point_mass[g];
}
