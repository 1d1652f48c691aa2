#pragma once
// The little-endian 32-bit word at an offset of a file's bytes, as the tests read saved files.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ByteOrder.h"

inline std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return GetU32(&bytes[offset]);
}
