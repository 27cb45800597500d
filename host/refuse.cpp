#include "host/refuse.h"

#include <cstdio>
#include <cstdlib>

#include "host/host_api.h"
#include "model/fem_model.h"

void refuse(const char* text)
{
    model_free();
    mexErrMsgTxt(text);
    std::abort();  // not reached: the error exit does not return
}

void refuse_with(const char* pattern, int32_t a, int32_t b, int32_t c)
{
    static char text[256];
    std::snprintf(text, sizeof text, pattern, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
    refuse(text);
}
