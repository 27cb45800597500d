// The elastic stiffness of an isotropic solid element from the gradients
// of its shape functions at the points of its stiffness rule (the layout
// of solid_gradients) and their Jacobian determinants: the Gauss sum of
// w*|det|*Bt*D*B as the full m x m matrix (m = 3*nnode, row-major), every
// entry written, none read.
#pragma once

#include "elements/solid_form.h"

void solid_elastic_stiffness(const solid_form& f, const double* grad, const double* det, double lambda, double mu,
                             double* ke);
