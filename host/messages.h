// Every text the entry point reports, in one place.
#pragma once

namespace msg {

inline constexpr const char* outputs = "Drei Ausgabewerte werden von trawenk erzeugt.";
inline constexpr const char* too_few_inputs = "Nicht genuegend Eingabewerte fuer trawenk.";
inline constexpr const char* out_of_memory = "trawenk: Nicht genuegend Speicher fuer FEM-Modell.";
inline constexpr const char* dimensions = "Unzulaessige Modelldimensionen fuer trawenk.";
inline constexpr const char* band_too_large = "trawenk: Die Bandmatrix ist zu gross fuer dieses FEM-Modell.";
inline constexpr const char* not_real_numeric = "Eingabewert Nr. %d von trawenk ist keine reelle numerische Matrix.";

inline constexpr const char* kr_dimension = "Falsche Dimension der Randbedingungsmatrix kr.";
inline constexpr const char* kr_above_nine =
    "Randbedingungen sind nur fuer die ersten neun Freiheitsgrade eines Knotens moeglich.";
inline constexpr const char* skew_missing = "Ein Input-Parameter fehlt.";
inline constexpr const char* skew_flag_count =
    "Anzahl der Elemente der Matrix der schiefen Auflager ist nicht korrekt.";
inline constexpr const char* skew_flag_value = "Unzulaessiger Wert in der Matrix der schiefen Auflager.";
inline constexpr const char* skew_data_count =
    "Anzahl der Elemente der Matrix der Auflagerwinkel ist nicht korrekt.";
inline constexpr const char* skew_needs_two_dofs =
    "Schiefe Auflager erfordern mindestens zwei Freiheitsgrade je Knoten.";

inline constexpr const char* node_number =
    "Element %d: Knotennummer %d liegt nicht zwischen 1 und %d (Koinzidenzmatrix km).";
inline constexpr const char* et_node_count =
    "Element %d: Knotenanzahl %d der Matrix der Elementtypen et ist groesser als %d.";
inline constexpr const char* et_type_fit = "Element %d: Elementtyp %d passt nicht zu den Modelldimensionen.";

}  // namespace msg

// The messages of one matrix input: element count, columns, and (integer
// inputs only) a value outside the integer range.
struct input_messages {
    const char* count;
    const char* columns;
    const char* value;
};

namespace msg {

inline constexpr input_messages xy = {"Anzahl der Elemente der Koordinatenmatrix xy ist nicht korrekt.",
                                      "Falsche Spaltenanzahl der Koordinatenmatrix xy.", nullptr};
inline constexpr input_messages km = {"Anzahl der Elemente der Koinzidenzmatrix km ist nicht korrekt.",
                                      "Falsche Spaltenanzahl der Koinzidenzmatrix km.",
                                      "Unzulaessiger Wert in der Koinzidenzmatrix km."};
inline constexpr input_messages ep = {"Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt.",
                                      "Falsche Spaltenanzahl der Elementparametermatrix ep.", nullptr};
inline constexpr input_messages bk = {"Anzahl der Elemente der Belastungsmatrix bk ist nicht korrekt.",
                                      "Falsche Spaltenanzahl der Belastungsmatrix bk.", nullptr};
inline constexpr input_messages sc = {"Anzahl der Elemente der Federsteifigkeitsmatrix sc ist nicht korrekt.",
                                      "Falsche Spaltenanzahl der Federsteifigkeitsmatrix sc.", nullptr};
inline constexpr input_messages li = {
    "Anzahl der Elemente der Matrix der identischen Verschiebungen li ist nicht korrekt.",
    "Falsche Spaltenanzahl der Matrix der identischen Verschiebungen li.",
    "Unzulaessiger Wert in der Matrix der identischen Verschiebungen li."};
inline constexpr input_messages pu = {
    "Anzahl der Elemente der Matrix der vorgeschriebenen Verschiebungen pu ist nicht korrekt.",
    "Falsche Spaltenanzahl der Matrix der vorgeschriebenen Verschiebungen pu.", nullptr};
inline constexpr input_messages et = {"Anzahl der Elemente der Matrix der Elementtypen et ist nicht korrekt.",
                                      "Falsche Spaltenanzahl der Matrix der Elementtypen et.",
                                      "Unzulaessiger Wert in der Matrix der Elementtypen et."};

}  // namespace msg
