// Whether a text that ended a call is one of the module's messages (with its
// %d fields filled by decimal integers), or the own mx layer's host exit.
#pragma once

#include <cctype>
#include <string>

#include "host/messages.h"

namespace message_check {

// Matches text against a message whose only conversions are %d.
inline bool matches(const char* format, const std::string& text)
{
    std::size_t t = 0;
    for (const char* f = format; *f; ++f) {
        if (f[0] == '%' && f[1] == 's') {  // any text up to the next character of the format
            ++f;
            if (f[1] == '\0') {
                t = text.size();
            } else {
                while (t < text.size() && text[t] != f[1]) ++t;
            }
        } else if (f[0] == '%' && f[1] == 'd') {
            ++f;
            if (t < text.size() && text[t] == '-') ++t;
            const std::size_t start = t;
            while (t < text.size() && std::isdigit(static_cast<unsigned char>(text[t]))) ++t;
            if (t == start) return false;
        } else {
            if (t >= text.size() || text[t] != *f) return false;
            ++t;
        }
    }
    return t == text.size();
}

inline bool known(const std::string& text)
{
    const refusal plain[] = {msg::outputs,           msg::too_few_inputs,  msg::out_of_memory,
                           msg::dimensions,        msg::band_too_large,  msg::not_real_numeric,
                           msg::kr_dimension,      msg::kr_above_nine,   msg::skew_missing,
                           msg::skew_flag_count,   msg::skew_flag_value, msg::skew_data_count,
                           msg::skew_needs_two_dofs, msg::node_number,   msg::et_node_count,
                           msg::et_type_fit,       msg::results_outputs, msg::u_size,
                           msg::mass_outputs,
                           msg::mass_options_struct, msg::mass_lumped,  msg::mass_sparse,
                           msg::mass_option_name,  msg::geometric_size,  msg::geometric_value,
                           msg::geometric_alone,
                           msg::density_class,     msg::density_size,    msg::density_value,
                           msg::point_mass_class,  msg::point_mass_size, msg::point_mass_value};
    for (const refusal& m : plain)
        if (matches(m.text, text)) return true;
    const input_messages* inputs[] = {&msg::xy, &msg::km, &msg::ep, &msg::bk, &msg::sc, &msg::li, &msg::pu, &msg::et};
    for (const input_messages* m : inputs)
        if (matches(m->count.text, text) || matches(m->columns.text, text)
            || (m->value.text && matches(m->value.text, text)))
            return true;
    return false;
}

// The own mx layer's exit when the host has no memory for mxCalloc or a new
// matrix: the call ends there, as in the real host, without the module's say.
inline bool host_exit(const std::string& text)
{
    return text.rfind("Out of memory in mx", 0) == 0;
}

}  // namespace message_check
