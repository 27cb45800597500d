/*
 * Turns one host input into a view of column-major doubles. open_input lets a double input's own
 * memory through and makes a converted copy of the other numeric classes; close_input later
 * releases just that copy. Readers go through values in both cases.
 */
#include "host/input_values.h"

#include "host/messages.h"
#include "host/refuse.h"

namespace {

template <typename T>
void widen(const void* data, int64_t count, double* out)
{
    // Conversion is by value: an int8 -3 becomes -3.0. A 64-bit integer beyond 2^53 rounds to a
    // neighbouring double.
    const T* in = static_cast<const T*>(data);
    for (int64_t k = 0; k < count; ++k) out[k] = static_cast<double>(in[k]);
}

}  // namespace

input_view open_input(const host_api& host, const host_input& input, int position)
{
    if (input.complex || input.sparse || input.cls == class_other) refuse_with(host, msg::not_real_numeric, position);

    input_view view = {input.rows, input.cols, nullptr, nullptr};
    // Here values points into the host's own array and copy stays null, so the view lives no
    // longer than the input.
    if (input.cls == class_double) {
        view.values = static_cast<const double*>(input.data);
        return view;
    }
    const int64_t count = view.rows * view.cols;
    // An empty input still gets room for one double, so copy is non-null whenever a conversion
    // took place.
    view.copy = static_cast<double*>(host.obtain(count > 0 ? static_cast<std::size_t>(count) : 1, sizeof(double)));
    const void* data = input.data;
    switch (input.cls) {
    case class_logical: {
        const unsigned char* in = static_cast<const unsigned char*>(data);
        // Whatever nonzero byte stands for true, the result is exactly 1.0.
        for (int64_t k = 0; k < count; ++k) view.copy[k] = in[k] != 0 ? 1.0 : 0.0;
        break;
    }
    case class_single: widen<float>(data, count, view.copy); break;
    case class_int8: widen<int8_t>(data, count, view.copy); break;
    case class_uint8: widen<uint8_t>(data, count, view.copy); break;
    case class_int16: widen<int16_t>(data, count, view.copy); break;
    case class_uint16: widen<uint16_t>(data, count, view.copy); break;
    case class_int32: widen<int32_t>(data, count, view.copy); break;
    case class_uint32: widen<uint32_t>(data, count, view.copy); break;
    case class_int64: widen<int64_t>(data, count, view.copy); break;
    case class_uint64: widen<uint64_t>(data, count, view.copy); break;
    default: refuse_with(host, msg::not_real_numeric, position);
    }
    view.values = view.copy;
    return view;
}

void close_input(const host_api& host, input_view& view)
{
    if (view.copy != nullptr) host.release(view.copy);
    // With copy null, a second call finds nothing to release.
    view.copy = nullptr;
    view.values = nullptr;
}
