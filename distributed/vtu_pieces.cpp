/*
 * Writes a parallel VTK data set: each rank one .vtu piece with its own elements and the nodes
 * they use, rank 0 the .pvtu that names the pieces. write_vtu_pieces renumbers the nodes, builds
 * the point and cell arrays and agrees with the other ranks on which arrays exist, because the
 * .pvtu declares one list for all pieces. write_piece and write_collection put the bytes into
 * temporary files, which are moved onto their targets only when all ranks have succeeded. Success
 * is settled by reductions, so the ranks return the same value.
 */
#include "distributed/vtu_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "distributed/file_beside.h"

namespace {

// One named array of a piece, with its values in the order of the piece's points or cells.
struct data_array {
    std::string name;
    int32_t components;
    std::vector<double> values;  // tuple after tuple
};

// A piece under construction: xml collects the header text and blocks the raw data in the order of
// their tags. offset is the total size of the blocks so far, which is where the next one will
// start.
struct appended {
    std::string xml;
    std::vector<std::vector<unsigned char>> blocks;
    uint64_t offset = 0;
};

// Each block is an 8-byte length followed by the data, matching header_type UInt64. Three points
// make 9 doubles, 72 bytes plus 8, so the next array is declared at offset 80. T must be the type
// that the VTK name in type stands for, as the bytes are copied unchanged.
template <typename T>
void add_block(appended* a, const char* type, const std::string& name, int32_t components, const std::vector<T>& v)
{
    char tag[400];
    std::snprintf(tag, sizeof tag,
                  "        <DataArray type=\"%s\" Name=\"%s\" NumberOfComponents=\"%d\" format=\"appended\" "
                  "offset=\"%llu\"/>\n",
                  type, name.c_str(), components, static_cast<unsigned long long>(a->offset));
    a->xml += tag;
    const uint64_t bytes = v.size() * sizeof(T);
    std::vector<unsigned char> block(8 + bytes);
    std::memcpy(block.data(), &bytes, 8);  // little-endian on every platform this runs on
    // An empty array may have a null data(), so nothing is copied for it; its length 0 is still
    // written.
    if (bytes > 0) std::memcpy(block.data() + 8, v.data(), bytes);
    a->blocks.push_back(std::move(block));
    a->offset += 8 + bytes;
}

// Writes a piece into a temporary file beside path (its name in *temp);
// true when every byte is there.
bool write_piece(const std::string& path, std::string* temp, const std::vector<double>& points, const std::vector<int64_t>& conn,
                 const std::vector<int64_t>& offsets, const std::vector<uint8_t>& types,
                 const std::vector<data_array>& point_data, const std::vector<data_array>& cell_data)
{
    appended a;
    char head[200];
    std::snprintf(head, sizeof head, "    <Piece NumberOfPoints=\"%zu\" NumberOfCells=\"%zu\">\n", points.size() / 3,
                  types.size());
    a.xml = "<?xml version=\"1.0\"?>\n"
            "<VTKFile type=\"UnstructuredGrid\" version=\"1.0\" byte_order=\"LittleEndian\" "
            "header_type=\"UInt64\">\n  <UnstructuredGrid>\n";
    a.xml += head;
    a.xml += "      <PointData>\n";
    for (const data_array& d : point_data) add_block(&a, "Float64", d.name, d.components, d.values);
    a.xml += "      </PointData>\n      <CellData>\n";
    for (const data_array& d : cell_data) add_block(&a, "Float64", d.name, d.components, d.values);
    a.xml += "      </CellData>\n      <Points>\n";
    add_block(&a, "Float64", "Points", 3, points);
    a.xml += "      </Points>\n      <Cells>\n";
    add_block(&a, "Int64", "connectivity", 1, conn);
    add_block(&a, "Int64", "offsets", 1, offsets);
    add_block(&a, "UInt8", "types", 1, types);
    // The underscore marks the start of the raw data and the offsets count from the byte after it,
    // so nothing may come between it and the first block.
    a.xml += "      </Cells>\n    </Piece>\n  </UnstructuredGrid>\n  <AppendedData encoding=\"raw\">\n   _";
    std::FILE* f = open_beside(path, temp);
    if (f == nullptr) return false;
    bool sound = std::fwrite(a.xml.data(), 1, a.xml.size(), f) == a.xml.size();
    // The blocks go out in the order add_block queued them, which is the order the offsets assume.
    // After a failed write the rest is skipped.
    for (const auto& b : a.blocks) sound = sound && std::fwrite(b.data(), 1, b.size(), f) == b.size();
    const char tail[] = "\n  </AppendedData>\n</VTKFile>\n";
    // sizeof counts the terminating zero, which does not belong in the file.
    sound = sound && std::fwrite(tail, 1, sizeof tail - 1, f) == sizeof tail - 1;
    return close_beside(f, sound, *temp);
}

// Writes the .pvtu into a temporary file beside path (its name in *temp).
bool write_collection(const std::string& path, std::string* temp, const std::string& piece_base, int size,
                      const std::vector<data_array>& point_data, const std::vector<data_array>& cell_data)
{
    std::string xml = "<?xml version=\"1.0\"?>\n"
                      "<VTKFile type=\"PUnstructuredGrid\" version=\"1.0\" byte_order=\"LittleEndian\" "
                      "header_type=\"UInt64\">\n  <PUnstructuredGrid GhostLevel=\"0\">\n    <PPointData>\n";
    // Only names and component counts are declared, taken from rank 0's lists; they have to match
    // what the other ranks' pieces contain.
    auto declare = [&xml](const std::vector<data_array>& list) {
        for (const data_array& d : list)
            xml += "      <PDataArray type=\"Float64\" Name=\"" + d.name + "\" NumberOfComponents=\"" +
                   std::to_string(d.components) + "\"/>\n";
    };
    declare(point_data);
    xml += "    </PPointData>\n    <PCellData>\n";
    declare(cell_data);
    xml += "    </PCellData>\n    <PPoints>\n      <PDataArray type=\"Float64\" NumberOfComponents=\"3\"/>\n"
           "    </PPoints>\n";
    // piece_base has no directory, so the sources are looked up beside the .pvtu: for the name run
    // and 2 ranks they are run_0.vtu and run_1.vtu.
    for (int r = 0; r < size; ++r) xml += "    <Piece Source=\"" + piece_base + "_" + std::to_string(r) + ".vtu\"/>\n";
    xml += "  </PUnstructuredGrid>\n</VTKFile>\n";
    std::FILE* f = open_beside(path, temp);
    if (f == nullptr) return false;
    const bool sound = std::fwrite(xml.data(), 1, xml.size(), f) == xml.size();
    return close_beside(f, sound, *temp);
}

// The translations as a 3-vector and the rotations (none: empty), as the
// toolbox's writer splits a node's DOFs.
void split_dofs(const double* d, int32_t n_coord, int32_t n_dof, double t[3], double rot[3], bool* has_rot)
{
    // Components the model lacks stay zero, so the vectors have three entries in any case: a plane
    // frame's (u, v, phi) becomes t = (u, v, 0) and rot = (0, 0, phi).
    t[0] = t[1] = t[2] = rot[0] = rot[1] = rot[2] = 0.0;
    *has_rot = false;
    if (n_coord == 1) {
        t[1] = d[0];  // a line beam's w along y
        if (n_dof >= 2) *has_rot = true, rot[2] = d[1];
    } else if (n_coord == 2) {
        for (int32_t a = 0; a < std::min(n_dof, 2); ++a) t[a] = d[a];
        if (n_dof == 3) *has_rot = true, rot[2] = d[2];
    } else {
        for (int32_t a = 0; a < std::min(n_dof, 3); ++a) t[a] = d[a];
        if (n_dof == 6) *has_rot = true, rot[0] = d[3], rot[1] = d[4], rot[2] = d[5];
    }
}

// The mean of the given (not NaN) values of each component over nodes.
void node_mean(const double* section, int32_t nodes, int32_t width, double* mean)
{
    // Values 2, NaN and 4 at three nodes give 6 / 2 = 3: a missing value is left out of the count
    // as well as the sum.
    for (int32_t c = 0; c < width; ++c) {
        double sum = 0.0;
        int32_t given = 0;
        for (int32_t i = 0; i < nodes; ++i) {
            const double v = section[i * width + c];
            if (!std::isnan(v)) sum += v, ++given;
        }
        mean[c] = sum / given;  // NaN where no node has a value, as the writer's mean
    }
}

// False for an empty list too, so a rank without elements does not claim an array.
bool any_given(const std::vector<double>& v)
{
    for (double x : v)
        if (!std::isnan(x)) return true;
    return false;
}

}  // namespace

// Collective: n_dof and with_results must agree on all ranks, or the reductions do not pair up.
// Row k of share.values is read as the result of elements[k], so share must come from the same
// list. *why is set on rank 0 only and should be empty on entry, since the last message is given
// only then. Returns 1 when all files are in place, otherwise 0.
int32_t write_vtu_pieces(MPI_Comm comm, const std::string& base, const fem_model& m,
                         const std::vector<int32_t>& elements, const rank_share& share, bool with_results,
                         const named_matrix& types, const named_matrix& cells, std::string* why)
{
    int rank, size;
    MPI_Comm_rank(comm, &rank);
    MPI_Comm_size(comm, &size);
    const int64_t E = m.n_elem, w = cells.cols;
    // cells is column-major and holds 1-based node numbers as doubles; adding 0.5 before the cast
    // rounds to the nearest integer.
    auto cell_node = [&](int32_t e, int64_t i) { return static_cast<int32_t>(cells.data[e + E * i] + 0.5); };

    // The piece's nodes, in increasing order, and the cells on them.
    std::vector<int32_t> local(m.n_node, -1), nodes;
    for (int32_t e : elements)
        for (int64_t i = 0; i < w; ++i) {
            const int32_t node = cell_node(e, i);
            if (node >= 1 && node <= m.n_node) local[node - 1] = 0;
        }
    for (int32_t i = 0; i < m.n_node; ++i)
        if (local[i] == 0) local[i] = static_cast<int32_t>(nodes.size()), nodes.push_back(i);
    // VTK points have three coordinates; those a line or plane model lacks stay zero.
    std::vector<double> points(3 * nodes.size(), 0.0);
    for (std::size_t k = 0; k < nodes.size(); ++k)
        for (int32_t c = 0; c < m.n_coord && c < 3; ++c)
            points[3 * k + c] = m.xy[static_cast<int64_t>(nodes[k]) * m.n_coord + c];
    std::vector<int64_t> conn, offsets;
    std::vector<uint8_t> cell_types;
    for (int32_t e : elements) {
        // The range test is the one of the marking loop, so local[node - 1] is a valid position
        // here, and slots a smaller cell does not use are left out.
        for (int64_t i = 0; i < w; ++i) {
            const int32_t node = cell_node(e, i);
            if (node >= 1 && node <= m.n_node) conn.push_back(local[node - 1]);
        }
        // The end of the cell in conn, not its start: a triangle followed by a quadrilateral gives
        // 3 and 7.
        offsets.push_back(static_cast<int64_t>(conn.size()));
        cell_types.push_back(static_cast<uint8_t>(types.data[e] + 0.5));
    }

    // Point data: the numbers and the displacements.
    std::vector<data_array> point_data, cell_data;
    point_data.push_back({"node", 1, {}});
    for (int32_t i : nodes) point_data.back().values.push_back(i + 1.0);
    if (m.n_dof == 1) {
        point_data.push_back({"field", 1, {}});
        for (int32_t i : nodes) point_data.back().values.push_back(share.u_global[i]);
    } else if (m.n_dof > 1) {
        data_array t = {"displacement", 3, {}}, r = {"rotation", 3, {}};
        // Stays false on a rank without nodes, whatever the model. After the reduction below such
        // a rank adds an empty rotation array, so its piece still matches the .pvtu.
        bool has_rot = false;
        for (int32_t i : nodes) {
            double a[3], b[3];
            split_dofs(share.u_global.data() + static_cast<int64_t>(i) * m.n_dof, m.n_coord, m.n_dof, a, b, &has_rot);
            t.values.insert(t.values.end(), a, a + 3);
            r.values.insert(r.values.end(), b, b + 3);
        }
        int local_rot = has_rot ? 1 : 0, any_rot = 0;
        MPI_Allreduce(&local_rot, &any_rot, 1, MPI_INT, MPI_MAX, comm);
        point_data.push_back(std::move(t));
        if (any_rot) point_data.push_back(std::move(r));
    }

    // Cell data: the numbers and the element results.
    cell_data.push_back({"element", 1, {}});
    for (int32_t e : elements) cell_data.back().values.push_back(e + 1.0);
    if (with_results) {
        const result_layout& lay = share.lay;
        const int32_t sw = lay.stress_width, fw = lay.flux_width;
        data_array axial = {"axial", 1, {}}, stress = {"element_stress", sw, {}}, flux = {"element_flux", 3, {}};
        int last = 0;  // end-force columns any element fills
        bool flux_given = false;  // before the padding to three
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const double* v = share.values.data() + k * share.width;
            axial.values.push_back(v[0]);
            for (int c = 0; c < 12; ++c)
                if (!std::isnan(v[1 + c])) last = std::max(last, c + 1);
            // node_mean writes sw values here and fw values into g, so sw may not exceed 6 nor fw
            // 3.
            double mean[6];
            node_mean(v + 13, lay.stress_nodes, sw, mean);
            stress.values.insert(stress.values.end(), mean, mean + sw);
            double g[3] = {0.0, 0.0, 0.0};
            node_mean(v + 13 + lay.stress_nodes * sw, lay.flux_nodes, fw, g);
            // Only the fw computed means are tested: the zeros that fill g up to three are not NaN
            // and would make a missing gradient look given.
            for (int32_t c = 0; c < fw; ++c) flux_given = flux_given || !std::isnan(g[c]);
            flux.values.insert(flux.values.end(), g, g + 3);
        }
        // The maximum makes all ranks write the same arrays with the same widths. If one rank's
        // elements fill 6 end-force columns and another's 12, both write 12, and the unfilled ones
        // stay NaN.
        int given[4] = {any_given(axial.values), last, any_given(stress.values), flux_given}, all[4];
        MPI_Allreduce(given, all, 4, MPI_INT, MPI_MAX, comm);
        if (all[0]) cell_data.push_back(std::move(axial));
        if (all[1] > 0) {
            data_array ends = {"end_forces", all[1], {}};
            for (std::size_t k = 0; k < elements.size(); ++k) {
                const double* v = share.values.data() + k * share.width + 1;
                ends.values.insert(ends.values.end(), v, v + all[1]);
            }
            cell_data.push_back(std::move(ends));
        }
        if (all[2]) cell_data.push_back(std::move(stress));
        if (all[3]) cell_data.push_back(std::move(flux));
    }

    // Every file complete in its temporary file before any replaces its
    // target: a piece that fails on one rank leaves every earlier file.
    const std::string piece = base + "_" + std::to_string(rank) + ".vtu";
    std::string piece_temp, collection_temp;
    int sound = write_piece(piece, &piece_temp, points, conn, offsets, cell_types, point_data, cell_data) ? 1 : 0;
    int all_sound = 0;
    MPI_Allreduce(&sound, &all_sound, 1, MPI_INT, MPI_MIN, comm);
    // Rank 0 writes the .pvtu only after all pieces are complete. If its own piece is sound, the
    // failure lies on another rank, so the message names the pieces in general.
    if (rank == 0) {
        const std::size_t slash = base.find_last_of('/');
        const std::string name = slash == std::string::npos ? base : base.substr(slash + 1);
        if (!all_sound) {
            *why = "Die Datei " + (sound ? base + "_<Rang>.vtu" : piece) + " kann nicht geschrieben werden.";
        } else if (!write_collection(base + ".pvtu", &collection_temp, name, size, point_data, cell_data)) {
            *why = "Die Datei " + base + ".pvtu kann nicht geschrieben werden.";
            all_sound = 0;
        }
    }
    // Only rank 0 knows whether the .pvtu was written, so its verdict has to reach the others
    // before they keep or drop their files.
    MPI_Bcast(&all_sound, 1, MPI_INT, 0, comm);
    if (sound && !all_sound) drop_beside(piece_temp);
    if (rank == 0 && sound && !all_sound) drop_beside(collection_temp);
    if (all_sound) {
        // From here on targets are replaced. A failure in this step is reported, but files already
        // moved by other ranks stay in place.
        int renamed = commit_beside(piece_temp, piece) ? 1 : 0;
        if (rank == 0 && !commit_beside(collection_temp, base + ".pvtu")) {
            *why = "Die Datei " + base + ".pvtu kann nicht geschrieben werden.";
            renamed = 0;
        }
        MPI_Allreduce(&renamed, &all_sound, 1, MPI_INT, MPI_MIN, comm);
        // A message about the .pvtu set just above is kept; this one covers a piece that could not
        // be moved on some rank.
        if (rank == 0 && !all_sound && why->empty())
            *why = "Die Datei " + base + "_<Rang>.vtu kann nicht geschrieben werden.";
    }
    return all_sound;
}
