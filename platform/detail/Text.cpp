#include "platform/detail/Text.h"

#include <array>

namespace detail {
namespace {

// Unicode of the bytes 0x80..0x9F; the five unassigned bytes map to the C1 control of the
// same number.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString FromCp1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kHighTable[b - 0x80]) : QChar(b));
    }
    return out;
}

unsigned Cp1252Code(QChar c) {
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (unsigned i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == u)
            return 0x80 + i;
    return 0;
}

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        unsigned code = Cp1252Code(c);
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
