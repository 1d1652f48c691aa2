/*
 * Handles window text as Windows-1252 bytes: cuts it at a zero byte or length limit, searches it,
 * replaces hyphens and forms the bytes to save. The functions share no state; FindNoCase compares
 * through SameLetterNoCase, which folds both bytes to lower case.
 */
#include "framework/textwin/TextWindowText.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "framework/dialogs/IntegerText.h"

namespace {

unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // Here too the small letter lies 32 higher; 0xD7 plus 32 would make the multiplication sign
    // match the division sign 0xF7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<unsigned char>(c + 16);
    case 0x9F: // Ÿ
        return 0xFF;
    default: return c;
    }
}

} // namespace

std::string LimitWindowText(std::string_view text, std::size_t limit) {
    // Without a zero byte this is npos, the largest size_t, so the limit wins the min and substr
    // stops at the text's end.
    const std::size_t zero = text.find('\0');
    return std::string(text.substr(0, limit == 0 ? zero : std::min(zero, limit)));
}

bool SameLetterNoCase(char a, char b) {
    return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

std::optional<std::size_t> FindNoCase(std::string_view text, std::string_view pattern,
                                      std::size_t start) {
    const std::size_t m = pattern.size();
    // A pattern longer than the text must leave here, or the unsigned text.size() - m below would
    // wrap around.
    if (m == 0 || m > text.size())
        return std::nullopt;
    for (std::size_t p = start; p <= text.size() - m; ++p) {
        std::size_t k = 0;
        while (k < m && SameLetterNoCase(text[p + k], pattern[k]))
            ++k;
        if (k == m)
            return p;
    }
    return std::nullopt;
}

ErrorCode ReplaceHyphensByCode(std::string& text, std::string_view entry) {
    const std::int32_t code = ParseLeadingInt(entry);
    if (code < 2 || code > 255)
        return kErrNotUnderstood;
    ReplaceHyphens(text, static_cast<char>(code));
    return kErrNone;
}

std::vector<unsigned char> TextFileBytes(std::string_view text) {
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}
