#include "distributed/matrix_file.h"

#include <cstring>
#include <limits>

namespace {

const char magic[8] = {'M', 'E', 'K', 'O', 'L', 'I', 'T', '1'};

bool read_bytes(std::FILE* file, void* to, std::size_t count)
{
    return std::fread(to, 1, count, file) == count;
}

// The rest of the file from the current position, in bytes.
int64_t bytes_left(std::FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0) return -1;
    return end - here;
}

}  // namespace

int32_t read_matrix_file(const char* path, std::vector<named_matrix>* matrices, std::string* why)
{
    matrices->clear();
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        *why = std::string("Die Modelldatei ") + path + " kann nicht gelesen werden.";
        return 0;
    }
    const std::string broken = std::string("Die Modelldatei ") + path + " hat nicht das Format von mekolit-mpi.";
    char head[8];
    int64_t count = 0;
    bool sound = read_bytes(file, head, 8) && std::memcmp(head, magic, 8) == 0 && read_bytes(file, &count, 8) &&
                 count >= 0 && count <= 1024;
    for (int64_t k = 0; sound && k < count; ++k) {
        named_matrix m;
        int64_t length = 0;
        int32_t cls = 0;
        sound = read_bytes(file, &length, 8) && length >= 0 && length <= 256;
        if (sound) {
            m.name.resize(static_cast<std::size_t>(length));
            sound = read_bytes(file, &m.name[0], static_cast<std::size_t>(length));
        }
        sound = sound && read_bytes(file, &cls, 4) && read_bytes(file, &m.flags, 4) && read_bytes(file, &m.rows, 8) &&
                read_bytes(file, &m.cols, 8) && cls >= class_other && cls <= class_uint64 && m.rows >= 0 &&
                m.cols >= 0 && m.rows <= std::numeric_limits<int32_t>::max() &&
                m.cols <= std::numeric_limits<int32_t>::max();
        if (!sound) break;
        m.cls = static_cast<input_class>(cls);
        // numeric classes other than double arrive as doubles
        sound = m.cls == class_double || m.cls == class_other;
        if (!sound) break;
        if (m.cls == class_double && m.flags == 0) {
            const int64_t n = m.rows * m.cols;
            // the size is checked against the file before anything is obtained
            const int64_t left = bytes_left(file);
            sound = left >= 0 && n <= left / 8;
            if (!sound) break;
            m.values.resize(static_cast<std::size_t>(n));
            sound = read_bytes(file, m.values.data(), static_cast<std::size_t>(n) * 8);
        }
        matrices->push_back(std::move(m));
    }
    std::fclose(file);
    if (!sound) {
        matrices->clear();
        *why = broken;
        return 0;
    }
    return 1;
}

std::vector<host_input> matrices_as_inputs(const std::vector<named_matrix>& matrices)
{
    std::vector<host_input> inputs;
    for (const named_matrix& m : matrices)
        inputs.push_back({m.rows, m.cols, m.cls, (m.flags & 1) != 0, (m.flags & 2) != 0,
                          m.values.empty() ? nullptr : m.values.data()});
    return inputs;
}

int32_t write_matrix_file(const char* path, const std::vector<named_matrix>& matrices)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return 0;
    bool sound = std::fwrite(magic, 1, 8, file) == 8;
    const int64_t count = static_cast<int64_t>(matrices.size());
    sound = sound && std::fwrite(&count, 8, 1, file) == 1;
    for (const named_matrix& m : matrices) {
        const int64_t length = static_cast<int64_t>(m.name.size());
        const int32_t cls = m.cls;
        sound = sound && std::fwrite(&length, 8, 1, file) == 1 &&
                std::fwrite(m.name.data(), 1, m.name.size(), file) == m.name.size() &&
                std::fwrite(&cls, 4, 1, file) == 1 && std::fwrite(&m.flags, 4, 1, file) == 1 &&
                std::fwrite(&m.rows, 8, 1, file) == 1 && std::fwrite(&m.cols, 8, 1, file) == 1 &&
                std::fwrite(m.values.data(), 8, m.values.size(), file) == m.values.size();
    }
    sound = std::fclose(file) == 0 && sound;
    return sound ? 1 : 0;
}

named_matrix text_matrix(const std::string& name, const std::string& text)
{
    named_matrix m;
    m.name = name;
    m.rows = 1;
    m.cols = static_cast<int64_t>(text.size());
    for (unsigned char c : text) m.values.push_back(c);
    return m;
}
