// The element table of mekolit_types, one complete run: no inputs, one
// output, a struct array with one record per row of the table, in code
// order. The toolbox reads its writers' cells, its body loads and its
// plots from it, so that a type added to the table needs no toolbox change.
#include "elements/element_cells.h"
#include "elements/element_result.h"
#include "elements/element_table.h"
#include "host/call_scope.h"
#include "host/host_call.h"
#include "host/messages.h"
#include "host/refuse.h"

namespace {

const char* load_name(body_load load)
{
    switch (load) {
    case load_bar: return "bar";
    case load_beam: return "beam1d";
    case load_frame2d: return "frame2d";
    case load_frame3d: return "frame3d";
    case load_plane: return "plane";
    case load_continuum: return "continuum";
    case load_surface: return "surface";
    case load_none: break;
    }
    return "";
}

const char* section_name(int32_t section)
{
    switch (section) {
    case result_end_forces: return "end_forces";
    case result_stress: return "stress";
    case result_flux: return "flux";
    case result_solid_stress: return "solid_stress";
    case result_solid_flux: return "solid_flux";
    case result_shell: return "shell";
    default: return "";
    }
}

// The fields of a record, in their order.
enum field : int {
    f_code, f_name, f_ndof, f_nnode, f_ncoord, f_nepar, f_mass, f_result, f_shape, f_dim, f_vtk, f_vtk_order,
    f_gmsh, f_gmsh_order, f_load, f_body_rule, f_body_ring_rule, f_member_load, f_release, f_roll, f_state,
    f_section, field_count
};
const char* const field_names[field_count] = {
    "code", "name", "ndof", "nnode", "ncoord", "nepar", "mass", "result", "shape", "dim", "vtk", "vtk_order",
    "gmsh", "gmsh_order", "load", "body_rule", "body_ring_rule", "member_load", "release", "roll", "state",
    "section"};

}  // namespace

void run_types_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. No inputs, one output.
    (void)inputs;
    if (nlhs > 1) refuse(host, msg::types_outputs);
    if (nrhs > 0) refuse(host, msg::types_inputs);

    // 2. One array per field: a row per type (the orders of its cell's
    //    nodes as long as the cell), a string per type for the texts.
    const element_kind* kinds = element_kinds();
    const int32_t n = element_kind_count();
    out->count = field_count;
    out->as_struct = true;
    out->records = n;
    int32_t* lengths = static_cast<int32_t*>(host.obtain(static_cast<std::size_t>(n), 4));
    const char** texts[field_count] = {};
    for (int k = 0; k < field_count; ++k) {
        const bool text = k == f_name || k == f_shape || k == f_load || k == f_section;
        const int64_t cols = k == f_vtk_order || k == f_gmsh_order ? cell_max_nodes : 1;
        output_array& a = out->array[k];
        a = {field_names[k], text ? layout_text : layout_dense, n, text ? 0 : cols, nullptr};
        if (text)
            a.text = texts[k] = static_cast<const char**>(host.obtain(static_cast<std::size_t>(n), sizeof(char*)));
        else
            a.values = static_cast<double*>(host.obtain(static_cast<std::size_t>(n * cols), 8));
        if (cols > 1) a.lengths = lengths;
    }

    // 3. The rows.
    for (int32_t r = 0; r < n; ++r) {
        const element_kind& kind = kinds[r];
        const cell_kind* cell = cell_kind_of(kind.cell);
        const auto set = [&](int k, double v) { out->array[k].values[r] = v; };
        const auto say = [&](int k, const char* v) { texts[k][r] = v; };
        set(f_code, kind.code);
        say(f_name, kind.name);
        set(f_ndof, kind.ndof);
        set(f_nnode, kind.nnode);
        set(f_ncoord, kind.ncoord);
        set(f_nepar, kind.nepar);
        set(f_mass, kind.mass != nullptr);
        set(f_result, kind.result != nullptr);
        say(f_shape, cell != nullptr ? cell->name : "");
        set(f_dim, cell != nullptr ? cell->dim : 0);
        set(f_vtk, cell != nullptr ? cell->vtk : 0);
        set(f_gmsh, cell != nullptr ? cell->gmsh : 0);
        lengths[r] = cell != nullptr ? cell->nnode : 0;
        for (int32_t i = 0; i < lengths[r]; ++i) {
            out->array[f_vtk_order].values[r + static_cast<int64_t>(n) * i] = cell->vtk_order[i];
            out->array[f_gmsh_order].values[r + static_cast<int64_t>(n) * i] = cell->gmsh_order[i];
        }
        say(f_load, load_name(kind.load));
        set(f_body_rule, cell != nullptr ? cell->body_rule : 0);
        set(f_body_ring_rule, cell != nullptr ? cell->body_ring_rule : 0);
        set(f_member_load, kind.member_load);
        set(f_release, kind.release);
        set(f_roll, kind.roll);
        set(f_state, kind.state);
        say(f_section, section_name(kind.section));
    }
    call_end();
}
