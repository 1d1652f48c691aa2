#pragma once
// Colour references (red in the lowest byte) to and from 32-bit surface pixels (platform
// internal).
#include <QColor>
#include <cstdint>

#include "platform/Win32Defs.h"

namespace detail {

// 0x00RRGGBB of a colour reference; palette-index marks are dropped.
constexpr std::uint32_t ToRgb(COLORREF c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF FromRgb(std::uint32_t rgb) {
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}
inline QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace detail
