#pragma once
// The logical-font record as documents and settings files store it: 60 bytes, little-endian.
#include <array>
#include <cstdint>
#include <span>

#include "platform/Win32Defs.h"

struct LOGFONT {
    std::int32_t lfHeight = 0; // negative: character height in device units
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0; // tenths of a degree, counter-clockwise
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {}; // zero-terminated, Windows-1252

    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

constexpr std::size_t kLogFontBytes = 60;

// Writes the record field by field into 60 bytes.
std::array<std::uint8_t, kLogFontBytes> LogFontToBytes(const LOGFONT& lf);
// Reads 60 bytes; the face name is always terminated within its 32 bytes.
LOGFONT LogFontFromBytes(std::span<const std::uint8_t, kLogFontBytes> bytes);

// a * b / c rounded to the nearest integer (halves away from zero); -1 when c is 0.
int MulDiv(int a, int b, int c);
