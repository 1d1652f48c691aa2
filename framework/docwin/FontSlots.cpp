/*
 * Sets up the default fonts of the slots and converts a logical font to and from its byte record
 * in files. InitFonts starts each slot from one Courier New record, adapts slots 1, 4 and 5, and
 * gets the height from FontHeight.
 */
#include "framework/docwin/FontSlots.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace {

constexpr BYTE kFixedPitchModern = 49;
constexpr BYTE kVariablePitch = 2;
constexpr BYTE kSymbolCharSet = 2;
constexpr BYTE kOutlinePrecision = 8;
constexpr BYTE kStrokePrecision = 2;
constexpr BYTE kDraftQuality = 1;
constexpr std::int32_t kNormalWeight = 400;

void SetFace(LOGFONT& font, std::string_view face) {
    // Clearing first removes the rest of a longer name, as when "Symbol" replaces "Courier New".
    // The copy stops one character short of the field, so a terminating zero always remains.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::memcpy(font.lfFaceName, face.data(), std::min(face.size(), sizeof font.lfFaceName - 1));
}

} // namespace

std::int32_t FontHeight(std::uint32_t points, int dpi) {
    // A negative height asks Windows for the character height instead of the cell height. At 96
    // dpi, 12 points give -16, and 10 points give 13.33, rounded to -13.
    return -MulDiv(static_cast<int>(points), dpi, 72);
}

void InitFonts(FontSlots& slots, int dpi) {
    LOGFONT base{};
    base.lfWeight = kNormalWeight;
    base.lfOutPrecision = kOutlinePrecision;
    base.lfClipPrecision = kStrokePrecision;
    base.lfQuality = kDraftQuality;
    base.lfPitchAndFamily = kFixedPitchModern;
    SetFace(base, "Courier New");

    static constexpr std::uint32_t kSizes[kFontSlotCount] = {12, 10, 10, 8, 12, 10, 10, 10, 10, 10};
    for (int i = 0; i < kFontSlotCount; ++i) {
        LOGFONT font = base;
        if (i == 1) {
            SetFace(font, "Symbol");
            font.lfCharSet = kSymbolCharSet;
        } else if (i == 4 || i == 5) {
            SetFace(font, "Times New Roman");
            font.lfPitchAndFamily = kVariablePitch;
        }
        font.lfHeight = FontHeight(kSizes[i], dpi);
        slots.fonts[i] = font;
        slots.sizes[i] = kSizes[i];
        slots.colours[i] = 0;
        slots.effects[i] = false;
    }
}

void WriteLogFont(ByteWriter& out, const LOGFONT& font) {
    out.WriteBytes(LogFontToBytes(font));
}

LOGFONT ReadLogFont(ByteReader& in) {
    std::array<std::uint8_t, kLogFontBytes> bytes{};
    in.ReadBytes(bytes);
    return LogFontFromBytes(bytes);
}
