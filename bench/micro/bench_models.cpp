/*
 * Builds rectangular benchmark meshes in memory and gives the band width they need.
 * make_bench_model turns the wanted element count into cells along and across, and make_grid
 * numbers the points and appends their coordinates. The family's branch then looks the numbers up
 * by grid position to write km. The counts are read off the filled arrays afterwards, so xy and km
 * must be complete before n_elem and n_node are set.
 */
#include "bench/micro/bench_models.h"

#include <algorithm>
#include <cmath>

namespace {

// Grid points (i, j), i along, j across, numbered across first; centres of
// eight-node cells (i, j both odd) left out when skip is set.
struct grid {
    int32_t nx, ny;
    std::vector<int32_t> number;  // (nx+1)*(ny+1), 0 when left out
    int32_t at(int32_t i, int32_t j) const { return number[static_cast<std::size_t>(i) * (ny + 1) + j]; }
};

grid make_grid(int32_t nx, int32_t ny, double h, bool skip, int32_t n_coord, std::vector<double>& xy)
{
    // Starts every point at 0, so a point that is skipped keeps 0, which is no valid node number.
    grid g{nx, ny, std::vector<int32_t>(static_cast<std::size_t>(nx + 1) * (ny + 1), 0)};
    int32_t next = 0;
    for (int32_t i = 0; i <= nx; ++i)
        for (int32_t j = 0; j <= ny; ++j) {
            if (skip && (i % 2 == 1) && (j % 2 == 1)) continue;
            // Counting from 1 gives the 1-based numbers of km. The coordinates are appended in the
            // same order, so node n starts at xy[(n-1)*n_coord].
            g.number[static_cast<std::size_t>(i) * (ny + 1) + j] = ++next;
            xy.push_back(h * i);
            xy.push_back(h * j);
            // Puts the nodes of a space frame on a sloping plane, so that its members do not all
            // lie along the axes.
            if (n_coord == 3) xy.push_back(0.05 * h * i + 0.02 * h * j);
        }
    return g;
}

}  // namespace

bench_model make_bench_model(const std::string& family, int64_t target, int32_t across)
{
    bench_model m;
    m.family = family;
    // Elements per cell: one quadrilateral, two triangles, or three members, not counting the
    // extra members along the mesh's edges.
    const int per_cell = (family == "quad8") ? 1 : (family == "tri3" || family == "tri6") ? 2 : 3;
    int32_t ny = across, nx;
    if (across > 0) {
        // For tri3 with a target of 10000 and 20 across, nx = 10000/(2*20) = 250. Rounding may
        // miss the target a little, and at least one cell is kept.
        nx = std::max<int32_t>(1, static_cast<int32_t>(std::llround(double(target) / (per_cell * ny))));
    } else {
        ny = std::max<int32_t>(1, static_cast<int32_t>(std::llround(std::sqrt(double(target) / per_cell))));
        nx = ny;
    }
    std::vector<int32_t>& km = m.km;
    if (family == "bar2d" || family == "frame2d" || family == "frame3d") {
        m.n_coord = family == "frame3d" ? 3 : 2;
        const grid g = make_grid(nx, ny, 1.0, false, m.n_coord, m.xy);
        // the members of one node together: along, across, diagonal
        for (int32_t i = 0; i <= nx; ++i)
            for (int32_t j = 0; j <= ny; ++j) {
                if (i < nx) km.insert(km.end(), {g.at(i, j), g.at(i + 1, j)});
                if (j < ny) km.insert(km.end(), {g.at(i, j), g.at(i, j + 1)});
                if (i < nx && j < ny) km.insert(km.end(), {g.at(i, j), g.at(i + 1, j + 1)});
            }
        m.n_enode = 2;
    } else if (family == "tri3") {
        m.n_coord = 2;
        const grid g = make_grid(nx, ny, 1.0, false, 2, m.xy);
        for (int32_t i = 0; i < nx; ++i)
            for (int32_t j = 0; j < ny; ++j) {
                km.insert(km.end(), {g.at(i, j), g.at(i + 1, j), g.at(i + 1, j + 1)});
                km.insert(km.end(), {g.at(i, j), g.at(i + 1, j + 1), g.at(i, j + 1)});
            }
        m.n_enode = 3;
    } else if (family == "tri6") {
        m.n_coord = 2;
        // Twice the points at half the spacing: the cells keep side 1 and the odd points become
        // mid-side nodes.
        const grid g = make_grid(2 * nx, 2 * ny, 0.5, false, 2, m.xy);
        for (int32_t i = 0; i < nx; ++i)
            for (int32_t j = 0; j < ny; ++j) {
                const int32_t I = 2 * i, J = 2 * j;
                // Corners first, then the middles of sides 1-2, 2-3 and 3-1; both triangles share
                // the diagonal's middle (I+1, J+1).
                km.insert(km.end(), {g.at(I, J), g.at(I + 2, J), g.at(I + 2, J + 2), g.at(I + 1, J),
                                     g.at(I + 2, J + 1), g.at(I + 1, J + 1)});
                km.insert(km.end(), {g.at(I, J), g.at(I + 2, J + 2), g.at(I, J + 2), g.at(I + 1, J + 1),
                                     g.at(I + 1, J + 2), g.at(I, J + 1)});
            }
        m.n_enode = 6;
    } else {  // quad8
        m.n_coord = 2;
        const grid g = make_grid(2 * nx, 2 * ny, 0.5, true, 2, m.xy);
        for (int32_t i = 0; i < nx; ++i)
            for (int32_t j = 0; j < ny; ++j) {
                const int32_t I = 2 * i, J = 2 * j;
                // Nodes 5 to 8 halve the sides 1-2, 3-4, 1-3 and 2-4; the skipped centre (I+1,
                // J+1) is never looked up.
                km.insert(km.end(), {g.at(I + 2, J + 2), g.at(I + 2, J), g.at(I, J + 2), g.at(I, J),
                                     g.at(I + 2, J + 1), g.at(I, J + 1), g.at(I + 1, J + 2), g.at(I + 1, J)});
            }
        m.n_enode = 8;
    }
    m.n_elem = static_cast<int32_t>(km.size() / m.n_enode);
    m.n_node = static_cast<int32_t>(m.xy.size() / m.n_coord);
    std::vector<double> par;
    if (family == "bar2d") { m.n_dof = 2; par = {2.1e5}; }
    else if (family == "tri3" || family == "quad8") { m.n_dof = 2; par = {0.5, 2.1e5, 0.3}; }
    else if (family == "tri6") { m.n_dof = 1; }
    else if (family == "frame2d") { m.n_dof = 3; par = {2.1e3, 2.1e5, 0, 0}; }
    else { m.n_dof = 6; par = {2.1e5, 8.1e4, 1.5, 2.5, 0.8, 12}; }
    m.n_epar = static_cast<int32_t>(par.size());
    for (int32_t e = 0; e < m.n_elem; ++e) m.ep.insert(m.ep.end(), par.begin(), par.end());
    m.et.assign(static_cast<std::size_t>(m.n_elem) * 5, 0);
    return m;
}

int32_t bench_band_width(const bench_model& m)
{
    int32_t D = 0;
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const int32_t* row = &m.km[static_cast<std::size_t>(e) * m.n_enode];
        const auto mm = std::minmax_element(row, row + m.n_enode);
        // In a tri3 strip 20 across, the diagonal joins numbers 21+1 = 22 apart, so the width is
        // (22+1)*2 = 46.
        D = std::max(D, *mm.second - *mm.first);
    }
    return (D + 1) * m.n_dof;
}
