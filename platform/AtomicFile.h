#pragma once
// Writes that never leave a half-written file: the bytes go to a temporary
// file in the same folder, are flushed to disk, then renamed over the old
// file. Every store writes through here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bexo {

struct FileWriteResult {
    bool ok = false;
    std::string error; // short text for the log when !ok
};

// Replaces `path` with `bytes` in one step; creates the file with `mode`.
FileWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0600);

// The whole file, or no value when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Creates the folder and its missing parents; new folders get `mode`.
bool ensureDirectory(const std::filesystem::path& path, unsigned mode = 0700);

// The current UTC time as "20261231T012233Z", for names of kept-aside files.
std::string fileTimeStamp();

// Moves a damaged file aside next to itself as "<name>.damaged-<stamp>" and
// returns the new path. Never overwrites an earlier copy.
std::optional<std::filesystem::path> keepDamagedFileAside(const std::filesystem::path& path, std::string_view stamp);

} // namespace bexo
