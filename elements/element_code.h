// The type code of one element, as every loop over the elements reads it.
#pragma once

#include <cstdint>

// The type code of element e (0-based): field 0 of its row in et (five
// fields per element, element-major), or derived where that field is 0,
// the code the model dimensions give (element_type_of, 0 for none).
inline int32_t element_code(const int32_t* et, int32_t e, int32_t derived)
{
    const int32_t code = et[static_cast<int64_t>(e) * 5];
    return code != 0 ? code : derived;
}
