/*
 * Shows the axis and grid settings of a graph window in a dialog and takes them back on the apply
 * command. No copy is kept: SetupWindow fills the controls from window_.Axes, and Apply writes
 * each control straight back into it. A number that cannot be read or is out of range leaves its
 * setting as it was. Apply also gathers whether the changes matter for what is shown, and the
 * window is told only then. An '@' in the x interval and decimals fields carries an extra setting
 * beside the number.
 */
#include "framework/gridwin/GridDlg.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "base/GlobalConstants.h"
#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"
#include "framework/dialogs/DialogFields.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/framewin/ZEBWing.h"
#include "platform/DC.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

// Controls of the template.
constexpr int kTickLength = kIde1, kIntervalX = kIde2, kDecimalsX = kIde3, kFrequencyX = kIde4;
constexpr int kIntervalY = kIde5, kDecimalsY = kIde6, kFrequencyY = kIde7, kSectors = kIde8;
constexpr int kAxesShown = kIdx1, kTicks = kIdx2, kArrows = kIdx3, kRaster = kIdx4;
constexpr int kNames = kIdx5, kScaleX = kIdx6, kPiX = kIdx7, kScaleY = kIdx8, kPiY = kIdx9;
constexpr int kScaleAtAxes = kIdr5, kScaleAtFrame = kIdr6;
constexpr int kApply = kIdbApply;

// The axis kinds by their radio buttons 251 .. 254.
constexpr std::array<std::int16_t, 4> kAxisKinds{kAxisBoth, kAxisXOnly, kAxisYOnly, kAxisPolar};
// Button i stands for kAxisKinds[i], so the four buttons need consecutive ids in the order of that
// list.
constexpr int kFirstKindButton = kIdr1;

// The grid flags by their check boxes.
struct GridBox {
    int id;
    std::int16_t flag;
};
// The flags must be separate bits: SetupWindow tests them with &, and Apply adds up those of the
// checked boxes.
constexpr std::array<GridBox, 7> kGridBoxes{{{kIdx12, kGridQuadrant1},
                                             {kIdx13, kGridQuadrant2},
                                             {kIdx14, kGridQuadrant3},
                                             {kIdx15, kGridQuadrant4},
                                             {kIdx11, kGridRectangular},
                                             {kIdx10, kGridPolar},
                                             {kIdx16, kGridDotted}}};

// Characters read back from the fields.
constexpr std::size_t kNumberChars = 19;
constexpr std::size_t kShortChars = 8;

constexpr int kUnitFlag = 10; // added to the decimals when the unit character follows
constexpr int kMaxFrequency = 98;
constexpr int kMinSectors = 4, kMaxSectors = 100;
constexpr Real kMinTickPercent = 0.2L, kMaxTickPercent = 98;
constexpr int kMinCode = 33, kMaxCode = 255;

// A whole number typed into a field: blanks, an optional sign and at least one digit.
bool ReadInteger(std::string_view text, std::int32_t& value) {
    // Only the start of the text is checked: " 12" and "-5" go on to ParseLeadingInt, while "",
    // "+" and "x" are refused and value stays untouched. The callers check the range.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return false;
    std::size_t digit = start;
    if (text[digit] == '+' || text[digit] == '-')
        ++digit;
    if (digit >= text.size() || text[digit] < '0' || text[digit] > '9')
        return false;
    value = ParseLeadingInt(text);
    return true;
}

// Stores a flag; true when it changed.
bool Store(bool& stored, bool value) {
    const bool changed = stored != value;
    stored = value;
    return changed;
}

bool Store(std::int16_t& stored, int value) {
    const bool changed = stored != value;
    stored = static_cast<std::int16_t>(value);
    return changed;
}

} // namespace

TGridDlg::TGridDlg(TZEBWing& window, std::string_view templateName)
    : TDlg(&window, templateName), window_(window) {}

bool TGridDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TGridDlg>;
    static const Table table{Table::Command(kApply, &TGridDlg::CmApply)};
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TGridDlg::SetupWindow() {
    TDlg::SetupWindow();
    const AxisSettings& a = window_.Axes;
    for (std::size_t i = 0; i < kAxisKinds.size(); ++i)
        SetChecked(*this, kFirstKindButton + int(i), a.axisKind == kAxisKinds[i]);
    SetChecked(*this, kAxesShown, a.axesShown);
    SetChecked(*this, kTicks, a.ticksShown);
    SetChecked(*this, kArrows, a.arrowsShown);
    SetChecked(*this, kRaster, a.rasterShown);
    SetChecked(*this, kScaleX, a.scaleFlags & kScaleNumbersX);
    SetChecked(*this, kScaleY, a.scaleFlags & kScaleNumbersY);
    // The comparison holds as long as kScaleNumbersAtFrame is larger than the two axis flags
    // together, since Apply stores the sum of the three.
    const bool atFrame = a.scaleFlags >= kScaleNumbersAtFrame;
    SetChecked(*this, kScaleAtAxes, !atFrame);
    SetChecked(*this, kScaleAtFrame, atFrame);
    for (const GridBox& box : kGridBoxes)
        SetChecked(*this, box.id, a.gridFlags & box.flag);
    SetChecked(*this, kNames, a.namesShown);
    SetChecked(*this, kPiX, a.piScale.x);
    SetChecked(*this, kPiY, a.piScale.y);
    ShowDecimals();
    SetDlgItemText(kFrequencyX, std::to_string(a.labelFrequency.x));
    SetDlgItemText(kFrequencyY, std::to_string(a.labelFrequency.y));
    const int width = TClientDC(*this).GetDeviceCaps(HORZRES);
    // A device width of 0 keeps the former resolution, which is the divisor below and turns the
    // per cent back into pixels in Apply. With 1000 pixels, a tick of 15 shows as 1.5.
    resolution_ = width > 0 ? width : resolution_;
    SetDlgItemText(kTickLength, FormatFixed(100.0L / resolution_ * a.tickLength, 3, 1));
    SetDlgItemText(kSectors, std::to_string(a.polarSectorCount));
    ShowIntervals();
}

void TGridDlg::ShowDecimals() {
    const AxisPair<std::int16_t>& d = window_.Axes.decimals;
    // The stored number holds both parts: 12 shows as "2@", 2 as "2". The unit character itself is
    // not shown.
    for (auto [id, value] : {std::pair{kDecimalsX, d.x}, {kDecimalsY, d.y}})
        SetDlgItemText(id, std::to_string(value % kUnitFlag) + (value >= kUnitFlag ? "@" : ""));
}

void TGridDlg::ShowIntervals() {
    const AxisSettings& a = window_.Axes;
    SetDlgItemText(kIntervalX, FormatFixed(a.tickInterval.x, 8, 6) + (a.originLabel ? "@" : ""));
    SetDlgItemText(kIntervalY, FormatFixed(a.tickInterval.y, 8, 6));
}

void TGridDlg::CmApply() {
    if (Apply())
        window_.GridSettingsApplied();
    // Done even when nothing changed, so a refused entry gives way to the stored interval.
    ShowIntervals();
}

bool TGridDlg::ApplyInterval(int id, Real& interval) {
    std::string text = ReadField(*this, id, kNumberChars);
    if (id == kIntervalX) {
        // "0.5@" sets the origin label and leaves "0.5" to evaluate; without '@' the label is
        // cleared and the whole text stays. The label is stored even if the interval is then
        // refused.
        const std::size_t at = text.find('@');
        window_.Axes.originLabel = at != std::string::npos;
        text = text.substr(0, at);
    }
    Real value = 0;
    // The negated comparisons also refuse a NaN, for which every > is false. A value within
    // kNearZero of the stored one counts as no change.
    if (window_.EvaluateText(text, value) != 0 || !(value > kNearZero) || !std::isfinite(value) ||
        !(std::fabs(value - interval) > kNearZero))
        return false;
    interval = value;
    return true;
}

bool TGridDlg::ApplyDecimals(int id, std::int16_t& decimals, bool scaleShown) {
    std::string text = ReadField(*this, id, kShortChars);
    bool changed = false;
    const std::size_t at = text.find('@');
    if (at != std::string::npos) {
        // "2@87" makes 87 the unit character and leaves "2" as the number, stored as 12. A bare
        // "2@" keeps the character there is, as does a code outside 33 to 255.
        if (at + 1 < text.size()) {
            std::int32_t code = 0;
            if (ReadInteger(std::string_view(text).substr(at + 1), code) && code >= kMinCode &&
                code <= kMaxCode)
                changed = Store(window_.Axes.unitChar, code);
        }
        text.resize(at);
    }
    std::int32_t n = -1;
    // Above 9 the number would run into kUnitFlag. A refused number still reports a new unit
    // character, which is stored by now.
    if (!ReadInteger(text, n) || n < 0 || n > 9)
        return changed;
    if (n != decimals && scaleShown)
        changed = true;
    const int value = n + (at != std::string::npos ? kUnitFlag : 0);
    // Store stands first because || would skip it once changed is true.
    return Store(decimals, value) || changed;
}

bool TGridDlg::Apply() {
    AxisSettings& a = window_.Axes;
    bool changed = false;

    // Axes and their kind.
    const bool shown = IsChecked(*this, kAxesShown);
    std::int16_t kind = 0;
    for (std::size_t i = 0; i < kAxisKinds.size(); ++i)
        if (IsChecked(*this, kFirstKindButton + int(i)))
            kind = kAxisKinds[i];
    // While the axes are hidden, choosing another kind is stored but is no change; it counts once
    // they are shown. With no button checked, kind is 0.
    if (a.axesShown ? (!shown || kind != a.axisKind) : (shown && kind != 0))
        changed = true;
    a.axesShown = shown;
    a.axisKind = kind;

    changed |= Store(a.ticksShown, IsChecked(*this, kTicks));

    // Intervals; the x field also carries the origin label.
    const bool originLabel = a.originLabel;
    const bool newX = ApplyInterval(kIntervalX, a.tickInterval.x);
    // ApplyInterval has overwritten the label by now, hence the comparison with the copy taken
    // before it.
    changed |= a.originLabel != originLabel;
    const bool newY = ApplyInterval(kIntervalY, a.tickInterval.y);
    if ((newX || newY) && a.ticksShown)
        changed = true;

    // Scale numbers and pi multiples.
    const int flags = (IsChecked(*this, kScaleX) ? kScaleNumbersX : 0) +
                      (IsChecked(*this, kScaleY) ? kScaleNumbersY : 0) +
                      (IsChecked(*this, kScaleAtFrame) ? kScaleNumbersAtFrame : 0);
    changed |= Store(a.scaleFlags, flags);
    // Taken after the store, so the new flags decide below whether a change to an axis's numbers
    // counts.
    const bool scaleX = a.scaleFlags & kScaleNumbersX, scaleY = a.scaleFlags & kScaleNumbersY;
    // Store is left of && on purpose: the value is kept even when the axis shows no numbers, but
    // then it is not reported as a change.
    changed |= Store(a.piScale.x, IsChecked(*this, kPiX)) && scaleX;
    changed |= Store(a.piScale.y, IsChecked(*this, kPiY)) && scaleY;

    // Label frequencies.
    for (auto [id, frequency, scale] : {std::tuple{kFrequencyX, &a.labelFrequency.x, scaleX},
                                        std::tuple{kFrequencyY, &a.labelFrequency.y, scaleY}}) {
        std::int32_t n = 0;
        if (ReadInteger(ReadField(*this, id, kShortChars), n) && n >= 1 && n <= kMaxFrequency)
            changed |= Store(*frequency, n) && a.ticksShown && scale;
    }

    // Tick length in per cent of the screen width; the arrowheads are 7/10 of it.
    Real percent = 0;
    if (window_.EvaluateText(ReadField(*this, kTickLength, kNumberChars), percent) == 0 &&
        percent > kMinTickPercent && percent < kMaxTickPercent) {
        // With 1000 pixels, 1.5 per cent gives a tick of 15 and, in whole numbers, an arrow of 105
        // / 10 = 10.
        const std::int32_t pixels = RoundToInt(percent * 0.01L * resolution_);
        changed |= Store(a.tickLength, pixels) && a.ticksShown;
        a.arrowLength = static_cast<std::int16_t>(pixels * 7 / 10);
    }

    changed |= Store(a.arrowsShown, IsChecked(*this, kArrows)) && a.axesShown;
    changed |= Store(a.rasterShown, IsChecked(*this, kRaster));
    int gridFlags = 0;
    for (const GridBox& box : kGridBoxes)
        gridFlags += IsChecked(*this, box.id) ? box.flag : 0;
    changed |= Store(a.gridFlags, gridFlags);
    changed |= Store(a.namesShown, IsChecked(*this, kNames)) && a.axesShown;

    // Decimals with the unit character, then the fields as stored.
    changed |= ApplyDecimals(kDecimalsX, a.decimals.x, scaleX);
    // Both axes share one unit character, so a code typed in the y field wins over one in the x
    // field.
    changed |= ApplyDecimals(kDecimalsY, a.decimals.y, scaleY);
    ShowDecimals();

    std::int32_t sectors = 0;
    if (ReadInteger(ReadField(*this, kSectors, kNumberChars), sectors) && sectors >= kMinSectors &&
        sectors <= kMaxSectors)
        changed |= Store(a.polarSectorCount, sectors);
    return changed;
}
