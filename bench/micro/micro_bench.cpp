// Microbenchmarks of the pieces of one call: the element routines, the
// assembly, link processing and the band width as the model grows, the band
// output, and the whole call through the own mx layer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "assembly/assembly.h"
#include "bench/micro/bench_models.h"
#include "elements/element.h"
#include "elements/solid_element.h"
#include "elements/solid_stiffness.h"
#include "host/call_warnings.h"
#include "host/element_checks.h"
#include "host/host_call.h"
#include "host/mesh_warnings.h"
#include "host/own_mx/mx_layer.h"
#include "model/fresh_block.h"

namespace {

// register_all walks this list; each name must be one that make_bench_model builds and routine_of
// tells apart. The strings have static storage, which matters because the registered benchmarks
// hold on to the bare pointers.
const char* const families[] = {"bar2d", "tri3", "quad8", "tri6", "frame2d", "frame3d"};

// Any name not tested here falls through to elem_frame3d, so a family added to the list without a
// line of its own would time the wrong routine.
element_routine routine_of(const std::string& family)
{
    if (family == "bar2d") return elem_bar2d;
    if (family == "tri3") return elem_tri3_plane;
    if (family == "quad8") return elem_quad8_plane;
    if (family == "tri6") return elem_tri6_scalar;
    if (family == "frame2d") return elem_frame2d;
    return elem_frame3d;
}

// The library may call a benchmark function several times while it settles the iteration count, so
// each mesh is built once and kept until the program ends. The returned reference stays good when
// later meshes are added, because inserting into a std::map does not move its entries. There is no
// lock: call it from one thread.
const bench_model& model_of(const std::string& family, int64_t target)
{
    static std::map<std::pair<std::string, int64_t>, bench_model> cache;
    auto key = std::make_pair(family, target);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make_bench_model(family, target)).first;
    return it->second;
}

// One element routine over the elements of a strip, the buffers cleared
// before each as the assembly does: ns per element.
void BM_element(benchmark::State& state, const char* family)
{
    const bench_model& m = model_of(family, 10000);
    const element_routine routine = routine_of(family);
    // The DOFs of one element, so ke is n x n and fe has n entries.
    const int32_t n = m.n_dof * m.n_enode;
    std::vector<double> ke(static_cast<std::size_t>(n) * n), fe(n);
    int32_t e = 0;
    for (auto _ : state) {
        // Clearing is inside the loop and therefore part of the reported time.
        std::fill(ke.begin(), ke.end(), 0.0);
        std::fill(fe.begin(), fe.end(), 0.0);
        // The routine gets the addresses of nd and nn; setting them anew each pass keeps anything
        // it writes there out of the next pass.
        int32_t nd = m.n_dof, nn = m.n_enode;
        char msg[elem_msg_size];
        // Elements are numbered from 1 for the routine, from 0 here. DoNotOptimize and the
        // ClobberMemory after it keep the compiler from dropping the call or the writes into ke
        // and fe.
        benchmark::DoNotOptimize(routine(e + 1, m.xy.data(), m.km.data(), m.ep.data(), m.n_enode, m.n_coord, &nd,
                                         &nn, m.n_epar, ke.data(), fe.data(), msg));
        benchmark::ClobberMemory();
        // Wraps round, since the library may ask for more passes than there are elements.
        e = (e + 1) % m.n_elem;
    }
    state.SetItemsProcessed(state.iterations());
}

// Separate ten-node tetrahedra, their corners jittered and their mid-edge
// nodes halfway (local order: corners, then edges 1-2, 2-3, 3-1, 4-1, 4-3,
// 4-2), E = 210e3, nu = 0.3.
bench_model tet10_model(int32_t n_elem)
{
    bench_model m;
    m.family = "tet10";
    m.n_coord = 3;
    m.n_dof = 3;
    m.n_enode = 10;
    m.n_epar = 2;
    m.n_elem = n_elem;
    m.n_node = 10 * n_elem;
    // A fixed seed: every run of the same binary times the same shapes.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> jitter(-0.15, 0.15);
    const double corner[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const int edge[6][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 2}, {3, 1}};
    for (int32_t e = 0; e < n_elem; ++e) {
        double c[4][3];
        // Element e is shifted by e along x, the same for its four corners, so its shape depends
        // on the jitter alone. No element can turn inside out: each edge from corner 0 keeps at
        // least 1 - 0.3 = 0.7 along its own axis and has at most 0.3 along each of the other two,
        // and 0.7 > 0.3 + 0.3 keeps the determinant positive.
        for (int k = 0; k < 4; ++k)
            for (int d = 0; d < 3; ++d) c[k][d] = corner[k][d] + jitter(rng) + (d == 0 ? e : 0);
        for (int k = 0; k < 4; ++k) m.xy.insert(m.xy.end(), {c[k][0], c[k][1], c[k][2]});
        // The corners of the element must already be in xy: the nodes are numbered in the order
        // they are appended, and km below counts on it.
        for (const auto& g : edge)
            for (int d = 0; d < 3; ++d) m.xy.push_back(0.5 * (c[g[0]][d] + c[g[1]][d]));
        // No node is shared: element 2 has the nodes 21 to 30.
        for (int k = 0; k < 10; ++k) m.km.push_back(10 * e + k + 1);
        m.ep.insert(m.ep.end(), {210e3, 0.3});
    }
    m.et.assign(static_cast<std::size_t>(n_elem) * 5, 0);
    return m;
}

// elem_tet10_solid over separate elements: ns per element.
void BM_element_tet10(benchmark::State& state)
{
    // Static, so that repeated calls by the library do not build the mesh again.
    static const bench_model m = tet10_model(10000);
    std::vector<double> ke(30 * 30), fe(30);
    int32_t e = 0;
    for (auto _ : state) {
        std::fill(ke.begin(), ke.end(), 0.0);
        std::fill(fe.begin(), fe.end(), 0.0);
        int32_t nd = m.n_dof, nn = m.n_enode;
        char msg[elem_msg_size];
        benchmark::DoNotOptimize(elem_tet10_solid(e + 1, m.xy.data(), m.km.data(), m.ep.data(), m.n_enode,
                                                  m.n_coord, &nd, &nn, m.n_epar, ke.data(), fe.data(), msg));
        benchmark::ClobberMemory();
        e = (e + 1) % m.n_elem;
    }
    state.SetItemsProcessed(state.iterations());
}

// The stiffness kernel of the solids alone, summing in registers of the
// given width (elements/solid_stiffness.h), on the gradients of the
// ten-node tetrahedra above, set up once: ns per element.
void BM_solid_stiffness_tet10(benchmark::State& state)
{
    static const bench_model m = tet10_model(1000);
    // Built on the first call only, and after m, which the lambda reads without a capture because
    // it is static too.
    static const std::vector<solid_element> setup = [] {
        std::vector<solid_element> s(static_cast<std::size_t>(m.n_elem));
        for (int32_t e = 0; e < m.n_elem; ++e)
            solid_element_setup(shape_tet10, e + 1, m.xy.data(), m.km.data(), m.n_enode, m.n_coord, &s[e]);
        return s;
    }();
    const int lanes = static_cast<int>(state.range(0));
    // Once an error is set the timing loop makes no pass, so the kernel is never called with a
    // width the machine lacks.
    if (lanes > solid_stiffness_widest_lanes()) state.SkipWithError("no registers of that width");
    double lambda, mu;
    // Read from the first element's row of ep; it holds for all, as tet10_model gives each element
    // the same two values.
    solid_lame(m.ep.data(), &lambda, &mu);
    std::vector<double> ke(30 * 30);
    std::size_t e = 0;
    // Only the kernel is timed: the gradients come from setup, and ke is not cleared between
    // passes.
    for (auto _ : state) {
        const solid_element& s = setup[e];
        solid_elastic_stiffness_lanes(lanes, *s.f, s.grad, s.det, lambda, mu, ke.data());
        benchmark::ClobberMemory();
        e = (e + 1) % setup.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// assemble_system on a band that is already mapped: element routines,
// dispatch and scatter; ns per element.
void BM_assembly(benchmark::State& state, const char* family)
{
    const bench_model& m = model_of(family, state.range(0));
    const int32_t w = bench_band_width(m);
    const int32_t n_eq = m.n_node * m.n_dof;
    // The vector writes its zeros here, which maps the pages before the timing starts. Band and
    // load are then reused by every pass without being cleared in the loop.
    std::vector<double> band(static_cast<std::size_t>(n_eq) * w), load(n_eq);
    std::vector<int32_t> links(n_eq, 0);
    fem_model fm = {};
    fm.n_coord = m.n_coord;
    fm.n_dof = m.n_dof;
    fm.n_enode = m.n_enode;
    fm.n_epar = m.n_epar;
    fm.n_elem = m.n_elem;
    fm.n_node = m.n_node;
    // These pointers lead into the cached model, not to a copy. A write through them would change
    // the input of every later benchmark on the same mesh.
    fm.xy = const_cast<double*>(m.xy.data());
    fm.km = const_cast<int32_t*>(m.km.data());
    fm.et = const_cast<int32_t*>(m.et.data());
    fm.ep = const_cast<double*>(m.ep.data());
    fm.link_table = links.data();
    for (auto _ : state)
        benchmark::DoNotOptimize(assemble_system(fm, band_storage{band.data(), n_eq, w}, load.data()));
    // Each pass handles the whole mesh, so the items are passes times elements.
    state.SetItemsProcessed(state.iterations() * m.n_elem);
    // Eight bytes per double: 1310720 entries show as 10 MiB.
    state.counters["band_MiB"] = double(band.size()) * 8 / (1 << 20);
}

// link_dofs with every second DOF labelled, in pairs scattered over the
// model (N DOFs, N/2 labelled, N/4 groups).
void BM_link_dofs(benchmark::State& state)
{
    const int32_t N = static_cast<int32_t>(state.range(0));
    const int32_t labelled = static_cast<int32_t>(state.range(1));
    std::vector<int32_t> labels(N, 0);
    std::mt19937 rng(5);
    std::vector<int32_t> where(N);
    for (int32_t i = 0; i < N; ++i) where[i] = i;
    std::shuffle(where.begin(), where.end(), rng);
    // Two neighbours in the shuffled order share a label: i = 0 and 1 get 1, i = 2 and 3 get 2.
    // With N = 2000 and 1000 labelled, the labels run from 1 to 500 and the other 1000 DOFs stay
    // 0.
    for (int32_t i = 0; i < labelled; ++i) labels[where[i]] = 1 + i / 2;
    std::vector<int32_t> table(N);
    for (auto _ : state) {
        // link_dofs is handed the table itself, so each pass starts from a new copy of the labels;
        // the copy counts in the time.
        std::memcpy(table.data(), labels.data(), sizeof(int32_t) * N);
        // N / 2 times 2 must give the table's N entries, so N has to be even.
        benchmark::DoNotOptimize(link_dofs(table.data(), N / 2, 2));
    }
    // Per labelled DOF, not per DOF: half of N with the sizes registered below.
    state.SetItemsProcessed(state.iterations() * labelled);
}

// Times compute_band_width alone, on bar2d meshes with an all-zero link table that is made before
// the loop; the rate is per element.
void BM_compute_band_width(benchmark::State& state)
{
    const bench_model& m = model_of("bar2d", state.range(0));
    std::vector<int32_t> links(static_cast<std::size_t>(m.n_node) * m.n_dof, 0);
    int32_t n_eq = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(compute_band_width(m.km.data(), m.et.data(), links.data(), m.n_elem, m.n_enode,
                                                    m.n_dof, m.n_node, &n_eq));
    state.SetItemsProcessed(state.iterations() * m.n_elem);
}

// The checks every band call makes before the assembly, on a strip of the
// family: the non-finite scan (note_non_finite), the element checks
// (note_element_checks) and those with the coincident nodes
// (note_mesh_warnings), each alone; ms per call. The call's thread count as
// MEKOLIT_THREADS sets it.
void BM_checks(benchmark::State& state, const char* family, int which)
{
    const bench_model& m = model_of(family, state.range(0));
    const std::size_t n = static_cast<std::size_t>(m.n_node) * m.n_dof;
    // One vector of zeros serves as bk, sc and pu together, as all three have one entry per DOF.
    std::vector<double> zeros(n, 0.0);
    std::vector<int32_t> supports(static_cast<std::size_t>(m.n_node), 0), links(n, 0);
    fem_model fm = {};
    fm.n_coord = m.n_coord;
    fm.n_dof = m.n_dof;
    fm.n_enode = m.n_enode;
    fm.n_epar = m.n_epar;
    fm.n_elem = m.n_elem;
    fm.n_node = m.n_node;
    fm.xy = const_cast<double*>(m.xy.data());
    fm.km = const_cast<int32_t*>(m.km.data());
    fm.et = const_cast<int32_t*>(m.et.data());
    fm.ep = const_cast<double*>(m.ep.data());
    fm.bk = zeros.data();
    fm.sc = zeros.data();
    fm.pu = zeros.data();
    fm.support_code = supports.data();
    fm.link_table = links.data();
    host_api host = {};
    // The two belong together: what calloc hands out must go back through free.
    host.obtain = [](std::size_t count, std::size_t size) { return std::calloc(count, size); };
    host.release = [](void* block) { std::free(block); };
    // Made once, so all passes report into the same object.
    call_warnings warnings;
    for (auto _ : state) {
        // which selects exactly one check; a value outside 0 to 2 would time an empty loop.
        if (which == 0) note_non_finite(fm, &warnings);
        if (which == 1) note_element_checks(fm, &warnings);
        if (which == 2) note_mesh_warnings(host, fm, &warnings);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * m.n_elem);
}

// The write floor: a fresh block of the given MiB from operator new, first
// written by zero_fresh_block (huge pages, MEKOLIT_THREADS threads), then
// released; bytes written per second.
void BM_zero_fresh_block(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    for (auto _ : state) {
        // Allocation and release stay inside the loop on purpose: with one block kept for all
        // passes, every pass after the first would write to pages already mapped.
        void* block = ::operator new(bytes);
        zero_fresh_block(block, bytes);
        benchmark::DoNotOptimize(block);
        ::operator delete(block);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bytes));
}

// The whole call through the own mx layer, fresh band memory each time.
void BM_whole_call(benchmark::State& state, const char* family)
{
    const bench_model& m = model_of(family, state.range(0));
    auto column_major = [](const double* rows, int32_t r, int32_t c) {
        std::vector<double> v(static_cast<std::size_t>(r) * c);
        // The model stores rows one after another, an mxArray columns. With r = 3 and c = 2, the
        // entry i = 1, j = 1 moves from place 1*2+1 = 3 to place 1*3+1 = 4.
        for (int32_t i = 0; i < r; ++i)
            for (int32_t j = 0; j < c; ++j) v[static_cast<std::size_t>(j) * r + i] = rows[static_cast<std::size_t>(i) * c + j];
        return v;
    };
    // The node numbers go in as doubles, because mx_double builds the km argument like the others.
    std::vector<double> km_rows(m.km.begin(), m.km.end());
    const std::vector<double> xy = column_major(m.xy.data(), m.n_node, m.n_coord);
    const std::vector<double> km = column_major(km_rows.data(), m.n_elem, m.n_enode);
    const std::vector<double> ep = column_major(m.ep.data(), m.n_elem, m.n_epar);
    const std::vector<double> zeros(static_cast<std::size_t>(m.n_node) * m.n_dof, 0.0);
    mxArray* in[5] = {mx_double(m.n_node, m.n_coord, xy.data()), mx_double(m.n_elem, m.n_enode, km.data()),
                      mx_double(m.n_elem, m.n_epar, ep.data()), mx_double(m.n_node, m.n_dof, zeros.data()),
                      mx_double(m.n_node, m.n_dof, zeros.data())};
    for (auto _ : state) {
        // Null again on each pass: the arrays of the pass before are destroyed, and an old pointer
        // left in a slot would be destroyed twice.
        mxArray* out[3] = {nullptr, nullptr, nullptr};
        const mx_result r = mx_run(3, out, 5, const_cast<const mxArray**>(in));
        // A failed call shows its message in place of a time, and its outputs still go through the
        // release below.
        if (r.failed) state.SkipWithError(r.message.c_str());
        for (mxArray* a : out) mx_destroy(a);
    }
    // The inputs serve every pass, so they are released only after the loop.
    for (mxArray* a : in) mx_destroy(a);
    state.SetItemsProcessed(state.iterations() * m.n_elem);
}

// Only registers; nothing is timed until main runs the list. The names are put together in
// temporaries, which is fine because the library keeps its own copy, while f is passed on as a
// pointer.
void register_all()
{
    for (const char* f : families) {
        benchmark::RegisterBenchmark((std::string("element/") + f).c_str(), BM_element, f);
        // The arguments are target element counts, read in BM_assembly as range(0). BM_element
        // takes none, as its mesh size is fixed.
        benchmark::RegisterBenchmark((std::string("assembly/") + f).c_str(), BM_assembly, f)
            ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("whole_call/") + f).c_str(), BM_whole_call, f)
            ->Arg(100000)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("element/tet10", BM_element_tet10);
    benchmark::RegisterBenchmark("solid_stiffness/tet10", BM_solid_stiffness_tet10)->ArgName("lanes")->Arg(2)->Arg(4);
    // The order must match the values of which in BM_checks: the place in this list is the number
    // passed on, and a swap would put results under the wrong name.
    const char* const checks[] = {"non_finite", "element_checks", "mesh_warnings"};
    for (int which = 0; which < 3; ++which)
        benchmark::RegisterBenchmark((std::string("checks/tri3/") + checks[which]).c_str(), BM_checks, "tri3", which)
            ->Arg(1000000)->Unit(benchmark::kMillisecond);
    // The same name as in the loop above, but the library appends the argument, so the two sizes
    // are reported apart.
    benchmark::RegisterBenchmark("whole_call/tri3", BM_whole_call, "tri3")->Arg(1000000)->Unit(benchmark::kMillisecond);
    // Pairs of N and the labelled count, the second always half the first.
    benchmark::RegisterBenchmark("link_dofs", BM_link_dofs)
        ->Args({2000, 1000})->Args({20000, 10000})->Args({200000, 100000})->Args({2000000, 1000000})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("compute_band_width", BM_compute_band_width)
        ->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
    // Sizes in MiB, shifted to bytes in the benchmark.
    benchmark::RegisterBenchmark("zero_fresh_block", BM_zero_fresh_block)
        ->Arg(25)->Arg(615)->Unit(benchmark::kMillisecond);
}

}  // namespace

// Registration has to come before the run. Initialize takes the library's own flags out of argv,
// so --benchmark_filter=checks/tri3 runs just the three checks.
int main(int argc, char** argv)
{
    register_all();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
