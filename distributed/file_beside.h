// A file written whole or not at all: the bytes go to a temporary file
// beside the target (the same folder, so the rename stays on one file
// system), which replaces the target only when every write, the flush and
// the close succeeded. A failed or interrupted write leaves the target as
// it was. A target that exists and is no regular file (a device, a pipe)
// is written in place, its temporary name then empty.
#pragma once

#include <cstdio>
#include <string>

// Opens a new temporary file beside target for writing (binary), with the
// permissions a new file of that name would get. Returns the stream and
// its name in *temp, or nullptr when the folder cannot be written.
std::FILE* open_beside(const std::string& target, std::string* temp);

// Closes file: true when sound and the flush, sync and close succeed, the
// bytes then complete in temp; otherwise removes temp and returns false.
bool close_beside(std::FILE* file, bool sound, const std::string& temp);

// After close_beside: renames temp to target (true), or removes temp
// (false) when that fails; drop_beside removes temp instead.
bool commit_beside(const std::string& temp, const std::string& target);
void drop_beside(const std::string& temp);

// Closes file; when sound and the flush, sync and close succeed, renames
// temp to target and returns true. Otherwise removes temp and returns
// false, the target untouched.
bool finish_beside(std::FILE* file, bool sound, const std::string& temp, const std::string& target);
