// Pieces shared by the loaded two-node members: plane frames 21 to 24 and
// space frames 122 to 125 (member loads, end releases, temperature). They
// work on full matrices in the member's local axes, row-major, m = 2*nd
// DOFs, nd per node (3 for a plane frame: u, v, phi; 6 for a space frame:
// u, v, w, then the rotations about the local x, y, z).
#pragma once

#include <cstdint>

// How the load components of a loaded member are given (its "mode"
// parameter): 0 global axes per length of the member, 1 global axes per
// length of the member's projection (each component per unit of the
// projection onto the plane, in the plane model the line, across that
// component: snow on a rafter per horizontal length), 2 local member axes
// per length of the member. Returns the mode, or -1 for any other value.
int32_t member_load_mode(double mode);

// The load at one end in local member axes from the given components p
// (nc = 2 or 3), the member's rotation R (rows = local axes, first nc
// columns) and its unit direction c. Mode as above.
void member_load_to_local(const double* p, int32_t nc, const double R[3][3], const double* c, int32_t mode,
                          double* local);

// Adds the equivalent nodal loads of a load linear from p1 at node 1 to p2
// at node 2 along the axial DOFs iu1, iu2 (linear shape functions).
void add_axial_load(double L, double p1, double p2, int32_t iu1, int32_t iu2, double* f);

// Adds those of a transverse load linear from q1 to q2 (cubic shape
// functions) to the deflection DOFs iv1, iv2 and the rotation DOFs it1,
// it2; sign is +1 where the rotation is the slope of the deflection, -1
// where it is its negative (bending in the local x-z plane).
void add_transverse_load(double L, double q1, double q2, int32_t iv1, int32_t it1, int32_t iv2, int32_t it2,
                         double sign, double* f);

// Adds the fixed-end forces of a free thermal strain: an axial strain eps
// (alpha*dT) on the axial DOFs, and a curvature kappa of the deflection
// (its second derivative, -alpha*dT_across/h) on the rotation DOFs,
// with sign as for add_transverse_load.
void add_thermal_axial(double EA, double eps, int32_t iu1, int32_t iu2, double* f);
void add_thermal_bending(double EI, double kappa, int32_t it1, int32_t it2, double sign, double* f);

// Static condensation of the local DOFs marked in released (m flags): each
// is eliminated from K (m x m, full) and f in turn, and its row, column and
// load become zero, so the member transmits nothing there.
void condense_released(double* K, double* f, int32_t m, const bool* released);

// Global matrix and vector of a member, K_g = T^T*K*T and f_g = T^T*f,
// with T = diag(R, ..., R) over nb blocks of three DOFs (m = 3*nb); full
// matrices, row-major.
void member_to_global(const double R[3][3], int32_t nb, const double* K, const double* f, double* K_g,
                      double* f_g);

// The end releases of a space frame given as one parameter per end: its
// decimal digits name the released local DOFs of that end, 4 torsion, 5 the
// moment about local y, 6 the moment about local z (56 releases both
// moments); other digits, 0 and values that are not a whole positive number
// release nothing. Sets rel[0..2] (T, My, Mz) where released.
void release_digits(double r, bool rel[3]);

// The curvature -alpha*dT/h of a temperature difference dT across the
// section depth h (0 when dT is 0, whatever h).
double thermal_curvature(double alpha, double dT, double h);

// Whether a temperature difference dT across the depth h can be taken: not
// a nonzero dT over a depth of 0. Otherwise formats the report into
// elem_msg (elem_msg_size bytes) and returns 0.
int32_t thermal_depth_ok(double dT, double h, char* elem_msg);
