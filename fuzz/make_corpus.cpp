// Writes the seed corpus of the fuzz target: valid models of every element
// type, in both call forms, some with every optional input (springs, ties,
// prescribed values, explicit types, skew supports), and the models of
// every type with a mass routine with mekolit_mass's options (a density,
// one per element, point masses, lumped, sparse). Each seed is run once
// (mekolit, or mekolit_mass for the options) and must succeed with status 1
// before it is written.
//
//   mekolit_fuzz_corpus <folder>
#include <cstdio>
#include <string>
#include <vector>

#include "elements/element_table.h"
#include "fuzz/call_codec.h"
#include "host/mex/mex_host.h"
#include "tests/reliability/sound_models.h"

namespace {

std::vector<call_codec::input> to_inputs(const std::vector<sound_models::dense>& in)
{
    std::vector<call_codec::input> out;
    for (const sound_models::dense& d : in) {
        call_codec::input x;
        x.m = d.m;
        x.n = d.n;
        x.values = d.v;
        out.push_back(x);
    }
    return out;
}

void mass_entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mex_gateway(run_mass_call, nlhs, plhs, nrhs, prhs);
}

// Whether the call runs with status 1: through mekolit, or with an options
// struct last through mekolit_mass.
bool runs(const std::string& bytes)
{
    const call_codec::call c =
        call_codec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::vector<mxArray*> prhs;
    for (const call_codec::input& x : c.inputs) prhs.push_back(call_codec::to_host(x));
    mxArray* plhs[3] = {};
    const bool mass = !c.inputs.empty() && c.inputs.back().with_fields;
    const int nrhs = static_cast<int>(prhs.size());
    const mx_result r = mass ? mx_run_entry(mass_entry, 2, plhs, nrhs, const_cast<const mxArray**>(prhs.data()))
                             : mx_run(c.nlhs, plhs, nrhs, const_cast<const mxArray**>(prhs.data()));
    const bool ok = !r.failed && plhs[0] && mxGetPr(plhs[0])[0] == 1.0;
    if (r.failed) std::fprintf(stderr, "  refused: %s\n", r.message.c_str());
    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    int failed = 0, written = 0;
    for (unsigned seed = 1; seed <= 2; ++seed) {
        for (sound_models::model md : sound_models::every_family(seed)) {
            md.kr = sound_models::holding_supports(md);
            md.bk[md.bk.size() - 1] = 1.0;
            if (seed == 2) sound_models::add_options(md);
            for (bool scalar_form : {false, true}) {
                const std::string bytes = call_codec::encode(3, to_inputs(sound_models::inputs(md, scalar_form)));
                std::string name = md.name + (scalar_form ? " scalar" : " matrix") + (seed == 2 ? " options" : "");
                for (char& ch : name)
                    if (ch == ' ' || ch == '-') ch = '_';
                if (!runs(bytes)) {
                    std::fprintf(stderr, "seed %s does not run\n", name.c_str());
                    ++failed;
                    continue;
                }
                std::FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
                if (!f) {
                    std::perror(name.c_str());
                    return 1;
                }
                std::fwrite(bytes.data(), 1, bytes.size(), f);
                std::fclose(f);
                ++written;
            }
        }
    }
    // mekolit_mass's options on every type with a mass routine: a density
    // (one value, or one per element), point masses on every DOF, lumped
    // and sparse in each combination.
    for (sound_models::model md : sound_models::every_family(1)) {
        const element_kind* kind = element_kind_of(md.code);
        if (kind == nullptr || kind->mass == nullptr) continue;
        md.kr = sound_models::holding_supports(md);
        const std::size_t n_eq = static_cast<std::size_t>(md.n_eq());
        call_codec::input per_element = call_codec::doubles(static_cast<std::size_t>(md.n_elem), 1, {});
        for (int32_t e = 0; e < md.n_elem; ++e) per_element.values.push_back(1.0 + 0.25 * (e % 3));
        call_codec::input point_mass = call_codec::doubles(static_cast<std::size_t>(md.n_node),
                                                           static_cast<std::size_t>(md.n_dof), std::vector<double>(n_eq, 0.5));
        const call_codec::input one = call_codec::doubles(1, 1, {1.0});
        const call_codec::input two = call_codec::doubles(1, 1, {2.0});
        const struct {
            const char* name;
            std::vector<call_codec::field> fields;
        } variants[] = {
            {"lumped", {{"density", two}, {"lumped", one}}},
            {"sparse_point_mass", {{"density", per_element}, {"point_mass", point_mass}, {"sparse", one}}},
            {"lumped_sparse_point_mass", {{"density", one}, {"lumped", one}, {"sparse", one}, {"point_mass", point_mass}}},
        };
        for (const auto& v : variants) {
            std::vector<call_codec::input> in = to_inputs(sound_models::inputs(md, false));
            in.push_back(call_codec::options_struct(v.fields));
            const std::string bytes = call_codec::encode(3, in);
            std::string name = "mass " + md.name + " " + v.name;
            for (char& ch : name)
                if (ch == ' ' || ch == '-' || ch == ',') ch = '_';
            if (!runs(bytes)) {
                std::fprintf(stderr, "seed %s does not run\n", name.c_str());
                ++failed;
                continue;
            }
            std::FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
            if (!f) {
                std::perror(name.c_str());
                return 1;
            }
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
            ++written;
        }
    }
    // Element buffers of 3000 x 3000 doubles, beyond the fuzz target's
    // allocation limit: the assembly fails and the call ends with status 0.
    {
        std::vector<call_codec::input> in;
        for (double d : {2.0, 1.0, 3000.0, 0.0, 0.0, 1.0}) in.push_back(call_codec::doubles(1, 1, {d}));
        in.push_back(call_codec::doubles(1, 2, {0.0, 0.0}));  // xy
        for (int k = 0; k < 2; ++k) in.push_back(call_codec::doubles(0, 0, {}));  // km, ep
        in.push_back(call_codec::doubles(1, 1, {1.0}));  // kr
        in.push_back(call_codec::doubles(1, 1, {2.0}));  // bk
        const std::string bytes = call_codec::encode(3, in);
        std::FILE* f = std::fopen((folder + "/element_buffers_too_large").c_str(), "wb");
        if (!f) return 1;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        ++written;
    }
    std::printf("%d seeds written, %d failed\n", written, failed);
    return failed == 0 ? 0 : 1;
}
