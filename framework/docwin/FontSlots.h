#pragma once
// The ten font slots of a document window: logical-font records with point sizes, colours,
// dialog captions and effects flags; their defaults and the record's form in files.
#include <array>
#include <cstdint>

#include "platform/LogFont.h"
#include "platform/Win32Defs.h"

class ByteReader;
class ByteWriter;

inline constexpr int kFontSlotCount = 10;
inline constexpr std::uint32_t kDefaultTextFontSlot = 4;

using FontRecords = std::array<LOGFONT, kFontSlotCount>;

struct FontSlots {
    FontRecords fonts{};
    std::array<std::uint32_t, kFontSlotCount> sizes{};  // points
    std::array<std::uint32_t, kFontSlotCount> titles{}; // string id of the font dialog's caption
    std::array<bool, kFontSlotCount> effects{}; // the font dialog offers colour, underline ...
    std::array<COLORREF, kFontSlotCount> colours{};
};

// Character height in device units of a point size on a screen of dpi pixels per inch: the
// negative of size * dpi / 72 rounded by multiply-then-divide.
std::int32_t FontHeight(std::uint32_t points, int dpi);

// The default fonts: Courier New 12 pt in slot 0, Symbol 10 pt in slot 1, Times New Roman
// 12 and 10 pt in slots 4 and 5, Courier New 10 or 8 pt elsewhere; all black, no effects.
// The titles are left as they are.
void InitFonts(FontSlots& slots, int dpi);

// The 60-byte record, field by field.
void WriteLogFont(ByteWriter& out, const LOGFONT& font);
LOGFONT ReadLogFont(ByteReader& in);
