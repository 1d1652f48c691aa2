#pragma once
// Builds the bytes of a file field by field (little-endian). A value that the format cannot
// hold marks the writer failed, so the caller reports an error instead of saving lost data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/Complex.h"

class ByteWriter {
public:
    void WriteU8(std::uint8_t v);
    void WriteU16(std::uint16_t v);
    void WriteI16(std::int16_t v);
    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v);
    void WriteReal(Real v);
    void WriteComplex(const Complex& v);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteZeros(std::size_t n);
    // A text field of `size` bytes: the text up to its first zero byte, cut to size - 1
    // characters, then zero bytes up to the size.
    void WriteFixedText(std::string_view text, std::size_t size);
    // CountedString: u16 length of the text up to its first zero byte plus its terminator,
    // then the characters and one zero byte. A text of 65535 characters or more does not fit:
    // nothing is written, the writer fails and the result is false.
    bool WriteCountedString(std::string_view text);

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    std::uint8_t* Grow(std::size_t n);

    std::vector<std::uint8_t> bytes_;
    bool ok_ = true;
};
