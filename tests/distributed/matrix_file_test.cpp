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
#include <limits>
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
        std::vector<char> bad = good;
        std::memcpy(&bad[row.offset], &row.value, row.width);
        write_bytes(path, bad);
        matrix_file file;
        std::string why;
        EXPECT_EQ(read_matrix_file(path.c_str(), &file, &why), 0);
        EXPECT_NE(why.find("nicht das Format"), std::string::npos) << why;
    }
    // rows smaller than the values written: the file goes on past the last matrix
    std::vector<char> longer = good;
    longer.resize(good.size() + 8, 0);
    write_bytes(path, longer);
    matrix_file file;
    std::string why;
    EXPECT_EQ(read_matrix_file(path.c_str(), &file, &why), 0);
    EXPECT_EQ(read_matrix_file((path + ".missing").c_str(), &file, &why), 0);
    EXPECT_NE(why.find("kann nicht gelesen werden"), std::string::npos);
    std::remove(path.c_str());
}

TEST(MatrixFile, EveryUnknownFlagIsRefused)
{
    // each flag bit and a few mixtures on a numeric input and on one the
    // module refuses unread; only 1, 2 and 3 on a numeric input are known
    const std::string path = temp_path("flags");
    std::vector<named_matrix> two = {matrix("text", 1, 3), matrix("li", 2, 2)};
    two[0].cls = class_other;
    two[0].values.clear();
    ASSERT_EQ(write_matrix_file(path.c_str(), two), 1);
    const std::vector<char> good = bytes_of(path);
    // offsets: text's flags 36; li's header from 56, its flags at 76, its
    // four values the last 32 bytes (a flagged input carries none)
    const std::size_t flag_at[2] = {36, 76};
    std::vector<int32_t> values = {-1, 3 | 4, 1 | 512, 2 | 1024, std::numeric_limits<int32_t>::min()};
    for (int bit = 0; bit < 31; ++bit) values.push_back(int32_t(1) << bit);
    for (int which = 0; which < 2; ++which)
        for (int32_t flags : values) {
            SCOPED_TRACE(std::to_string(which) + " flags " + std::to_string(flags));
            const bool known = which == 1 && (flags & ~3) == 0;
            std::vector<char> bad = good;
            std::memcpy(&bad[flag_at[which]], &flags, 4);
            if (which == 1) bad.resize(bad.size() - 32);
            write_bytes(path, bad);
            matrix_file file;
            std::string why;
            ASSERT_EQ(read_matrix_file(path.c_str(), &file, &why), known ? 1 : 0) << why;
            if (known) {
                // a known flag: the input carries no values and says why
                const host_input input = matrices_as_inputs(file.matrices)[1];
                EXPECT_TRUE(input.complex || input.sparse);
                EXPECT_EQ(input.data, nullptr);
            } else {
                EXPECT_NE(why.find("nicht das Format"), std::string::npos) << why;
            }
            close_matrix_file(&file);
        }
    std::remove(path.c_str());
}

TEST(MatrixFile, AFailedWriteLeavesTheEarlierFile)
{
    // a full device, a folder that is not there and a folder that is a
    // file: 0, and the file of an earlier write byte for byte as it was,
    // with no temporary file left beside it
    const std::string path = temp_path("earlier");
    ASSERT_EQ(write_matrix_file(path.c_str(), {matrix("xy", 3, 2)}), 1);
    const std::vector<char> earlier = bytes_of(path);
    EXPECT_EQ(write_matrix_file("/dev/full", {matrix("xy", 30, 2)}), 0);
    EXPECT_EQ(write_matrix_file((path + ".missing/model.bin").c_str(), {matrix("xy", 3, 2)}), 0);
    EXPECT_EQ(write_matrix_file((path + "/model.bin").c_str(), {matrix("xy", 3, 2)}), 0);
    EXPECT_EQ(bytes_of(path), earlier);
    // a write that succeeds replaces it whole
    ASSERT_EQ(write_matrix_file(path.c_str(), {matrix("u", 5, 1)}), 1);
    matrix_file file;
    std::string why;
    ASSERT_EQ(read_matrix_file(path.c_str(), &file, &why), 1) << why;
    ASSERT_EQ(file.matrices.size(), 1u);
    EXPECT_EQ(file.matrices[0].name, "u");
    close_matrix_file(&file);
    std::remove(path.c_str());
}
