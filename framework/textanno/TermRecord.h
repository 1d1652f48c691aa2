#pragma once
// TermRecord: the live formulas of a term text. Up to three terms are evaluated and shown with
// their own decimals, optionally with a name and the term itself. A window keeps one record per
// term text in its term table; the document stores the record as an 81-byte image followed by
// its four strings of 256 bytes each.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class ByteReader;
class ByteWriter;

struct TermRecord {
    static constexpr std::size_t kImageSize = 81;
    static constexpr std::size_t kStringSize = 256;
    static constexpr std::size_t kTermCount = 3;

    // Which of the five flags means what.
    enum Flag : std::size_t { kShowTerm1, kShowTerm2, kShowTerm3, kShowName, kShowFormula };

    // Terms 1 to 3, then the name; each at most 255 characters.
    std::array<std::string, 4> strings;
    std::array<std::uint8_t, 5> flags{};
    // How many of terms 1 to 3 are shown.
    std::int32_t shownCount = 0;
    // Character that replaces every "-" of the term formulas in the shown text; 0 = none.
    std::int32_t hyphenCode = 0;
    // Decimal places of terms 1 to 3, 0..15.
    std::array<std::int32_t, kTermCount> decimals{};
    // Kept with the record and copied along, otherwise unused.
    std::array<std::int32_t, 10> reserved{};

    // Four strings "0", term 1 shown, the other flags clear, 3 decimals each, the rest zero.
    void Init();
    // Releases the strings.
    void Free();
    // Decimals, flags, hyphen code and reserved words of another record; the shown count is
    // recounted and the strings stay as they are.
    void CopyFrom(const TermRecord& other);
    // The count of terms 1 to 3 whose flag is set.
    std::int32_t CountShown() const;

    // The 81-byte image: zeros where the string links are kept in memory.
    void WriteImage(ByteWriter& out) const;
    // The fields of an image; the strings stay as they are.
    void ReadImage(ByteReader& in);
    // The four strings as fields of 256 bytes.
    void WriteStrings(ByteWriter& out) const;
    void ReadStrings(ByteReader& in);
};
