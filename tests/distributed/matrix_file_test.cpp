// The matrix file between the toolbox and mekolit-mpi: what is written is
// read back as it was, with every double 8-byte aligned in the mapping; a
// file that is cut short or altered anywhere is refused, never read past.
#include "distributed/matrix_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Each test passes a word of its own ("round", "whole", "cut", "head"), so no test overwrites the
// file of another.
std::string temp_path(const char* what)
{
    return ::testing::TempDir() + "mekolit_matrix_file_" + what + ".bin";
}

// Binary mode keeps every byte as stored, so the cut lengths and header offsets used by the tests
// count real file positions.
std::vector<char> bytes_of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncating matters because the tests reuse one path: a shorter content must not keep the tail of
// a longer one. The stream closes on return, so the bytes are written out before the reader opens
// the file.
void write_bytes(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The values run -3.0, -2.5, -2.0 and so on, all exact in binary, and differ from each other, so a
// shifted or swapped entry shows. With rows or cols 0 the loop adds nothing.
named_matrix matrix(const std::string& name, int64_t rows, int64_t cols)
{
    named_matrix m;
    m.name = name;
    m.rows = rows;
    m.cols = cols;
    for (int64_t k = 0; k < rows * cols; ++k) m.values.push_back(0.5 * static_cast<double>(k) - 3.0);
    return m;
}

// A file of three matrices: names of 1, 8 and 13 bytes, an empty one and an
// input the module refuses unread (complex: no values).
std::vector<named_matrix> sample()
{
    // Dimensions of 2 x 2 with values left empty: the sizes alone must not make the reader expect
    // 32 bytes of data.
    named_matrix refused;
    refused.name = "input3";
    refused.flags = 1;
    refused.rows = 2;
    refused.cols = 2;
    return {matrix("u", 3, 2), matrix("elements", 0, 4), matrix("warning1_text", 1, 5), refused};
}

}  // namespace

// The order in sample() matters here: inputs[0] is a plain double matrix and inputs[3] the refused
// one.
TEST(MatrixFile, WhatIsWrittenIsReadBackAligned)
{
    const std::string path = temp_path("round");
    const std::vector<named_matrix> written = sample();
    ASSERT_EQ(write_matrix_file(path.c_str(), written), 1);
    matrix_file file;
    std::string why;
    ASSERT_EQ(read_matrix_file(path.c_str(), &file, &why), 1) << why;
    ASSERT_EQ(file.matrices.size(), written.size());
    for (std::size_t k = 0; k < written.size(); ++k) {
        SCOPED_TRACE(written[k].name);
        const named_matrix& m = file.matrices[k];
        EXPECT_EQ(m.name, written[k].name);
        EXPECT_EQ(m.rows, written[k].rows);
        EXPECT_EQ(m.cols, written[k].cols);
        EXPECT_EQ(m.flags, written[k].flags);
        // The 0 x 4 matrix and the refused input have no bytes to compare, so nothing is demanded
        // of their data pointer.
        if (written[k].values.empty()) continue;
        ASSERT_NE(m.data, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(m.data) % 8, 0u);
        // Comparing bytes rather than values demands that each double comes back bit for bit.
        EXPECT_EQ(std::memcmp(m.data, written[k].values.data(), written[k].values.size() * 8), 0);
    }
    const std::vector<host_input> inputs = matrices_as_inputs(file.matrices);
    EXPECT_TRUE(inputs[3].complex);
    EXPECT_EQ(inputs[3].data, nullptr);
    EXPECT_EQ(inputs[0].cls, class_double);
    // Closing comes after the last look at m.data, which points into the mapping, and before the
    // file is removed.
    close_matrix_file(&file);
    EXPECT_EQ(file.map, nullptr);
    std::remove(path.c_str());
}

// Lengths run from 0 to one byte short of the whole; the full length is left out because that file
// is valid.
TEST(MatrixFile, EveryCutIsRefused)
{
    const std::string path = temp_path("whole");
    ASSERT_EQ(write_matrix_file(path.c_str(), sample()), 1);
    const std::vector<char> whole = bytes_of(path);
    const std::string cut = temp_path("cut");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        write_bytes(cut, std::vector<char>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        // Fresh objects on each pass, so a message or matrix left from the previous cut cannot
        // satisfy the checks.
        matrix_file file;
        std::string why;
        EXPECT_EQ(read_matrix_file(cut.c_str(), &file, &why), 0);
        EXPECT_NE(why.find("Modelldatei"), std::string::npos);
        EXPECT_TRUE(file.matrices.empty());
    }
    std::remove(cut.c_str());
    std::remove(path.c_str());
}

TEST(MatrixFile, AlteredHeadersAreRefused)
{
    const std::string path = temp_path("head");
    ASSERT_EQ(write_matrix_file(path.c_str(), {matrix("xy", 2, 2)}), 1);
    const std::vector<char> good = bytes_of(path);
    // offsets: magic 0, count 8, name length 16, name 24, class 32, flags 36, rows 40, cols 48
    struct alteration {
        const char* name;
        std::size_t offset;
        int64_t value;
        // Bytes to overwrite: 4 for the class, so that the flags right behind it at offset 36 stay
        // as they were, 8 for the other fields.
        int width;
    };
    const alteration rows[] = {
        {"magic", 0, 0x31, 8},
        {"count beyond the file", 8, 2, 8},
        {"count negative", 8, -1, 8},
        {"count absurd", 8, 1 << 20, 8},
        {"name longer than the file", 16, 1 << 20, 8},
        {"name length negative", 16, -8, 8},
        {"class logical (values come as doubles)", 32, class_logical, 4},
        {"class outside the list", 32, 99, 4},
        {"rows negative", 40, -2, 8},
        {"rows beyond the file", 40, 1000, 8},
        {"cols beyond 32 bits", 48, int64_t(1) << 40, 8},
    };
    for (const alteration& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from the good bytes each time leaves one altered field per file, so the refusal
        // is due to that field alone.
        std::vector<char> bad = good;
        // Copies the first bytes of the int64_t, which are its low ones on a little-endian
        // machine: 99 with width 4 gives 63 00 00 00.
        std::memcpy(&bad[row.offset], &row.value, row.width);
        write_bytes(path, bad);
        matrix_file file;
        std::string why;
        EXPECT_EQ(read_matrix_file(path.c_str(), &file, &why), 0);
        EXPECT_NE(why.find("nicht das Format"), std::string::npos) << why;
    }
    matrix_file file;
    std::string why;
    // A file that cannot be opened gets a message different from that of a malformed one.
    EXPECT_EQ(read_matrix_file((path + ".missing").c_str(), &file, &why), 0);
    EXPECT_NE(why.find("kann nicht gelesen werden"), std::string::npos);
    std::remove(path.c_str());
}
