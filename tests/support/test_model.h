// A model for the procedures that take a fem_model (the assembly, the
// constraint steps), built from a test's own arrays: the sizes and only the
// arrays a case needs; view() fills every other array with zeros of its
// store size and points its fem_model at them, for the steps that change
// the model (pu and sc) as for those that read it. The arrays stay the
// test_model's, so it must outlive the view.
#pragma once

#include <cstdint>
#include <vector>

#include "model/fem_model.h"

struct test_model {
    int32_t n_coord = 2, n_dof = 2, n_enode = 2, n_epar = 0, n_node = 0;
    std::vector<double> xy = {};
    std::vector<int32_t> km = {};
    std::vector<double> ep = {};
    std::vector<int32_t> et = {};
    std::vector<int32_t> link_table = {};  // tie targets (node-major)
    std::vector<double> bk = {};
    std::vector<int32_t> support_code = {};
    std::vector<double> pu = {}, sc = {};
    std::vector<int32_t> skew_flag = {};
    std::vector<double> skew_data = {};
    fem_model viewed = {};  // the view: set by view(), never by a case

    int32_t n_elem() const { return n_enode > 0 ? static_cast<int32_t>(km.size()) / n_enode : 0; }

    fem_model& view()
    {
        const std::size_t nodes = static_cast<std::size_t>(n_node);
        const std::size_t dofs = nodes * static_cast<std::size_t>(n_dof);
        grow(xy, nodes * static_cast<std::size_t>(n_coord));
        grow(ep, static_cast<std::size_t>(n_elem()) * static_cast<std::size_t>(n_epar));
        grow(et, 5 * static_cast<std::size_t>(n_elem()));
        grow(bk, dofs);
        grow(sc, dofs);
        grow(pu, dofs);
        grow(link_table, dofs);
        grow(support_code, nodes);
        grow(skew_flag, nodes);
        grow(skew_data, 3 * nodes);
        fem_model& m = viewed;
        m = {};
        m.n_coord = n_coord;
        m.n_dof = n_dof;
        m.n_enode = n_enode;
        m.n_epar = n_epar;
        m.n_elem = n_elem();
        m.n_node = n_node;
        m.n_eq = static_cast<int32_t>(dofs);
        m.xy = xy.data();
        m.km = km.data();
        m.et = et.data();
        m.ep = ep.data();
        m.bk = bk.data();
        m.support_code = support_code.data();
        m.sc = sc.data();
        m.skew_flag = skew_flag.data();
        m.skew_data = skew_data.data();
        m.link_table = link_table.data();
        m.pu = pu.data();
        return m;
    }

private:
    template <typename T>
    static void grow(std::vector<T>& array, std::size_t size)
    {
        if (array.size() < size) array.resize(size, T(0));
        if (array.empty()) array.resize(1, T(0));  // a pointer to hand over even for none
    }
};
