#pragma once
// The meridian of a sphere of radius R through the azimuth A: the half great circle from the
// north pole (0, 0, R) to the south pole, as the three component texts of a space curve in t
// from 0 to pi. R and A go in as typed, so they may themselves be formulas in the parameters.
#include <array>
#include <string>
#include <string_view>

#include "framework/docwin/ErrorCodes.h"

using MeridianTexts = std::array<std::string, 3>;

// The texts "(R)sin(t)cos(A)", "(R)sin(t)sin(A)" and "(R)cos(t)". Error 20 ("zu groß"), texts
// untouched, when one of them would not fit into a formula text.
ErrorCode ComposeMeridian(std::string_view radius, std::string_view angle, MeridianTexts& texts);
