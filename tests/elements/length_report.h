// The report of a two-node line element that failed its length test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "elements/element.h"
#include "tests/elements/element_message.h"
#include "tests/support/test_hooks.h"

// elem_msg holds message (byte for byte), and the routine passed no trace
// point: showing the report is the assembly's, on its scatter side. Call it
// as ASSERT_NO_FATAL_FAILURE(expect_length_reported(...)).
inline void expect_length_reported(const std::string& message)
{
    EXPECT_EQ(std::string(elem_msg), message);
    ASSERT_EQ(hooks::traces().size(), 0u);
}
