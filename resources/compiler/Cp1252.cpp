/*
 * Re-encodes text one character at a time, dropping each decoded character from the front of the
 * view. The first character that fails ends the loop, so out then holds just the part before it;
 * on success error is left untouched.
 */
#include "resources/compiler/Cp1252.h"

#include <cstdio>

#include "base/Cp1252.h"

bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::string& error) {
    out.clear();
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, c);
        if (length == 0) {
            error = "malformed UTF-8";
            return false;
        }
        const int b = CodePointToCp1252(c);
        if (b < 0) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "character U+%04X has no Windows-1252 code",
                          static_cast<unsigned>(c));
            error = buf;
            return false;
        }
        out.push_back(static_cast<char>(b));
        utf8.remove_prefix(length);
    }
    return true;
}
