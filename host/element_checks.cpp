/*
 * Checks node order, mid-side nodes, numbering sense and elastic constants in one threaded pass
 * and turns the findings into four warning texts. note_element_checks picks the number of parts
 * and runs check_part, which sends its range through check_element and writes only to its own
 * findings, so no lock is needed. The parts are then joined in range order, which makes the listed
 * elements the first of the model whatever the thread count. The text functions work on the joined
 * findings and leave a text empty when there is nothing to say.
 */
#include "host/element_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "elements/elastic_columns.h"
#include "elements/element_node_order.h"
#include "elements/element_table.h"
#include "elements/solid_orientation.h"
#include "model/thread_count.h"

namespace {

template <typename... Args>
void append(char* buffer, std::size_t size, const char* format, Args... args)
{
    const std::size_t used = std::strlen(buffer);
    // Text that no longer fits is cut off. buffer must already be terminated, which is why the
    // text functions set the first character to zero before appending.
    if (used + 1 < size) std::snprintf(buffer + used, size - used, format, args...);
}

// Appends plain text, taken as it is.
void append(char* buffer, std::size_t size, const char* text)
{
    append(buffer, size, "%s", text);
}

constexpr int listed_elements = 5;
constexpr int32_t elements_per_part = 1 << 14;  // below this, threads cost more than they give
constexpr int32_t most_parts = 64;

// How many elements have a finding, and the first of them (1-based).
struct element_list {
    int64_t count = 0;
    int32_t first[listed_elements];
    void add(int32_t element)
    {
        // Past five elements only the count grows. Entries of first at or beyond the count are
        // uninitialised and must not be read.
        if (count < listed_elements) first[count] = element;
        ++count;
    }
};

// What one range of elements holds.
struct findings {
    element_list order[3];     // by node_order_finding; [0] unused
    element_list sense[2][2];  // [tetrahedra, hexahedra][positive, negative volume]
    element_list elastic;
    int32_t elastic_bits[listed_elements];
    double elastic_E[listed_elements], elastic_nu[listed_elements];  // the values found
};

struct check_work {
    const fem_model* m;
    findings part[most_parts];
};

void check_element(const fem_model& m, int32_t e, const element_kind& kind, const elastic_columns* columns,
                   findings* f)
{
    const int32_t nn = kind.nnode;
    const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
    // ncoord belongs to the type and n_coord to the model's table; the test on n_coord guards the
    // read of the second coordinate.
    if (kind.ncoord == 2 && m.n_coord >= 2 && (nn == 4 || nn == 6 || nn == 8)) {
        double x[8], y[8];
        for (int32_t k = 0; k < nn; ++k) {
            x[k] = m.xy[static_cast<int64_t>(row[k] - 1) * m.n_coord];
            y[k] = m.xy[static_cast<int64_t>(row[k] - 1) * m.n_coord + 1];
        }
        const int32_t finding = element_node_order(nn, x, y);
        if (finding != order_as_expected) f->order[finding].add(e + 1);
    }
    if (cell_dim(kind.cell) == 3 && m.n_coord >= 3) {  // a solid: tetrahedra and hexahedra
        double x[24];  // the corners
        // Four- and ten-node solids are tetrahedra, the others are taken with eight corners. Nodes
        // after the corners are not read.
        const int32_t corners = nn == 4 || nn == 10 ? 4 : 8;
        for (int32_t k = 0; k < corners; ++k)
            for (int32_t c = 0; c < 3; ++c) x[3 * k + c] = m.xy[static_cast<int64_t>(row[k] - 1) * m.n_coord + c];
        const int32_t sense = solid_orientation(nn, x);
        // Sense 0 counts on neither side; a hexahedron with a negative sense goes to sense[1][1].
        if (sense != 0) f->sense[corners == 8][sense < 0].add(e + 1);
    }
    if (columns != nullptr) {
        const double* par = m.ep + static_cast<int64_t>(e) * m.n_epar;
        const int32_t n_read = kind.nepar;
        const int32_t bits = elastic_findings(*columns, par, n_read);
        // This leaves the whole function, so a check placed after it would miss elements with
        // sound constants.
        if (bits == elastic_sound) return;
        // Read before add raises the count, so bits, E and nu land in the same slot as the
        // element's number in elastic.first.
        const int64_t k = f->elastic.count;
        if (k < listed_elements) {
            f->elastic_bits[k] = bits;
            // The column numbers are 1-based; a column beyond those the type reads gives 0.0
            // instead of a read past them.
            f->elastic_E[k] = columns->E <= n_read ? par[columns->E - 1] : 0.0;
            f->elastic_nu[k] = columns->nu >= 1 && columns->nu <= n_read ? par[columns->nu - 1] : 0.0;
        }
        f->elastic.add(e + 1);
    }
}

// One range of elements. It does not ask for the interrupt: the pass is
// short (a few milliseconds for a million elements), and the caller's
// thread asks while it waits.
void check_part(void* context, int32_t t, int32_t count)
{
    check_work* w = static_cast<check_work*>(context);
    const fem_model& m = *w->m;
    findings* f = &w->part[t];
    // The end of part t is the start of part t + 1, so no element is missed or checked twice: 10
    // elements in 3 parts give 0 to 3, 3 to 6 and 6 to 10, ends excluded. The product is formed in
    // 64 bits because n_elem * t can exceed 32.
    const int32_t begin = static_cast<int32_t>(static_cast<int64_t>(m.n_elem) * t / count);
    const int32_t end = static_cast<int32_t>(static_cast<int64_t>(m.n_elem) * (t + 1) / count);
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    int32_t last_code = -1;  // the type of the element before: most models have one
    const element_kind* kind = nullptr;
    const elastic_columns* columns = nullptr;
    for (int32_t e = begin; e < end; ++e) {
        const int32_t code = element_code(m.et, e, derived);
        if (code != last_code) {
            last_code = code;
            kind = element_kind_of(code);
            columns = elastic_columns_of(code);
        }
        if (kind != nullptr) check_element(m, e, *kind, columns, f);
    }
}

// The parts' lists joined in range order: the first elements of the model.
void join(const element_list& part, element_list* all)
{
    // Fills the slots still free: with 3 elements in all and 4 in part, k = 0 and 1 go to slots 3
    // and 4 and the count becomes 7. The count is raised after the loop because the slots are
    // reckoned from its old value.
    for (int64_t k = 0; k < part.count && k < listed_elements; ++k)
        if (all->count + k < listed_elements) all->first[all->count + k] = part.first[k];
    all->count += part.count;
}

void list_elements(char* text, std::size_t size, const element_list& l)
{
    const int64_t listed = std::min<int64_t>(l.count, listed_elements);
    for (int64_t k = 0; k < listed; ++k) append(text, size, "%s %d", k > 0 ? "," : "", static_cast<int>(l.first[k]));
    if (l.count > listed) append(text, size, ", ...");
}

void order_texts(const findings& all, call_warnings* warnings)
{
    // Index 0 stays null so that the finding's value serves as the index. A head ends in an open
    // bracket, list_elements adds the numbers, and wanted closes it.
    char* texts[3] = {nullptr, warnings->quad_order, warnings->midside};
    const std::size_t sizes[3] = {0, sizeof warnings->quad_order, sizeof warnings->midside};
    const char* heads[3] = {nullptr,
                            "%d Vierecke mit den Ecken 1 2 3 4 im Umlauf (Element",
                            "%d Elemente mit einem Seitenmittenknoten fern der Mitte seiner Kante (Element"};
    const char* wanted[3] = {nullptr,
                             "); erwartet werden die Ecken 1, 2, 4, 3 im Umlauf (1 und 4 liegen einander "
                             "diagonal gegenueber), die Seitenmitten 5 auf Kante 1-2, 6 auf 3-4, 7 auf 1-3, 8 auf 2-4. "
                             "Die Elemente bleiben, wie ihre Knotenfolge sie ergibt.",
                             "); erwartet werden beim Dreieck die Ecken 1, 2, 3, dann 4 auf Kante 1-2, 5 auf 2-3, 6 "
                             "auf 3-1, beim Achtknotenviereck 5 auf 1-2, 6 auf 3-4, 7 auf 1-3, 8 auf 2-4. Die Elemente "
                             "bleiben, wie ihre Knotenfolge sie ergibt."};
    for (int f = 1; f <= 2; ++f) {
        texts[f][0] = '\0';
        if (all.order[f].count == 0) continue;
        append(texts[f], sizes[f], heads[f], static_cast<int>(all.order[f].count));
        list_elements(texts[f], sizes[f], all.order[f]);
        append(texts[f], sizes[f], "%s", wanted[f]);
    }
}

void orientation_text(const findings& all, call_warnings* warnings)
{
    char* text = warnings->orientation;
    const std::size_t size = sizeof warnings->orientation;
    text[0] = '\0';
    const char* names[2] = {"Tetraedern", "Hexaedern"};
    int64_t named = 0;
    for (int s = 0; s < 2; ++s) {
        const int64_t positive = all.sense[s][0].count, negative = all.sense[s][1].count;
        // With 95 positive and 5 negative, 5 * 10 is within 100 and the 5 are named; with 88 and
        // 12, 120 exceeds 100 and nothing is said.
        const int64_t fewer = std::min(positive, negative);
        // a clear majority: the others at most a tenth
        if (fewer == 0 || fewer * 10 > positive + negative) continue;
        append(text, size, "%s%lld von %lld %s (Element", text[0] != '\0' ? "; " : "", static_cast<long long>(fewer),
               static_cast<long long>(positive + negative), names[s]);
        // Takes the list of the rarer sign. Equal counts do not get here, since then fewer * 10
        // exceeds the total.
        list_elements(text, size, all.sense[s][positive < negative ? 0 : 1]);
        append(text, size, ")");
        named += fewer;
    }
    if (named == 0) return;
    // named adds up both shapes, so the singular is used only for a single element in all.
    append(text, size, named == 1 ? " ist andersherum nummeriert als die uebrigen: das Volumen seiner Ecken hat"
                                  : " sind andersherum nummeriert als die uebrigen: das Volumen ihrer Ecken hat");
    append(text, size,
           " das andere Vorzeichen. Meist "
           "ist ein solches Element durch seinen Nachbarn gestossen und das Netz ueberlappt dort; beide Richtungen "
           "ergeben dieselbe Matrix, Volumen und Masse des Netzes wachsen um die Ueberlappung. Die Elemente bleiben, "
           "wie ihre Knotenfolge sie ergibt.");
}

void elastic_text(const findings& all, call_warnings* warnings)
{
    char* text = warnings->elastic;
    const std::size_t size = sizeof warnings->elastic;
    text[0] = '\0';
    const int64_t count = all.elastic.count;
    if (count == 0) return;
    append(text, size, count == 1 ? "%lld Element mit unzulaessigen elastischen Konstanten ("
                                  : "%lld Elemente mit unzulaessigen elastischen Konstanten (",
           static_cast<long long>(count));
    const int64_t listed = std::min<int64_t>(count, listed_elements);
    for (int64_t k = 0; k < listed; ++k) {
        append(text, size, "%sElement %d:", k > 0 ? "; " : "", static_cast<int>(all.elastic.first[k]));
        if (all.elastic_bits[k] & elastic_modulus_not_positive) append(text, size, " E = %g", all.elastic_E[k]);
        // The comma is needed only after a modulus: both findings read " E = -1, nu = 0.7", the
        // ratio alone " nu = 0.7".
        if (all.elastic_bits[k] & elastic_ratio_outside)
            append(text, size, "%s nu = %g", all.elastic_bits[k] & elastic_modulus_not_positive ? "," : "",
                   all.elastic_nu[k]);
    }
    append(text, size, count > listed ? "; ...). " : "). ");
    append(text, size,
           "Der Elastizitaetsmodul E muss positiv sein, die Querdehnzahl nu groesser als -1 und kleiner als 0.5, im "
           "ebenen Spannungszustand kleiner als 1. Die Elemente bleiben, wie ihre Parameter sie ergeben.");
}

}  // namespace

void note_element_checks(const fem_model& m, call_warnings* warnings)
{
    int32_t parts = call_thread_count();
    // Unless the thread count was given, a part gets at least 16384 elements: 100000 elements
    // allow 6 parts, and fewer than 16384 give 0, raised to 1 below.
    if (!call_thread_count_given() && parts > m.n_elem / elements_per_part) parts = m.n_elem / elements_per_part;
    if (parts > m.n_elem) parts = m.n_elem;
    if (parts > most_parts) parts = most_parts;
    if (parts < 1) parts = 1;
    // With 8-byte alignment findings takes 360 bytes and 64 parts 23040; raising most_parts or
    // listed_elements counts against this limit.
    static_assert(sizeof(check_work) < (1 << 16), "the parts' findings live on the stack");
    check_work w;
    w.m = &m;
    // w is on this stack and read right after, so the parts must have ended when run_parts
    // returns.
    run_parts(parts, check_part, &w);
    findings all;
    for (int32_t t = 0; t < parts; ++t) {
        const findings& f = w.part[t];
        for (int k = 1; k < 3; ++k) join(f.order[k], &all.order[k]);
        for (int s = 0; s < 2; ++s)
            for (int n = 0; n < 2; ++n) join(f.sense[s][n], &all.sense[s][n]);
        // Must come before the join of elastic below, which raises the count used here as the
        // offset.
        for (int64_t k = 0; k < f.elastic.count && k < listed_elements; ++k) {
            const int64_t at = all.elastic.count + k;
            if (at >= listed_elements) break;
            all.elastic_bits[at] = f.elastic_bits[k];
            all.elastic_E[at] = f.elastic_E[k];
            all.elastic_nu[at] = f.elastic_nu[k];
        }
        join(f.elastic, &all.elastic);
    }
    order_texts(all, warnings);
    orientation_text(all, warnings);
    elastic_text(all, warnings);
}
