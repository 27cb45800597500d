// Warnings about the mesh itself, made beside those of call_warnings.h:
//   mekolit:quadNodeOrder    quadrilaterals whose corners 1 2 3 4 run
//                            around the element (the local order wants
//                            1 2 4 3 around);
//   mekolit:midsideNodes     six- and eight-node elements with a mid-side
//                            node far from the middle of its edge;
//   mekolit:coincidentNodes  nodes of the elements on one another (closer
//                            than 1e-9 times the model's size) that no
//                            element joins.
#pragma once

#include "host/call_warnings.h"
#include "host/host_call.h"
#include "model/fem_model.h"

// The texts of the three warnings into warnings (empty when there is
// nothing to say). Scratch memory comes from the host.
void note_mesh_warnings(const host_api& host, const fem_model& m, call_warnings* warnings);
