// Fuzz target of the model file of mekolit-mpi: the bytes as a file, read
// by read_matrix_file as the ranks read it, then, when the file is of the
// layout, its matrices through read_model on the program's host as every
// rank takes them. Checks that a file refused says why and holds nothing,
// that a file read has every matrix's values inside the file (a real
// matrix has values, a flagged one none), and that the model ends as the
// module ends a call: refused with a known identifier or read, and the
// store empty after model_free. The sanitizers catch reads outside the
// mapping (the fault of a real matrix without values), leaks and the rest.
// Seeds: fuzz/corpus_matrix_file, model files written by mekolit_mpi.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "distributed/matrix_file.h"
#include "distributed/mpi_host.h"
#include "host/read_model.h"
#include "model/fem_model.h"

extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=64";
}

namespace {

[[noreturn]] void finding(const char* what, const std::string& detail = "")
{
    std::fprintf(stderr, "mekolit fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

bool store_empty()
{
    const fem_model& m = model;
    return !m.xy && !m.km && !m.et && !m.ep && !m.bk && !m.support_code && !m.sc && !m.skew_flag && !m.skew_data &&
           !m.link_table && !m.pu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const int fd = memfd_create("mekolit_model", 0);
    if (fd < 0) finding("no memory file");
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) finding("memory file");
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    matrix_file file;
    std::string why;
    if (!read_matrix_file(path.c_str(), &file, &why)) {
        if (why.find("Modelldatei") == std::string::npos) finding("refused without a reason", why);
        if (!file.matrices.empty() || file.map != nullptr) finding("refused file holds matrices");
        return 0;
    }
    const unsigned char* begin = static_cast<const unsigned char*>(file.map);
    for (const named_matrix& m : file.matrices) {
        const bool filled = m.cls == class_double && m.flags == 0;
        if ((m.cls == class_double && (m.flags & ~3) != 0) || (m.cls == class_other && m.flags != 0))
            finding("unknown flags read", m.name);
        if (filled != (m.data != nullptr)) finding("values where none belong, or none where they belong", m.name);
        if (filled) {
            const unsigned char* at = reinterpret_cast<const unsigned char*>(m.data);
            const uint64_t bytes = static_cast<uint64_t>(m.rows) * static_cast<uint64_t>(m.cols) * 8;
            if (at < begin || static_cast<uint64_t>(at - begin) + bytes > file.size) finding("values outside", m.name);
            if ((at - begin) % 8 != 0) finding("values not aligned", m.name);
        }
    }
    const std::vector<host_input> inputs = matrices_as_inputs(file.matrices);
    try {
        read_model(mpi_host(), static_cast<int>(inputs.size()), inputs.data(), 0);
    } catch (const mpi_refusal& refusal) {
        if (refusal.id.rfind("mekolit:", 0) != 0 || refusal.text.empty()) finding("refusal without identifier", refusal.id);
    }
    model_free();
    mpi_host_warnings().clear();
    close_matrix_file(&file);
    if (!store_empty()) finding("store not empty after model_free");
    return 0;
}
