// The elastic law of the plane elements from their ep row.
//
// Parameters: t (thickness), E, nu; a code that reads 4 has the state
// fourth, 0 plane stress, 1 plane strain (t the thickness of the slice), 2
// axisymmetric (x the radius r >= 0, y the axis; the integrals run over
// 2*pi*r, t is not read); a code that reads 6 has alpha and dT fifth and
// sixth, whose product is the free thermal strain. A code that reads 3 is
// plane stress without thermal strain. The count is the code's own (its
// row of the element table), never the model's n_epar: the columns beyond
// it are padding.
//
// Strains: (ex, ey, gxy) in plane stress and plane strain, (er, ez, grz,
// e_hoop = u/r) in axisymmetry. Stresses, always four: (sx, sy, txy, s4)
// with s4 = 0 in plane stress, sz = nu*(sx + sy) - E*alpha*dT in plane
// strain, the hoop stress in axisymmetry.
#pragma once

#include <cstdint>

enum plane_state : int32_t { state_plane_stress = 0, state_plane_strain = 1, state_axisymmetric = 2 };

struct plane_law {
    int32_t state;
    double t, E, nu;
    double thermal;   // alpha*dT
    int32_t ncomp;    // strain components: 3, or 4 in axisymmetry
    double D[4][4];   // stress = D*(strain - eps0), ncomp x ncomp used
    double eps0[4];   // the free thermal strain in the strain components
};

// Fills law from the first read values of ep row par (read 3, 4 or 6: the
// parameters of the element's code). Returns 1, or 0 when the state is not
// 0, 1 or 2 (law->state is then -1) or the law is singular: 1 - nu*nu = 0
// in plane stress, (1 + nu)*(1 - 2*nu) = 0 otherwise.
int32_t plane_law_of(const double* par, int32_t read, plane_law* law);

// Stresses (sx, sy, txy, s4) net of the thermal strain from the total
// strains eps (law.ncomp values). In plane stress without thermal strain
// the first three are exactly those of plane_stress.
void plane_law_stress(const plane_law& law, const double* eps, double sigma[4]);

// Whether the law is the plain three-parameter one: plane stress without
// thermal strain.
inline bool plane_law_plain(const plane_law& law)
{
    return law.state == state_plane_stress && law.thermal == 0.0;
}
