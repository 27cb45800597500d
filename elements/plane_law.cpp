/*
 * Builds the elastic law from the leading values of one parameter row, then turns total strains
 * into stresses with it. plane_law_of picks one of three states and fills the stiffness and free
 * thermal strain that belong to it; plane_law_stress subtracts that strain before multiplying. A
 * law is fit for use only after plane_law_of returned 1, because each return of 0 comes before
 * ncomp is set.
 */
#include "elements/plane_law.h"

#include "elements/plane_stress.h"

int32_t plane_law_of(const double* par, int32_t read, plane_law* law)
{
    law->t = par[0];
    law->E = par[1];
    law->nu = par[2];
    const double state = read >= 4 ? par[3] : 0.0;
    law->thermal = read >= 6 ? par[4] * par[5] : 0.0;
    // The comparison is exact, so a state of 0.5 gives -1 and the call returns 0.
    law->state = state == 0.0 ? state_plane_stress : state == 1.0 ? state_plane_strain
                 : state == 2.0 ? state_axisymmetric : -1;
    for (auto& row : law->D)
        for (double& d : row) d = 0.0;
    for (double& x : law->eps0) x = 0.0;
    if (law->state < 0) return 0;
    const double E = law->E, nu = law->nu;
    if (law->state == state_plane_stress) {
        if (1.0 - nu * nu == 0.0) return 0;
        const double Ev = E / (1.0 - nu * nu);
        law->ncomp = 3;
        law->D[0][0] = law->D[1][1] = Ev;
        law->D[0][1] = law->D[1][0] = Ev * nu;
        law->D[2][2] = (1.0 - nu) * Ev * 0.5;
        law->eps0[0] = law->eps0[1] = law->thermal;
        return 1;
    }
    const double den = (1.0 + nu) * (1.0 - 2.0 * nu);
    if (den == 0.0) return 0;
    const double c = E / den;
    law->ncomp = law->state == state_axisymmetric ? 4 : 3;
    // Index 2 is the shear, which does not couple with the normal strains; index 3, the hoop,
    // joins them in axisymmetry.
    for (int i = 0; i < law->ncomp; ++i)
        for (int j = 0; j < law->ncomp; ++j)
            if (i != 2 && j != 2) law->D[i][j] = i == j ? c * (1.0 - nu) : c * nu;
    law->D[2][2] = E / (2.0 * (1.0 + nu));
    // Plane strain holds ez = 0, so the slice takes (1 + nu) times the free
    // strain in its plane; axisymmetry carries the hoop strain itself.
    const double in_plane = law->state == state_plane_strain ? (1.0 + nu) * law->thermal : law->thermal;
    law->eps0[0] = law->eps0[1] = in_plane;
    if (law->state == state_axisymmetric) law->eps0[3] = law->thermal;
    return 1;
}

void plane_law_stress(const plane_law& law, const double* eps, double sigma[4])
{
    double net[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < law.ncomp; ++i) net[i] = eps[i] - law.eps0[i];
    if (law.state == state_plane_stress) {
        plane_stress(law.E, law.nu, net, sigma);
        sigma[3] = 0.0;
        return;
    }
    double s[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < law.ncomp; ++i)
        for (int j = 0; j < law.ncomp; ++j) s[i] += law.D[i][j] * net[j];
    for (int i = 0; i < 3; ++i) sigma[i] = s[i];
    // With three components s[3] stays zero, so plane strain recovers sz from the condition ez =
    // 0.
    sigma[3] = law.state == state_axisymmetric ? s[3] : law.nu * (s[0] + s[1]) - law.E * law.thermal;
}
