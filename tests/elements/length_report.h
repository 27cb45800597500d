// The report of a two-node line element that failed its length test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "elements/element.h"
#include "tests/support/test_hooks.h"

// elem_msg holds message (byte for byte) and exactly one trace point was
// passed, "Element wird nicht verwendet!" with message as its detail. Call
// it as ASSERT_NO_FATAL_FAILURE(expect_length_reported(...)): with no or
// several trace points the calling test stops there.
inline void expect_length_reported(const std::string& message)
{
    EXPECT_EQ(std::string(elem_msg), message);
    ASSERT_EQ(hooks::traces().size(), 1u);
    EXPECT_EQ(hooks::traces()[0].text, "Element wird nicht verwendet!");
    EXPECT_EQ(hooks::traces()[0].detail, message);
}
