/*
 * Composes the German warning texts of a call in fixed buffers and hands them to the host. The
 * note functions fill fields of call_warnings from the model and from the assembly's record of
 * skipped elements; an empty field means nothing to report. issue_warnings converts the filled
 * fields to UTF-8. It also tests non_finite, skipped and untyped, which have no initial value in
 * the struct, so both note functions must run first, unless the struct was zero-filled.
 */
#include "host/call_warnings.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "elements/element_table.h"

namespace {

// Appends formatted text to buffer (size bytes), cutting it off at the end.
template <typename... Args>
void append(char* buffer, std::size_t size, const char* format, Args... args)
{
    const std::size_t used = std::strlen(buffer);
    // Needs room for one character besides the terminator, so a full buffer stays as it is. buffer
    // must already hold a terminated string.
    if (used + 1 < size) std::snprintf(buffer + used, size - used, format, args...);
}

// Appends plain text, taken as it is.
void append(char* buffer, std::size_t size, const char* text)
{
    // The fourth argument selects the template. A call without values resolves to this overload,
    // so a percent sign in text is not read as a conversion.
    append(buffer, size, "%s", text);
}

struct non_finite_count {
    int64_t count = 0;
    int32_t row = 0, col = 0;  // 1-based, of the first one
};

void count_values(const double* values, int32_t rows, int32_t cols, non_finite_count* c)
{
    // Goes row by row, so the place kept is the first in that order. With cols = 3, the value at
    // index 7 has r = 2 and j = 1 and is noted as row 3, column 2.
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t j = 0; j < cols; ++j)
            if (!std::isfinite(values[static_cast<int64_t>(r) * cols + j]) && c->count++ == 0) {
                c->row = r + 1;
                c->col = j + 1;
            }
}

void list_count(char* text, std::size_t size, const char* name, const char* row_name, const non_finite_count& c,
                bool* listed)
{
    // An array without findings leaves text and listed alone, so the separator stands only between
    // entries that were written.
    if (c.count == 0) return;
    append(text, size, "%s%s: %lld (zuerst %s %d, Spalte %d)", *listed ? "; " : "", name,
           static_cast<long long>(c.count), row_name, static_cast<int>(c.row), static_cast<int>(c.col));
    *listed = true;
}

const char* reason_text(int32_t reason)
{
    switch (reason) {
    case skip_coordinates: return "eine Koordinate ist nicht endlich";
    case skip_geometry: return "Flaeche null, gefaltet oder unzulaessige Querdehnzahl";
    case skip_volume: return "Volumen null, gefaltet oder unzulaessige Querdehnzahl";
    default: return "";
    }
}

// Number of the six needs of kind that differ from the model's dimensions.
int mismatches(const element_kind& kind, const fem_model& m)
{
    return (kind.ncoord != m.n_coord) + (kind.ndof != m.n_dof) + (kind.nnode != m.n_enode) + (kind.nepar != m.n_epar);
}

}  // namespace

void note_non_finite(const fem_model& m, call_warnings* warnings, bool loads_and_springs)
{
    char* text = warnings->non_finite;
    const std::size_t size = sizeof warnings->non_finite;
    text[0] = '\0';
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    non_finite_count ep;
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const int32_t code = element_code(m.et, e, derived);
        const element_kind* kind = element_kind_of(code);
        if (kind == nullptr) continue;
        // The type's nepar limits the columns while the stride stays n_epar: a NaN in a column the
        // type does not read goes unreported.
        for (int32_t p = 0; p < kind->nepar; ++p)
            if (!std::isfinite(m.ep[static_cast<int64_t>(e) * m.n_epar + p]) && ep.count++ == 0) {
                ep.row = e + 1;
                ep.col = p + 1;
            }
    }
    non_finite_count bk, sc, pu;
    // Left out, bk and sc keep count 0 and list_count passes over them.
    if (loads_and_springs) {
        count_values(m.bk, m.n_node, m.n_dof, &bk);
        count_values(m.sc, m.n_node, m.n_dof, &sc);
    }
    count_values(m.pu, m.n_node, m.n_dof, &pu);
    bool listed = false;
    append(text, size, "Nicht endliche Werte im Modell: ");
    list_count(text, size, "ep", "Element", ep, &listed);
    list_count(text, size, "bk", "Knoten", bk, &listed);
    list_count(text, size, "sc", "Knoten", sc, &listed);
    list_count(text, size, "pu", "Knoten", pu, &listed);
    // The heading was written before it was known whether anything follows, so it is wiped if
    // nothing was listed.
    if (listed)
        append(text, size, ".");
    else
        text[0] = '\0';
}

void note_skipped_elements(const fem_model& m, const skipped_elements& skipped, call_warnings* warnings)
{
    char* text = warnings->skipped;
    std::size_t size = sizeof warnings->skipped;
    text[0] = '\0';
    if (skipped.count > 0) {
        append(text, size, skipped.count == 1 ? "%d Element traegt nichts bei:" : "%d Elemente tragen nichts bei:",
               static_cast<int>(skipped.count));
        // The total may exceed the entries recorded, so the loop stops at skipped_listed and the
        // dots below stand for the rest.
        const int listed = skipped.count < skipped_listed ? skipped.count : skipped_listed;
        for (int k = 0; k < listed; ++k) {
            append(text, size, "%s Element %d (", k > 0 ? "," : "", static_cast<int>(skipped.element[k]));
            if (skipped.reason[k] == skip_length)
                append(text, size, "%s. Element wird nicht verwendet!)", skipped.text[k]);
            else
                append(text, size, "%s)", reason_text(skipped.reason[k]));
        }
        append(text, size, skipped.count > listed ? ", ...." : ".");
    }

    text = warnings->untyped;
    size = sizeof warnings->untyped;
    text[0] = '\0';
    if (skipped.untyped == 0) return;
    append(text, size,
           skipped.untyped == 1 ? "%d Element ohne Elementtyp traegt nichts bei:" : "%d Elemente ohne Elementtyp tragen nichts bei:",
           static_cast<int>(skipped.untyped));
    // Becomes true when a listed element has code 0; only then is the hint on the column counts
    // added.
    bool derived = false;
    const int listed = skipped.untyped < skipped_listed ? skipped.untyped : skipped_listed;
    for (int k = 0; k < listed; ++k) {
        append(text, size, "%s Element %d", k > 0 ? "," : "", static_cast<int>(skipped.untyped_element[k]));
        if (skipped.untyped_code[k] != 0) append(text, size, " (Elementtyp %d)", static_cast<int>(skipped.untyped_code[k]));
        derived = derived || skipped.untyped_code[k] == 0;
    }
    append(text, size, skipped.untyped > listed ? ", ...." : ".");
    if (!derived) return;
    // The type follows from the column counts; name them and the nearest types.
    append(text, size,
           " Kein Elementtyp passt zu den Spaltenanzahlen xy %d, bk %d, km %d, ep %d (Koordinaten, Freiheitsgrade, "
           "Knoten, Parameter); am naechsten kommen",
           static_cast<int>(m.n_coord), static_cast<int>(m.n_dof), static_cast<int>(m.n_enode), static_cast<int>(m.n_epar));
    // mismatches adds up four comparisons and gives 0 to 4, so the first kind in the table
    // replaces this start value.
    int best = 5;
    for (int32_t k = 0; k < element_kind_count(); ++k)
        if (mismatches(element_kinds()[k], m) < best) best = mismatches(element_kinds()[k], m);
    bool first = true;
    // A second pass names every kind that ties: if two kinds differ in one count and the others in
    // more, best is 1 and both are listed.
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        if (mismatches(kind, m) != best) continue;
        append(text, size, "%s Typ %d (xy %d, bk %d, km %d, ep %d)", first ? "" : ",", static_cast<int>(kind.code),
               static_cast<int>(kind.ncoord), static_cast<int>(kind.ndof), static_cast<int>(kind.nnode),
               static_cast<int>(kind.nepar));
        first = false;
    }
    append(text, size, ".");
}

// skipped is the largest field, and a Latin-1 character takes at most two bytes in UTF-8: its 1279
// characters need up to 2558 bytes and a terminator, within the 2560 of text. A field made larger
// than skipped could be cut off here.
void issue_warnings(const host_api& host, const call_warnings& warnings)
{
    // The texts are single-byte (Latin-1, as the elements' messages); the
    // hosts read UTF-8.
    char text[2 * sizeof warnings.skipped];
    // the mesh first, then what follows from it
    if (warnings.quad_order[0] != '\0')
        host.warning("mekolit:quadNodeOrder", latin1_to_utf8(warnings.quad_order, text, sizeof text));
    // host.warning may end the call, and then the texts after it are not given.
    if (warnings.midside[0] != '\0')
        host.warning("mekolit:midsideNodes", latin1_to_utf8(warnings.midside, text, sizeof text));
    if (warnings.orientation[0] != '\0')
        host.warning("mekolit:elementOrientation", latin1_to_utf8(warnings.orientation, text, sizeof text));
    if (warnings.coincident[0] != '\0')
        host.warning("mekolit:coincidentNodes", latin1_to_utf8(warnings.coincident, text, sizeof text));
    if (warnings.elastic[0] != '\0')
        host.warning("mekolit:elasticConstants", latin1_to_utf8(warnings.elastic, text, sizeof text));
    if (warnings.non_finite[0] != '\0')
        host.warning("mekolit:nonFinite", latin1_to_utf8(warnings.non_finite, text, sizeof text));
    if (warnings.skipped[0] != '\0')
        host.warning("mekolit:elementSkipped", latin1_to_utf8(warnings.skipped, text, sizeof text));
    if (warnings.untyped[0] != '\0')
        host.warning("mekolit:noElementType", latin1_to_utf8(warnings.untyped, text, sizeof text));
}

const char* latin1_to_utf8(const char* latin1, char* out, std::size_t size)
{
    std::size_t n = 0;
    // Goes on only while two bytes and the terminator fit, so no character is split; size must be
    // at least 1. The bytes are read unsigned because 0xFC as a signed char would be negative and
    // pass for ASCII.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(latin1); *c != 0 && n + 3 <= size; ++c) {
        if (*c < 0x80) {
            out[n++] = static_cast<char>(*c);
        } else {
            // The top two bits go into the first byte, the lower six into the second: 0xFC becomes
            // 0xC3 0xBC.
            out[n++] = static_cast<char>(0xC0 | (*c >> 6));
            out[n++] = static_cast<char>(0x80 | (*c & 0x3F));
        }
    }
    out[n] = '\0';
    return out;
}
