#include "model/fresh_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

struct threads_guard {
    std::string saved;
    bool had;
    threads_guard() : had(std::getenv("MEKOLIT_THREADS") != nullptr)
    {
        if (had) saved = std::getenv("MEKOLIT_THREADS");
    }
    ~threads_guard()
    {
        if (had)
            setenv("MEKOLIT_THREADS", saved.c_str(), 1);
        else
            unsetenv("MEKOLIT_THREADS");
    }
};

// Every byte of [from, from + bytes) zero, the guard bytes around it kept.
void expect_zeroed(const unsigned char* buffer, std::size_t from, std::size_t bytes, std::size_t total)
{
    std::size_t wrong = 0, first_wrong = 0;
    for (std::size_t k = 0; k < total; ++k) {
        const unsigned char want = k >= from && k < from + bytes ? 0 : 0xA5;
        if (buffer[k] != want && wrong++ == 0) first_wrong = k;
    }
    EXPECT_EQ(wrong, 0u) << "first at byte " << first_wrong;
}

}  // namespace

// Blocks below, at and above the threshold, starting and ending off the
// 2 MiB boundaries, on one thread and on several: every byte of the block
// zero, none outside it touched, whatever the block held before.
TEST(ZeroFreshBlock, ZeroesExactlyTheBlockOnEveryThreadCount)
{
    threads_guard guard;
    const std::size_t MiB = std::size_t{1} << 20;
    const std::vector<std::size_t> sizes = {0, 1, 7, 4096, fresh_block_threshold - 1, fresh_block_threshold,
                                            fresh_block_threshold + 3, 9 * MiB + 12345};
    const std::size_t pad = 3 * MiB;
    for (const char* threads : {"1", "2", "3", "7", "64"}) {
        setenv("MEKOLIT_THREADS", threads, 1);
        for (std::size_t bytes : sizes) {
            for (std::size_t offset : {std::size_t{0}, std::size_t{8}, 2 * MiB - 24}) {
                SCOPED_TRACE(std::string(threads) + " threads, " + std::to_string(bytes) + " bytes at offset " +
                             std::to_string(offset));
                const std::size_t total = bytes + offset + pad;
                unsigned char* buffer = static_cast<unsigned char*>(::operator new(total));
                std::memset(buffer, 0xA5, total);
                zero_fresh_block(buffer + offset, bytes);
                expect_zeroed(buffer, offset, bytes, total);
                ::operator delete(buffer);
            }
        }
    }
}

TEST(ZeroFreshBlock, NullOrEmptyBlockIsLeftAlone)
{
    zero_fresh_block(nullptr, 0);
    zero_fresh_block(nullptr, 100);
    unsigned char byte = 7;
    zero_fresh_block(&byte, 0);
    EXPECT_EQ(byte, 7);
}
