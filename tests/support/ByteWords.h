#pragma once
// The bytes of a saved file and the little-endian 32-bit word at an offset of them, as the tests
// read saved files.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ByteOrder.h"

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t WordAt(const Bytes& bytes, std::size_t offset) {
    return GetU32(&bytes[offset]);
}
