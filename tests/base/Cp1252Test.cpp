/*
 * Converts text between UTF-8 and the one-byte code page in both directions, and checks the
 * single-character functions underneath. The tables concentrate on bytes 0x80 to 0x9F, where byte
 * and code point mostly differ, and on malformed UTF-8, which must turn into question marks rather
 * than stop the conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/Cp1252.h"

namespace {

TEST(Cp1252, GermanLettersAndEuroSign) {
    const std::string utf8 = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC"; // äöüß€
    const std::string bytes = Utf8ToCp1252(utf8);
    EXPECT_EQ(bytes, "\xE4\xF6\xFC\xDF\x80");
    EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    // This holds only if bytes without an assigned character survive too, so they need a code
    // point of their own.
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, RangeFrom0x80To0x9F) {
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the code point of the same number.
    const std::pair<unsigned char, char32_t> cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x96, 0x2013}, {0x99, 0x2122},
        {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xFF, 0x00FF},
    };
    for (auto [byte, cp] : cases) {
        EXPECT_EQ(Cp1252ToCodePoint(byte), cp) << int(byte);
        EXPECT_EQ(CodePointToCp1252(cp), byte) << int(byte);
    }
    EXPECT_EQ(CodePointToCp1252(0x0080), -1); // 0x80 is the euro sign
    EXPECT_EQ(CodePointToCp1252(0x0100), -1);
}

TEST(Cp1252, ForeignCharactersAndBrokenUtf8BecomeQuestionMarks) {
    // A well-formed foreign character gives one question mark whatever its length, a malformed
    // sequence one per byte: three bytes of Japanese give one, the three of a surrogate give
    // three.
    const std::pair<const char*, const char*> cases[] = {
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"}, // Japanese
        {"x\xF0\x9F\x98\x80y", "x?y"},      // emoji
        {"\xC2\x80", "?"},                  // U+0080
        {"a\xC3", "a?"},                    // cut off
        {"\xC0\xAF", "??"},                 // overlong
        {"\xED\xA0\x80", "???"},            // surrogate
        {"\xF4\x90\x80\x80", "????"},       // beyond U+10FFFF
        {"\x80z", "?z"},                    // stray continuation byte
    };
    for (auto [utf8, bytes] : cases)
        EXPECT_EQ(Utf8ToCp1252(utf8), bytes) << bytes;
}

} // namespace

TEST(Cp1252, DecodesOneUtf8SequenceOrRefusesIt) {
    const struct {
        std::string_view text;
        std::size_t length;
        char32_t codePoint;
    } cases[] = {
        {"A", 1, U'A'},
        {"\xC3\xA4x", 2, 0xE4},
        {"\xE2\x82\xAC", 3, 0x20AC},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xC0\xAF", 0, 0},
        {"\xED\xA0\x80", 0, 0},
        {"\xE2\x82", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(DecodeUtf8(c.text, cp), c.length) << c.text;
        // Length 0 means refused, and then the code point is left unchecked.
        if (c.length != 0) {
            EXPECT_EQ(cp, c.codePoint) << c.text;
        }
    }
}
