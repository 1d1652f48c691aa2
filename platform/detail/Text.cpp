/*
 * Converts between Windows-1252 bytes and UTF-16 strings one unit at a time, so a text keeps its
 * length either way.
 */
#include "platform/detail/Text.h"

#include "base/Cp1252.h"

namespace detail {

QString FromCp1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // The unsigned cast keeps bytes from 0x80 up from turning negative where char is signed.
    for (char ch : bytes)
        out.append(QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(ch)))));
    return out;
}

unsigned Cp1252Code(QChar c) {
    const int code = CodePointToCp1252(c.unicode());
    return code < 0 ? 0 : static_cast<unsigned>(code);
}

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        unsigned code = Cp1252Code(c);
        // Code 0 alone is ambiguous: a real NUL stays a NUL byte.
        out.push_back(code == 0 && c.unicode() != 0 ? '?' : static_cast<char>(code));
    }
    return out;
}

QString MenuText(std::string_view bytes) {
    QString s = FromCp1252(bytes);
    s.replace(QChar('\b'), QChar('\t'));
    return s;
}

} // namespace detail
