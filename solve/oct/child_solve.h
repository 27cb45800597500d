// A solve that the caller can stop waiting for: the compiled solvers of
// mekolit_solve run their factor and solves in a worker thread (the direct
// ones) or in a child process of Octave (the multigrid, whose PETSc and MPI
// are then started and ended there for each call), write their results
// into a memory file, and the calling thread waits for them while it reads
// Octave's interrupt state (as the assembly does between its blocks).
//
// On Ctrl-C the call ends at once with Octave's own interrupt: no output
// assigned, the next call as if none had been interrupted. An abandoned
// worker thread runs on to its end on its own copies (shared, counted
// references) of the inputs and then gives back all it held; an abandoned
// child is killed, its memory goes with it. A lack of memory ends the call
// with mekolit:memory, the memory given back. Where no thread or process
// can be started the work runs in the calling thread, without the
// interrupt.
//
//   child_run run;
//   run.start_thread([K, F](child_output& out) { ...; out.put(u, bytes); return child_done; });
//   run.read(u, bytes);                 // in the same order as put
#pragma once

#include <octave/oct.h>
#include <octave/quit.h>

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <atomic>
#include <memory>
#include <new>
#include <thread>

#include <dlfcn.h>
#include <malloc.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The exit codes of the work in the child.
enum child_code : int { child_done = 0, child_memory = 1, child_failed = 2 };

// The stream of results in the child (or in the calling thread).
class child_output {
public:
    explicit child_output(int fd) : fd_(fd) {}
    // Appends bytes; false when the memory file cannot grow.
    bool put(const void* data, std::size_t bytes)
    {
        const char* p = static_cast<const char*>(data);
        while (bytes > 0) {
            const ssize_t done = ::write(fd_, p, bytes);
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) return false;
            p += done;
            bytes -= static_cast<std::size_t>(done);
        }
        return true;
    }

private:
    int fd_;
};

class child_run {
public:
    child_run() = default;
    child_run(const child_run&) = delete;
    child_run& operator=(const child_run&) = delete;
    ~child_run() { stop(); }

    // Runs work (child_output& -> child_code) in a child process and waits
    // for it; returns its code. The work may refer to the caller's objects
    // (the child has its own copy of the process). Ends the call with
    // Octave's interrupt when the user interrupts it, with mekolit:memory
    // when there is no memory for the memory file, with mekolit:solveFailed
    // when the child dies of a signal other than the kernel's kill for lack
    // of memory.
    template <class Work>
    int start_process(Work work)
    {
        fd_ = memfd_create("mekolit-solve", MFD_CLOEXEC);
        if (fd_ < 0) error_with_id("mekolit:memory", "Nicht genuegend Speicher fuer die Loesung des Gleichungssystems.");
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            ends[0] = ends[1] = -1;
        }
        // (Only for work without OpenMP: OpenMP's runtime would wait in the
        // child's next parallel region for the threads of the parent's team,
        // which are not in the child; CHOLMOD has such regions.)
        pid_ = ends[0] >= 0 ? fork() : -1;
        if (pid_ == 0) in_child(work, ends);
        if (pid_ < 0) {  // no child: the work here, without the interrupt
            if (ends[0] >= 0) ::close(ends[0]);
            if (ends[1] >= 0) ::close(ends[1]);
            child_output out(fd_);
            try {
                return finish(work(out));
            } catch (const std::bad_alloc&) {
                return finish(child_memory);
            }
        }
        ::close(ends[1]);
        wait_for(ends[0]);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        if (WIFSIGNALED(status)) {
            if (WTERMSIG(status) == SIGKILL) return finish(child_memory);
            error_with_id("mekolit:solveFailed", "Der Loeser ist mit dem Signal %d abgebrochen.",
                          static_cast<int>(WTERMSIG(status)));
        }
        return finish(WIFEXITED(status) ? WEXITSTATUS(status) : child_failed);
    }

    // Runs work in a worker thread and waits for it; returns its code. The
    // work must own what it reads (copies by value of Octave's matrices,
    // which share the data): it may outlive the call.
    template <class Work>
    int start_thread(Work work)
    {
        keep_loaded();
        fd_ = memfd_create("mekolit-solve", MFD_CLOEXEC);
        if (fd_ < 0) error_with_id("mekolit:memory", "Nicht genuegend Speicher fuer die Loesung des Gleichungssystems.");
        int ends[2];
        const int fd = pipe2(ends, O_CLOEXEC) == 0 ? dup(fd_) : -1;
        auto code = std::make_shared<std::atomic<int>>(child_failed);
        bool started = false;
        if (fd >= 0) {
            try {
                ++workers();
                std::thread([work, fd, end = ends[1], code]() mutable {
                    int c = child_failed;
                    try {
                        child_output out(fd);
                        c = work(out);
                    } catch (const std::bad_alloc&) {
                        c = child_memory;
                    } catch (...) {
                        c = child_failed;
                    }
                    malloc_trim(0);  // what the work freed, back to the system
                    code->store(c);
                    ::close(fd);
                    ::close(end);  // wakes the caller
                    --workers();
                }).detach();
                started = true;
            } catch (...) {
                --workers();
                ::close(fd);
                ::close(ends[0]);
                ::close(ends[1]);
            }
        } else if (ends[0] >= 0 && fd < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
        }
        if (!started) {  // no thread: the work here, without the interrupt
            child_output out(fd_);
            try {
                return finish(work(out));
            } catch (const std::bad_alloc&) {
                return finish(child_memory);
            }
        }
        wait_for(ends[0]);
        return finish(code->load());
    }

    // Reads the next bytes the work put; false when it put fewer.
    bool read(void* data, std::size_t bytes)
    {
        char* p = static_cast<char*>(data);
        while (bytes > 0) {
            const ssize_t done = ::pread(fd_, p, bytes, at_);
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) return false;
            p += done;
            at_ += done;
            bytes -= static_cast<std::size_t>(done);
        }
        return true;
    }

private:
    // Waits until the write end of the pipe is closed (the work ended), or
    // ends the call with Octave's interrupt (the child killed, a thread left
    // to finish on its own). Closes the read end.
    void wait_for(int end)
    {
        pollfd watch{end, POLLIN, 0};
        bool ended = false;
        while (!ended) {
            if (octave_interrupt_state > 0) {
                ::close(end);
                stop();
                octave_quit();
                throw octave::interrupt_exception();
            }
            ended = poll(&watch, 1, 10) > 0;
        }
        ::close(end);
    }
    // The workers of this oct-file still running (abandoned ones among them).
    static std::atomic<int>& workers()
    {
        static std::atomic<int> count{0};
        return count;
    }
    // At the exit of Octave, before the libraries end: the abandoned
    // workers are waited for (a threaded BLAS that ends while one of them
    // still uses it can wait for its own threads for ever).
    static void wait_for_workers()
    {
        while (workers().load() > 0) usleep(10000);
    }
    // The oct-file stays loaded (clear all would unload it) while a worker
    // it left may still run its code; the exit waits for its workers.
    static void keep_loaded()
    {
        static bool kept = false;
        if (kept) return;
        std::atexit(wait_for_workers);
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&keep_loaded), &info) && info.dli_fname)
            kept = dlopen(info.dli_fname, RTLD_NOW | RTLD_NODELETE | RTLD_NOLOAD) != nullptr;
    }
    // The child: the work, nothing of Octave's after it.
    template <class Work>
    [[noreturn]] void in_child(Work& work, const int* ends)
    {
        ::close(ends[0]);
        std::signal(SIGINT, SIG_IGN);  // a Ctrl-C at the terminal reaches the whole group
        int code = child_failed;
        try {
            child_output out(fd_);
            code = work(out);
        } catch (const std::bad_alloc&) {
            code = child_memory;
        } catch (...) {
            code = child_failed;
        }
        _exit(code);
    }

    int finish(int code)
    {
        if (code == child_memory)
            error_with_id("mekolit:memory", "Nicht genuegend Speicher fuer die Loesung des Gleichungssystems.");
        return code;
    }
    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    pid_t pid_ = -1;
    off_t at_ = 0;
};
