/*
 * Reads and writes the file of named matrices. Reading maps the whole file and walks it with one
 * offset, checking each length against the bytes left before using it; the matrices then point
 * into the mapping, so they are usable only until close_matrix_file. Writing takes the numbers
 * from the values vectors and goes through open_beside and finish_beside. Any violation of the
 * layout ends the reading with the file closed and no matrices kept.
 */
#include "distributed/matrix_file.h"

#include "distributed/file_beside.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <limits>

namespace {

const char magic[8] = {'M', 'E', 'K', 'O', 'L', 'I', 'T', '1'};

// Rounds up to a multiple of 8 by integer division: 5 gives 12 / 8 * 8 = 8, while 8 stays 8 and 0
// stays 0.
int64_t padded(int64_t length)
{
    return (length + 7) / 8 * 8;
}

// Reads from a mapping of size bytes at *at, advancing it; false past the end.
bool take(const unsigned char* base, std::size_t size, std::size_t* at, void* to, std::size_t count)
{
    // The offset never exceeds size, so the subtraction cannot wrap, whereas adding count to the
    // offset could.
    if (count > size - *at) return false;
    std::memcpy(to, base + *at, count);
    *at += count;
    return true;
}

}  // namespace

int32_t read_matrix_file(const char* path, matrix_file* file, std::string* why)
{
    // Releases what an earlier read left in file, so it must be default-initialized or come from a
    // previous call.
    close_matrix_file(file);
    const int fd = open(path, O_RDONLY);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0) {
        if (fd >= 0) close(fd);
        *why = std::string("Die Modelldatei ") + path + " kann nicht gelesen werden.";
        return 0;
    }
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file skips it and is reported below as having the
    // wrong format.
    void* map = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    // The mapping outlives the descriptor.
    close(fd);
    const std::string broken = std::string("Die Modelldatei ") + path + " hat nicht das Format von mekolit-mpi.";
    if (map == MAP_FAILED) {
        *why = size > 0 ? std::string("Die Modelldatei ") + path + " kann nicht gelesen werden." : broken;
        return 0;
    }
    file->map = map;
    file->size = size;
    const unsigned char* base = static_cast<const unsigned char*>(map);
    std::size_t at = 0;
    char head[8];
    int64_t count = 0;
    bool sound = take(base, size, &at, head, 8) && std::memcmp(head, magic, 8) == 0 &&
                 take(base, size, &at, &count, 8) && count >= 0 && count <= 1024;
    for (int64_t k = 0; sound && k < count; ++k) {
        named_matrix m;
        int64_t length = 0;
        int32_t cls = 0;
        // The range of length is tested before the cast and the padding, so a negative or huge
        // number cannot reach either; the name must fit in the bytes left including its padding.
        sound = take(base, size, &at, &length, 8) && length >= 0 && length <= 256 &&
                static_cast<std::size_t>(padded(length)) <= size - at;
        if (!sound) break;
        m.name.assign(reinterpret_cast<const char*>(base + at), static_cast<std::size_t>(length));
        at += static_cast<std::size_t>(padded(length));
        sound = take(base, size, &at, &cls, 4) && take(base, size, &at, &m.flags, 4) &&
                take(base, size, &at, &m.rows, 8) && take(base, size, &at, &m.cols, 8) && m.rows >= 0 &&
                m.cols >= 0 && m.rows <= std::numeric_limits<int32_t>::max() &&
                m.cols <= std::numeric_limits<int32_t>::max();
        // numeric classes other than double arrive as doubles; the flags
        // are those the writer sets (complex, sparse) on a numeric input
        // and none on another: any other value would leave a real matrix
        // without values
        sound = sound && (cls == class_double || cls == class_other) &&
                (cls == class_double ? (m.flags & ~3) == 0 : m.flags == 0);
        if (!sound) break;
        m.cls = static_cast<input_class>(cls);
        if (m.cls == class_double && m.flags == 0) {
            // Both factors are at most 2^31 - 1, so the product stays below 2^62 and fits;
            // dividing the bytes left by 8 avoids multiplying n instead.
            const int64_t n = m.rows * m.cols;
            sound = static_cast<uint64_t>(n) <= (size - at) / 8;
            if (!sound) break;
            // The offset is a multiple of 8, as the cast needs: for a first matrix named K it is
            // 16 (head) + 8 (length) + 8 (padded name) + 24 (class, flags, rows, cols) = 56.
            m.data = reinterpret_cast<const double*>(base + at);
            at += static_cast<std::size_t>(n) * 8;
        }
        file->matrices.push_back(std::move(m));
    }
    // nothing after the last matrix: a size that lies shows so
    sound = sound && at == size;
    if (!sound) {
        close_matrix_file(file);
        *why = broken;
        return 0;
    }
    return 1;
}

// Can be called repeatedly, since the null map makes the next call skip munmap. Every data pointer
// taken from the matrices is dead afterwards.
void close_matrix_file(matrix_file* file)
{
    if (file->map != nullptr) munmap(file->map, file->size);
    file->map = nullptr;
    file->size = 0;
    file->matrices.clear();
}

// A matrix that was read gives its pointer into the mapping, one built in memory its values, and
// one without numbers null. The pointers are borrowed, so the matrices and the mapping must
// outlive the inputs.
std::vector<host_input> matrices_as_inputs(const std::vector<named_matrix>& matrices)
{
    std::vector<host_input> inputs;
    for (const named_matrix& m : matrices)
        inputs.push_back({m.rows, m.cols, m.cls, (m.flags & 1) != 0, (m.flags & 2) != 0,
                          m.data != nullptr ? m.data : (m.values.empty() ? nullptr : m.values.data())});
    return inputs;
}

// Only values is written, not data, and its size must equal rows * cols for class_double without
// flags and be zero otherwise, or the reader loses its place.
int32_t write_matrix_file(const char* path, const std::vector<named_matrix>& matrices)
{
    std::string temp;
    std::FILE* file = open_beside(path, &temp);
    if (file == nullptr) return 0;
    const char zeros[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    bool sound = std::fwrite(magic, 1, 8, file) == 8;
    const int64_t count = static_cast<int64_t>(matrices.size());
    sound = sound && std::fwrite(&count, 8, 1, file) == 1;
    for (const named_matrix& m : matrices) {
        const int64_t length = static_cast<int64_t>(m.name.size());
        const std::size_t pad = static_cast<std::size_t>(padded(length) - length);
        const int32_t cls = m.cls;
        // an empty vector may hold no memory at all: nothing handed to fwrite then
        sound = sound && std::fwrite(&length, 8, 1, file) == 1 &&
                (m.name.empty() || std::fwrite(m.name.data(), 1, m.name.size(), file) == m.name.size()) &&
                (pad == 0 || std::fwrite(zeros, 1, pad, file) == pad) && std::fwrite(&cls, 4, 1, file) == 1 &&
                std::fwrite(&m.flags, 4, 1, file) == 1 && std::fwrite(&m.rows, 8, 1, file) == 1 &&
                std::fwrite(&m.cols, 8, 1, file) == 1 &&
                (m.values.empty() || std::fwrite(m.values.data(), 8, m.values.size(), file) == m.values.size());
    }
    // Called after a failed write too, because it also closes the stream and removes the temporary
    // file.
    return finish_beside(file, sound, temp, path) ? 1 : 0;
}

named_matrix text_matrix(const std::string& name, const std::string& text)
{
    named_matrix m;
    m.name = name;
    m.rows = 1;
    m.cols = static_cast<int64_t>(text.size());
    // Going through unsigned char keeps bytes above 127 positive: the UTF-8 bytes of ü become 195
    // and 188, not negative numbers.
    for (unsigned char c : text) m.values.push_back(c);
    return m;
}
