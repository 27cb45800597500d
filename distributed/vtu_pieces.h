// The model and its results as a parallel VTK unstructured grid: each rank
// writes its elements as one piece (base_<rank>.vtu, binary, the arrays
// appended raw, as mekolit_vtk writes a .vtu), rank 0 the base.pvtu that
// names the pieces. Every file goes through a temporary file beside it
// (file_beside.h), and none replaces its target before all are complete:
// a failed write leaves every earlier file as it was.
#pragma once

#include <string>
#include <vector>

#include <mpi.h>

#include "distributed/matrix_file.h"
#include "distributed/rank_results.h"
#include "model/fem_model.h"

// types (n_elem x 1) and cells (n_elem x w: the nodes, 1-based, in VTK's
// order, 0 after an element's last) are the cells as the toolbox's writer
// forms them. A piece holds the nodes of its elements in increasing order;
// point data "node" (the node's number), "displacement" (3-vector; the
// "field" for one DOF per node) and "rotation" where the model has them;
// cell data "element" (the element's number) and, where share holds the
// results, "axial", "end_forces" (the columns any element fills),
// "element_stress" and "element_flux" (the mean over the element's nodes),
// each only when some element of the model has it. Returns 1 on every rank
// when every file was written, else 0 with why (the first file that could
// not be written). Collective.
int32_t write_vtu_pieces(MPI_Comm comm, const std::string& base, const fem_model& m,
                         const std::vector<int32_t>& elements, const rank_share& share, bool with_results,
                         const named_matrix& types, const named_matrix& cells, std::string* why);
