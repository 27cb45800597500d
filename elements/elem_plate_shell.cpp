// Plates and flat shells: the element routines, their masses and results.
//
// Plates (codes 4003, 4004: three- and four-node, in the plane, DOFs w,
// theta_x, theta_y per node; plate_kirchhoff.h) and flat shells (codes
// 5003, 5004: in space, DOFs u, v, w, theta_x, theta_y, theta_z;
// shell_flat.h), parameters t E nu; heated, codes of their own: plates
// 14003, 14004 with t E nu alpha dTz (dTz the temperature difference from
// the side at -z to the side at +z), shells 15003, 15004 with t E nu alpha
// dT dTz (dT the change uniform through the thickness). The element vector
// is the load of the free thermal strains, the results are net of them. Corners in the local orders of the
// plane family: triangles 1, 2, 3; quadrilaterals 1, 2, 4, 3 around.
//
// Mass from the density per unit volume: rho*t*N'*N for each translation
// and the rotary inertia of the section rho*t^3/12*N'*N for each rotation
// (the shells' three), with the linear triangle's or the bilinear
// quadrilateral's N over the element's area; lumped, the row sums.
// Results: the forces per unit width at each corner, in the element's axes
// (the global x, y for plates): nx, ny, nxy, mx, my, mxy, qx, qy
// (result_shell); a plate has no membrane forces (0).
#include <cmath>

#include "elements/element.h"
#include "elements/element_result.h"
#include "elements/mass_lumping.h"
#include "elements/mass_matrices.h"
#include "elements/plane_isoparametric.h"
#include "elements/plate_kirchhoff.h"
#include "elements/shell_flat.h"

namespace {

// Corner coordinates of element e: dim values per corner (2: x, y; 3: x, y, z).
void corners_of(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord, int32_t nc,
                int32_t dim, double* X)
{
    const int32_t* nodes = km + static_cast<int64_t>(e - 1) * n_enode;
    for (int32_t k = 0; k < nc; ++k) {
        const double* p = xy + static_cast<int64_t>(nodes[k] - 1) * n_coord;
        for (int32_t a = 0; a < dim; ++a) X[dim * k + a] = p[a];
    }
}

// The thermal curvature of a plate's ep row when its code reads 5.
double plate_curvature(const double* par, int32_t read)
{
    return read >= 5 ? par[3] * par[4] / par[0] : 0.0;
}

// The heat of a shell's ep row when its code reads 6.
shell_heat heat_of(const double* par, int32_t read)
{
    shell_heat heat;
    if (read >= 6) heat.alpha = par[3], heat.dT = par[4], heat.dTz = par[5];
    return heat;
}

int32_t plate(int32_t nc, int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep,
              int32_t n_enode, int32_t n_coord, int32_t n_epar, double* ke, double* fe)
{
    double X[8], x[4], y[4];
    corners_of(e, xy, km, n_enode, n_coord, nc, 2, X);
    for (int32_t k = 0; k < nc; ++k) x[k] = X[2 * k], y[k] = X[2 * k + 1];
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    if (read < 5) return plate_bending_matrix(nc, x, y, par[0], par[1], par[2], ke);
    double f[plate_max_dofs];
    if (!plate_thermal_load(nc, x, y, par[0], par[1], par[2], plate_curvature(par, read), f)) return 0;
    if (!plate_bending_matrix(nc, x, y, par[0], par[1], par[2], ke)) return 0;
    for (int32_t d = 0; d < 3 * nc; ++d) fe[d] = f[d];
    return 1;
}

int32_t shell(int32_t nc, int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep,
              int32_t n_enode, int32_t n_coord, int32_t n_epar, double* ke, double* fe)
{
    double X[12];
    corners_of(e, xy, km, n_enode, n_coord, nc, 3, X);
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    if (read < 6) return shell_matrix(nc, X, par[0], par[1], par[2], ke);
    double f[24];
    if (!shell_thermal_load(nc, X, par[0], par[1], par[2], heat_of(par, read), f)) return 0;
    if (!shell_matrix(nc, X, par[0], par[1], par[2], ke)) return 0;
    for (int32_t d = 0; d < 6 * nc; ++d) fe[d] = f[d];
    return 1;
}

// The mass of a plate (ndof 3) or shell (ndof 6) element: translations
// first (1 for the plate, 3 for the shell), then the rotations.
int32_t plate_shell_mass(int32_t nc, int32_t ndof, int32_t e, const double* xy, const int32_t* km, const double* ep,
                         int32_t n_enode, int32_t n_coord, int32_t n_epar, double density, int32_t lumped,
                         double* mass)
{
    if (density == 0.0) return 0;
    double x[4], y[4];
    if (ndof == 3) {
        double X[8];
        corners_of(e, xy, km, n_enode, n_coord, nc, 2, X);
        for (int32_t k = 0; k < nc; ++k) x[k] = X[2 * k], y[k] = X[2 * k + 1];
    } else {
        double X[12], axes[3][3];
        corners_of(e, xy, km, n_enode, n_coord, nc, 3, X);
        if (!shell_axes(nc, X, axes, x, y)) return 0;
    }
    if (plane_sense(nc, x, y) == 0) return 0;
    const double t = ep[static_cast<int64_t>(e - 1) * n_epar];
    double a[plane_max_points], b[plane_max_points], w[plane_max_points];
    const int32_t points = plane_rule(nc, a, b, w);
    double S[4][4] = {};
    for (int32_t g = 0; g < points; ++g) {
        plane_point p;
        if (!plane_point_at(nc, x, y, a[g], b[g], &p) || !std::isfinite(p.det)) return 0;
        const double f = w[g] * std::fabs(p.det);
        for (int32_t i = 0; i < nc; ++i)
            for (int32_t j = i; j < nc; ++j) S[i][j] += f * p.N[i] * p.N[j];
    }
    for (int32_t i = 1; i < nc; ++i)
        for (int32_t j = 0; j < i; ++j) S[i][j] = S[j][i];
    const int32_t m = ndof * nc, translations = ndof == 3 ? 1 : 3;
    const double per_area[2] = {density * t, density * t * t * t / 12.0};
    for (int32_t k = 0; k < m * m; ++k) mass[k] = 0.0;
    for (int32_t i = 0; i < nc; ++i)
        for (int32_t j = 0; j < nc; ++j)
            for (int32_t d = 0; d < ndof; ++d)
                mass[(ndof * i + d) * m + ndof * j + d] = per_area[d < translations ? 0 : 1] * S[i][j];
    if (lumped) lump_row_sums(mass, m);
    return 1;
}

int32_t plate_result(int32_t nc, int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep,
                     int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* elem_u, double* elem_result)
{
    double X[8], x[4], y[4], out[32];
    corners_of(e, xy, km, n_enode, n_coord, nc, 2, X);
    for (int32_t k = 0; k < nc; ++k) x[k] = X[2 * k], y[k] = X[2 * k + 1];
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    if (!plate_corner_forces(nc, x, y, par[0], par[1], par[2], plate_curvature(par, read), elem_u, out)) return 0;
    for (int32_t k = 0; k < nc; ++k) out[8 * k] = out[8 * k + 1] = out[8 * k + 2] = 0.0;
    for (int32_t k = 0; k < 8 * nc; ++k) elem_result[result_shell + k] = out[k];
    elem_result[result_nodes] = nc;
    return 1;
}

int32_t shell_result(int32_t nc, int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep,
                     int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* elem_u, double* elem_result)
{
    double X[12], out[32];
    corners_of(e, xy, km, n_enode, n_coord, nc, 3, X);
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    if (!shell_corner_forces(nc, X, par[0], par[1], par[2], heat_of(par, read), elem_u, out)) return 0;
    for (int32_t k = 0; k < 8 * nc; ++k) elem_result[result_shell + k] = out[k];
    elem_result[result_nodes] = nc;
    return 1;
}

}  // namespace

#define MEKOLIT_PLATE_SHELL(kind, nc, ndof, read, name, result_name)                                     \
    MEKOLIT_ELEMENT_ROUTINE(name)                                                                         \
    {                                                                                                     \
        (void)elem_msg;                                                                                   \
        *elem_nnode = nc;                                                                                 \
        *elem_ndof = ndof;                                                                                \
        return kind(nc, read, e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke, elem_fe);                 \
    }                                                                                                     \
    MEKOLIT_RESULT_ROUTINE(result_name)                                                                   \
    {                                                                                                     \
        (void)elem_force;                                                                                 \
        return kind##_result(nc, read, e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, elem_result);     \
    }

#define MEKOLIT_PLATE_SHELL_MASS(nc, ndof, mass_name)                                                     \
    MEKOLIT_MASS_ROUTINE(mass_name)                                                                       \
    {                                                                                                     \
        (void)elem_msg;                                                                                   \
        return plate_shell_mass(nc, ndof, e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass); \
    }

MEKOLIT_PLATE_SHELL(plate, 3, 3, 3, elem_plate_tri3, plate_tri3_result)
MEKOLIT_PLATE_SHELL(plate, 4, 3, 3, elem_plate_quad4, plate_quad4_result)
MEKOLIT_PLATE_SHELL(shell, 3, 6, 3, elem_shell_tri3, shell_tri3_result)
MEKOLIT_PLATE_SHELL(shell, 4, 6, 3, elem_shell_quad4, shell_quad4_result)
MEKOLIT_PLATE_SHELL(plate, 3, 3, 5, elem_plate_tri3_thermal, plate_tri3_thermal_result)
MEKOLIT_PLATE_SHELL(plate, 4, 3, 5, elem_plate_quad4_thermal, plate_quad4_thermal_result)
MEKOLIT_PLATE_SHELL(shell, 3, 6, 6, elem_shell_tri3_thermal, shell_tri3_thermal_result)
MEKOLIT_PLATE_SHELL(shell, 4, 6, 6, elem_shell_quad4_thermal, shell_quad4_thermal_result)
MEKOLIT_PLATE_SHELL_MASS(3, 3, plate_tri3_mass_matrix)
MEKOLIT_PLATE_SHELL_MASS(4, 3, plate_quad4_mass_matrix)
MEKOLIT_PLATE_SHELL_MASS(3, 6, shell_tri3_mass_matrix)
MEKOLIT_PLATE_SHELL_MASS(4, 6, shell_quad4_mass_matrix)
