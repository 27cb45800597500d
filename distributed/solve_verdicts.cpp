/*
 * Forms the German texts that report a solve as impossible. idle_text turns equation numbers into
 * the nodes they belong to; motion_text picks the dominant components of a free motion and groups
 * them by node. Both find the node by dividing by n_dof, which must be positive, but idle_text
 * counts equations from 1 and motion_text from 0.
 */
#include "distributed/solve_verdicts.h"

#include <algorithm>
#include <cmath>

namespace {

// Each branch returns n_dof names, so motion_text can index the list with g % n_dof.
std::vector<std::string> dof_names(int32_t n_coord, int32_t n_dof)
{
    if (n_coord == 1 && n_dof == 2) return {"w", "phi"};
    if (n_coord == 2 && n_dof == 2) return {"u", "v"};
    if (n_coord == 2 && n_dof == 3) return {"u", "v", "phi"};
    if (n_coord == 3 && n_dof == 3) return {"u", "v", "w"};
    if (n_coord == 3 && n_dof == 6) return {"u", "v", "w", "phi_x", "phi_y", "phi_z"};
    std::vector<std::string> names;
    for (int32_t k = 1; k <= n_dof; ++k) names.push_back("Freiheitsgrad " + std::to_string(k));
    return names;
}

}  // namespace

const char* const load_not_finite =
    "Der Lastvektor f enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).";
const char* const matrix_not_finite =
    "Die Systemmatrix enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).";

std::string idle_text(const std::vector<int32_t>& idle, int32_t n_dof)
{
    std::vector<int32_t> nodes;
    for (int32_t g : idle) {
        // With n_dof = 3 the equations 4, 5 and 9 give the nodes 2, 2 and 3. Because idle is
        // increasing, equal nodes are adjacent and comparing with the last one removes duplicates.
        const int32_t node = (g - 1) / n_dof + 1;
        if (nodes.empty() || nodes.back() != node) nodes.push_back(node);
    }
    if (nodes.size() > 10) nodes.resize(10);
    std::string text = "Das Tragwerk ist kinematisch: die Knoten";
    for (std::size_t k = 0; k < nodes.size(); ++k) text += " " + std::to_string(nodes[k]);
    return text + " haben keine Steifigkeit (Knoten, die kein Element verbindet und kein Auflager haelt, oder "
                  "Freiheitsgrade ohne Element).";
}

std::string motion_text(const std::vector<double>& x, int32_t n_coord, int32_t n_dof)
{
    std::vector<int32_t> order(x.size());
    for (std::size_t g = 0; g < x.size(); ++g) order[g] = static_cast<int32_t>(g);
    // Stable, so components of equal magnitude keep the lower equation first.
    std::stable_sort(order.begin(), order.end(),
                     [&x](int32_t a, int32_t b) { return std::fabs(x[a]) > std::fabs(x[b]); });
    const double largest = order.empty() ? 0.0 : std::fabs(x[order[0]]);
    std::size_t count = 0;
    while (count < order.size() && count < 10 && std::fabs(x[order[count]]) >= 0.1 * largest) ++count;
    order.resize(count);
    // the nodes in the order of their largest component, each with its
    // DOFs in increasing order
    const std::vector<std::string> names = dof_names(n_coord, n_dof);
    // In a plane model with 2 DOFs, x = (0, 0.05, -1, 0.3, 0, 0.2) keeps the components 2, 3 and
    // 5, those of at least 0.1, and yields "2 (u, v), 3 (v)".
    std::vector<int32_t> nodes;
    for (int32_t g : order)
        if (std::find(nodes.begin(), nodes.end(), g / n_dof) == nodes.end()) nodes.push_back(g / n_dof);
    std::string where;
    for (int32_t node : nodes) {
        std::vector<int32_t> dofs;
        for (int32_t g : order)
            if (g / n_dof == node) dofs.push_back(g % n_dof);
        std::sort(dofs.begin(), dofs.end());
        where += (where.empty() ? "" : ", ") + std::to_string(node + 1) + " (";
        for (std::size_t k = 0; k < dofs.size(); ++k) where += (k == 0 ? "" : ", ") + names[dofs[k]];
        where += ")";
    }
    return "Das Tragwerk ist kinematisch: es kann sich ohne Verformung bewegen (Mechanismus oder "
           "Starrkoerperbewegung), am staerksten an den Knoten " +
           where +
           ". Vermutlich fehlt ein Auflager (kr), ein Stab oder eine Verbindung, oder ein Gelenk ist zu viel.";
}
