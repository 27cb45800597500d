/*
 * Builds the load vector of a two-node member in its local axes and carries it, with the
 * stiffness, to global axes. Distributed loads are first turned into member axes, then added as
 * nodal loads, and thermal terms join them in the same f. The add functions only accumulate, so f
 * must start out initialised. Releases are condensed once f is complete, because elimination
 * passes the load of a released DOF on to the others, and before the turn to global axes, because
 * the flags name local DOFs.
 */
#include "elements/member_loads.h"

#include <cmath>
#include <cstdio>

#include "elements/element.h"

namespace {

const double one_20th = 0.05;
const double one_60th = 1.0 / 60.0;
const double one_6th = 1.0 / 6.0;

}  // namespace

int32_t member_load_mode(double mode)
{
    if (mode == 0) return 0;
    if (mode == 1) return 1;
    if (mode == 2) return 2;
    return -1;
}

void member_load_to_local(const double* p, int32_t nc, const double R[3][3], const double* c, int32_t mode,
                          double* local)
{
    if (mode == 2) {
        for (int32_t i = 0; i < nc; ++i) local[i] = p[i];
        return;
    }
    double g[3] = {0.0, 0.0, 0.0};
    for (int32_t a = 0; a < nc; ++a) {
        double factor = 1.0;
        if (mode == 1) {
            // the length of the projection across component a, per unit length
            double s = 0.0;
            for (int32_t b = 0; b < nc; ++b)
                if (b != a) s += c[b] * c[b];
            // With c = (0.6, 0.8), a vertical load of 10 per horizontal length becomes 10*|c[0]| =
            // 6 per length of the member.
            factor = nc == 2 ? std::fabs(c[1 - a]) : std::sqrt(s);
        }
        g[a] = p[a] * factor;
    }
    for (int32_t i = 0; i < nc; ++i) {
        double s = 0.0;
        for (int32_t a = 0; a < nc; ++a) s += R[i][a] * g[a];
        local[i] = s;
    }
}

void add_axial_load(double L, double p1, double p2, int32_t iu1, int32_t iu2, double* f)
{
    f[iu1] += (2 * p1 + p2) * L * one_6th;
    f[iu2] += (p1 + 2 * p2) * L * one_6th;
}

void add_transverse_load(double L, double q1, double q2, int32_t iv1, int32_t it1, int32_t iv2, int32_t it2,
                         double sign, double* f)
{
    // For q1 = q2 = q this gives q*L/2 at each end, and below it end moments of q*L*L/12 with
    // opposite signs.
    f[iv1] += (7 * q1 + 3 * q2) * L * one_20th;
    f[iv2] += (7 * q2 + 3 * q1) * L * one_20th;
    f[it1] += sign * ((3 * q1 + 2 * q2) * L * L * one_60th);
    f[it2] += sign * ((2 * q1 + 3 * q2) * L * L * -one_60th);
}

void add_thermal_axial(double EA, double eps, int32_t iu1, int32_t iu2, double* f)
{
    f[iu1] -= EA * eps;
    f[iu2] += EA * eps;
}

void add_thermal_bending(double EI, double kappa, int32_t it1, int32_t it2, double sign, double* f)
{
    f[it1] -= sign * (EI * kappa);
    f[it2] += sign * (EI * kappa);
}

void condense_released(double* K, double* f, int32_t m, const bool* released)
{
    for (int32_t c = 0; c < m; ++c) {
        if (!released[c]) continue;
        const double p = K[c * m + c];
        // A zero or non-finite pivot cannot be divided by, so the elimination is skipped and the
        // DOF is only cleared.
        if (p != 0 && std::isfinite(p)) {
            for (int32_t i = 0; i < m; ++i) {
                if (i == c) continue;
                const double kic = K[i * m + c];
                if (kic == 0) continue;
                // Column c is left out and row c is not touched in this loop, so the pivot row
                // stays intact for the remaining rows until it is cleared below.
                for (int32_t j = 0; j < m; ++j)
                    if (j != c) K[i * m + j] -= kic * K[c * m + j] / p;
                f[i] -= kic * f[c] / p;
            }
        }
        for (int32_t j = 0; j < m; ++j) K[c * m + j] = K[j * m + c] = 0.0;
        f[c] = 0.0;
    }
}

void member_to_global(const double R[3][3], int32_t nb, const double* K, const double* f, double* K_g,
                      double* f_g)
{
    const int32_t m = 3 * nb;
    // 144 entries hold m = 12, so nb must not exceed 4.
    double P[144];  // K*T
    for (int32_t i = 0; i < m; ++i)
        for (int32_t b = 0; b < nb; ++b)
            for (int32_t j = 0; j < 3; ++j) {
                double s = 0.0;
                for (int32_t l = 0; l < 3; ++l) s += K[i * m + 3 * b + l] * R[l][j];
                P[i * m + 3 * b + j] = s;
            }
    for (int32_t a = 0; a < nb; ++a)
        for (int32_t i = 0; i < 3; ++i) {
            for (int32_t j = 0; j < m; ++j) {
                double s = 0.0;
                for (int32_t l = 0; l < 3; ++l) s += R[l][i] * P[(3 * a + l) * m + j];
                K_g[(3 * a + i) * m + j] = s;
            }
            // f is still read after parts of f_g are written, so the two must be separate arrays.
            double s = 0.0;
            for (int32_t l = 0; l < 3; ++l) s += R[l][i] * f[3 * a + l];
            f_g[3 * a + i] = s;
        }
}

void release_digits(double r, bool rel[3])
{
    // The negated test also turns away NaN, and the upper bound keeps the cast in range.
    if (!(r >= 1 && r < 1e9)) return;
    // The 0.1 keeps a value just below a whole number, such as 55.9999999, from being cut to 55.
    // Flags are only ever set here, so rel must come in initialised.
    int64_t v = static_cast<int64_t>(r + 0.1);
    while (v > 0) {
        const int64_t d = v % 10;
        if (d >= 4 && d <= 6) rel[d - 4] = true;
        v /= 10;
    }
}

double thermal_curvature(double alpha, double dT, double h)
{
    // Returning early avoids 0/0 for a section given without a depth.
    if (dT == 0) return 0.0;
    return -alpha * dT / h;
}

int32_t thermal_depth_ok(double dT, double h, char* elem_msg)
{
    if (dT == 0 || h != 0) return 1;
    std::snprintf(elem_msg, elem_msg_size, "Temperaturunterschied%12.6g ueber die Hoehe 0", dT);
    return 0;
}
