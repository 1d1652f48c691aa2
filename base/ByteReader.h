#pragma once
// Reads the fields of a file from its bytes (little-endian). Counts and lengths from the file
// are never trusted: the first read that runs past the end or meets an impossible value puts
// the reader into its error state, and from then on every read gives zeros or empty texts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/Complex.h"

enum class ReadError {
    None,
    Truncated, // the data ends inside a field
    Oversized, // a stored length exceeds what the caller accepts
    Malformed, // a stored value no writer produces
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::int16_t ReadI16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    Real ReadReal();
    Complex ReadComplex();
    // Fills `out`; on failure it is filled with zeros.
    bool ReadBytes(std::span<std::uint8_t> out);
    bool Skip(std::size_t n);
    // A text field of `size` bytes: the text up to its first zero byte.
    std::string ReadFixedText(std::size_t size);
    // CountedString holding at most maxChars characters; a longer one is Oversized, a zero
    // length Malformed. The text ends at its first zero byte.
    bool ReadCountedString(std::string& out, std::size_t maxChars);
    // CountedString of any length, of which at most keepChars characters are kept and the
    // rest skipped.
    bool ReadCountedStringCut(std::string& out, std::size_t keepChars);

    bool Ok() const { return error_ == ReadError::None; }
    ReadError Error() const { return error_; }
    // Lets a format reader reject a value it has read; the first error is kept.
    void Fail(ReadError error);
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return data_.size() - position_; }
    bool AtEnd() const { return position_ == data_.size(); }

private:
    // The next n bytes, or nullptr (and Truncated) when they are not there.
    const std::uint8_t* Take(std::size_t n);
    bool ReadCounted(std::string& out, std::size_t limit, bool cut);

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    ReadError error_ = ReadError::None;
};
