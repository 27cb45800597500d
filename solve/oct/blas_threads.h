// The threads of the BLAS behind the factors (CHOLMOD's supernodal factor,
// the band factor, and Octave's own K\f and chol in the same process): a
// threaded BLAS (OpenBLAS's pthread build, BLIS) starts as many threads as
// there are cores, and on a machine that has other work its threads spin
// and yield against it: measured on 15 cores, a factor of 4.7e10 flops took
// 2.4 s on 7 threads, 2.6 s on 8, 5.2 s on 12 and 48 s on 15. So the
// toolbox sets half of the cores, at most 8 and at most the cores the
// machine's load leaves idle, unless the user chose a count
// (OPENBLAS_NUM_THREADS, BLIS_NUM_THREADS, OMP_NUM_THREADS, or
// MEKOLIT_THREADS, which the toolbox's own threads read as well).
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace blas_threads {

// A function of the loaded BLAS by name, or null.
template <class F>
F find(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

inline int from_environment(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return end != text && n > 0 && n < 4096 ? static_cast<int>(n) : 0;
}

// Half of the cores, at most 8, and no more than the cores that the other
// work of the machine leaves idle (its load over the last minute): at least
// 1. Measured on 15 cores at a load of 38, the factor above took 48 s on 7
// threads and 4.3 s on one.
inline int default_count()
{
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    long n = std::clamp(cores / 2, 1L, 8L);
    double load = 0.0;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0.0;
        std::fclose(f);
    }
    const long idle = cores - static_cast<long>(load + 0.5);
    return static_cast<int>(std::clamp(std::min(n, idle), 1L, 8L));
}

// Sets the count once per process: nothing when the BLAS read the user's
// count at its start, MEKOLIT_THREADS when only that is set, otherwise the
// default. Calls of the BLAS that run meanwhile keep theirs.
inline void apply()
{
    static bool done = false;
    if (done) return;
    done = true;
    const bool own = std::getenv("OPENBLAS_NUM_THREADS") || std::getenv("BLIS_NUM_THREADS") ||
                     std::getenv("OMP_NUM_THREADS");
    if (own) return;  // the BLAS read it at its start
    const int mekolit = from_environment("MEKOLIT_THREADS");
    const int n = mekolit ? mekolit : default_count();
    if (auto set = find<void (*)(int)>("openblas_set_num_threads")) set(n);
    if (auto set = find<void (*)(long)>("bli_thread_set_num_threads")) set(n);
}

// Which BLAS is loaded, and how many threads it uses now.
inline std::string name()
{
    if (auto config = find<char* (*)()>("openblas_get_config")) {
        std::string text = config();
        if (auto parallel = find<int (*)()>("openblas_get_parallel")) {
            const int kind = parallel();
            text += kind == 1 ? " (pthreads)" : kind == 2 ? " (OpenMP)" : " (ohne Threads)";
        }
        return text;
    }
    if (auto version = find<const char* (*)()>("bli_info_get_version_str")) return std::string("BLIS ") + version();
    return "Referenz-BLAS (ohne Threads)";
}

inline int count()
{
    if (auto get = find<int (*)()>("openblas_get_num_threads")) return get();
    if (auto get = find<long (*)()>("bli_thread_get_num_threads")) return static_cast<int>(get());
    return 1;
}

}  // namespace blas_threads
