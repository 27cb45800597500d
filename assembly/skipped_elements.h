// The elements that added nothing to a system, for the call's warnings:
// how many, and the first few with their reason.
#pragma once

#include <cstdint>

#include "elements/element.h"

inline constexpr int skipped_listed = 3;

enum skip_reason : int32_t {
    skip_length = 1,  // a line element shorter than 1e-8; text holds its own report
    skip_coordinates, // a coordinate it reads is not finite
    skip_geometry,    // zero area, folded, or no admissible material
    skip_no_type,     // its code (given or derived) has no routine
    skip_volume,      // a solid: zero volume, folded, or no admissible material
};

struct skipped_elements {
    int32_t count;    // skipped for their geometry (length, coordinates, area)
    int32_t untyped;  // skipped for having no routine
    int32_t element[skipped_listed];  // 1-based numbers of the first geometric ones
    int32_t reason[skipped_listed];
    char text[skipped_listed][elem_msg_size];
    int32_t untyped_element[skipped_listed];  // the first untyped ones
    int32_t untyped_code[skipped_listed];     // their code, 0 when derived
};

// Records element e (1-based) whose routine returned 0: code is its type (0
// for a derived one that has no routine), msg its routine's report. The
// reason follows from the report, the element's coordinates and its type.
void note_skipped(skipped_elements* skipped, int32_t e, int32_t code, const char* msg, const double* xy,
                  const int32_t* km, int32_t n_enode, int32_t n_coord);
