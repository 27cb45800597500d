// Every mass routine of the element table, on one element of each type, in
// both forms: a rigid translation carries the element's whole mass (density
// or mu times the length, or density times thickness times the area), a
// rigid rotation of a line element its exact moment of inertia (the frames'
// with the rotary inertia of their sections), the lumped form is a
// non-negative diagonal with the same totals, every matrix is symmetric to
// the bit, and a routine whose mass comes from the density adds nothing,
// writes nothing and says nothing at density 0. A type that is given a
// mass routine needs its element below (the test fails for a code without).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/element_table.h"
#include "elements/solid_shape.h"
#include "elements/space_member_axes.h"

namespace {

struct element_case {
    std::vector<double> xy;  // node-major, ncoord per node
    std::vector<double> ep;
    double measure;          // length, or area (times the thickness in ep[0] for continua)
    bool mass_from_ep = false;  // mu in ep (codes 10015, 10020), density not read
};

const double density = 1.7;

// The plane frames whose mass carries the section of code 20 (EI, EA in
// front), and the space frames whose mass is that of code 121 (E, G, Iy,
// Iz, It, A, beta in front).
bool plane_section(int32_t code)
{
    return code >= 20 && code <= 24;
}
bool rolled_section(int32_t code)
{
    return code >= 121 && code <= 125;
}

// The corners of the solid cases: a general tetrahedron, and a
// parallelepiped (origin and three edge vectors) for the hexahedra.
const double tet_corner[4][3] = {{0.1, 0.2, -0.1}, {1.3, 0.1, 0.2}, {0.2, 1.1, 0.3}, {0.3, 0.2, 0.9}};
const double hex_origin[3] = {0.2, -0.3, 0.1}, hex_edge[3][3] = {{1.2, 0.1, 0.0}, {0.3, 0.9, 0.1}, {-0.1, 0.2, 0.7}};

// A point of a solid case from the natural coordinates of its shape.
void solid_point(bool tet, const double* r, double* x)
{
    for (int d = 0; d < 3; ++d) {
        if (tet)
            x[d] = tet_corner[0][d] + r[0] * (tet_corner[1][d] - tet_corner[0][d]) +
                   r[1] * (tet_corner[2][d] - tet_corner[0][d]) + r[2] * (tet_corner[3][d] - tet_corner[0][d]);
        else
            x[d] = hex_origin[d] + 0.5 * (r[0] + 1) * hex_edge[0][d] + 0.5 * (r[1] + 1) * hex_edge[1][d] +
                   0.5 * (r[2] + 1) * hex_edge[2][d];
    }
}

double triple(const double a[3], const double b[3], const double c[3])
{
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
}

// The element of each type: a line of length 2.6 in a general direction; a
// triangle; a straight-sided quadrilateral with its mid-side nodes halfway;
// a straight-sided tetrahedron and a parallelepiped with their mid-edge
// nodes halfway.
bool case_of(const element_kind& kind, element_case* c)
{
    const double dir[3] = {3.0 / 13, 4.0 / 13, 12.0 / 13};
    const double start[3] = {0.3, -0.2, 0.5};
    if (kind.nnode == 2) {
        double norm = 0;
        for (int32_t k = 0; k < kind.ncoord; ++k) norm += dir[k] * dir[k];
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t k = 0; k < kind.ncoord; ++k)
                c->xy.push_back(start[k] + (i == 1 ? 2.6 * dir[k] / std::sqrt(norm) : 0.0));
        c->measure = 2.6;
        switch (kind.code) {
        case 15: c->ep = {2.0, 0.4, 0.1}; break;
        case 17: c->ep = {2.0, 0.4, 0.1, 3.0}; break;
        case 10015: c->ep = {2.0, density}; break;
        case 20: c->ep = {2.0, 5.0, 0.3, 0.1}; break;
        case 10020: c->ep = {2.0, 5.0, density}; break;
        case 120: c->ep = {210.0, 80.0, 0.02, 0.05, 0.01, 0.3}; break;
        case 121: c->ep = {210.0, 80.0, 0.02, 0.05, 0.01, 0.3, 30.0}; break;
        default: c->ep.assign(static_cast<std::size_t>(kind.nepar), 1.5);
        }
        // the variants: the base section in front, loads, releases and
        // temperatures after it (a release at node 1 where the type has one)
        if (plane_section(kind.code) && kind.code != 20) {
            c->ep.assign(static_cast<std::size_t>(kind.nepar), 0.3);
            c->ep[0] = 2.0;
            c->ep[1] = 5.0;
            if (kind.code == 22 || kind.code == 24) c->ep[7] = 1.0;
        }
        if (rolled_section(kind.code) && kind.code != 121) {
            c->ep = {210.0, 80.0, 0.02, 0.05, 0.01, 0.3, 30.0};
            c->ep.resize(static_cast<std::size_t>(kind.nepar), 0.4);
            if (kind.code == 123 || kind.code == 125) c->ep[14] = 456.0;
        }
        c->mass_from_ep = kind.code == 10015 || kind.code == 10020;
        return static_cast<int32_t>(c->ep.size()) == kind.nepar;
    }
    // the codes with the state and thermal strain: their shape's element in
    // plane stress, the state 0 and alpha, dT appended
    const int32_t shape = kind.code / 1000 == 11 || kind.code / 1000 == 13 ? 1000 + kind.code % 1000 : kind.code;
    if (shape != kind.code && (shape == 1036 || shape == 1044 || shape == 1066 || shape == 1416)) {
        const bool found = case_of(*element_kind_of(shape), c);
        c->ep.resize(static_cast<std::size_t>(kind.nepar), 0.0);
        if (kind.nepar == 6) c->ep[4] = 1e-5, c->ep[5] = 30.0;
        return found;
    }
    if (kind.code == 1036) {
        c->xy = {0.0, 0.0, 2.0, 0.5, 0.4, 1.7};
        c->ep = {0.3, 100.0, 0.25};
        c->measure = 0.3 * 0.5 * (2.0 * 1.7 - 0.5 * 0.4);
        return true;
    }
    if (kind.code == 1416) {
        // corners 1 (1,1), 2 (1,-1), 3 (-1,1), 4 (-1,-1); mid-sides 5..8
        const double p[4][2] = {{2.2, 1.9}, {2.0, -0.1}, {0.1, 1.5}, {0.0, 0.0}};
        for (const auto& q : p) c->xy.insert(c->xy.end(), {q[0], q[1]});
        const int mid[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
        for (const auto& m : mid)
            for (int k = 0; k < 2; ++k) c->xy.push_back(0.5 * (p[m[0]][k] + p[m[1]][k]));
        // shoelace over 4, 2, 1, 3
        const int ring[4] = {3, 1, 0, 2};
        double twice = 0;
        for (int i = 0; i < 4; ++i) {
            const auto& a = p[ring[i]];
            const auto& b = p[ring[(i + 1) % 4]];
            twice += a[0] * b[1] - b[0] * a[1];
        }
        c->ep = {0.3, 100.0, 0.25};
        c->measure = 0.3 * 0.5 * std::fabs(twice);
        return true;
    }
    if (kind.code == 1044) {
        // corners 1 (1,1), 2 (1,-1), 3 (-1,1), 4 (-1,-1): a general convex quadrilateral
        c->xy = {2.2, 1.9, 2.0, -0.1, 0.1, 1.5, 0.0, 0.0};
        const double twice = (0.0 * -0.1 - 2.0 * 0.0) + (2.0 * 1.9 - 2.2 * -0.1) + (2.2 * 1.5 - 0.1 * 1.9) +
                             (0.1 * 0.0 - 0.0 * 1.5);  // shoelace over 4, 2, 1, 3
        c->ep = {0.3, 100.0, 0.25};
        c->measure = 0.3 * 0.5 * std::fabs(twice);
        return true;
    }
    if (kind.code == 1066) {
        // straight sides, the mid-side nodes off the middles (0.4 along each edge)
        const double p[3][2] = {{0.0, 0.0}, {2.0, 0.5}, {0.4, 1.7}};
        for (const auto& q : p) c->xy.insert(c->xy.end(), {q[0], q[1]});
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 2; ++d) c->xy.push_back(0.6 * p[k][d] + 0.4 * p[(k + 1) % 3][d]);
        c->ep = {0.3, 100.0, 0.25};
        c->measure = 0.3 * 0.5 * (2.0 * 1.7 - 0.5 * 0.4);
        return true;
    }
    if (kind.code % 10000 == 4003 || kind.code % 10000 == 4004 || kind.code % 10000 == 5003 ||
        kind.code % 10000 == 5004) {
        // plates in the plane; shells on a plane tilted in space: the same
        // corners mapped by (x, y) -> x*e1 + y*e2 + origin
        const double tri[3][2] = {{0.0, 0.0}, {2.0, 0.5}, {0.4, 1.7}};
        const double quad[4][2] = {{2.2, 1.9}, {2.0, -0.1}, {0.1, 1.5}, {0.0, 0.0}};
        const double e1[3] = {3.0 / 13, 4.0 / 13, 12.0 / 13}, e2[3] = {0.8, -0.6, 0.0}, o[3] = {0.3, -0.2, 0.5};
        const int32_t nc = kind.nnode;
        for (int32_t k = 0; k < nc; ++k) {
            const double* q = nc == 3 ? tri[k] : quad[k];
            if (kind.ncoord == 2) {
                c->xy.insert(c->xy.end(), {q[0], q[1]});
            } else {
                for (int d = 0; d < 3; ++d) c->xy.push_back(o[d] + q[0] * e1[d] + q[1] * e2[d]);
            }
        }
        // e1 and e2 are orthonormal, so the areas are those in the plane
        const double area = nc == 3 ? 0.5 * (2.0 * 1.7 - 0.5 * 0.4)
                                    : 0.5 * std::fabs((0.0 * -0.1 - 2.0 * 0.0) + (2.0 * 1.9 - 2.2 * -0.1) +
                                                      (2.2 * 1.5 - 0.1 * 1.9) + (0.1 * 0.0 - 0.0 * 1.5));
        c->ep = {0.3, 100.0, 0.25, 1e-5, 20.0, -10.0};  // the heated codes' alpha, dT(z) weigh nothing
        c->ep.resize(static_cast<std::size_t>(kind.nepar));
        c->measure = 0.3 * area;
        return true;
    }
    if (kind.ncoord == 3 && kind.ndof == 3 && (kind.nepar == 2 || kind.nepar == 4)) {
        const bool tet = kind.nnode == 4 || kind.nnode == 10;
        for (int32_t k = 0; k < kind.nnode; ++k) {
            double x[3];
            solid_point(tet, tet ? tet10_node_coords[k] : hex20_node_coords[k], x);
            c->xy.insert(c->xy.end(), {x[0], x[1], x[2]});
        }
        if (tet) {
            double a[3][3];
            for (int i = 0; i < 3; ++i)
                for (int d = 0; d < 3; ++d) a[i][d] = tet_corner[i + 1][d] - tet_corner[0][d];
            c->measure = std::fabs(triple(a[0], a[1], a[2])) / 6.0;
        } else {
            c->measure = std::fabs(triple(hex_edge[0], hex_edge[1], hex_edge[2]));
        }
        c->ep = {210.0, 0.3};
        if (kind.nepar == 4) c->ep.insert(c->ep.end(), {1e-5, 20.0});
        c->mass_from_ep = false;
        return true;
    }
    return false;
}

// The translations among a node's DOFs: w of the line beams, else one per
// coordinate.
int32_t translations(const element_kind& kind)
{
    if (kind.ncoord == 2 && kind.ndof == 3 && kind.nnode > 2) return 1;  // plates: w
    return kind.ncoord == 1 ? 1 : (kind.ncoord < kind.ndof ? kind.ncoord : kind.ndof);
}

double quadratic_form(const std::vector<double>& M, const std::vector<double>& t)
{
    const std::size_t m = t.size();
    double s = 0;
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j) s += t[i] * M[i * m + j] * t[j];
    return s;
}

// A rigid rotation of a line element with unit angular velocity w about the
// origin, on the element's DOFs, and its exact kinetic energy times 2 (mass
// per length mu, rotary inertia of the section per length as the mass
// routines take it).
double rigid_rotation(const element_kind& kind, const element_case& c, double mu, std::vector<double>* t)
{
    const int32_t nc = kind.ncoord, nd = kind.ndof;
    const double w3[3] = {0.3 / std::sqrt(0.98), -0.5 / std::sqrt(0.98), 0.8 / std::sqrt(0.98)};
    t->assign(static_cast<std::size_t>(2 * nd), 0.0);
    auto velocity = [&](const double* r, double* v) {
        if (nc == 1) {
            v[0] = r[0];  // w = x, slope 1
        } else if (nc == 2) {
            v[0] = -r[1];
            v[1] = r[0];
        } else {
            v[0] = w3[1] * r[2] - w3[2] * r[1];
            v[1] = w3[2] * r[0] - w3[0] * r[2];
            v[2] = w3[0] * r[1] - w3[1] * r[0];
        }
    };
    for (int32_t i = 0; i < 2; ++i) {
        double v[3] = {};
        velocity(&c.xy[static_cast<std::size_t>(i * nc)], v);
        for (int32_t a = 0; a < translations(kind); ++a) (*t)[static_cast<std::size_t>(i * nd + a)] = v[a];
        if (nc == 1) (*t)[static_cast<std::size_t>(i * nd + 1)] = 1.0;
        if (nc == 2 && nd == 3) (*t)[static_cast<std::size_t>(i * nd + 2)] = 1.0;
        if (nc == 3 && nd == 6)
            for (int32_t a = 0; a < 3; ++a) (*t)[static_cast<std::size_t>(i * nd + 3 + a)] = w3[a];
    }
    // mu * integral of |v|^2 along the member: Simpson, exact for a quadratic.
    double r[3][3] = {};
    for (int32_t k = 0; k < nc; ++k) {
        r[0][k] = c.xy[static_cast<std::size_t>(k)];
        r[2][k] = c.xy[static_cast<std::size_t>(nc + k)];
        r[1][k] = 0.5 * (r[0][k] + r[2][k]);
    }
    double q[3];
    for (int s = 0; s < 3; ++s) {
        double v[3] = {};
        velocity(r[s], v);
        q[s] = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    }
    double energy = mu * c.measure * (q[0] + 4 * q[1] + q[2]) / 6;
    // The sections' rotary inertia.
    if (plane_section(kind.code)) energy += mu * (c.ep[0] / c.ep[1]) * c.measure;
    if (kind.code == 120 || rolled_section(kind.code)) {
        double R[3][3];
        const double L = c.measure;
        space_member_axes((r[2][0] - r[0][0]) / L, (r[2][1] - r[0][1]) / L, (r[2][2] - r[0][2]) / L, R);
        if (rolled_section(kind.code)) roll_member_axes(c.ep[6], R);
        const double Iy = c.ep[2], Iz = c.ep[3], A = c.ep[5];
        const double inertia[3] = {(Iy + Iz) / A, Iy / A, Iz / A};
        for (int j = 0; j < 3; ++j) {
            const double along = R[j][0] * w3[0] + R[j][1] * w3[1] + R[j][2] * w3[2];
            energy += mu * inertia[j] * along * along * L;
        }
    }
    return energy;
}

}  // namespace

TEST(MassRoutines, TotalMassRotationLumpedFormAndDensityZero)
{
    int32_t checked = 0;
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        if (kind.mass == nullptr) continue;
        SCOPED_TRACE(kind.code);
        element_case c;
        ASSERT_TRUE(case_of(kind, &c)) << "no element for code " << kind.code << " in mass_routines_test.cpp";
        const int32_t nn = kind.nnode, nc = kind.ncoord, nd = kind.ndof, m = nd * nn;
        std::vector<int32_t> km(static_cast<std::size_t>(nn));
        for (int32_t i = 0; i < nn; ++i) km[static_cast<std::size_t>(i)] = i + 1;
        const double mu = density;  // the cases' mu in ep (10015, 10020) is the density too
        const double total = density * c.measure;

        for (int32_t lumped : {0, 1}) {
            SCOPED_TRACE(lumped ? "lumped" : "consistent");
            std::vector<double> M(static_cast<std::size_t>(m * m), -7.0);
            char msg[elem_msg_size] = "";
            ASSERT_EQ(kind.mass(1, c.xy.data(), km.data(), c.ep.data(), nn, nc, kind.nepar, density, lumped, M.data(),
                                msg),
                      1);
            for (int32_t r = 0; r < m; ++r)
                for (int32_t s = 0; s < m; ++s) {
                    const double v = M[static_cast<std::size_t>(r * m + s)];
                    EXPECT_EQ(v, M[static_cast<std::size_t>(s * m + r)]) << r << "," << s;
                    if (lumped && r != s) {
                        EXPECT_EQ(v, 0.0) << r << "," << s;
                    }
                    if (lumped && r == s) {
                        EXPECT_GE(v, 0.0) << r;
                    }
                }
            for (int32_t a = 0; a < translations(kind); ++a) {
                std::vector<double> t(static_cast<std::size_t>(m), 0.0);
                for (int32_t i = 0; i < nn; ++i) t[static_cast<std::size_t>(i * nd + a)] = 1.0;
                EXPECT_NEAR(quadratic_form(M, t), total, 1e-12 * total) << "translation along DOF " << a;
            }
            if (!lumped && nn == 2) {
                std::vector<double> t;
                const double exact = rigid_rotation(kind, c, mu, &t);
                EXPECT_NEAR(quadratic_form(M, t), exact, 1e-12 * exact) << "rigid rotation";
            }
        }
        // Density 0: nothing for a routine whose mass comes from the density.
        std::vector<double> M(static_cast<std::size_t>(m * m), -7.0);
        char msg[elem_msg_size] = "";
        const int32_t result =
            kind.mass(1, c.xy.data(), km.data(), c.ep.data(), nn, nc, kind.nepar, 0.0, 0, M.data(), msg);
        EXPECT_EQ(result, c.mass_from_ep ? 1 : 0);
        if (!c.mass_from_ep) {
            for (double v : M) EXPECT_EQ(v, -7.0);
            EXPECT_EQ(msg[0], '\0');
        }
        ++checked;
    }
    EXPECT_GE(checked, 29);
}

TEST(MassRoutines, QuadraticLumpingKeepsCornersPositiveWhereRowSumsWouldNot)
{
    // The eight-node quadrilateral's consistent rows sum to a negative mass
    // at the corners, so its lumped form is the diagonal scaling: on a
    // square, corners 3/76 and mid-sides 16/76 of the mass.
    const element_kind* kind = element_kind_of(1416);
    ASSERT_NE(kind, nullptr);
    const std::vector<double> xy = {1, 1, 1, -1, -1, 1, -1, -1, 1, 0, -1, 0, 0, 1, 0, -1};
    const std::vector<int32_t> km = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<double> ep = {1.0, 1.0, 0.3};
    std::vector<double> M(256), L(256);
    char msg[elem_msg_size] = "";
    ASSERT_EQ(kind->mass(1, xy.data(), km.data(), ep.data(), 8, 2, 3, 1.0, 0, M.data(), msg), 1);
    ASSERT_EQ(kind->mass(1, xy.data(), km.data(), ep.data(), 8, 2, 3, 1.0, 1, L.data(), msg), 1);
    double corner_row = 0;
    for (int s = 0; s < 16; ++s) corner_row += M[static_cast<std::size_t>(s)];
    EXPECT_LT(corner_row, 0.0);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(L[static_cast<std::size_t>((2 * i) * 16 + 2 * i)], 4.0 * (i < 4 ? 3.0 : 16.0) / 76.0, 1e-14) << i;
}

TEST(MassRoutines, ReleasedEndRotationCarriesNoMemberMass)
{
    // The released frames take the released member's shape functions: the
    // row of a released end rotation is zero (consistent form); a released
    // space-frame end (digits 456) frees its whole rotation block.
    struct released_case {
        int32_t code;
        std::vector<double> xy, ep;
        std::vector<int32_t> zero_rows;
    };
    const std::vector<released_case> cases = {
        {22, {0.3, -0.2, 2.1, 1.4}, {2.0, 5.0, 0, 0, 0, 0, 0, 1, 0}, {2}},
        {22, {0.3, -0.2, 2.1, 1.4}, {2.0, 5.0, 0, 0, 0, 0, 0, 1, 1}, {2, 5}},
        {24, {0.3, -0.2, 2.1, 1.4}, {2.0, 5.0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0.2}, {5}},
        {123, {0.3, -0.2, 0.5, 1.1, 0.9, 2.0}, {210, 80, 0.02, 0.05, 0.01, 0.3, 30, 0, 0, 0, 0, 0, 0, 0, 456, 0}, {3, 4, 5}},
        {125, {0.3, -0.2, 0.5, 1.1, 0.9, 2.0},
         {210, 80, 0.02, 0.05, 0.01, 0.3, 30, 0, 0, 0, 0, 0, 0, 0, 0, 456, 0, 0, 0, 0.1, 0, 0.1}, {9, 10, 11}},
    };
    for (const released_case& c : cases) {
        SCOPED_TRACE(c.code);
        const element_kind* kind = element_kind_of(c.code);
        ASSERT_NE(kind, nullptr);
        const int32_t m = 2 * kind->ndof;
        const std::vector<int32_t> km = {1, 2};
        std::vector<double> M(static_cast<std::size_t>(m * m), -7.0), M0(M);
        char msg[elem_msg_size] = "";
        ASSERT_EQ(kind->mass(1, c.xy.data(), km.data(), c.ep.data(), 2, kind->ncoord, kind->nepar, 1.3, 0, M.data(),
                             msg),
                  1);
        for (int32_t r : c.zero_rows)
            for (int32_t s = 0; s < m; ++s) EXPECT_EQ(M[static_cast<std::size_t>(r * m + s)], 0.0) << r << "," << s;
        // the other rows differ from the member without the release
        std::vector<double> ep0 = c.ep;
        for (std::size_t i = kind->ncoord == 2 ? 7 : 14; i < (kind->ncoord == 2 ? 9u : 16u); ++i) ep0[i] = 0.0;
        ASSERT_EQ(kind->mass(1, c.xy.data(), km.data(), ep0.data(), 2, kind->ncoord, kind->nepar, 1.3, 0, M0.data(),
                             msg),
                  1);
        EXPECT_NE(M, M0);
    }
    // both ends released: the deflection is linear, as a bar's, plus the
    // rotary inertia of the chord's rotation (v2 - v1)/L
    const element_kind* kind = element_kind_of(22);
    const std::vector<double> xy = {0.5, 1.0, 3.0, 1.0}, ep = {2.0, 5.0, 0, 0, 0, 0, 0, 1, 1};
    const std::vector<int32_t> km = {1, 2};
    std::vector<double> M(36);
    char msg[elem_msg_size] = "";
    ASSERT_EQ(kind->mass(1, xy.data(), km.data(), ep.data(), 2, 2, 9, 1.3, 0, M.data(), msg), 1);
    const double L = 2.5, rot = 1.3 * 2.0 / 5.0;
    EXPECT_NEAR(M[1 * 6 + 1], 1.3 * L / 3 + rot / L, 1e-14);
    EXPECT_NEAR(M[1 * 6 + 4], 1.3 * L / 6 - rot / L, 1e-14);
    EXPECT_NEAR(M[4 * 6 + 4], 1.3 * L / 3 + rot / L, 1e-14);
}

// The plane elastic codes with the state (11036 ...) and with thermal strain
// (13036 ...), on the ring section
// [r1, r2] x [z1, z2] (one quadrilateral, or two triangles splitting it):
// axisymmetric, a translation carries density*pi*(r2^2 - r1^2)*h (the
// ring's mass) and the radial field u = r the energy
// 2*pi*density*h*(r2^4 - r1^4)/4, in both forms for the translation; plane
// strain is the plane stress of the base code to the bit (t the slice's
// thickness), the thermal code weighs as the state's, an unknown state or a node at x < 0 in
// axisymmetry gives no mass and a report.
TEST(MassRoutines, PlaneStatesRingMassAndRefusals)
{
    const double r1 = 0.5, r2 = 1.7, z1 = 0.2, z2 = 1.1, h = z2 - z1, pi = 3.14159265358979323846;
    // the section's corners in the local order of the quadrilaterals:
    // 1 (1,1), 2 (1,-1), 3 (-1,1), 4 (-1,-1) with a along r, b along z
    const double corner[4][2] = {{r2, z2}, {r2, z1}, {r1, z2}, {r1, z1}};
    auto mid = [](const double* p, const double* q, std::vector<double>* xy) {
        xy->push_back(0.5 * (p[0] + q[0]));
        xy->push_back(0.5 * (p[1] + q[1]));
    };
    struct state_case {
        int32_t code;
        std::vector<std::vector<int32_t>> elements;  // local nodes of each element, 1-based into xy
    };
    // xy of the quadrilaterals: corners 1-4, mid-sides 5 (1-2), 6 (3-4), 7 (1-3), 8 (2-4);
    // triangles (4, 2, 1) and (4, 1, 3) with their mid-sides 9..13.
    std::vector<double> xy;
    for (const auto& p : corner) xy.insert(xy.end(), {p[0], p[1]});
    const int pairs[9][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {3, 1}, {1, 0}, {0, 3}, {0, 2}, {2, 3}};
    for (const auto& pr : pairs) mid(corner[pr[0]], corner[pr[1]], &xy);
    const state_case cases[] = {
        {11036, {{4, 2, 1}, {4, 1, 3}}},
        {11044, {{1, 2, 3, 4}}},
        {11066, {{4, 2, 1, 9, 10, 11}, {4, 1, 3, 11, 12, 13}}},
        {11416, {{1, 2, 3, 4, 5, 6, 7, 8}}},
    };
    for (const state_case& sc : cases) {
        SCOPED_TRACE(sc.code);
        const element_kind& kind = *element_kind_of(sc.code);
        const element_kind& base = *element_kind_of(sc.code - 10000);
        const element_kind& thermal = *element_kind_of(sc.code + 2000);
        ASSERT_NE(kind.mass, nullptr);
        const int32_t nn = kind.nnode, m = 2 * nn;
        // mass of the whole section in one layout (every element with ep row par)
        auto section = [&](const std::vector<double>& par, int32_t lumped, std::vector<double>* Ms, char* msg,
                           const element_kind* of = nullptr) {
            const int32_t n_epar = static_cast<int32_t>(par.size());
            int32_t ok = 1;
            Ms->assign(static_cast<std::size_t>(m * m * sc.elements.size()), 0.0);
            for (std::size_t k = 0; k < sc.elements.size(); ++k)
                ok &= (of != nullptr ? *of : kind).mass(1, xy.data(), sc.elements[k].data(), par.data(), nn, 2, n_epar, density, lumped,
                                Ms->data() + k * static_cast<std::size_t>(m * m), msg);
            return ok;
        };
        // u(r, z) . M . u(r, z) summed over the elements, for a field given at nodes
        auto energy = [&](const std::vector<double>& Ms, auto field) {
            double s = 0;
            for (std::size_t k = 0; k < sc.elements.size(); ++k) {
                std::vector<double> t(static_cast<std::size_t>(m));
                for (int32_t i = 0; i < nn; ++i) {
                    const double* p = &xy[static_cast<std::size_t>(2 * (sc.elements[k][static_cast<std::size_t>(i)] - 1))];
                    field(p, &t[static_cast<std::size_t>(2 * i)]);
                }
                s += quadratic_form(std::vector<double>(Ms.begin() + static_cast<long>(k * m * m),
                                                        Ms.begin() + static_cast<long>((k + 1) * m * m)),
                                    t);
            }
            return s;
        };
        const double ring = density * pi * (r2 * r2 - r1 * r1) * h;
        for (int32_t lumped : {0, 1}) {
            std::vector<double> Ms;
            char msg[elem_msg_size] = "";
            ASSERT_EQ(section({0.3, 100.0, 0.25, 2.0}, lumped, &Ms, msg), 1);
            for (int32_t a = 0; a < 2; ++a)
                EXPECT_NEAR(energy(Ms, [a](const double*, double* u) { u[0] = a == 0 ? 1.0 : 0.0, u[1] = a == 1 ? 1.0 : 0.0; }), ring,
                            1e-12 * ring)
                    << "translation " << a << (lumped ? " lumped" : "");
            if (!lumped) {
                const double radial = 2 * pi * density * h * (std::pow(r2, 4) - std::pow(r1, 4)) / 4;
                EXPECT_NEAR(energy(Ms, [](const double* p, double* u) { u[0] = p[0], u[1] = 0; }), radial,
                            1e-12 * radial);
            }
            // the thermal code: alpha and dT change nothing
            std::vector<double> M6;
            ASSERT_EQ(section({0.3, 100.0, 0.25, 2.0, 1e-5, 40.0}, lumped, &M6, msg, &thermal), 1);
            EXPECT_EQ(M6, Ms);
            // plane strain is the base code's plane stress, bit for bit
            std::vector<double> Mstress, Mstrain;
            ASSERT_EQ(section({0.3, 100.0, 0.25}, lumped, &Mstress, msg, &base), 1);
            ASSERT_EQ(section({0.3, 100.0, 0.25, 1.0, 1e-5, 40.0}, lumped, &Mstrain, msg), 1);
            EXPECT_EQ(Mstrain, Mstress);
            EXPECT_NEAR(energy(Mstress, [](const double*, double* u) { u[0] = 1, u[1] = 0; }),
                        density * 0.3 * (r2 - r1) * h, 1e-12);
        }
        // an unknown state, and axisymmetry with a node at x < 0: nothing, with a report
        std::vector<double> M(static_cast<std::size_t>(m * m), -7.0);
        char msg[elem_msg_size] = "";
        const std::vector<double> odd = {0.3, 100.0, 0.25, 3.0};
        EXPECT_EQ(kind.mass(1, xy.data(), sc.elements[0].data(), odd.data(), nn, 2, 4, density, 0, M.data(), msg), 0);
        EXPECT_NE(std::string(msg).find("Zustand"), std::string::npos) << msg;
        std::vector<double> left = xy;
        for (std::size_t i = 0; i < left.size(); i += 2) left[i] -= 1.0;  // r1 - 1 < 0
        const std::vector<double> axi = {0.3, 100.0, 0.25, 2.0};
        msg[0] = '\0';
        EXPECT_EQ(kind.mass(1, left.data(), sc.elements[0].data(), axi.data(), nn, 2, 4, density, 0, M.data(), msg), 0);
        EXPECT_NE(std::string(msg).find("r < 0"), std::string::npos) << msg;
        for (double v : M) EXPECT_EQ(v, -7.0);
    }
}
