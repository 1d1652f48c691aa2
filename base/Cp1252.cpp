/*
 * Converts text between Windows-1252 and UTF-8, one character at a time by way of its code point.
 * A single table drives both directions: it is indexed by byte one way and searched the other way.
 * Bytes always convert to UTF-8, while characters without a Windows-1252 byte, and malformed
 * UTF-8, come out as question marks.
 */
#include "base/Cp1252.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<char16_t, 256> MakeTable() {
    constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::array<char16_t, 256> table{};
    // Outside 0x80 to 0x9F, the byte value is the code point itself.
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? high[b - 0x80] : static_cast<char16_t>(b);
    return table;
}

constexpr std::array<char16_t, 256> kTable = MakeTable();

// Three bytes are enough because the table holds 16-bit values: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    return kTable[byte];
}

int CodePointToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    // Code points 0x80 to 0x9F are searched for too: 0x81 is in the table, but 0x80 is not and
    // gives -1.
    for (int b = 0x80; b < 0xA0; ++b)
        if (kTable[b] == codePoint)
            return b;
    return -1;
}

// Returns the number of bytes used, or 0 for empty or malformed input; cp may already be changed
// then, so it counts only with a nonzero result.
std::size_t DecodeUtf8(std::string_view s, char32_t& cp) {
    if (s.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    // The smallest code point that needs this length; anything below it is an overlong form, such
    // as C0 80 for zero.
    char32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Surrogates and values above 0x10FFFF are no characters, even when the bit pattern is well
    // formed.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, cp);
        const int b = length ? CodePointToCp1252(cp) : -1;
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
        utf8.remove_prefix(length ? length : 1);
    }
    return out;
}
