#pragma once
// Whole-file reading and the safe replacement of a file. Reading opens only regular files: a
// FIFO, a device or a socket under a document's name is refused at once instead of blocking
// the program or feeding it without end.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <vector>

// True when the path names a regular file (after following symbolic links) that opens for
// reading. Never blocks, whatever the path names.
bool IsReadableRegularFile(const std::filesystem::path& path);

// The file's first maxBytes bytes (all of it by default); nothing when it is not a regular
// file or cannot be read.
std::optional<std::vector<std::uint8_t>>
ReadFileBytes(const std::filesystem::path& path,
              std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The whole file when it is a regular file of at most maxBytes bytes; nothing otherwise, so a
// file longer than its format allows is refused before it is read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes);

// Writes the bytes to a temporary file beside the target and renames it over the target only
// when everything was written; on failure the old file stays as it was and the result is false.
// A target that is a symbolic link stays one: the file it names is replaced. A replaced file
// keeps its permissions, and the folder is synced after the rename.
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

    std::filesystem::path target_; // the file itself, symbolic links followed
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool ok_ = false;
};

// Length in bytes of an open file; its position is kept. -1 when the file cannot seek.
std::int64_t FileLength(std::FILE* file);
