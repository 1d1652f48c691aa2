#pragma once
// The plain colours the tests draw with and look for in pictures.
#include <cstdint>

#include "platform/Win32Defs.h"

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

inline constexpr std::int16_t kDarkColourIndex = 4; // palette index of a dark colour
