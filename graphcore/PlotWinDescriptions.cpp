// The display texts of the window's entries and start items, the formula fields of the equation
// dialog and points through the current map entry: TPlotWin's side of EntryDescription and
// PointMapping.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"
#include "graphcore/DescriptionText.h"
#include "graphcore/EntryDescription.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointMapping.h"
#include "platform/Controls.h"
#include "resources/Ids.h"

namespace {

// Kinds of start items (modulo the term-item base) with texts of their own.
constexpr int kDyDxItem = 211;
constexpr int kSequenceItem = 212;
constexpr int kLevelItem = 301;
constexpr int kSurfaceLevelItem = 305;
// More decimals than a list line shows are not asked for.
constexpr int kMaxIvpDecimals = 18;

// The names begin with a space because DescribeIvp appends them straight after the step number. A
// number other than 0 and 1, negative ones included, reads as Runge-Kutta.
const char* MethodName(std::int16_t method) {
    switch (method) {
    case 0: return " Euler";
    case 1: return " mod Euler";
    default: return " Runge-Kutta";
    }
}

// "x" for the level axis of slot 24, "y" for 25, "z" for 26; nothing for any other slot.
std::string LevelAxisLetter(std::int16_t slot) {
    if (slot < kAxisSlotX || slot > kAxisSlotZ)
        return {};
    return std::string(1, ParameterLetter(slot, true));
}

// The window as the descriptions read it.
class WindowDescriptions final : public DescriptionContext {
public:
    explicit WindowDescriptions(TPlotWin& window) : w_(window) {}

    // An index outside the inventory gives null here and an empty name in NameAt, so both can be
    // asked without a check first.
    const PlotItem* EntryAt(int index) const override {
        return w_.HasEntry(index) ? &w_.Inventory[index] : nullptr;
    }
    std::string_view NameAt(int index) const override {
        return w_.HasEntry(index) ? std::string_view(w_.Inventory.Name(index).text) : "";
    }
    // A text that fails to evaluate counts as 0, which the caller cannot tell from a true 0.
    Real TextValue(std::string_view text) override {
        Real value = 0;
        return w_.EvaluateText(text, value) == 0 ? value : 0;
    }
    std::string FormatValue(Real value) const override { return w_.FormatValue(value); }
    int Dimension() const override { return w_.Dimension; }
    bool ComplexMode() const override { return w_.ComplexMode(); }

private:
    TPlotWin& w_;
};

} // namespace

// LastIndex is itself a valid index: with LastIndex at 4, entries 0 to 4 pass and 5 fails.
bool TPlotWin::HasEntry(int entry) const {
    return entry >= 0 && entry <= Inventory.LastIndex;
}

void TPlotWin::FormatInventoryLine(int entry) {
    if (!HasEntry(entry))
        return;
    WindowDescriptions window(*this);
    FormatDisplayText(Inventory[entry], window);
}

void TPlotWin::DescribeEquation(int entry) {
    if (!HasEntry(entry))
        return;
    WindowDescriptions window(*this);
    Inventory[entry].SetText(kDisplayText, DescribeByType(Inventory[entry], window));
}

void TPlotWin::DescribeEntry(int entry) {
    if (!HasEntry(entry))
        return;
    WindowDescriptions window(*this);
    DescribeByKind(Inventory[entry], window);
}

void TPlotWin::AppendRangeText(int entry, std::string& text, std::string_view leftRelation,
                               std::string_view rightRelation) const {
    // The leading colons reach the free function; without them the member of the same name would
    // hide it and the call would not compile.
    if (HasEntry(entry))
        ::AppendRangeText(Inventory[entry], text, leftRelation, rightRelation);
}

void TPlotWin::AppendFamilyText(int entry, std::string& text) const {
    if (HasEntry(entry))
        ::AppendFamilyText(Inventory[entry], text);
}

void TPlotWin::ShowEntryText(int entry, int k, TEdit* edit) const {
    if (edit && HasEntry(entry))
        edit->SetText(EntryFieldText(Inventory[entry], k));
}

std::string TPlotWin::DescribeIvp(const PlotSubRec& item, int decimals) const {
    // Out-of-range requests are pulled in: 25 becomes 18 and -3 becomes 0. With d = 3, number()
    // then passes 5 and 3 to FormatFixed.
    const int d = std::clamp(decimals, 0, kMaxIvpDecimals);
    const auto number = [d](Real v) { return FormatFixed(v, d + 2, d); };
    const int coordinates = Dimension == kDimension3D ? 3 : 2;
    const Real start[] = {item.start.x, item.start.y, item.start.z};
    std::string text = "(";
    for (int k = 0; k < coordinates; ++k) {
        if (k > 0)
            text += ",";
        // A term item shows its stored texts in place of the numbers; one without texts falls back
        // to the numbers.
        text += item.IsTermItem() && item.texts ? (*item.texts)[k] : number(start[k]);
    }
    // The remainder puts a kind and the same kind plus the base into one case. The bracket is
    // still open here, so each case begins its text with the closing one.
    switch (item.kind % kTermItemKindBase) {
    case kDyDxItem:
        text += ") " + Word(kStrSteps) + " " + number(item.step) + MethodName(item.method);
        break;
    // The end time is rounded before the 1 is added in 64 bits: 8.9999 gives 9 and so 10 terms.
    case kSequenceItem:
        // Terms 0 to N: N + 1 of them.
        text += ") = " + Word(kStrFirstOf) + " " +
                std::to_string(std::int64_t{RoundToInt(item.endTime)} + 1) + " " + Word(kStrTerms);
        break;
    case kLevelItem:
    case kSurfaceLevelItem:
        // For these kinds the method field holds the slot of an axis: 25 puts y directly before
        // the word.
        text += ") " + LevelAxisLetter(item.method) + Word(kStrLevelCurves);
        break;
    default:
        // Equal start and end times read as forward.
        text += ") t = " + number(item.startTime) + " " +
                Word(item.endTime < item.startTime ? kStrBackward : kStrForward) +
                " t = " + number(item.endTime);
        break;
    }
    return CutToDisplayText(std::move(text));
}

bool TPlotWin::MapPoint(Point2& point) {
    // Without an active map the point passes unchanged and counts as mapped; false comes only from
    // a map that has no image for it.
    if (!MapsPoints || !HasEntry(ActiveMapEntry))
        return true;
    return MapThroughEntry(*this, Inventory[ActiveMapEntry], point);
}

bool TPlotWin::MapPoint3D(Point3& point) {
    if (!MapsPoints || !HasEntry(ActiveMapEntry))
        return true;
    return MapThroughEntry3D(*this, Inventory[ActiveMapEntry], point);
}
