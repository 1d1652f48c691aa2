/*
 * Checks a little-endian byte writer and its matching reader against each other and against bytes
 * written out by hand. Expected byte lists pin the stored layout, and one record with mixed fields
 * goes through both classes to show that values survive. The rest feeds the reader cut or
 * inconsistent data: its first error sticks, and later reads yield zeros instead of stray values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST(ByteWriter, LittleEndianFieldsAndTexts) {
    ByteWriter w;
    w.WriteU8(0xAB);
    w.WriteI16(-2);
    w.WriteU16(0x1234);
    w.WriteU32(0x12345678);
    w.WriteI32(-5);
    w.WriteCountedString("ab");
    w.WriteCountedString("");
    w.WriteCountedString(std::string("x\0y", 3)); // a text ends at its first zero byte
    // The width includes a closing zero: "abcdef" in 4 bytes keeps only "abc" and 0, while "ab" is
    // filled up with two zeros.
    w.WriteFixedText("abcdef", 4);
    w.WriteFixedText("ab", 4);
    w.WriteZeros(2);
    EXPECT_TRUE(w.Ok());
    EXPECT_EQ(w.Bytes(),
              (Bytes{0xAB, 0xFE, 0xFF, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFB, 0xFF, 0xFF,
                     0xFF, 3,    0,    'a',  'b',  0,    1,    0,    0,    2,    0,    'x',
                     0,    'a',  'b',  'c',  0,    'a',  'b',  0,    0,    0,    0}));
}

// The stored length counts the closing zero, so 65534 characters give 65535, or FF FF, the largest
// value two bytes hold. One character more is refused before anything is written, which the
// unchanged size shows.
TEST(ByteWriter, CountedStringBeyondTheU16LengthFails) {
    ByteWriter w;
    EXPECT_TRUE(w.WriteCountedString(std::string(65534, 'a')));
    EXPECT_EQ(w.Bytes()[0], 0xFF);
    EXPECT_EQ(w.Bytes()[1], 0xFF);
    EXPECT_EQ(w.Size(), 2u + 65535u);
    EXPECT_FALSE(w.WriteCountedString(std::string(65535, 'a')));
    EXPECT_FALSE(w.Ok());
    EXPECT_EQ(w.Size(), 2u + 65535u);
}

// One record with a field of every kind.
Bytes SampleRecord() {
    ByteWriter w;
    w.WriteU8(7);
    w.WriteI16(-300);
    w.WriteU32(4000000000u);
    w.WriteReal(0.1L);
    w.WriteComplex({-1.5L, 2.25L});
    w.WriteCountedString("Kurve");
    w.WriteFixedText("name", 8);
    w.WriteI32(-123456);
    return w.TakeBytes();
}

struct Sample {
    std::uint8_t u8;
    std::int16_t i16;
    std::uint32_t u32;
    Real real;
    Complex z;
    std::string counted;
    std::string fixed;
    std::int32_t i32;
};

// The reads must follow the order and widths in SampleRecord, since the data carries no field
// tags. Results go unchecked here because the reader remembers a failure, so callers ask it
// afterwards.
Sample ReadSample(ByteReader& r) {
    Sample s;
    s.u8 = r.ReadU8();
    s.i16 = r.ReadI16();
    s.u32 = r.ReadU32();
    s.real = r.ReadReal();
    s.z = r.ReadComplex();
    r.ReadCountedString(s.counted, 255);
    s.fixed = r.ReadFixedText(8);
    s.i32 = r.ReadI32();
    return s;
}

TEST(ByteReader, ReadsBackWhatTheWriterWrote) {
    const Bytes bytes = SampleRecord();
    ByteReader r(bytes);
    const Sample s = ReadSample(r);
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(s.u8, 7);
    EXPECT_EQ(s.i16, -300);
    EXPECT_EQ(s.u32, 4000000000u);
    // 0.1 has no exact binary form, so plain equality would fail if storing it lost low bits.
    EXPECT_EQ(s.real, 0.1L);
    EXPECT_EQ(s.z, (Complex{-1.5L, 2.25L}));
    EXPECT_EQ(s.counted, "Kurve");
    EXPECT_EQ(s.fixed, "name");
    EXPECT_EQ(s.i32, -123456);
}

TEST(ByteReader, EveryTruncationIsReportedAndReadsZeros) {
    const Bytes bytes = SampleRecord();
    // The longest cut still holds three of the last field's four bytes, and that must read as 0,
    // not as a partial number.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        ByteReader r(cut);
        const Sample s = ReadSample(r);
        EXPECT_EQ(r.Error(), ReadError::Truncated) << n;
        EXPECT_EQ(s.i32, 0) << n; // the last field always lies beyond the cut
        EXPECT_LE(r.Position(), n);
    }
}

TEST(ByteReader, CountedStringLengthsAreNotTrusted) {
    std::string text;
    {
        const Bytes b = {1, 0, 0};
        ByteReader r(b);
        EXPECT_TRUE(r.ReadCountedString(text, 10));
        EXPECT_EQ(text, "");
    }
    {
        // A count of 0 is malformed, because even an empty text counts its closing zero.
        const Bytes b = {0, 0, 'a'};
        ByteReader r(b);
        EXPECT_FALSE(r.ReadCountedString(text, 10));
        EXPECT_EQ(r.Error(), ReadError::Malformed);
    }
    {
        const Bytes b = {6, 0, 'a', 'b', 'c', 'd', 'e', 0};
        ByteReader r(b);
        EXPECT_FALSE(r.ReadCountedString(text, 4)); // five characters, four allowed
        EXPECT_EQ(r.Error(), ReadError::Oversized);
        EXPECT_EQ(text, "");
    }
    {
        // The limit admits the claimed 65535 bytes, so the error comes from only three being
        // there.
        const Bytes b = {0xFF, 0xFF, 'a', 'b', 0};
        ByteReader r(b);
        EXPECT_FALSE(r.ReadCountedString(text, 100000));
        EXPECT_EQ(r.Error(), ReadError::Truncated);
    }
    {
        // All four counted bytes are consumed although the text ends after "a", so the next count
        // is found at 3, 0. There the last counted byte, 'z', is dropped in the terminator's
        // place, leaving "xy" within the limit of 2.
        const Bytes b = {4, 0, 'a', 0, 'b', 0, 3, 0, 'x', 'y', 'z'}; // embedded zero; no terminator
        ByteReader r(b);
        EXPECT_TRUE(r.ReadCountedString(text, 10));
        EXPECT_EQ(text, "a");
        EXPECT_TRUE(r.ReadCountedString(text, 2));
        EXPECT_EQ(text, "xy");
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(ByteReader, CutCountedStringKeepsItsPlaceInTheData) {
    ByteWriter w;
    w.WriteCountedString(std::string(300, 'f'));
    w.WriteI16(42);
    const Bytes bytes = w.TakeBytes();
    ByteReader r(bytes);
    std::string text;
    // Only 255 characters are kept, but the reader moves past all 301 counted bytes; otherwise the
    // 42 would be read from the leftover text.
    EXPECT_TRUE(r.ReadCountedStringCut(text, 255));
    EXPECT_EQ(text, std::string(255, 'f'));
    EXPECT_EQ(r.ReadI16(), 42);
    EXPECT_TRUE(r.Ok());
    const Bytes cut(bytes.begin(), bytes.begin() + 100);
    ByteReader r2(cut);
    EXPECT_FALSE(r2.ReadCountedStringCut(text, 255));
    EXPECT_EQ(r2.Error(), ReadError::Truncated);
}

TEST(ByteReader, FirstErrorStaysAndBytesFillWithZeros) {
    const Bytes b = Of("abc");
    ByteReader r(b);
    r.Fail(ReadError::Malformed);
    r.Fail(ReadError::Truncated);
    EXPECT_EQ(r.Error(), ReadError::Malformed);
    // The nines show that a failed read overwrites the buffer, even though three bytes were
    // available.
    std::uint8_t out[2] = {9, 9};
    EXPECT_FALSE(r.ReadBytes(out));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_FALSE(r.Skip(1));
    EXPECT_EQ(r.Position(), 0u);
}

} // namespace
