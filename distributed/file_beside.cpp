/*
 * Writes a file so that its target is replaced in one step. open_beside gives a stream on a
 * temporary file, close_beside brings the bytes to disk, then commit_beside renames or drop_beside
 * removes; finish_beside does the close and commit together. An empty temporary name runs through
 * all of them as the mark of a target written in place.
 */
#include "distributed/file_beside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

std::FILE* open_beside(const std::string& target, std::string* temp)
{
    // a device or a pipe is written in place: renaming would replace it
    struct stat info;
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        temp->clear();
        return std::fopen(target.c_str(), "wb");
    }
    std::vector<char> name(target.begin(), target.end());
    const char suffix[] = ".part-XXXXXX";
    name.insert(name.end(), suffix, suffix + sizeof suffix);  // with the terminator
    // mkstemp overwrites the six X in the buffer, so the name is read back from it afterwards.
    const int fd = mkstemp(name.data());
    if (fd < 0) return nullptr;
    *temp = name.data();
    // mkstemp gives 0600; the finished file gets what open (O_CREAT, 0666) gives
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, hence the immediate second call.
    umask(mask);
    std::FILE* file = fchmod(fd, 0666 & ~mask) == 0 ? fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        close(fd);
        unlink(temp->c_str());
    }
    return file;
}

bool close_beside(std::FILE* file, bool sound, const std::string& temp)
{
    sound = std::fflush(file) == 0 && sound;
    // The call stands left of && so that it runs even after an earlier failure; without a
    // temporary file there is no sync.
    sound = (temp.empty() || fsync(fileno(file)) == 0) && sound;
    sound = std::fclose(file) == 0 && sound;
    if (!sound && !temp.empty()) unlink(temp.c_str());
    return sound;
}

bool commit_beside(const std::string& temp, const std::string& target)
{
    if (temp.empty() || std::rename(temp.c_str(), target.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
}

void drop_beside(const std::string& temp)
{
    if (!temp.empty()) unlink(temp.c_str());
}

bool finish_beside(std::FILE* file, bool sound, const std::string& temp, const std::string& target)
{
    return close_beside(file, sound, temp) && commit_beside(temp, target);
}
