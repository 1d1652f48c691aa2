#pragma once
// The example entries that the 3-D window's new-equation commands start from: per type the
// formula texts, the ranges of the two surface variables and the further presets (mesh
// counts, a fixed box, two-sided colours, the extra texts of segments and planes).
#include <array>
#include <cstdint>
#include <string_view>

#include "base/SpaceGeometry.h"

struct PlotItem;

struct Equation3DPreset {
    std::uint16_t type;
    Real low; // first variable (x, r or t)
    Real high;
    std::array<std::string_view, 5> texts; // formula texts 1-4 and the display text
    Real secondLow = 0;                    // second variable (y, t or u), when it has one
    Real secondHigh = 0;
    bool hasSecondRange = false;
    std::int16_t firstDivisions = 0; // 0: the new entry's default count
    std::int16_t secondDivisions = 0;
    bool presetBox = false; // the box below, shown in the box dialog right after OK
    Point3 boxMin{};
    Point3 boxMax{};
    bool twoSided = false;
    std::uint16_t firstSideColour = 0;
    std::uint16_t secondSideColour = 0;
    bool gridInOwnColour = false;                 // the wire grid takes the entry's colour
    std::array<std::string_view, 2> extraTexts{}; // texts 6 and 7
};

// The preset of a type that the new-equation commands create; null for other types.
const Equation3DPreset* FindEquation3DPreset(std::uint16_t type);

// Puts the presets beyond the first range and the texts 1-5 into a new entry.
void ApplyEquation3DPreset(const Equation3DPreset& preset, PlotItem& entry);
