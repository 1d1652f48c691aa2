#pragma once
// Surfaces that another window hands to a 3-D window as formula texts.
#include <array>
#include <cstdint>
#include <string_view>

#include "base/Complex.h"

class TPlotRWin;

// A parametric surface (x, y, z of T and U) over T in ranges[0]..ranges[1] and U in
// ranges[2]..ranges[3], with the mesh rows in the low and the columns in the high 16 bits of
// counts; its family on (A from 0 to 1 in 20 steps). Listed, compiled, labelled and drawn; the
// window becomes the active one. The caller checked the room.
void AddGraph(TPlotRWin& window, std::string_view x, std::string_view y, std::string_view z,
              const std::array<Real, 4>& ranges, std::uint32_t counts);
