// Scratch for walking the pattern's columns on threads: one mark array of
// n_eq entries per thread (column_rows.h).
#pragma once

#include <cstdint>

inline constexpr int32_t max_column_threads = 64;

struct column_marks {
    int32_t count;                         // arrays held, at least 1
    int32_t* mark[max_column_threads];
};

// Obtains up to call_thread_count() arrays (fewer for small systems); the
// first is required, later ones that cannot be had mean fewer threads.
// Returns 1, or 0 with nothing held.
int32_t column_marks_alloc(column_marks* marks, int32_t n_eq);
void column_marks_free(column_marks* marks);
