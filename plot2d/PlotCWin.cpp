/*
 * Moves the settings of a 2-D window to and from a block of numbered slots, empties the document
 * and keeps three menu checks current. StoreDefaults and ApplyDefaults share the slot numbers, so
 * a slot moved in one must move in the other. Storing also records the window kind, and applying
 * does nothing unless that kind matches. Values read back are mostly range-checked, because the
 * block may come from a settings file. ResetDocument frees the entries before it marks the
 * inventory empty, then rebuilds the view.
 */
#include "plot2d/PlotCWin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "formula/NodeCodes.h"
#include "resources/Ids.h"
#include "tools/TimeWin.h"

namespace {

// Slots of the defaults block that the 2-D window fills.
constexpr int kSlotKind = 19;
constexpr int kSlotTimeBackgrounds = 20;
constexpr int kSlotSteps = 10;
constexpr std::uint32_t kStepsMarker = 32000;
constexpr Real kShiftOffset = 0.05L;

constexpr std::int16_t kFallbackDelay = 400;
constexpr std::int16_t kFallbackSteps = kDefaultStepCount;
constexpr Real kSmallestZoom = 1e-16L;
constexpr Real kFallbackZoom = 1.01L;
constexpr Real kFallbackShift = 0.01L;
constexpr Real kFallbackSpeed = 1;
constexpr Real kFallbackRightButton = 0.1L;

constexpr Real kResetHalfSize = 5;

// Negative settings survive the unsigned slots: -1 is stored as 0xFFFFFFFF and Signed turns it
// back into -1.
std::uint32_t Word(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
std::uint32_t Flag(bool on) {
    return on ? 1 : 0;
}
std::int32_t Signed(std::uint32_t word) {
    return static_cast<std::int32_t>(word);
}

// The value when it lies in low..high, else the fallback.
std::int16_t InRange(std::int32_t value, std::int32_t low, std::int32_t high,
                     std::int16_t fallback) {
    // The test runs on the 32-bit value before narrowing; 70000 cut to 16 bits first would be 4464
    // and could pass as valid.
    return value >= low && value <= high ? static_cast<std::int16_t>(value) : fallback;
}
std::int16_t AtLeast(std::int32_t value, std::int32_t low, std::int16_t fallback) {
    return InRange(value, low, INT16_MAX, fallback);
}
Real FiniteOr(Real value, Real fallback) {
    // Replaces only NaN and infinities; a finite value passes whatever its size.
    return std::isfinite(value) ? value : fallback;
}

// The background colour index of a time window, 0 when it does not exist.
std::uint32_t BackgroundOf(const TTimeWin* w) {
    // A negative colour index also becomes 0, since it would upset the decimal packing in
    // StoreDefaults.
    return w ? static_cast<std::uint32_t>(std::max<std::int16_t>(w->ColourSlots[0], 0)) : 0;
}

} // namespace

TPlotCWin::TPlotCWin(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlotBWin(parent, title, sharedInventory) {
    PrintAreaTemplate = 2;
}

TPlotCWin::~TPlotCWin() = default;

void TPlotCWin::SetupWindow() {
    TPlotBWin::SetupWindow();
}

void TPlotCWin::Destroy(int retVal) {
    // PolyStorage is null from here on, so polynomial fitting must not run after this call.
    PolyStorage.reset();
    TPlotBWin::Destroy(retVal);
}

void TPlotCWin::UpdateMenuChecks(bool redrawMenuBar) {
    CheckMenuCmd(*this, kCmMouseData, MouseDataGraph >= 0);
    CheckMenuCmd(*this, kCmPolyCoordinates, PolyCoordMode);
    CheckMenuCmd(*this, kCmImplicitAutoUpdate, ImplicitAutoUpdate);
    // The base call comes last because it receives the redraw request; the three checks above are
    // set by then.
    TPlotBWin::UpdateMenuChecks(redrawMenuBar);
}

// Changes the live window too: the colour sequence takes the entries' pen colours, the tool
// dialogs close and the mouse mode may change.
void TPlotCWin::StoreDefaults() {
    // Bounded by both sizes: entries beyond the sequence are ignored, and with few entries the
    // rest of the sequence keeps its colours.
    const int n = std::min(Inventory.Count(), kGraphColourCount);
    for (int k = 0; k < n; ++k)
        GraphColourSequence[static_cast<std::size_t>(k)] = Inventory[k].pen.colourIndex;
    CloseToolDialogs(true);
    // Trajectories start from an initial-value dialog, and those have just been closed, so the
    // mode falls back before it is stored below.
    if (MouseMode == kCmMouseTrajectories)
        MouseMode = kCmMouseCoordinates;

    DefaultsBlock& d = Defaults;
    d.u1[kSlotKind] = Word(KindId);
    // Two decimal digits per window: colours 3, 12, 0 and 5 give 3 + 1200 + 0 + 5000000 = 5001203.
    // An index above 99 would run into the next window's digits.
    d.u1[kSlotTimeBackgrounds] = BackgroundOf(TimeWindows[0]) + 100 * BackgroundOf(TimeWindows[1]) +
                                 10000 * BackgroundOf(TimeWindows[2]) +
                                 1000000 * BackgroundOf(TimeWindows[3]);

    auto& u2 = d.u2;
    u2[0] = Word(static_cast<std::int16_t>(MouseMode));
    u2[1] = Word(Axes.axisWidth.y);
    u2[2] = Word(PointSize);
    u2[3] = Word(TrajectoryDelay);
    u2[4] = Flag(Axes.piScale.x);
    u2[5] = Flag(Axes.piScale.y);
    u2[6] = Word(NumberFormat.decimals);
    u2[7] = Flag(Axes.longHyphen);
    u2[8] = Word(Axes.hyphenCode);
    u2[9] = Word(RiemannWord);
    u2[kSlotSteps] = Word(DefaultStepCount);
    u2[kSlotSteps] = kStepsMarker;
    u2[11] = Flag(Axes.originLabel);
    u2[12] = Flag(Axes.arrowsShown);
    u2[13] = Flag(Axes.namesShown);
    u2[14] = Flag(Axes.rasterShown);
    u2[15] = Flag(NextGraphBlack);
    u2[16] = Word(Axes.tickLength);
    u2[17] = Word(NumberFormat.fieldWidth);
    u2[18] = Word(Axes.decimals.x);
    u2[19] = Word(Axes.decimals.y);
    u2[20] = Word(Axes.gridFlags);

    auto& u3 = d.u3;
    u3[0] = Word(Axes.scaleFlags);
    u3[1] = Word(Axes.labelFrequency.x);
    u3[2] = Word(Axes.labelFrequency.y);
    u3[3] = Word(HiddenLineDivisions);
    for (int k = 4; k <= 7; ++k)
        u3[static_cast<std::size_t>(k)] = 0;
    u3[8] = Word(Axes.gridWidth.x);
    u3[9] = Word(Axes.gridWidth.y);
    u3[10] = Flag(CriticalAngle != 0);
    u3[11] = Flag(InfiniteSlope != 0);
    u3[12] = Word(Axes.axisWidth.x);
    u3[13] = Flag(PolyCoordMode);
    u3[14] = Word(Axes.piChar);
    u3[15] = Flag(AngleInDegrees);
    u3[16] = Flag(View.cornerMode);
    u3[17] = Flag(Axes.filledArrows);
    u3[18] = 0;
    u3[19] = Flag(HighResolution);
    u3[20] = Flag(ColourFill != 0);

    d.r2[0] = AnimationSpeed;
    d.r2[1] = View.zoomFactor;
    d.r2[2] = RightButtonSetting;
    // Stored less the offset that ApplyDefaults adds again: a fraction of 0.25 goes in as 0.2, and
    // a slot holding 0 reads back as 0.05.
    d.r2[7] = View.shiftFraction - kShiftOffset;
}

bool TPlotCWin::DefaultsReadForThisKind() const {
    return SettingsWereRead && Signed(Defaults.u1[kSlotKind]) == KindId;
}

void TPlotCWin::ApplyDefaults() {
    // A block written by another window kind is refused as well; the window then keeps its present
    // settings.
    if (!DefaultsReadForThisKind())
        return;
    // The mode stored in u2[0] is not taken up here.
    MouseMode = kCmMouseCoordinates;
    const DefaultsBlock& d = Defaults;
    auto u2 = [&d](int k) { return Signed(d.u2[static_cast<std::size_t>(k)]); };
    auto u3 = [&d](int k) { return Signed(d.u3[static_cast<std::size_t>(k)]); };

    const std::int32_t delay = u2(3);
    TrajectoryDelay = delay < 1 ? kFallbackDelay : delay;
    Axes.piScale = {u2(4) != 0, u2(5) != 0};
    Axes.longHyphen = u2(7) != 0;
    DefaultStepCount = InRange(u2(kSlotSteps), 1, 1000, kFallbackSteps);
    // Slot 11 counts as the origin label flag only beside the marker; without it the label setting
    // stays as it is.
    if (d.u2[kSlotSteps] == kStepsMarker)
        Axes.originLabel = u2(11) != 0;
    Axes.arrowsShown = u2(12) != 0;
    Axes.namesShown = u2(13) != 0;
    Axes.rasterShown = u2(14) != 0;
    NextGraphBlack = u2(15) != 0;
    Axes.decimals = {static_cast<std::int16_t>(u2(18)), static_cast<std::int16_t>(u2(19))};
    CriticalAngle = u3(10) != 0 ? 1 : 0;
    InfiniteSlope = u3(11) != 0 ? 1 : 0;
    PolyCoordMode = u3(13) != 0;
    AngleInDegrees = u3(15) != 0;
    View.cornerMode = u3(16) != 0;
    Axes.filledArrows = u3(17) != 0;
    HighResolution = u3(19) != 0;
    ColourFill = u3(20) != 0 ? 1 : 0;
    AnimationSpeed = FiniteOr(d.r2[0], kFallbackSpeed);
    RightButtonSetting = FiniteOr(d.r2[2], kFallbackRightButton);
    View.shiftFraction = FiniteOr(d.r2[7] + kShiftOffset, kFallbackShift);

    const Real zoom = d.r2[1];
    // Zero, negative and NaN values fail the comparison; infinity passes it and is caught by
    // isfinite.
    View.zoomFactor = zoom >= kSmallestZoom && std::isfinite(zoom) ? zoom : kFallbackZoom;
    Axes.axisWidth.y = AtLeast(u2(1), 1, 2);
    Axes.axisWidth.x = AtLeast(u3(12), 1, 1);
    PointSize = InRange(u2(2), 1, 64, 3);
    NumberFormat.decimals = InRange(u2(6), 0, 19, 5);
    Axes.hyphenCode = InRange(u2(8), 33, 255, 150);
    RiemannWord = AtLeast(u2(9), 0, 0);
    Axes.tickLength = InRange(u2(16), 1, 100, 10);
    // The field must hold the decimals and two more characters, so the decimals have to be settled
    // first. With 5 decimals the narrowest width is 7: a stored 6 or 101 becomes 7, while 12
    // stays.
    const std::int16_t narrowest = static_cast<std::int16_t>(NumberFormat.decimals + 2);
    NumberFormat.fieldWidth = InRange(u2(17), narrowest, 100, narrowest);
    Axes.gridFlags = AtLeast(u2(20), 0, 15);
    Axes.scaleFlags = InRange(u3(0), 0, 7, 0);
    Axes.labelFrequency = {InRange(u3(1), 1, 20, 1), InRange(u3(2), 1, 20, 1)};
    HiddenLineDivisions = InRange(u3(3), 1, 512, 12);
    // Kept as the reciprocal of the divisions, which the check above holds at 1 or more, so the
    // division is defined; 12 divisions give 1/12.
    HiddenLineStep = 1 / Real(HiddenLineDivisions);
    Axes.gridWidth.y = AtLeast(u3(9), 1, 2);
    Axes.gridWidth.x = AtLeast(u3(8), 1, 1);
    Axes.piChar = InRange(u3(14), 33, 255, 227);
}

void TPlotCWin::ResetDocument() {
    // The qualified name calls the TPreWin version directly, bypassing any override.
    TPreWin::RemovePicture();
    // Needs the old LastIndex, which is therefore set to -1 only after everything has been freed.
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        Inventory[i].Free();
    FreePictures();
    FreeTexts();
    FreeLabels();
    FreeShadeList();
    FreeUserFunctions();
    Inventory.LastIndex = -1;
    ToolSelections = {-1, -1, -1};
    // With true all tool dialogs go, whichever graphs they belonged to.
    CloseToolDialogs(true);
    View.viewCentre = {0, 0};
    View.halfWidth = kResetHalfSize;
    View.halfHeight = kResetHalfSize;
    // Must follow the new centre and half sizes, which ask for -5..5 in both directions. The
    // inventory is already empty, so no old graph takes its range from this view.
    SetupView();
    Named = false;
    // Cleared after the steps above, so that none of them can leave the empty document marked as
    // changed.
    Modified = false;
    Counter2D = 0;
    ActiveMapEntry = -1;
    GraphCounter = 0;
    ClearPassword();
    // The difference of the two codes is the index of E counted from kVarAt; a value given to E in
    // the former document is overwritten.
    SetVar(kVarE - kVarAt, std::numbers::e_v<Real>);
    Version = kGraphWindowVersion;
}
