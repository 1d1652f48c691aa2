#pragma once
// The three settings blocks at the start of a graph document's body: 80 words, 50 flag bytes
// and 80 reals, in that order. Each slot carries one setting of the window (see
// GraphSettingsMap.h); slots without a setting are written as zero.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/Complex.h"

class ByteReader;
class ByteWriter;

inline constexpr std::size_t kDocWordCount = 80;
inline constexpr std::size_t kDocFlagCount = 50;
inline constexpr std::size_t kDocRealCount = 80;
// 160 + 50 + 800 bytes.
inline constexpr std::size_t kDocSettingsBytes = 1010;

// Words with a structural meaning for the body reader.
inline constexpr int kWordLastIndex = 9;   // last inventory index, -1 when empty (signed)
inline constexpr int kWordPicture = 29;    // kBlockPresent: a background picture name ends
inline constexpr int kWordNameLength = 41; // bytes of an entry name less one
inline constexpr int kWordProtection = 42; // above 0: the password block follows
inline constexpr int kWordTermTexts = 45;  // above 0 (signed): the term-text block follows
inline constexpr std::uint16_t kBlockPresent = 137;
inline constexpr std::uint16_t kTermTextsPresent = 1945;
inline constexpr std::uint16_t kTermTextsAbsent = 65535;
// Flag bytes with a structural meaning.
inline constexpr int kFlagRealParameters = 12; // 1: the parameter tables hold real parts only
inline constexpr int kFlagNoNotes = 17;        // 0: the notes block follows

struct DocSettings {
    std::array<std::uint16_t, kDocWordCount> words{};
    std::array<std::uint8_t, kDocFlagCount> flags{};
    std::array<Real, kDocRealCount> reals{};

    std::int16_t Signed(int word) const { return static_cast<std::int16_t>(words[word]); }
    friend bool operator==(const DocSettings&, const DocSettings&) = default;
};

void WriteDocSettings(ByteWriter& out, const DocSettings& settings);
// On a short read the reader fails and `settings` stays as it was.
bool ReadDocSettings(ByteReader& in, DocSettings& settings);
