/*
 * Turns file bytes into typed values through one gate: Take checks the length, advances the
 * position and hands back a pointer that the typed reads decode. Once an error is set, Take
 * refuses everything, so a caller may read a whole group of fields and test Ok() once at the end.
 * The signed reads reuse the unsigned ones, and both counted-string reads share ReadCounted.
 */
#include "base/ByteReader.h"

#include <algorithm>

#include "base/ByteOrder.h"
#include "base/ExtendedReal.h"

namespace {

std::string TextUpToZero(const std::uint8_t* bytes, std::size_t n) {
    const std::uint8_t* end = std::find(bytes, bytes + n, 0);
    return std::string(bytes, end);
}

} // namespace

void ByteReader::Fail(ReadError error) {
    // Keeps the first error, since later ones may only follow from it.
    if (error_ == ReadError::None)
        error_ = error;
}

const std::uint8_t* ByteReader::Take(std::size_t n) {
    if (!Ok())
        return nullptr;
    // Comparing with the remaining bytes avoids the overflow that position_ + n could have with a
    // huge n. The position stays put on failure.
    if (n > Remaining()) {
        Fail(ReadError::Truncated);
        return nullptr;
    }
    const std::uint8_t* p = data_.data() + position_;
    position_ += n;
    return p;
}

std::uint8_t ByteReader::ReadU8() {
    const std::uint8_t* p = Take(1);
    return p ? *p : 0;
}

std::uint16_t ByteReader::ReadU16() {
    const std::uint8_t* p = Take(2);
    return p ? GetU16(p) : 0;
}

std::int16_t ByteReader::ReadI16() {
    return static_cast<std::int16_t>(ReadU16());
}

std::uint32_t ByteReader::ReadU32() {
    const std::uint8_t* p = Take(4);
    return p ? GetU32(p) : 0;
}

std::int32_t ByteReader::ReadI32() {
    return static_cast<std::int32_t>(ReadU32());
}

Real ByteReader::ReadReal() {
    const std::uint8_t* p = Take(kRealBytes);
    return p ? DecodeReal(std::span<const std::uint8_t, kRealBytes>(p, kRealBytes)) : 0;
}

Complex ByteReader::ReadComplex() {
    const std::uint8_t* p = Take(kComplexBytes);
    return p ? DecodeComplex(std::span<const std::uint8_t, kComplexBytes>(p, kComplexBytes))
             : Complex{};
}

bool ByteReader::ReadBytes(std::span<std::uint8_t> out) {
    const std::uint8_t* p = Take(out.size());
    if (p)
        std::copy(p, p + out.size(), out.begin());
    else
        std::fill(out.begin(), out.end(), 0);
    return p != nullptr;
}

bool ByteReader::Skip(std::size_t n) {
    return Take(n) != nullptr;
}

std::string ByteReader::ReadFixedText(std::size_t size) {
    const std::uint8_t* p = Take(size);
    return p ? TextUpToZero(p, size) : std::string();
}

bool ByteReader::ReadCounted(std::string& out, std::size_t limit, bool cut) {
    out.clear();
    const std::size_t length = ReadU16();
    // A failed read also gives 0, so this must come before the test for a stored zero length.
    if (!Ok())
        return false;
    if (length == 0) {
        Fail(ReadError::Malformed);
        return false;
    }
    const std::size_t chars = length - 1;
    // With a stored length of 11 and a limit of 8, the 10 characters are Oversized without cut;
    // with cut, all 11 bytes are consumed and 8 characters kept.
    if (!cut && chars > limit) {
        Fail(ReadError::Oversized);
        return false;
    }
    // The last byte is the terminator, whatever the file holds there.
    const std::uint8_t* p = Take(length);
    if (!p)
        return false;
    out = TextUpToZero(p, std::min(chars, limit));
    return true;
}

bool ByteReader::ReadCountedString(std::string& out, std::size_t maxChars) {
    return ReadCounted(out, maxChars, false);
}

bool ByteReader::ReadCountedStringCut(std::string& out, std::size_t keepChars) {
    return ReadCounted(out, keepChars, true);
}
