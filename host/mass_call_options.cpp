/*
 * Reads the trailing options struct into a mass_call_options, starting from defaults that stand
 * when no struct is given. The fields are first scanned by name: the two switches are read at
 * once, the array options only remembered. The arrays are then checked against the model's sizes
 * and converted, since geometric excludes others wherever they stand in the struct. The elements
 * member borrows pointers to the density view and the displacement array, so both must stay alive
 * until the assembly has finished.
 */
#include "host/mass_call_options.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/displacement_input.h"
#include "host/messages.h"
#include "host/refuse.h"
#include "results/results.h"

namespace {

// A real numeric (or logical) field, else the refusal.
void require_numeric(const host_api& host, const host_input& value, const refusal& why)
{
    if (value.cls == class_other || value.complex || value.sparse) refuse(host, why);
}

// true or false: a real scalar 0 or 1.
bool read_switch(const host_api& host, const host_input& value, const refusal& why)
{
    // Checked before open_input so that a wrong class ends with the option's own message, not with
    // one naming an input position.
    require_numeric(host, value, why);
    if (value.rows * value.cols != 1) refuse(host, why);
    input_view view = open_input(host, value, 0);
    const double v = view.values[0];
    close_input(host, view);
    // NaN differs from both 0 and 1, so it is refused here too.
    if (v != 0.0 && v != 1.0) refuse(host, why);
    return v == 1.0;
}

}  // namespace

bool has_mass_options(int nrhs, const host_input* inputs)
{
    // The count is tested first because inputs[nrhs - 1] would otherwise be read at index -1.
    return nrhs > 0 && inputs[nrhs - 1].is_struct;
}

mass_call_options read_mass_options(const host_api& host, const host_input* options, const fem_model& m)
{
    mass_call_options o = {{nullptr, 0, 0}, {0, 0, nullptr, nullptr}, nullptr, false, nullptr};
    if (options == nullptr) return o;
    if (options->rows * options->cols != 1) refuse(host, msg::mass_options_struct);

    const host_input* density = nullptr;
    const host_input* point_mass = nullptr;
    const host_input* geometric = nullptr;
    bool lumped_given = false;
    for (int32_t k = 0; k < options->n_fields; ++k) {
        const char* name = options->field_name[k];
        const host_input& value = options->field[k];
        if (std::strcmp(name, "density") == 0) {
            density = &value;
        } else if (std::strcmp(name, "point_mass") == 0) {
            point_mass = &value;
        } else if (std::strcmp(name, "lumped") == 0) {
            o.elements.lumped = read_switch(host, value, msg::mass_lumped) ? 1 : 0;
            // Remembers that the field was present, whatever its value: even lumped = false
            // excludes geometric.
            lumped_given = true;
        } else if (std::strcmp(name, "geometric") == 0) {
            geometric = &value;
        } else if (std::strcmp(name, "sparse") == 0) {
            o.sparse = read_switch(host, value, msg::mass_sparse);
        } else {
            char text[256];
            // The field name comes from the caller and can be long; snprintf cuts the text to the
            // buffer and still terminates it.
            std::snprintf(text, sizeof text, msg::mass_option_name.text, name);
            refuse(host, {msg::mass_option_name.id, text});
        }
    }

    // The state of the geometric stiffness: alone, of the model's shape,
    // finite; turned into global axes with the tied DOFs filled in.
    if (geometric != nullptr) {
        if (density != nullptr || point_mass != nullptr || lumped_given) refuse(host, msg::geometric_alone);
        require_numeric(host, *geometric, msg::geometric_value);
        double* u = read_displacement_input(host, *geometric, 0, m.n_node, m.n_dof, msg::geometric_size);
        const int64_t N = static_cast<int64_t>(m.n_node) * m.n_dof;
        for (int64_t k = 0; k < N; ++k)
            if (!std::isfinite(u[k])) {
                // Released before the refusal because refuse_with ends the call. The reported
                // value number is k + 1, 1-based in node-major order.
                host.release(u);
                refuse_with(host, msg::geometric_value, static_cast<int32_t>(k + 1));
            }
        // A model without equations still asks for one element, so the request is never for zero
        // bytes.
        o.displacement = static_cast<double*>(host.obtain(static_cast<std::size_t>(N > 0 ? N : 1), 8));
        global_displacements(u, m.n_node, m.n_coord, m.n_dof, m.link_table, m.skew_flag, m.skew_data, o.displacement);
        host.release(u);
        // A borrowed pointer: o.displacement remains the one to release.
        o.elements.displacement = o.displacement;
    }

    // The density: one value, or one per element; finite, not negative.
    if (density != nullptr && density->rows * density->cols > 0) {
        require_numeric(host, *density, msg::density_class);
        const int64_t count = density->rows * density->cols;
        // Both the count and the shape matter. With n_elem = 6, a 1 x 6 or 6 x 1 density passes,
        // while 2 x 3 is refused although it also holds six values.
        if (count != 1 && (count != m.n_elem || (density->rows != 1 && density->cols != 1)))
            refuse_with(host, msg::density_size, m.n_elem);
        // Left open on success, because elements.density points into its values; the caller closes
        // it.
        o.density = open_input(host, *density, 0);
        // The negated comparison also catches NaN, for which v >= 0 is false; isfinite then
        // excludes infinity.
        for (int64_t k = 0; k < count; ++k)
            if (!(o.density.values[k] >= 0.0) || !std::isfinite(o.density.values[k]))
                refuse_with(host, msg::density_value, static_cast<int32_t>(k + 1));
        o.elements.density = o.density.values;
        o.elements.density_count = static_cast<int32_t>(count);
    }

    // The point masses: n_node x n_dof, finite, not negative; node-major.
    if (point_mass != nullptr && point_mass->rows * point_mass->cols > 0) {
        require_numeric(host, *point_mass, msg::point_mass_class);
        if (point_mass->rows != m.n_node || point_mass->cols != m.n_dof)
            refuse_with(host, msg::point_mass_size, m.n_node, m.n_dof);
        input_view view = open_input(host, *point_mass, 0);
        o.point_mass = static_cast<double*>(host.obtain(static_cast<std::size_t>(m.n_node) * m.n_dof + 1, 8));
        for (int32_t i = 0; i < m.n_node; ++i)
            for (int32_t a = 0; a < m.n_dof; ++a) {
                // Column-major in, node-major out. With 4 nodes and 2 DOFs, node i = 2 and DOF a =
                // 1 are read at 1*4 + 2 = 6 and stored at 2*2 + 1 = 5.
                const double v = view.values[static_cast<int64_t>(a) * m.n_node + i];
                if (!(v >= 0.0) || !std::isfinite(v)) refuse_with(host, msg::point_mass_value, i + 1, a + 1);
                o.point_mass[static_cast<int64_t>(i) * m.n_dof + a] = v;
            }
        close_input(host, view);
    }
    return o;
}
