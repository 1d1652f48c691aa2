/*
 * Holds a constant table of example entries, one per type, and copies the chosen one into a new
 * entry. The builders fill the leading members and add just what a type needs; the members left at
 * their defaults tell ApplyEquation3DPreset to leave the entry alone. The caller looks the preset
 * up, appends an entry with the first range and five texts, and then applies the rest.
 */
#include "plot3d/Equation3DPresets.h"

#include <algorithm>

#include "base/GeometryConstants.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotItem.h"

namespace {

using namespace type_code;

constexpr Real kHalfTurn = geometry::kPi;
constexpr Real kTurn = 2 * kHalfTurn;
// The explicit example starts just right of -pi, so that no node of the mesh falls on the
// origin, where sin(xx+yy)/(xx+yy) has no value.
constexpr Real kExplicitLow = -3.14158265358979L;
constexpr Point3 kFlowBoxMin{-30, -30, -10};
constexpr Point3 kFlowBoxMax{30, 30, 50};

// The flag marks the second range as given, since bounds of 0 alone could not tell.
constexpr Equation3DPreset Surface(std::uint16_t type, Real low, Real high,
                                   std::array<std::string_view, 5> texts, Real secondLow,
                                   Real secondHigh) {
    Equation3DPreset p{type, low, high, texts};
    p.secondLow = secondLow;
    p.secondHigh = secondHigh;
    p.hasSecondRange = true;
    return p;
}

constexpr Equation3DPreset WithBox(Equation3DPreset p, Point3 boxMin, Point3 boxMax) {
    p.presetBox = true;
    p.boxMin = boxMin;
    p.boxMax = boxMax;
    return p;
}

// The curve circles the z axis 7 times over the range of t, so 120 divisions give about 17 per
// round.
constexpr Equation3DPreset Tube() {
    Equation3DPreset p = Surface(kTube, 0, kTurn, {"cos(7t)", "sin(7t)", "t", "0.3", ""}, 0, kTurn);
    p.firstDivisions = 120;
    p.secondDivisions = 16;
    p.twoSided = true;
    p.firstSideColour = 6;
    p.secondSideColour = 11;
    return p;
}

constexpr Equation3DPreset Cylindrical() {
    Equation3DPreset p =
        Surface(kCylindricalSurface, 0, 1.2L, {"", "", "rrrcos(3t)/(1+rrrr)", "", ""}, 0, kTurn);
    p.secondDivisions = 70;
    return p;
}

// The six numbers go into texts 1-4, 6 and 7; text 5 is the display text and stays empty.
constexpr Equation3DPreset Segment() {
    Equation3DPreset p{kSpaceSegment, 0, 1, {"2.54", "1.732", "2.718", "1.618", ""}};
    p.extraTexts = {"3.142", "0.577"};
    return p;
}

constexpr Equation3DPreset Plane() {
    Equation3DPreset p =
        Surface(kPlane, -1, 1, {"2.54", "1.732", "2.718", "1.618,3.142,1.414", ""}, -1, 1);
    p.extraTexts = {"2.0", ""};
    p.gridInOwnColour = true;
    return p;
}

constexpr Equation3DPreset kPresets[] = {
    Surface(kExplicitSurface, kExplicitLow, kHalfTurn, {"", "", "sin(xx+yy)/(xx+yy)", "", ""},
            kExplicitLow, kHalfTurn),
    Cylindrical(),
    Surface(kParamSurface, 0, kTurn, {"sin(u)cos(t)", "sin(u)sin(t)", "cos(u)", "", ""}, 0,
            kHalfTurn),
    Surface(kSphericalSurface, 0, kTurn, {"", "", "", "1.0+0.25sin(3u)", ""}, 0, kHalfTurn),
    {kSpaceCurve, 0, kTurn, {"cos(7t)", "sin(7t)", "t", "", ""}},
    WithBox({kImplicitSurface, 0, 1, {"", "", "", "", "xx+yy+zz=4"}}, {-2.1L, -2.1L, -2.1L},
            {2.1L, 2.1L, 2.1L}),
    Tube(),
    Segment(),
    Plane(),
    WithBox({kSpaceSystem, 0, 1, {"10y-10x", "28x-y-xz", "xy-8z/3", "", ""}}, kFlowBoxMin,
            kFlowBoxMax),
    WithBox({kSpaceSequence, 0, 1, {"0.96x-0.28y", "0.28x+0.96y", "z+0.01", "", ""}}, kFlowBoxMin,
            kFlowBoxMax),
};

} // namespace

const Equation3DPreset* FindEquation3DPreset(std::uint16_t type) {
    const auto* it = std::find_if(std::begin(kPresets), std::end(kPresets),
                                  [type](const Equation3DPreset& p) { return p.type == type; });
    // The pointer refers to the constant table and stays valid; nobody has to free it.
    return it == std::end(kPresets) ? nullptr : it;
}

void ApplyEquation3DPreset(const Equation3DPreset& preset, PlotItem& entry) {
    if (preset.hasSecondRange) {
        entry.rangeMin2 = preset.secondLow;
        entry.rangeMax2 = preset.secondHigh;
    }
    if (preset.firstDivisions > 0)
        entry.meshDivisions1 = preset.firstDivisions;
    if (preset.secondDivisions > 0)
        entry.meshDivisions2 = preset.secondDivisions;
    if (preset.presetBox) {
        entry.boxMin = preset.boxMin;
        entry.boxMax = preset.boxMax;
    }
    if (preset.twoSided) {
        entry.checkOption = 1; // "Färben": one colour per side
        entry.surfaceColour = preset.firstSideColour;
        entry.surfaceColour2 = preset.secondSideColour;
    }
    // Copies the pen colour as it is now, so the entry must have its own colour before this call.
    if (preset.gridInOwnColour)
        entry.gridColour = entry.pen.colourIndex;
    // Text indices count from 0, so k = 0 and 1 reach texts 6 and 7; an empty one leaves the
    // entry's text as it was.
    for (std::size_t k = 0; k < preset.extraTexts.size(); ++k)
        if (!preset.extraTexts[k].empty())
            entry.SetText(static_cast<int>(5 + k), preset.extraTexts[k]);
}
