// The elastic stiffness of an isotropic solid element from the gradients
// of its shape functions at the points of its stiffness rule (the layout
// of solid_gradients) and their Jacobian determinants: the Gauss sum of
// w*|det|*Bt*D*B as the full m x m matrix (m = 3*nnode, row-major), every
// entry written, none read.
#pragma once

#include "elements/solid_form.h"

void solid_elastic_stiffness(const solid_form& f, const double* grad, const double* det, double lambda, double mu,
                             double* ke);

// The same matrix, summed lanes entries side by side: 2 (SSE2 registers, or
// plain code without them) or 4 (AVX registers, 2 x 2 node pairs at a time,
// where the processor has them; else as 2). solid_elastic_stiffness takes
// the widest the processor has; every width gives the same bits.
void solid_elastic_stiffness_lanes(int lanes, const solid_form& f, const double* grad, const double* det,
                                   double lambda, double mu, double* ke);
int solid_stiffness_widest_lanes();
