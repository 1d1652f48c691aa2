/*
 * Appends each field to the end of bytes_, mostly by having Grow make room and encoding straight
 * into it. A failure only clears ok_: later writes still append, so the caller must test Ok()
 * before using the bytes. Counted strings are a length followed by a fixed text field.
 */
#include "base/ByteWriter.h"

#include <algorithm>

#include "base/ByteOrder.h"
#include "base/ExtendedReal.h"

namespace {

std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

// The pointer holds only until the next write, which may move the buffer.
std::uint8_t* ByteWriter::Grow(std::size_t n) {
    bytes_.resize(bytes_.size() + n);
    return bytes_.data() + bytes_.size() - n;
}

void ByteWriter::WriteU8(std::uint8_t v) {
    bytes_.push_back(v);
}

void ByteWriter::WriteU16(std::uint16_t v) {
    PutU16(Grow(2), v);
}

void ByteWriter::WriteI16(std::int16_t v) {
    PutI16(Grow(2), v);
}

void ByteWriter::WriteU32(std::uint32_t v) {
    PutU32(Grow(4), v);
}

void ByteWriter::WriteI32(std::int32_t v) {
    PutI32(Grow(4), v);
}

void ByteWriter::WriteReal(Real v) {
    EncodeReal(v, std::span<std::uint8_t, kRealBytes>(Grow(kRealBytes), kRealBytes));
}

void ByteWriter::WriteComplex(const Complex& v) {
    EncodeComplex(v, std::span<std::uint8_t, kComplexBytes>(Grow(kComplexBytes), kComplexBytes));
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteZeros(std::size_t n) {
    bytes_.resize(bytes_.size() + n, 0);
}

void ByteWriter::WriteFixedText(std::string_view text, std::size_t size) {
    // Without this, size - 1 below would wrap around.
    if (size == 0)
        return;
    text = UpToZero(text).substr(0, size - 1);
    std::uint8_t* field = Grow(size);
    std::copy(text.begin(), text.end(), field);
    std::fill(field + text.size(), field + size, 0);
}

bool ByteWriter::WriteCountedString(std::string_view text) {
    text = UpToZero(text);
    // The stored length includes the terminator, so 65534 characters is the most a u16 can count.
    if (text.size() >= 0xFFFF) {
        ok_ = false;
        return false;
    }
    WriteU16(static_cast<std::uint16_t>(text.size() + 1));
    // The extra byte becomes the terminator: "abc" gives the length 4, three characters and a
    // zero.
    WriteFixedText(text, text.size() + 1);
    return true;
}
