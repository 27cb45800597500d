// The checks of every element for the call's warnings, in one pass over the
// elements on threads (the elements' matrices stay as their rules give
// them):
//   mekolit:quadNodeOrder       quadrilaterals whose corners 1 2 3 4 run
//                               around the element;
//   mekolit:midsideNodes        six- and eight-node elements with a
//                               mid-side node far from its edge's middle;
//   mekolit:elementOrientation  tetrahedra (hexahedra) of which a few, at
//                               most a tenth of those with a volume, are
//                               numbered in the sense opposite to the
//                               others: the signed volume of their corners
//                               has the other sign. Either sense gives the
//                               same matrix, so a tetrahedron pushed through
//                               its neighbour goes through unseen otherwise
//                               and the mesh's volume grows by the overlap.
//                               A mesh numbered in either sense throughout,
//                               or in both senses about evenly (built so on
//                               purpose), gives none;
//   mekolit:elasticConstants    elastic elements whose modulus E is not
//                               positive or whose Poisson's ratio lies
//                               outside (-1, 0.5), in plane stress outside
//                               (-1, 1) (the columns per type:
//                               elements/elastic_columns.h).
// Each text gives the count and the first elements.
#pragma once

#include "host/call_warnings.h"
#include "model/fem_model.h"

// The texts of the four warnings into warnings (empty when there is
// nothing to say).
void note_element_checks(const fem_model& m, call_warnings* warnings);
