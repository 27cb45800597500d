// Random sound models of every element family, for the reliability tests and
// the seed corpus of the fuzzer: connected meshes with mildly perturbed
// geometry, positive parameters of similar size, and counter-clockwise
// continuum elements. Each family knows its rigid-body motions, so a test can
// check the null space of the free stiffness matrix.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "elements/element_table.h"
#include "elements/space_member_axes.h"

namespace sound_models {

struct model {
    std::string name;
    int32_t code = 0;  // element type of every element
    int32_t n_coord = 0, n_dof = 0, n_enode = 0, n_epar = 0;
    int32_t n_node = 0, n_elem = 0;
    std::vector<double> xy;    // node-major, n_node*n_coord
    std::vector<int32_t> km;   // element-major, n_elem*n_enode, 1-based
    std::vector<double> ep;    // element-major, n_elem*n_epar
    std::vector<double> kr;    // node-major, n_node*n_dof marks (1 fixes)
    std::vector<double> bk;    // node-major loads
    std::vector<double> li;    // node-major labels (converted to the input's layout when given)
    std::vector<double> pu;    // node-major prescribed values
    std::vector<double> sc;    // node-major springs
    std::vector<double> skew;  // per node: 1 = skew
    std::vector<double> skew_angle;
    bool give_et = false;      // pass et (code, node count) explicitly
    int32_t rigid_modes = 0;   // nullity of the free stiffness matrix
    // A member end released at a node no other member reaches (codes 22,
    // 24, 123, 125): that node's rotations about these axes (three global
    // components each) are free as well, and its supports hold them.
    int32_t hinge_node = -1;   // 0-based
    std::vector<double> hinge_axes;

    int32_t n_eq() const { return n_node * n_dof; }
    double x(int32_t node, int32_t k) const { return xy[static_cast<std::size_t>(node * n_coord + k)]; }
};

// A column-major dense input.
struct dense {
    std::size_t m = 0, n = 0;
    std::vector<double> v;
};

// rows x cols from node-major (row-major) values.
inline dense from_rows(std::size_t rows, std::size_t cols, const std::vector<double>& row_major)
{
    dense d{rows, cols, std::vector<double>(rows * cols, 0.0)};
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < cols; ++c) d.v[c * rows + r] = row_major[r * cols + c];
    return d;
}

// The inputs of a call: matrix form (xy first), or scalar form with the six
// dimensions in front. Optional inputs up to the last one the model uses.
inline std::vector<dense> inputs(const model& md, bool scalar_form)
{
    const std::size_t nn = static_cast<std::size_t>(md.n_node), ne = static_cast<std::size_t>(md.n_elem);
    const std::size_t nd = static_cast<std::size_t>(md.n_dof);
    std::vector<dense> in;
    if (scalar_form)
        for (int32_t d : {md.n_coord, md.n_dof, md.n_enode, md.n_epar, md.n_elem, md.n_node})
            in.push_back(dense{1, 1, {static_cast<double>(d)}});
    in.push_back(from_rows(nn, static_cast<std::size_t>(md.n_coord), md.xy));
    std::vector<double> km(md.km.begin(), md.km.end());
    in.push_back(from_rows(ne, static_cast<std::size_t>(md.n_enode), km));
    in.push_back(from_rows(ne, static_cast<std::size_t>(md.n_epar), md.ep));
    in.push_back(from_rows(nn, nd, md.kr));
    in.push_back(from_rows(nn, nd, md.bk));

    const std::vector<double> zeros(nn * nd, 0.0);
    int last = 4;
    if (!md.sc.empty()) last = 5;
    if (!md.li.empty()) last = 6;
    if (!md.pu.empty()) last = 7;
    if (md.give_et) last = 8;
    if (!md.skew.empty()) last = 10;
    if (last >= 5) in.push_back(from_rows(nn, nd, md.sc.empty() ? zeros : md.sc));
    if (last >= 6) in.push_back(from_rows(nn, nd, md.li.empty() ? zeros : md.li));
    if (last >= 7) in.push_back(from_rows(nn, nd, md.pu.empty() ? zeros : md.pu));
    if (last >= 8) {
        std::vector<double> et(ne * 5, 0.0);
        if (md.give_et)
            for (std::size_t e = 0; e < ne; ++e) {
                et[e * 5] = md.code;
                et[e * 5 + 1] = md.n_enode;
            }
        in.push_back(from_rows(ne, 5, et));
    }
    if (last >= 10) {
        in.push_back(from_rows(nn, 1, md.skew));
        std::vector<double> angles(nn * 3, 0.0);
        for (std::size_t i = 0; i < nn; ++i) angles[i * 3] = md.skew_angle[i];
        in.push_back(from_rows(nn, 3, angles));
    }
    return in;
}

class builder {
public:
    explicit builder(unsigned seed) : rng_(seed) {}
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    std::mt19937& rng() { return rng_; }

private:
    std::mt19937 rng_;
};

inline void start(model& md, const char* name, int32_t code, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                  int32_t n_epar, int32_t rigid_modes)
{
    md.name = name;
    md.code = code;
    md.n_coord = n_coord;
    md.n_dof = n_dof;
    md.n_enode = n_enode;
    md.n_epar = n_epar;
    md.rigid_modes = rigid_modes;
}

inline void finish(model& md)
{
    md.n_node = static_cast<int32_t>(md.xy.size() / static_cast<std::size_t>(md.n_coord));
    md.n_elem = static_cast<int32_t>(md.km.size() / static_cast<std::size_t>(md.n_enode));
    md.kr.assign(static_cast<std::size_t>(md.n_eq()), 0.0);
    md.bk.assign(static_cast<std::size_t>(md.n_eq()), 0.0);
}

inline void add_params(model& md, builder& b, std::initializer_list<std::pair<double, double>> ranges)
{
    for (const auto& r : ranges) md.ep.push_back(b.uniform(r.first, r.second));
}

// Plane truss: two chords over k panels with verticals and diagonals.
// Code 11 adds a temperature change to every bar.
inline model plane_truss(unsigned seed, int32_t panels, int32_t code = 10)
{
    builder b(seed);
    model md;
    if (code == 11) start(md, "plane truss with temperature", 11, 2, 2, 2, 3, 3);
    else start(md, "plane truss", 10, 2, 2, 2, 1, 3);
    for (int32_t i = 0; i <= panels; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            md.xy.push_back(i + b.uniform(-0.2, 0.2));
            md.xy.push_back(j + b.uniform(-0.2, 0.2));
        }
    auto bar = [&](int32_t p, int32_t q) {
        md.km.push_back(p);
        md.km.push_back(q);
        add_params(md, b, {{5.0, 15.0}});
        if (code == 11) add_params(md, b, {{0.001, 0.01}, {-10.0, 10.0}});
    };
    for (int32_t i = 0; i <= panels; ++i) {
        const int32_t lo = 2 * i + 1, hi = 2 * i + 2;
        bar(lo, hi);
        if (i < panels) {
            bar(lo, lo + 2);
            bar(hi, hi + 2);
            if (b.pick(0, 1)) bar(lo, hi + 2);
            else bar(hi, lo + 2);
        }
    }
    finish(md);
    return md;
}

// Nodes along a line with random spacing, the parameters of one beam code.
inline model line_beam(unsigned seed, int32_t code, int32_t elems)
{
    builder b(seed);
    model md;
    if (code == 15) start(md, "line beam", 15, 1, 2, 2, 3, 2);
    if (code == 17) start(md, "line beam on foundation", 17, 1, 2, 2, 4, 0);
    if (code == 10015) start(md, "line beam with mass", 10015, 1, 2, 2, 2, 2);
    double x = b.uniform(-1.0, 1.0);
    for (int32_t i = 0; i <= elems; ++i) {
        md.xy.push_back(x);
        x += b.uniform(0.6, 1.4);
    }
    for (int32_t e = 0; e < elems; ++e) {
        md.km.push_back(e + 1);
        md.km.push_back(e + 2);
        if (code == 15) add_params(md, b, {{0.5, 2.0}, {-1.0, 1.0}, {-1.0, 1.0}});
        if (code == 17) add_params(md, b, {{0.5, 2.0}, {-1.0, 1.0}, {-1.0, 1.0}, {0.5, 2.0}});
        if (code == 10015) add_params(md, b, {{0.5, 2.0}, {0.5, 2.0}});
    }
    finish(md);
    return md;
}

// The load of a loaded member: two ends' nc components and a mode 0, 1, 2.
inline void add_member_load(model& md, builder& b, int32_t nc)
{
    for (int32_t k = 0; k < 2 * nc; ++k) md.ep.push_back(b.uniform(-1.0, 1.0));
    md.ep.push_back(b.pick(0, 2));
}

// Plane frame: a tree of members in random directions (a tree of frame
// members is rigid). Codes 21 to 24 load the members; 22 and 24 release
// the moment at the far end of the last member, whose node no other member
// reaches.
inline model plane_frame(unsigned seed, int32_t code, int32_t elems)
{
    builder b(seed);
    model md;
    if (code == 20) start(md, "plane frame", 20, 2, 3, 2, 4, 3);
    else if (code == 21) start(md, "plane frame with member loads", 21, 2, 3, 2, 7, 3);
    else if (code == 22) start(md, "plane frame with a released end", 22, 2, 3, 2, 9, 4);
    else if (code == 23) start(md, "plane frame with temperature", 23, 2, 3, 2, 6, 3);
    else if (code == 24) start(md, "plane frame with loads a release and temperature", 24, 2, 3, 2, 13, 4);
    else start(md, "plane frame with mass", 10020, 2, 3, 2, 3, 3);
    md.xy = {0.0, 0.0};
    for (int32_t e = 0; e < elems; ++e) {
        // mostly a chain, now and then a branch from an earlier node: a tree
        const int32_t from = (e > 1 && b.pick(0, 3) == 0) ? b.pick(1, e) : e + 1;
        const double phi = b.uniform(-1.2, 1.2), L = b.uniform(0.7, 1.3);
        md.xy.push_back(md.x(from - 1, 0) + L * std::cos(phi));
        md.xy.push_back(md.x(from - 1, 1) + L * std::sin(phi));
        md.km.push_back(from);
        md.km.push_back(e + 2);
        if (code == 20) add_params(md, b, {{0.5, 2.0}, {5.0, 15.0}, {-1.0, 1.0}, {-1.0, 1.0}});
        else if (code == 10020) add_params(md, b, {{0.5, 2.0}, {5.0, 15.0}, {0.5, 2.0}});
        else add_params(md, b, {{0.5, 2.0}, {5.0, 15.0}});
        if (code == 21 || code == 22 || code == 24) add_member_load(md, b, 2);
        if (code == 22 || code == 24) {
            md.ep.push_back(0.0);
            md.ep.push_back(e + 1 == elems ? 1.0 : 0.0);
        }
        if (code == 23 || code == 24) add_params(md, b, {{0.001, 0.01}, {-10.0, 10.0}, {-10.0, 10.0}, {0.2, 0.5}});
    }
    if (code == 22 || code == 24) {
        md.hinge_node = elems;
        md.hinge_axes = {0.0, 0.0, 1.0};
    }
    finish(md);
    return md;
}

// Space truss: a tetrahedron, then each node braced to the three before it.
// Code 111 adds a temperature change to every bar.
inline model space_truss(unsigned seed, int32_t extra_nodes, int32_t code = 110)
{
    builder b(seed);
    model md;
    if (code == 111) start(md, "space truss with temperature", 111, 3, 3, 2, 3, 6);
    else start(md, "space truss", 110, 3, 3, 2, 1, 6);
    const double base[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& p : base)
        for (double c : p) md.xy.push_back(c + b.uniform(-0.15, 0.15));
    auto bar = [&](int32_t p, int32_t q) {
        md.km.push_back(p);
        md.km.push_back(q);
        add_params(md, b, {{5.0, 15.0}});
        if (code == 111) add_params(md, b, {{0.001, 0.01}, {-10.0, 10.0}});
    };
    for (int32_t p = 1; p <= 4; ++p)
        for (int32_t q = p + 1; q <= 4; ++q) bar(p, q);
    for (int32_t k = 0; k < extra_nodes; ++k) {
        const int32_t node = 5 + k;
        // away from the plane of the three nodes it hangs on
        double c[3] = {0, 0, 0};
        for (int32_t q = node - 3; q < node; ++q)
            for (int32_t a = 0; a < 3; ++a) c[a] += md.x(q - 1, a) / 3.0;
        const double* p1 = &md.xy[static_cast<std::size_t>((node - 4) * 3)];
        const double* p2 = &md.xy[static_cast<std::size_t>((node - 3) * 3)];
        const double* p3 = &md.xy[static_cast<std::size_t>((node - 2) * 3)];
        const double u[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
        const double v[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
        double nrm[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double len = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
        const double s = b.uniform(0.6, 1.0) * (b.pick(0, 1) ? 1.0 : -1.0) / len;
        for (int32_t a = 0; a < 3; ++a) md.xy.push_back(c[a] + s * nrm[a]);
        for (int32_t q = node - 3; q < node; ++q) bar(q, node);
    }
    finish(md);
    return md;
}

// Space frame: a tree of members in random directions; code 121 rolls each
// member's section by a random angle, codes 122 to 125 as well and load the
// members; 123 and 125 release some of the moments at the far end of the
// last member, whose node no other member reaches.
inline model space_frame(unsigned seed, int32_t code, int32_t elems)
{
    builder b(seed);
    model md;
    if (code == 120) start(md, "space frame", 120, 3, 6, 2, 6, 6);
    else if (code == 121) start(md, "space frame with rolled sections", 121, 3, 6, 2, 7, 6);
    else if (code == 122) start(md, "space frame with member loads", 122, 3, 6, 2, 14, 6);
    else if (code == 123) start(md, "space frame with a released end", 123, 3, 6, 2, 16, 6);
    else if (code == 124) start(md, "space frame with temperature", 124, 3, 6, 2, 13, 6);
    else start(md, "space frame with loads releases and temperature", 125, 3, 6, 2, 22, 6);
    const double releases[] = {4, 5, 6, 45, 46, 56, 456};
    double release = 0;
    md.xy = {0, 0, 0};
    for (int32_t e = 0; e < elems; ++e) {
        const int32_t from = (e > 1 && b.pick(0, 3) == 0) ? b.pick(1, e) : e + 1;
        double d[3];
        double len = 0;
        do {
            for (double& c : d) c = b.uniform(-1.0, 1.0);
            len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        } while (len < 0.3);
        const double L = b.uniform(0.7, 1.3);
        for (int32_t a = 0; a < 3; ++a) md.xy.push_back(md.x(from - 1, a) + L * d[a] / len);
        md.km.push_back(from);
        md.km.push_back(e + 2);
        add_params(md, b, {{5.0, 15.0}, {3.0, 8.0}, {0.05, 0.2}, {0.05, 0.2}, {0.05, 0.2}, {0.5, 1.5}});
        if (code != 120) add_params(md, b, {{-180.0, 180.0}});
        if (code == 122 || code == 123 || code == 125) add_member_load(md, b, 3);
        if (code == 123 || code == 125) {
            if (e + 1 == elems) release = releases[b.pick(0, 6)];
            md.ep.push_back(0.0);
            md.ep.push_back(e + 1 == elems ? release : 0.0);
        }
        if (code == 124 || code == 125)
            add_params(md, b, {{0.001, 0.01}, {-10.0, 10.0}, {-10.0, 10.0}, {0.2, 0.5}, {-10.0, 10.0}, {0.2, 0.5}});
    }
    if (release != 0) {
        // the released axes of the last member, in global components
        const std::size_t np = static_cast<std::size_t>(md.n_epar);
        const double* p = &md.ep[(static_cast<std::size_t>(elems) - 1) * np];
        const int32_t a = md.km[static_cast<std::size_t>(2 * elems - 2)] - 1, c = md.km[static_cast<std::size_t>(2 * elems - 1)] - 1;
        double d[3], len = 0;
        for (int32_t k = 0; k < 3; ++k) {
            d[k] = md.x(c, k) - md.x(a, k);
            len += d[k] * d[k];
        }
        len = std::sqrt(len);
        double R[3][3];
        space_member_axes(d[0] / len, d[1] / len, d[2] / len, R);
        roll_member_axes(p[6], R);
        md.hinge_node = c;
        for (int32_t v = static_cast<int32_t>(release); v > 0; v /= 10)
            for (int32_t k = 0; k < 3; ++k) md.hinge_axes.push_back(R[v % 10 - 4][k]);
        md.rigid_modes += static_cast<int32_t>(md.hinge_axes.size() / 3);
    }
    finish(md);
    return md;
}

// Grid of (cols+1) x (rows+1) corner nodes, inner nodes perturbed.
inline std::vector<double> grid(builder& b, int32_t cols, int32_t rows, double jitter)
{
    std::vector<double> xy;
    for (int32_t j = 0; j <= rows; ++j)
        for (int32_t i = 0; i <= cols; ++i) {
            const bool inner = i > 0 && i < cols && j > 0 && j < rows;
            xy.push_back(i + (inner ? b.uniform(-jitter, jitter) : 0.0));
            xy.push_back(j + (inner ? b.uniform(-jitter, jitter) : 0.0));
        }
    return xy;
}

// The plane elastic codes: plane stress (1036, 1044, 1066, 1416), with the
// state (11036, ...) and with thermal strain (13036, ...).
inline int32_t plane_shape_code(int32_t code)
{
    return code / 1000 == 11 || code / 1000 == 13 ? 1000 + code % 1000 : code;
}

inline bool plane_elastic_code(int32_t code)
{
    const int32_t shape = plane_shape_code(code);
    return (shape == 1036 || shape == 1044 || shape == 1066 || shape == 1416)
           && (code < 10000 || code / 1000 == 11 || code / 1000 == 13);
}

// The plane elastic models generated in axisymmetry (state 2; their meshes
// lie at x >= 0.5); the other codes with a state are in plane strain.
inline bool ring_code(int32_t code)
{
    return code == 11066 || code == 11416 || code == 13036 || code == 13066;
}

// The start of a model of the plane family's code, and its parameters: the
// plane-stress codes with t, E, nu; the codes with a state in plane strain
// or in axisymmetry (ring_code), the thermal ones with a thermal strain;
// the scalar types with k and s.
inline void start_plane(model& md, int32_t code, int32_t nnode)
{
    switch (code) {
    case 1036: start(md, "constant-strain triangles", 1036, 2, 2, 3, 3, 3); break;
    case 1416: start(md, "eight-node quadrilaterals", 1416, 2, 2, 8, 3, 3); break;
    case 2036: start(md, "six-node scalar triangles", 2036, 2, 1, 6, 0, 1); break;
    case 1044: start(md, "four-node quadrilaterals", 1044, 2, 2, 4, 3, 3); break;
    case 1066: start(md, "six-node plane triangles", 1066, 2, 2, 6, 3, 3); break;
    case 11036: start(md, "constant-strain triangles in plane strain", 11036, 2, 2, 3, 4, 3); break;
    case 11044: start(md, "four-node quadrilaterals in plane strain", 11044, 2, 2, 4, 4, 3); break;
    case 11066: start(md, "axisymmetric six-node triangles", 11066, 2, 2, 6, 4, 1); break;
    case 11416: start(md, "axisymmetric eight-node quadrilaterals", 11416, 2, 2, 8, 4, 1); break;
    case 13036: start(md, "heated axisymmetric constant-strain triangles", 13036, 2, 2, 3, 6, 1); break;
    case 13044: start(md, "heated four-node quadrilaterals in plane strain", 13044, 2, 2, 4, 6, 3); break;
    case 13066: start(md, "heated axisymmetric six-node triangles", 13066, 2, 2, 6, 6, 1); break;
    case 13416: start(md, "heated eight-node quadrilaterals in plane strain", 13416, 2, 2, 8, 6, 3); break;
    case 2033: start(md, "three-node scalar triangles", 2033, 2, 1, 3, 2, 1); break;
    case 2044: start(md, "four-node scalar quadrilaterals", 2044, 2, 1, 4, 2, 1); break;
    case 2066: start(md, "curved six-node scalar triangles", 2066, 2, 1, 6, 2, 1); break;
    default: start(md, "eight-node scalar quadrilaterals", 2088, 2, 1, 8, 2, 1); break;
    }
    (void)nnode;
}

inline void plane_params(model& md, builder& b)
{
    if (md.n_dof == 1) {
        if (md.n_epar == 2) add_params(md, b, {{0.5, 2.0}, {-1.0, 1.0}});
        return;
    }
    add_params(md, b, {{0.5, 1.5}, {50.0, 150.0}, {0.1, 0.4}});
    if (md.n_epar < 4) return;
    md.ep.push_back(ring_code(md.code) ? 2.0 : 1.0);
    if (md.n_epar < 6) return;
    add_params(md, b, {{1e-3, 2e-3}, {-50.0, 50.0}});
}

// Moves the mesh to x >= 0.5 for axisymmetric types.
inline void off_the_axis(model& md)
{
    if (!ring_code(md.code)) return;
    double least = md.xy[0];
    for (std::size_t i = 0; i < md.xy.size(); i += 2) least = std::min(least, md.xy[i]);
    for (std::size_t i = 0; i < md.xy.size(); i += 2) md.xy[i] += 0.5 - least;
}

// Plane mesh of three-node triangles (code 1036 or 2033), each cell split at
// random.
inline model tri3_mesh(unsigned seed, int32_t cols, int32_t rows, int32_t code = 1036)
{
    builder b(seed);
    model md;
    start_plane(md, code, 3);
    md.xy = grid(b, cols, rows, 0.2);
    auto id = [&](int32_t i, int32_t j) { return j * (cols + 1) + i + 1; };
    auto tri = [&](int32_t p, int32_t q, int32_t r) {
        md.km.insert(md.km.end(), {p, q, r});
        plane_params(md, b);
    };
    for (int32_t j = 0; j < rows; ++j)
        for (int32_t i = 0; i < cols; ++i) {
            const int32_t a = id(i, j), c = id(i + 1, j), d = id(i + 1, j + 1), e = id(i, j + 1);
            if (b.pick(0, 1)) {
                tri(a, c, d);
                tri(a, d, e);
            } else {
                tri(a, c, e);
                tri(c, d, e);
            }
        }
    off_the_axis(md);
    finish(md);
    return md;
}

// Plane mesh of eight-node quadrilaterals (code 1416 or 2088), or of their
// corners (four-node quadrilaterals, 1044 or 2044). Local node k sits at the
// reference point (1,1), (1,-1), (-1,1), (-1,-1), (1,0), (-1,0), (0,1), (0,-1).
inline model quad8_mesh(unsigned seed, int32_t cols, int32_t rows, int32_t code = 1416)
{
    builder b(seed);
    model md;
    const int32_t nnode = plane_shape_code(code) == 1044 || code == 2044 ? 4 : 8;
    start_plane(md, code, nnode);
    // a (2*cols+1) x (2*rows+1) lattice; the cell centres are not used
    const int32_t nx = 2 * cols + 1, ny = 2 * rows + 1;
    std::vector<int32_t> number(static_cast<std::size_t>(nx * ny), 0);
    const double sx = b.uniform(0.8, 1.2), sy = b.uniform(0.8, 1.2);
    for (int32_t j = 0; j < ny; ++j)
        for (int32_t i = 0; i < nx; ++i) {
            if (i % 2 == 1 && j % 2 == 1) continue;
            if (nnode == 4 && (i % 2 == 1 || j % 2 == 1)) continue;
            number[static_cast<std::size_t>(j * nx + i)] = static_cast<int32_t>(md.xy.size() / 2) + 1;
            md.xy.push_back(0.5 * i * sx + b.uniform(-0.04, 0.04));
            md.xy.push_back(0.5 * j * sy + b.uniform(-0.04, 0.04));
        }
    const int32_t ref[8][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int32_t cj = 0; cj < rows; ++cj)
        for (int32_t ci = 0; ci < cols; ++ci) {
            for (int32_t k = 0; k < nnode; ++k) {
                const int32_t i = 2 * ci + 1 + ref[k][0], j = 2 * cj + 1 + ref[k][1];
                md.km.push_back(number[static_cast<std::size_t>(j * nx + i)]);
            }
            plane_params(md, b);
        }
    off_the_axis(md);
    finish(md);
    return md;
}

// Mesh of six-node triangles (code 2036, 2066 or 1066), counter-clockwise,
// mid-side nodes at the edge midpoints and shared between neighbours.
inline model tri6_mesh(unsigned seed, int32_t cols, int32_t rows, int32_t code = 2036)
{
    builder b(seed);
    model md;
    start_plane(md, code, 6);
    const int32_t nx = 2 * cols + 1, ny = 2 * rows + 1;
    std::vector<double> corner = grid(b, cols, rows, 0.15);
    // lattice node (i, j): corners at even i and j, mid-sides between them
    std::vector<int32_t> number(static_cast<std::size_t>(nx * ny), 0);
    auto node = [&](int32_t i2, int32_t j2, int32_t i3, int32_t j3) {
        // the midpoint of lattice nodes 2 and 3 (both corners), or a corner
        const int32_t i = (i2 + i3) / 2, j = (j2 + j3) / 2;
        int32_t& n = number[static_cast<std::size_t>(j * nx + i)];
        if (n == 0) {
            const std::size_t a = static_cast<std::size_t>((j2 / 2) * (cols + 1) + i2 / 2);
            const std::size_t c = static_cast<std::size_t>((j3 / 2) * (cols + 1) + i3 / 2);
            md.xy.push_back(0.5 * (corner[2 * a] + corner[2 * c]));
            md.xy.push_back(0.5 * (corner[2 * a + 1] + corner[2 * c + 1]));
            n = static_cast<int32_t>(md.xy.size() / 2);
        }
        return n;
    };
    auto tri = [&](const int32_t p[2], const int32_t q[2], const int32_t r[2]) {
        md.km.push_back(node(p[0], p[1], p[0], p[1]));
        md.km.push_back(node(q[0], q[1], q[0], q[1]));
        md.km.push_back(node(r[0], r[1], r[0], r[1]));
        md.km.push_back(node(p[0], p[1], q[0], q[1]));
        md.km.push_back(node(q[0], q[1], r[0], r[1]));
        md.km.push_back(node(r[0], r[1], p[0], p[1]));
        plane_params(md, b);
    };
    for (int32_t cj = 0; cj < rows; ++cj)
        for (int32_t ci = 0; ci < cols; ++ci) {
            const int32_t a[2] = {2 * ci, 2 * cj}, c[2] = {2 * ci + 2, 2 * cj};
            const int32_t d[2] = {2 * ci + 2, 2 * cj + 2}, e[2] = {2 * ci, 2 * cj + 2};
            if (b.pick(0, 1)) {
                tri(a, c, d);
                tri(a, d, e);
            } else {
                tri(a, c, e);
                tri(c, d, e);
            }
        }
    off_the_axis(md);
    finish(md);
    return md;
}

// Solid mesh of nx x ny x nz cells of a box: eight- or twenty-node
// hexahedra, or each cell split into six four- or ten-node tetrahedra
// around its diagonal from corner (-,-,-) to (+,+,+) (conforming between
// cells, half of them numbered in the other sense). The cell corners are
// jittered; every other node lies where the cell's trilinear map puts it, so
// nodes on shared edges and faces agree. Gmsh's local node orders; E and nu
// for elasticity (codes 3004, 3008, 3010, 3020), k for the scalar field
// (3104, 3110).
inline model solid_mesh(unsigned seed, int32_t code, int32_t nx, int32_t ny, int32_t nz)
{
    builder b(seed);
    model md;
    const bool thermal = code > 10000;  // 13004 to 13020: E, nu, alpha, dT
    const int32_t base = thermal ? code - 10000 : code;
    const bool scalar = base == 3104 || base == 3110;
    const bool tet = base == 3004 || base == 3010 || scalar;
    const bool quadratic = base == 3010 || base == 3020 || base == 3110;
    const int32_t nnode = tet ? (quadratic ? 10 : 4) : (quadratic ? 20 : 8);
    const char* names[] = {"four-node tetrahedra", "ten-node tetrahedra", "eight-node hexahedra",
                           "twenty-node hexahedra", "four-node scalar tetrahedra", "ten-node scalar tetrahedra",
                           "four-node tetrahedra with thermal strain", "ten-node tetrahedra with thermal strain",
                           "eight-node hexahedra with thermal strain", "twenty-node hexahedra with thermal strain"};
    const int which = (base == 3004 ? 0 : base == 3010 ? 1 : base == 3008 ? 2 : base == 3020 ? 3 : base == 3104 ? 4 : 5)
                      + (thermal ? 6 : 0);
    start(md, names[which], code, 3, scalar ? 1 : 3, nnode, scalar ? 1 : thermal ? 4 : 2, scalar ? 1 : 6);
    const double h[3] = {b.uniform(0.8, 1.2), b.uniform(0.8, 1.2), b.uniform(0.8, 1.2)};
    const int32_t n[3] = {nx, ny, nz};
    std::vector<double> corner;  // (nx+1)(ny+1)(nz+1) x 3
    for (int32_t k = 0; k <= nz; ++k)
        for (int32_t j = 0; j <= ny; ++j)
            for (int32_t i = 0; i <= nx; ++i) {
                const int32_t idx[3] = {i, j, k};
                for (int d = 0; d < 3; ++d) corner.push_back(idx[d] * h[d] + b.uniform(-0.12, 0.12) * h[d]);
            }
    auto corner_at = [&](int32_t i, int32_t j, int32_t k, int d) {
        return corner[static_cast<std::size_t>(3 * ((k * (ny + 1) + j) * (nx + 1) + i) + d)];
    };
    // lattice of half cells: node numbers made on first use
    const int32_t lx = 2 * nx + 1, ly = 2 * ny + 1, lz = 2 * nz + 1;
    std::vector<int32_t> number(static_cast<std::size_t>(lx * ly * lz), 0);
    auto node = [&](int32_t i, int32_t j, int32_t k) {
        int32_t& id = number[static_cast<std::size_t>((k * ly + j) * lx + i)];
        if (id == 0) {
            const int32_t l[3] = {i, j, k};
            int32_t c[3];
            double f[3];
            for (int d = 0; d < 3; ++d) {
                c[d] = l[d] / 2 < n[d] ? l[d] / 2 : n[d] - 1;
                f[d] = 0.5 * l[d] - c[d];
            }
            for (int d = 0; d < 3; ++d) {
                double v = 0.0;
                for (int q = 0; q < 8; ++q) {
                    const int a = q & 1, bb = (q >> 1) & 1, cc = (q >> 2) & 1;
                    v += (a ? f[0] : 1 - f[0]) * (bb ? f[1] : 1 - f[1]) * (cc ? f[2] : 1 - f[2]) *
                         corner_at(c[0] + a, c[1] + bb, c[2] + cc, d);
                }
                md.xy.push_back(v);
            }
            id = static_cast<int32_t>(md.xy.size() / 3);
        }
        return id;
    };
    // natural coordinates of the hexahedron's twenty nodes, gmsh's order
    static const int hex[20][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1},
                                   {1, 1, 1},    {-1, 1, 1},  {0, -1, -1}, {-1, 0, -1}, {-1, -1, 0}, {1, 0, -1},
                                   {1, -1, 0},   {0, 1, -1},  {1, 1, 0},   {-1, 1, 0},  {0, -1, 1},  {-1, 0, 1},
                                   {1, 0, 1},    {0, 1, 1}};
    static const int kuhn[6][4] = {{0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6}, {0, 7, 4, 6}, {0, 4, 5, 6}, {0, 5, 1, 6}};
    static const int tet_edge[6][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 2}, {3, 1}};
    for (int32_t ck = 0; ck < nz; ++ck)
        for (int32_t cj = 0; cj < ny; ++cj)
            for (int32_t ci = 0; ci < nx; ++ci) {
                auto at = [&](const int r[3]) { return node(2 * ci + 1 + r[0], 2 * cj + 1 + r[1], 2 * ck + 1 + r[2]); };
                if (!tet) {
                    for (int32_t q = 0; q < nnode; ++q) md.km.push_back(at(hex[q]));
                    add_params(md, b, {{50.0, 150.0}, {0.1, 0.4}});
                    if (thermal) add_params(md, b, {{1e-5, 2e-5}, {-50.0, 50.0}});
                    continue;
                }
                for (const auto& t : kuhn) {
                    for (int q = 0; q < 4; ++q) md.km.push_back(at(hex[t[q]]));
                    if (quadratic)
                        for (const auto& ed : tet_edge) {
                            const int* p = hex[t[ed[0]]];
                            const int* r = hex[t[ed[1]]];
                            const int mid[3] = {(p[0] + r[0]) / 2, (p[1] + r[1]) / 2, (p[2] + r[2]) / 2};
                            md.km.push_back(at(mid));
                        }
                    if (scalar)
                        add_params(md, b, {{0.5, 2.0}});
                    else
                        add_params(md, b, {{50.0, 150.0}, {0.1, 0.4}});
                    if (thermal) add_params(md, b, {{1e-5, 2e-5}, {-50.0, 50.0}});
                }
            }
    finish(md);
    return md;
}

// Plates (4003, 4004) on a jittered grid in the plane, and flat shells
// (5003, 5004) on a cylinder of radius 3 about the y axis: the grid's
// columns and rows at random spacing but straight, so that every
// quadrilateral is plane. Triangles split each cell at random; the
// quadrilaterals' corners are 1, 2, 4, 3 around.
inline model plate_shell_mesh(unsigned seed, int32_t code, int32_t cols, int32_t rows)
{
    builder b(seed);
    model md;
    const int32_t base = code % 10000;  // the heated codes 14003 ... 15004
    const bool space = base == 5003 || base == 5004, tri = base == 4003 || base == 5003, heated = code > 10000;
    const int32_t n_epar = heated ? (space ? 6 : 5) : 3;
    const char* names[2][2][2] = {{{"plate quadrilaterals", "plate triangles"},
                                   {"flat shell quadrilaterals", "flat shell triangles"}},
                                  {{"heated plate quadrilaterals", "heated plate triangles"},
                                   {"heated flat shell quadrilaterals", "heated flat shell triangles"}}};
    start(md, names[heated][space][tri], code, space ? 3 : 2, space ? 6 : 3, tri ? 3 : 4, n_epar, space ? 6 : 3);
    std::vector<double> xs(static_cast<std::size_t>(cols + 1)), ys(static_cast<std::size_t>(rows + 1));
    for (int32_t i = 0; i <= cols; ++i) xs[static_cast<std::size_t>(i)] = i + (i > 0 ? b.uniform(-0.2, 0.2) : 0.0);
    for (int32_t j = 0; j <= rows; ++j) ys[static_cast<std::size_t>(j)] = j + (j > 0 ? b.uniform(-0.2, 0.2) : 0.0);
    std::vector<double> plane = grid(b, cols, rows, space ? 0.0 : 0.2);
    for (int32_t j = 0; j <= rows; ++j)
        for (int32_t i = 0; i <= cols; ++i) {
            const std::size_t k = static_cast<std::size_t>(2 * (j * (cols + 1) + i));
            if (!space) {
                md.xy.insert(md.xy.end(), {plane[k], plane[k + 1]});
                continue;
            }
            const double angle = 0.3 * xs[static_cast<std::size_t>(i)];
            md.xy.insert(md.xy.end(), {3.0 * std::sin(angle), ys[static_cast<std::size_t>(j)], 3.0 * std::cos(angle)});
        }
    auto id = [&](int32_t i, int32_t j) { return j * (cols + 1) + i + 1; };
    for (int32_t j = 0; j < rows; ++j)
        for (int32_t i = 0; i < cols; ++i) {
            const int32_t a = id(i, j), c = id(i + 1, j), d = id(i + 1, j + 1), e = id(i, j + 1);
            const int32_t cells = tri ? 2 : 1;
            if (!tri)
                md.km.insert(md.km.end(), {a, c, e, d});
            else if (b.pick(0, 1))
                md.km.insert(md.km.end(), {a, c, d, a, d, e});
            else
                md.km.insert(md.km.end(), {a, c, e, c, d, e});
            for (int32_t k = 0; k < cells; ++k) {
                add_params(md, b, {{0.05, 0.2}, {50.0, 150.0}, {0.1, 0.4}});
                if (heated && space) add_params(md, b, {{1e-3, 2e-3}, {-50.0, 50.0}, {-20.0, 20.0}});
                if (heated && !space) add_params(md, b, {{1e-3, 2e-3}, {-20.0, 20.0}});
            }
        }
    finish(md);
    return md;
}

// One model of every element family, sized from seed.
// A sound model of the element type code; a model with code 0 when no
// generator is written for that type.
inline model of_type(unsigned seed, int32_t code, builder& b)
{
    switch (code) {
    case 10: case 11: return plane_truss(seed, b.pick(1, 5), code);
    case 15: case 17: case 10015: return line_beam(seed, code, b.pick(1, 6));
    case 20: case 10020: case 21: case 22: case 23: case 24: return plane_frame(seed, code, b.pick(1, 6));
    case 110: case 111: return space_truss(seed, b.pick(0, 4), code);
    case 120: case 121: case 122: case 123: case 124: case 125: return space_frame(seed, code, b.pick(1, 5));
    case 1036: case 2033: case 11036: case 13036: return tri3_mesh(seed, b.pick(1, 3), b.pick(1, 3), code);
    case 1416: case 1044: case 2044: case 2088: case 11044: case 11416: case 13044: case 13416:
        return quad8_mesh(seed, b.pick(1, 3), b.pick(1, 2), code);
    case 2036: case 1066: case 2066: case 11066: case 13066: return tri6_mesh(seed, b.pick(1, 3), b.pick(1, 3), code);
    // (the quadratic ones at most 2 x 1 x 1 cells: below 64 nodes, which the
    // fuzz target's call codec can encode)
    case 3004: case 3104: case 13004: return solid_mesh(seed, code, b.pick(1, 2), b.pick(1, 2), 1);
    case 3010: case 3110: case 3020: case 13010: case 13020: return solid_mesh(seed, code, b.pick(1, 2), 1, 1);
    case 3008: case 13008: return solid_mesh(seed, code, b.pick(1, 3), b.pick(1, 2), b.pick(1, 2));
    case 4003: case 4004: case 5003: case 5004: case 14003: case 14004: case 15003: case 15004:
        return plate_shell_mesh(seed, code, b.pick(1, 3), b.pick(1, 3));
    default: return model{};
    }
}

// A sound model of the element type code with about size elements or more
// (for the tests of the assembly on threads, whose parts want many
// elements); a model with code 0 when no generator is written for the type.
inline model of_type_sized(unsigned seed, int32_t code, int32_t size)
{
    const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(size) / 2)) + 1;
    switch (code) {
    case 10: case 11: return plane_truss(seed, size / 4 + 1, code);
    case 15: case 17: case 10015: return line_beam(seed, code, size);
    case 20: case 10020: case 21: case 22: case 23: case 24: return plane_frame(seed, code, size);
    case 110: case 111: return space_truss(seed, size / 3 + 1, code);
    case 120: case 121: case 122: case 123: case 124: case 125: return space_frame(seed, code, size);
    case 1036: case 2033: case 11036: case 13036: return tri3_mesh(seed, side, side, code);
    case 1416: case 1044: case 2044: case 2088: case 11044: case 11416: case 13044: case 13416:
        return quad8_mesh(seed, 2 * side, side / 2 + 1, code);
    case 2036: case 1066: case 2066: case 11066: case 13066: return tri6_mesh(seed, side, side, code);
    case 3004: case 3010: case 3104: case 3110: case 13004: case 13010:
        return solid_mesh(seed, code, size / 24 + 1, 2, 2);
    case 3008: case 3020: case 13008: case 13020: return solid_mesh(seed, code, size / 4 + 1, 2, 2);
    case 4003: case 4004: case 5003: case 5004: case 14003: case 14004: case 15003: case 15004:
        return plate_shell_mesh(seed, code, side, side);
    default: return model{};
    }
}

// The same model with its elements in a random order (rows of km and ep
// together), so that consecutive elements lie anywhere in the band.
inline void shuffle_elements(model& md, unsigned seed)
{
    builder b(seed);
    const std::size_t ne = static_cast<std::size_t>(md.n_elem);
    const std::size_t nk = static_cast<std::size_t>(md.n_enode), np = static_cast<std::size_t>(md.n_epar);
    for (std::size_t e = ne; e > 1; --e) {
        const std::size_t f = static_cast<std::size_t>(b.pick(0, static_cast<int>(e - 1)));
        for (std::size_t k = 0; k < nk; ++k) std::swap(md.km[(e - 1) * nk + k], md.km[f * nk + k]);
        for (std::size_t k = 0; k < np; ++k) std::swap(md.ep[(e - 1) * np + k], md.ep[f * np + k]);
    }
}

// The same model with every element's parameters written out to n_epar,
// the new ones 0 (for the plane elastic types: plane stress, no thermal
// strain, so the same element).
inline void widen_params(model& md, int32_t n_epar)
{
    if (md.n_epar >= n_epar) return;
    std::vector<double> ep;
    for (int32_t e = 0; e < md.n_elem; ++e)
        for (int32_t p = 0; p < n_epar; ++p)
            ep.push_back(p < md.n_epar ? md.ep[static_cast<std::size_t>(e * md.n_epar + p)] : 0.0);
    md.ep = ep;
    md.n_epar = n_epar;
}

// The loaded, released and heated frames and bars draw their sizes from a
// stream of their own, so that the models of the other types (and the
// seed corpus made of them) stay as they were before these rows.
inline bool sized_apart(int32_t code)
{
    return code == 11 || (code >= 21 && code <= 24) || code == 111 || (code >= 122 && code <= 125);
}

// One model of every type of the element table, in the table's order.
inline std::vector<model> every_family(unsigned seed)
{
    builder b(seed), apart(seed + 7919u);
    std::vector<model> all;
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const int32_t code = element_kinds()[k].code;
        all.push_back(of_type(seed, code, sized_apart(code) ? apart : b));
    }
    return all;
}

// Every optional input, with one tie of two nodes' first DOF, a prescribed
// value, a spring, and for plane models a skew roller.
inline void add_options(sound_models::model& md)
{
    const std::size_t n = static_cast<std::size_t>(md.n_eq());
    md.sc.assign(n, 0.0);
    md.li.assign(n, 0.0);
    md.pu.assign(n, 0.0);
    md.sc[n - 1] = 2.5;
    if (md.n_node > 2) {
        md.li[static_cast<std::size_t>(md.n_dof)] = 7;       // node 2, DOF 1
        md.li[n - static_cast<std::size_t>(md.n_dof)] = 7;   // last node, DOF 1
    }
    md.pu[n / 2] = 0.25;
    md.give_et = true;
    md.skew.assign(static_cast<std::size_t>(md.n_node), 0.0);
    md.skew_angle.assign(static_cast<std::size_t>(md.n_node), 0.0);
    if (md.n_coord == 2 && md.n_dof >= 2) {
        md.skew[static_cast<std::size_t>(md.n_node - 1)] = 1;
        md.skew_angle[static_cast<std::size_t>(md.n_node - 1)] = 30;
    }
}

// Rigid-body motions of the model as node-major vectors of n_eq entries:
// the motions that no element of the family resists.
inline std::vector<std::vector<double>> rigid_motions(const model& md)
{
    const std::size_t n = static_cast<std::size_t>(md.n_eq());
    std::vector<std::vector<double>> modes;
    auto mode = [&](auto f) {
        std::vector<double> v(n, 0.0);
        for (int32_t i = 0; i < md.n_node; ++i) f(i, &v[static_cast<std::size_t>(i * md.n_dof)]);
        modes.push_back(v);
    };
    // the plane elastic codes move as their shape in plane stress (1036), or
    // along the axis alone in axisymmetry (1066)
    const int32_t key = ring_code(md.code) ? 1066 : plane_elastic_code(md.code) ? 1036 : md.code;
    switch (key) {
    case 15: case 10015:  // w, phi
        mode([&](int32_t, double* u) { u[0] = 1.0; });
        mode([&](int32_t i, double* u) { u[0] = md.x(i, 0); u[1] = 1.0; });
        break;
    case 1066:  // axisymmetric: along the axis only
        mode([&](int32_t, double* u) { u[1] = 1.0; });
        break;
    case 10: case 11: case 1036: case 1416: case 1044:  // u, v
        mode([&](int32_t, double* u) { u[0] = 1.0; });
        mode([&](int32_t, double* u) { u[1] = 1.0; });
        mode([&](int32_t i, double* u) { u[0] = -md.x(i, 1); u[1] = md.x(i, 0); });
        break;
    case 20: case 10020: case 21: case 22: case 23: case 24:  // u, v, phi
        mode([&](int32_t, double* u) { u[0] = 1.0; });
        mode([&](int32_t, double* u) { u[1] = 1.0; });
        mode([&](int32_t i, double* u) { u[0] = -md.x(i, 1); u[1] = md.x(i, 0); u[2] = 1.0; });
        break;
    case 110: case 111: case 120: case 121: case 122: case 123: case 124: case 125:
    case 3004: case 3008: case 3010: case 3020: case 13004: case 13008: case 13010: case 13020:
        // translations, then rotations w x r (and w itself for frames)
        for (int32_t a = 0; a < 3; ++a) mode([&](int32_t, double* u) { u[a] = 1.0; });
        for (int32_t a = 0; a < 3; ++a)
            mode([&](int32_t i, double* u) {
                double w[3] = {0, 0, 0};
                w[a] = 1.0;
                const double r[3] = {md.x(i, 0), md.x(i, 1), md.x(i, 2)};
                u[0] = w[1] * r[2] - w[2] * r[1];
                u[1] = w[2] * r[0] - w[0] * r[2];
                u[2] = w[0] * r[1] - w[1] * r[0];
                if (md.n_dof == 6) u[3 + a] = 1.0;
            });
        break;
    case 2036: case 2033: case 2044: case 2066: case 2088: case 3104: case 3110:
        mode([&](int32_t, double* u) { u[0] = 1.0; });
        break;
    case 4003: case 4004: case 14003: case 14004:  // w, theta_x = dw/dy, theta_y = -dw/dx
        mode([&](int32_t, double* u) { u[0] = 1.0; });
        mode([&](int32_t i, double* u) { u[0] = md.x(i, 1); u[1] = 1.0; });
        mode([&](int32_t i, double* u) { u[0] = -md.x(i, 0); u[2] = 1.0; });
        break;
    case 5003: case 5004: case 15003: case 15004:  // as the space frame: translations, then w x r and w
        for (int32_t a = 0; a < 3; ++a) mode([&](int32_t, double* u) { u[a] = 1.0; });
        for (int32_t a = 0; a < 3; ++a)
            mode([&](int32_t i, double* u) {
                double w[3] = {0, 0, 0};
                w[a] = 1.0;
                const double r[3] = {md.x(i, 0), md.x(i, 1), md.x(i, 2)};
                u[0] = w[1] * r[2] - w[2] * r[1];
                u[1] = w[2] * r[0] - w[0] * r[2];
                u[2] = w[0] * r[1] - w[1] * r[0];
                u[3 + a] = 1.0;
            });
        break;
    default: break;
    }
    // the free rotations of a released end
    const int32_t r0 = md.n_dof == 6 ? 3 : 2;
    for (std::size_t k = 0; k + 2 < md.hinge_axes.size(); k += 3)
        mode([&](int32_t i, double* u) {
            if (i != md.hinge_node) return;
            if (md.n_dof == 6)
                for (int32_t a = 0; a < 3; ++a) u[r0 + a] = md.hinge_axes[k + static_cast<std::size_t>(a)];
            else u[r0] = md.hinge_axes[k + 2];
        });
    return modes;
}

// Supports that hold the model: the DOFs to fix, node-major marks.
inline std::vector<double> holding_supports(const model& md)
{
    std::vector<double> kr(static_cast<std::size_t>(md.n_eq()), 0.0);
    auto fix = [&](int32_t node, int32_t dof) { kr[static_cast<std::size_t>(node * md.n_dof + dof)] = 1.0; };
    switch (plane_elastic_code(md.code) ? 1036 : md.code) {
    case 10: case 11: case 1036: case 1416: case 1044: case 1066:  // pin node 1, roller on the node farthest from it
    {
        fix(0, 0);
        fix(0, 1);
        int32_t far = 1;
        double best = 0;
        for (int32_t i = 1; i < md.n_node; ++i) {
            const double dx = md.x(i, 0) - md.x(0, 0), dy = md.x(i, 1) - md.x(0, 1);
            if (dx * dx + dy * dy > best) best = dx * dx + dy * dy, far = i;
        }
        fix(far, std::fabs(md.x(far, 0) - md.x(0, 0)) > std::fabs(md.x(far, 1) - md.x(0, 1)) ? 1 : 0);
        break;
    }
    case 17: break;  // the foundation holds it
    case 110: case 111:  // the first three nodes: 3 + 2 + 1 DOFs
        fix(0, 0), fix(0, 1), fix(0, 2), fix(1, 1), fix(1, 2), fix(2, 2);
        break;
    case 2036: case 2033: case 2044: case 2066: case 2088: case 3104: case 3110: fix(0, 0); break;
    case 4003: case 4004: case 5003: case 5004: case 14003: case 14004: case 15003: case 15004:  // clamp node 1
        for (int32_t a = 0; a < md.n_dof; ++a) fix(0, a);
        break;
    case 3004: case 3008: case 3010: case 3020:  // clamp nodes 1 to 3, three corners of the first cell
    case 13004: case 13008: case 13010: case 13020:
        for (int32_t i = 0; i < 3; ++i)
            for (int32_t a = 0; a < 3; ++a) fix(i, a);
        break;
    default:  // beams and frames: clamp node 1
        for (int32_t a = 0; a < md.n_dof; ++a) fix(0, a);
        break;
    }
    if (md.hinge_node >= 0)  // the rotations of a released end's node
        for (int32_t a = md.n_dof == 6 ? 3 : 2; a < md.n_dof; ++a) fix(md.hinge_node, a);
    return kr;
}

}  // namespace sound_models
