// Warnings about the mesh itself, made beside those of call_warnings.h:
//   mekolit:quadNodeOrder, mekolit:midsideNodes, mekolit:elementOrientation,
//   mekolit:elasticConstants
//                            the checks of each element (element_checks.h);
//   mekolit:coincidentNodes  nodes of the elements on one another (closer
//                            than 1e-9 times the model's size) that no
//                            element joins.
#pragma once

#include "host/call_warnings.h"
#include "host/host_call.h"
#include "model/fem_model.h"

// The texts of the five warnings into warnings (empty when there is
// nothing to say). Scratch memory comes from the host.
void note_mesh_warnings(const host_api& host, const fem_model& m, call_warnings* warnings);
