#pragma once
// Whole-file reading and the safe replacement of a file.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <vector>

// The file's first maxBytes bytes (all of it by default); nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>>
ReadFileBytes(const std::filesystem::path& path,
              std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes the bytes to a temporary file beside the target and renames it over the target only
// when everything was written; on failure the old file stays as it was and the result is false.
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A file that replaces its target only when complete: the bytes go to a temporary file beside
// the target, which Commit renames over it. A file not committed is removed, so a failed or
// abandoned write never leaves a partial file under the target's name.
class ReplacingFile {
public:
    // Creates the temporary file; IsOpen() tells whether that worked.
    explicit ReplacingFile(const std::filesystem::path& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Appends the bytes; false, and every later write and the commit fail, once a write failed.
    bool Write(std::span<const std::uint8_t> bytes);
    // Puts the file in place of the target; false, with the target untouched, when anything
    // failed.
    bool Commit();

private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool ok_ = false;
};

// Length in bytes of an open file; its position is kept. -1 when the file cannot seek.
std::int64_t FileLength(std::FILE* file);
