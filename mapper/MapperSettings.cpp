// TDom2Win: the mapper's share of the defaults block of "dom2.ini": the grid, the range
// window's size, background and fonts, and the four axis names. Values read back are checked
// as a whole: a grid or a size out of range gives the defaults.
#include <algorithm>
#include <string>
#include <vector>

#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"

namespace {

// Slots of u32 array 3 and real array 3.
constexpr std::size_t kXDivisions = 4, kYDivisions = 5, kRangeWidth = 6, kRangeHeight = 7;
constexpr std::size_t kRangeBackground = 18;
constexpr std::size_t kXMinIndex = 0, kXMaxIndex = 1, kYMinIndex = 2, kYMaxIndex = 3;
// The same limits and fallback that BoundedRangeSize applies to the range size in a document.
constexpr int kLeastSize = 50, kMostSize = 800, kFallbackSize = 300;
constexpr std::size_t kNamesBytes = 20; // the 21st byte ends the text
// Four one-letter names with their commas, as in "x,y,x,y,", take 8 bytes.
constexpr std::size_t kShortestNames = 8;
constexpr int kSettingsAxisX = 0, kSettingsAxisY = 1;

std::string JoinedNames(const AxisSettings& domain, const AxisSettings& range) {
    std::string joined;
    for (const std::string* name :
         {&domain.axisNames[kSettingsAxisX], &domain.axisNames[kSettingsAxisY],
          &range.axisNames[kSettingsAxisX], &range.axisNames[kSettingsAxisY]})
        joined += *name + ",";
    // The four commas leave 16 bytes for the names themselves. A longer text is replaced as a
    // whole, since a cut one would lose commas and no longer split into four names.
    return joined.size() > kNamesBytes ? "x,y,x,y," : joined;
}

// Only text ended by a comma counts as a name: "x,y,u,v," gives four, "x,y" just "x". A comma
// inside a name adds a piece, and TakeMapperDefaults then refuses the list.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(text.substr(start, comma - start));
    return names;
}

int SizeOrFallback(std::uint32_t stored) {
    // Read as signed, so 0xFFFFFFFF becomes -1 and gives 300, as 49 and 801 do.
    const auto size = static_cast<std::int32_t>(stored);
    return size >= kLeastSize && size <= kMostSize ? size : kFallbackSize;
}

} // namespace

void TDom2Win::StoreMapperDefaults() {
    DefaultsBlock& d = Defaults;
    const GridSpec grid = CurrentGrid();
    d.u3[kXDivisions] = static_cast<std::uint32_t>(grid.xDivisions);
    d.u3[kYDivisions] = static_cast<std::uint32_t>(grid.yDivisions);
    d.r3[kXMinIndex] = grid.xMin;
    d.r3[kXMaxIndex] = grid.xMax;
    d.r3[kYMinIndex] = grid.yMin;
    d.r3[kYMaxIndex] = grid.yMax;
    // The zeros end a text shorter than 20 bytes and clear the rest of a longer earlier one. With
    // no range window the names stay blank, and reading them back changes no axis name.
    d.b1.fill(0);
    if (!RangePartner)
        return;
    const TRan2Win& range = *RangePartner;
    // Without a window there is no placement to ask for, and the size already in the block stays.
    if (range.GetHandle()) {
        WindowPlacement p;
        range.GetPlacement(p);
        d.u3[kRangeWidth] = static_cast<std::uint32_t>(p.width);
        d.u3[kRangeHeight] = static_cast<std::uint32_t>(p.height);
    }
    d.u3[kRangeBackground] = static_cast<std::uint32_t>(range.ColourSlots[kSlotBackground]);
    const std::string names = JoinedNames(Axes, range.Axes);
    std::copy(names.begin(), names.end(), d.b1.begin());
    for (auto [own, parked] :
         {std::pair{kFontScale, kParkedScaleFont}, std::pair{kFontAxisNames, kParkedNameFont}}) {
        // The range window's fonts travel in two slots of this window's own font table, the same
        // ones SaveAs uses for a document.
        Fonts.fonts[parked] = range.Fonts.fonts[own];
        Fonts.sizes[parked] = range.Fonts.sizes[own];
    }
}

void TDom2Win::TakeMapperDefaults() {
    // Runs before the early return, so the grid is set up even when no defaults were read for this
    // kind.
    GridDefaults();
    if (!DefaultsReadForThisKind())
        return;
    const DefaultsBlock& d = Defaults;
    if (RangePartner) {
        const auto background = static_cast<std::int16_t>(d.u3[kRangeBackground]);
        RangePartner->ColourSlots[kSlotBackground] = RangePartner->ValidColourIndex(background);
    }
    GridSpec stored;
    stored.xMin = d.r3[kXMinIndex];
    stored.xMax = d.r3[kXMaxIndex];
    stored.yMin = d.r3[kYMinIndex];
    stored.yMax = d.r3[kYMaxIndex];
    // Capped before the narrowing: 65546 would otherwise wrap to 10 and pass as a valid count,
    // whereas 32767 is refused by IsOrderedValid.
    stored.xDivisions =
        static_cast<std::int16_t>(std::min<std::uint32_t>(d.u3[kXDivisions], 0x7fff));
    stored.yDivisions =
        static_cast<std::int16_t>(std::min<std::uint32_t>(d.u3[kYDivisions], 0x7fff));
    // One bad edge or count drops the whole stored grid, but the names and sizes below are still
    // judged on their own.
    if (stored.IsOrderedValid())
        Grid = stored;
    // Without a zero among the first 20 bytes, find returns the end of that range and all 20 are
    // taken.
    const std::string joined(reinterpret_cast<const char*>(d.b1.data()),
                             std::find(d.b1.begin(), d.b1.begin() + kNamesBytes, 0) - d.b1.begin());
    const std::vector<std::string> names = SplitAtCommas(joined);
    if (joined.size() >= kShortestNames && names.size() == 4) {
        Axes.axisNames[kSettingsAxisX] = names[0];
        Axes.axisNames[kSettingsAxisY] = names[1];
        if (RangePartner) {
            RangePartner->Axes.axisNames[kSettingsAxisX] = names[2];
            RangePartner->Axes.axisNames[kSettingsAxisY] = names[3];
        }
    }
    // Width and height fall back separately: 40 by 500 becomes 300 by 500.
    RangePlacement.width = SizeOrFallback(d.u3[kRangeWidth]);
    RangePlacement.height = SizeOrFallback(d.u3[kRangeHeight]);
}
