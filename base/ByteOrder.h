/*
 * Splits each value into halves, low half first, down to single bytes, so the result depends
 * neither on the machine's byte order nor on the alignment of p. No length is passed: the caller
 * must provide 2, 4 or 8 bytes.
 */
#pragma once
// Little-endian integers in byte buffers, as every file of the program stores them.
#include <cstdint>

inline void PutU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void PutU32(std::uint8_t* p, std::uint32_t v) {
    PutU16(p, static_cast<std::uint16_t>(v));
    PutU16(p + 2, static_cast<std::uint16_t>(v >> 16));
}

inline void PutU64(std::uint8_t* p, std::uint64_t v) {
    PutU32(p, static_cast<std::uint32_t>(v));
    PutU32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

inline std::uint16_t GetU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t GetU32(const std::uint8_t* p) {
    // The upper half is widened before the shift, which would otherwise run into the sign bit of
    // an int.
    return GetU16(p) | (static_cast<std::uint32_t>(GetU16(p + 2)) << 16);
}

inline std::uint64_t GetU64(const std::uint8_t* p) {
    return GetU32(p) | (static_cast<std::uint64_t>(GetU32(p + 4)) << 32);
}

inline void PutI16(std::uint8_t* p, std::int16_t v) {
    PutU16(p, static_cast<std::uint16_t>(v));
}
inline void PutI32(std::uint8_t* p, std::int32_t v) {
    PutU32(p, static_cast<std::uint32_t>(v));
}
