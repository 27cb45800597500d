#include "host/input_values.h"

#include "host/messages.h"
#include "host/refuse.h"

namespace {

template <typename T>
void widen(const void* data, int64_t count, double* out)
{
    const T* in = static_cast<const T*>(data);
    for (int64_t k = 0; k < count; ++k) out[k] = static_cast<double>(in[k]);
}

}  // namespace

input_view open_input(const mxArray* input, int position)
{
    if (mxIsComplex(input) || mxIsSparse(input) || !(mxIsNumeric(input) || mxIsLogical(input)))
        refuse_with(msg::not_real_numeric, position);

    input_view view = {static_cast<int64_t>(mxGetM(input)), static_cast<int64_t>(mxGetN(input)), nullptr, nullptr};
    const mxClassID cls = mxGetClassID(input);
    if (cls == mxDOUBLE_CLASS) {
        view.values = mxGetPr(input);
        return view;
    }
    const int64_t count = view.rows * view.cols;
    view.copy = static_cast<double*>(mxCalloc(count > 0 ? static_cast<mwSize>(count) : 1, sizeof(double)));
    const void* data = mxGetData(input);
    switch (cls) {
    case mxLOGICAL_CLASS: {
        const unsigned char* in = static_cast<const unsigned char*>(data);
        for (int64_t k = 0; k < count; ++k) view.copy[k] = in[k] != 0 ? 1.0 : 0.0;
        break;
    }
    case mxSINGLE_CLASS: widen<float>(data, count, view.copy); break;
    case mxINT8_CLASS: widen<int8_t>(data, count, view.copy); break;
    case mxUINT8_CLASS: widen<uint8_t>(data, count, view.copy); break;
    case mxINT16_CLASS: widen<int16_t>(data, count, view.copy); break;
    case mxUINT16_CLASS: widen<uint16_t>(data, count, view.copy); break;
    case mxINT32_CLASS: widen<int32_t>(data, count, view.copy); break;
    case mxUINT32_CLASS: widen<uint32_t>(data, count, view.copy); break;
    case mxINT64_CLASS: widen<int64_t>(data, count, view.copy); break;
    case mxUINT64_CLASS: widen<uint64_t>(data, count, view.copy); break;
    default: refuse_with(msg::not_real_numeric, position);
    }
    view.values = view.copy;
    return view;
}

void close_input(input_view& view)
{
    if (view.copy != nullptr) mxFree(view.copy);
    view.copy = nullptr;
    view.values = nullptr;
}
