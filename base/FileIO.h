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

// Length in bytes of an open file; its position is kept. -1 when the file cannot seek.
std::int64_t FileLength(std::FILE* file);
