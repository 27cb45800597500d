/*
 * Backs the host operations with the C heap, a thrown mpi_refusal and one warning list per
 * process, which callers get by reference.
 */
#include "distributed/mpi_host.h"

#include <cstdlib>

#include "host/messages.h"

namespace {

void* obtain(std::size_t count, std::size_t size)
{
    // Zero is raised to one because calloc may return null for it, which would pass for exhausted
    // memory.
    void* block = std::calloc(count > 0 ? count : 1, size > 0 ? size : 1);
    if (block == nullptr) throw mpi_refusal{msg::out_of_memory.id, msg::out_of_memory.text};
    return block;
}

void release(void* block)
{
    std::free(block);
}

[[noreturn]] void error(const char* id, const char* text)
{
    throw mpi_refusal{id, text};
}

void warning(const char* id, const char* text)
{
    mpi_host_warnings().push_back({id, text});
}

const host_api api = {obtain, release, error, warning, nullptr, nullptr};

}  // namespace

const host_api& mpi_host()
{
    return api;
}

std::vector<mpi_warning>& mpi_host_warnings()
{
    static std::vector<mpi_warning> warnings;
    return warnings;
}
