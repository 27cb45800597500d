// Every text the entry points report, in one place, each refusal with its
// identifier:
//   mekolit:outputs      the number of requested outputs
//   mekolit:inputs       too few inputs (also a skew flag input without angles)
//   mekolit:inputClass   an input that is not a real numeric matrix
//   mekolit:dimensions   model dimensions out of range
//   mekolit:inputSize    an input of the wrong element count or column count
//   mekolit:inputValue   a value that cannot be read (integer range, kr mark)
//   mekolit:element      an element's node numbers or type row
//   mekolit:skew         skew supports that the model cannot carry
//   mekolit:bandTooLarge a band beyond the index range
//   mekolit:memory       out of memory
//   mekolit:massOption   mekolit_mass: an unknown field, a struct of more
//                        elements, lumped or sparse not true or false
//   mekolit:massDensity  mekolit_mass: opts.density of the wrong class,
//                        size, or negative or not finite
//   mekolit:pointMass    mekolit_mass: opts.point_mass likewise
//   mekolit:renumberInput, mekolit:renumberNodes  mekolit_node_order: the
//                        call's form and n_node; a node number of km
#pragma once

// A refusal: identifier and text.
struct refusal {
    const char* id;
    const char* text;
};

namespace msg {

inline constexpr refusal outputs = {"mekolit:outputs", "Drei Ausgabewerte werden von trawenk erzeugt."};
inline constexpr refusal mass_outputs = {"mekolit:outputs", "Zwei Ausgabewerte werden von mekolit_mass erzeugt."};
inline constexpr refusal too_few_inputs = {"mekolit:inputs", "Nicht genuegend Eingabewerte fuer trawenk."};
inline constexpr refusal out_of_memory = {"mekolit:memory", "trawenk: Nicht genuegend Speicher fuer FEM-Modell."};
inline constexpr refusal dimensions = {"mekolit:dimensions", "Unzulaessige Modelldimensionen fuer trawenk."};
inline constexpr refusal band_too_large = {"mekolit:bandTooLarge", "trawenk: Die Bandmatrix ist zu gross fuer dieses FEM-Modell."};
inline constexpr refusal not_real_numeric = {"mekolit:inputClass", "Eingabewert Nr. %d von trawenk ist keine reelle numerische Matrix."};

inline constexpr refusal kr_dimension = {"mekolit:inputSize", "Falsche Dimension der Randbedingungsmatrix kr."};
inline constexpr refusal kr_above_nine = {"mekolit:inputValue",
    "Randbedingungen sind nur fuer die ersten neun Freiheitsgrade eines Knotens moeglich."};
inline constexpr refusal skew_missing = {"mekolit:inputs", "Ein Input-Parameter fehlt."};
inline constexpr refusal skew_flag_count = {"mekolit:inputSize",
    "Anzahl der Elemente der Matrix der schiefen Auflager ist nicht korrekt."};
inline constexpr refusal skew_flag_value = {"mekolit:inputValue", "Unzulaessiger Wert in der Matrix der schiefen Auflager."};
inline constexpr refusal skew_data_count = {"mekolit:inputSize",
    "Anzahl der Elemente der Matrix der Auflagerwinkel ist nicht korrekt."};
inline constexpr refusal skew_needs_two_dofs = {"mekolit:skew",
    "Schiefe Auflager erfordern mindestens zwei Freiheitsgrade je Knoten."};

inline constexpr refusal node_number = {"mekolit:element",
    "Element %d: Knotennummer %d liegt nicht zwischen 1 und %d (Koinzidenzmatrix km)."};
inline constexpr refusal et_node_count = {"mekolit:element",
    "Element %d: Knotenanzahl %d der Matrix der Elementtypen et ist groesser als %d."};
inline constexpr refusal et_type_fit = {"mekolit:element", "Element %d: Elementtyp %d passt nicht zu den Modelldimensionen."};

// mekolit_mass: the options struct after the model inputs
inline constexpr refusal mass_options_struct = {"mekolit:massOption",
    "Die Optionen von mekolit_mass muessen eine einzelne Struktur (1 x 1) sein."};
inline constexpr refusal mass_option_name = {"mekolit:massOption",
    "Unbekanntes Feld opts.%s fuer mekolit_mass: erlaubt sind density, point_mass, lumped, sparse und geometric."};
inline constexpr refusal geometric_size = {"mekolit:massOption",
    "Der Zustand opts.geometric muss %d Werte (einen je Gleichung) oder %d Zeilen und %d Spalten haben."};
inline constexpr refusal geometric_value = {"mekolit:massOption",
    "Der Zustand opts.geometric muss reell und endlich sein (Wert Nr. %d ist es nicht)."};
inline constexpr refusal geometric_alone = {"mekolit:massOption",
    "Die Option opts.geometric (geometrische Steifigkeit) schliesst density, point_mass und lumped aus."};
inline constexpr refusal mass_lumped = {"mekolit:massOption", "Die Option opts.lumped muss true oder false sein."};
inline constexpr refusal mass_sparse = {"mekolit:massOption", "Die Option opts.sparse muss true oder false sein."};
inline constexpr refusal density_class = {"mekolit:massDensity",
    "Die Dichte opts.density muss eine reelle numerische Matrix sein."};
inline constexpr refusal density_size = {"mekolit:massDensity",
    "Die Dichte opts.density muss ein Skalar oder ein Vektor mit %d Werten (einer je Element) sein."};
inline constexpr refusal density_value = {"mekolit:massDensity",
    "Die Dichte opts.density ist negativ oder nicht endlich (Wert Nr. %d)."};
inline constexpr refusal point_mass_class = {"mekolit:pointMass",
    "Die Punktmassen opts.point_mass muessen eine reelle numerische Matrix sein."};
inline constexpr refusal point_mass_size = {"mekolit:pointMass",
    "Die Punktmassen opts.point_mass muessen %d Zeilen (Knoten) und %d Spalten (Freiheitsgrade je Knoten) haben."};
inline constexpr refusal point_mass_value = {"mekolit:pointMass",
    "Die Punktmasse opts.point_mass an Knoten %d, Freiheitsgrad %d ist negativ oder nicht endlich."};

// mekolit_results
inline constexpr refusal results_outputs = {"mekolit:outputs", "Ein Ausgabewert wird von mekolit_results erzeugt."};
inline constexpr refusal u_size = {"mekolit:inputSize",
    "Der Verschiebungsvektor u muss %d Werte (einen je Gleichung) oder %d Zeilen und %d Spalten haben."};

// mekolit_types
inline constexpr refusal types_outputs = {"mekolit:outputs", "Ein Ausgabewert wird von mekolit_types erzeugt."};
inline constexpr refusal types_inputs = {"mekolit:inputs", "mekolit_types nimmt keine Eingabewerte."};

}  // namespace msg

// The messages of one matrix input: element count, columns, and (integer
// inputs only) a value outside the integer range.
struct input_messages {
    refusal count;
    refusal columns;
    refusal value;
};

namespace msg {

inline constexpr input_messages xy = {
    {"mekolit:inputSize", "Anzahl der Elemente der Koordinatenmatrix xy ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Koordinatenmatrix xy."},
    {nullptr, nullptr}};
inline constexpr input_messages km = {
    {"mekolit:inputSize", "Anzahl der Elemente der Koinzidenzmatrix km ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Koinzidenzmatrix km."},
    {"mekolit:inputValue", "Unzulaessiger Wert in der Koinzidenzmatrix km."}};
inline constexpr input_messages ep = {
    {"mekolit:inputSize", "Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Elementparametermatrix ep."},
    {nullptr, nullptr}};
inline constexpr input_messages bk = {
    {"mekolit:inputSize", "Anzahl der Elemente der Belastungsmatrix bk ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Belastungsmatrix bk."},
    {nullptr, nullptr}};
inline constexpr input_messages sc = {
    {"mekolit:inputSize", "Anzahl der Elemente der Federsteifigkeitsmatrix sc ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Federsteifigkeitsmatrix sc."},
    {nullptr, nullptr}};
inline constexpr input_messages li = {
    {"mekolit:inputSize", "Anzahl der Elemente der Matrix der identischen Verschiebungen li ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Matrix der identischen Verschiebungen li."},
    {"mekolit:inputValue", "Unzulaessiger Wert in der Matrix der identischen Verschiebungen li."}};
inline constexpr input_messages pu = {
    {"mekolit:inputSize", "Anzahl der Elemente der Matrix der vorgeschriebenen Verschiebungen pu ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Matrix der vorgeschriebenen Verschiebungen pu."},
    {nullptr, nullptr}};
inline constexpr input_messages et = {
    {"mekolit:inputSize", "Anzahl der Elemente der Matrix der Elementtypen et ist nicht korrekt."},
    {"mekolit:inputSize", "Falsche Spaltenanzahl der Matrix der Elementtypen et."},
    {"mekolit:inputValue", "Unzulaessiger Wert in der Matrix der Elementtypen et."}};

}  // namespace msg

// mekolit_node_order (the numbering of mekolit_renumber)
namespace msg {
inline constexpr refusal order_call = {"mekolit:renumberInput",
    "mekolit_node_order wird als [perm, vor, nach, km] = mekolit_node_order (km, n_node) aufgerufen."};
inline constexpr refusal order_node_count = {"mekolit:renumberInput",
    "Die Knotenanzahl n_node von mekolit_node_order muss eine ganze Zahl von 0 bis 2147483646 sein."};
inline constexpr refusal order_node_number = {"mekolit:renumberNodes",
    "Die Koinzidenzmatrix km enthaelt Knotennummern ausserhalb 1 bis %d."};
}  // namespace msg
