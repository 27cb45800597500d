// Sets MEKOLIT_THREADS for the life of the object and restores what it was.
#pragma once

#include <cstdlib>
#include <string>

struct thread_env {
    std::string saved;
    bool had;
    explicit thread_env(const char* value) : had(std::getenv("MEKOLIT_THREADS") != nullptr)
    {
        if (had) saved = std::getenv("MEKOLIT_THREADS");
        set(value);
    }
    // value null: unset
    void set(const char* value)
    {
        if (value != nullptr)
            setenv("MEKOLIT_THREADS", value, 1);
        else
            unsetenv("MEKOLIT_THREADS");
    }
    ~thread_env() { set(had ? saved.c_str() : nullptr); }
    thread_env(const thread_env&) = delete;
    thread_env& operator=(const thread_env&) = delete;
};
