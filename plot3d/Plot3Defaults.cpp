// The 3-D slots of the defaults block that the 3-D windows keep in "qv3.ini". A word is slot
// k of U1, U2 or U3 by k / 21; a real slot k of R1, R2 or R3. Values that the window cannot
// use (out of range, not finite) leave the window's own setting.
#include <algorithm>
#include <cmath>

#include "plot3d/PlotQWin.h"
#include "resources/Ids.h"
#include "tools/TimeWin.h"

namespace {

constexpr int kEntries = kDefaultsEntries;
// StoreDefaults and ApplyDefaults both go by these slot numbers, and settings files already
// written hold their values in the same places. Giving a slot another number makes an older file
// put its value into the wrong setting.
constexpr int kWordKind = 19;
constexpr int kWordTimeBackgrounds = 20;
constexpr int kWordMouseMode = 21;
constexpr int kWordAxisNames = 22;
constexpr int kWordPointSize = 23;
constexpr int kWordPhotoCount = 24;
constexpr int kWordStereoDensity = 25;
constexpr int kWordStereoStrips = 26;
constexpr int kWordDecimals = 27;
constexpr int kWordLongHyphen = 28;
constexpr int kWordHyphenCode = 29;
constexpr int kWordStereoPointSize = 30;
constexpr int kWordTrajectoryDelay = 33;
constexpr int kWordHiddenLineTests = 35;
constexpr int kWordFieldWidth = 38;
constexpr int kWordCriticalAngle = 41;
constexpr int kWordPiChar = 44;
constexpr int kWordPhotoDelay = 45;
constexpr int kWordAxisArrows = 46;
constexpr int kWordFilledArrows = 47;
constexpr int kWordHighResolution = 48;
// StoreDefaults clears these slots, and ApplyDefaults does not read them.
constexpr int kZeroWords[] = {31, 32, 34, 36, 37, 39, 40, 42, 43};
constexpr int kRealObserver = 21; // x, y, z in 21 to 23
constexpr int kRealSpeed = 24;
constexpr int kRealRotationStep = 25;
constexpr int kRealStereoDepth = 26;

constexpr std::int32_t kFallbackDelay = 400;
constexpr std::int16_t kFallbackPiChar = 227;
constexpr std::int32_t kLowestPiChar = 32;

// With 21 entries to a row, slot 44 lies in u3 at index 2, because 44 = 2 * 21 + 2. Everything
// from slot 42 up goes to u3, so k must stay below 63.
std::uint32_t& WordSlot(DefaultsBlock& d, int k) {
    auto& row = k < kEntries ? d.u1 : k < 2 * kEntries ? d.u2 : d.u3;
    return row[static_cast<std::size_t>(k % kEntries)];
}
// The const_cast only lets the reader share WordSlot's choice of row; nothing is written through
// it. The result is signed, so a negative number stored by Put comes back negative and fails a
// lower limit instead of looking huge.
std::int32_t Word(const DefaultsBlock& d, int k) {
    return static_cast<std::int32_t>(WordSlot(const_cast<DefaultsBlock&>(d), k));
}
Real& RealSlot(DefaultsBlock& d, int k) {
    auto& row = k < kEntries ? d.r1 : k < 2 * kEntries ? d.r2 : d.r3;
    return row[static_cast<std::size_t>(k % kEntries)];
}

void Put(DefaultsBlock& d, int k, std::int32_t value) {
    WordSlot(d, k) = static_cast<std::uint32_t>(value);
}
void PutFlag(DefaultsBlock& d, int k, bool on) {
    Put(d, k, on ? 1 : 0);
}

// The stored word into the setting when it lies in low..high.
template <class T>
void TakeInRange(const DefaultsBlock& d, int k, std::int32_t low, std::int32_t high, T& setting) {
    // The comparison is done in 32 bits, before the cast to the setting's type. A word too large
    // for a narrow setting is therefore refused rather than cut down to a number that looks valid.
    // A stored point size of 65 fails the limit 64 and leaves PointSize alone.
    const std::int32_t value = Word(d, k);
    if (value >= low && value <= high)
        setting = static_cast<T>(value);
}

// The stored real into the setting when it is finite and accepted.
template <class Accept>
void TakeReal(DefaultsBlock& d, int k, Real& setting, Accept accept) {
    // The finite test comes first, so accept is not asked about a NaN or an infinity.
    const Real value = RealSlot(d, k);
    if (std::isfinite(value) && accept(value))
        setting = value;
}

// A missing time window and a negative colour slot both count as 0, which keeps the packed sum in
// StoreDefaults free of negative parts.
std::uint32_t BackgroundOf(const TTimeWin* w) {
    return w ? static_cast<std::uint32_t>(std::max<std::int16_t>(w->ColourSlots[0], 0)) : 0;
}

} // namespace

// The kind slot is compared as well, so a block stored by a window of another kind is not applied
// here.
bool TPlotQWin::DefaultsReadForThisKind() const {
    return SettingsWereRead && static_cast<std::int32_t>(Defaults.u1[kWordKind]) == KindId;
}

void TPlotQWin::StoreDefaults() {
    if (MouseMode == kCmMouseTrajectories)
        MouseMode = kCmMouseCoordinates;
    DefaultsBlock& d = Defaults;
    Put(d, kWordKind, KindId);
    // Four backgrounds share one word, two decimal digits apiece with the first window lowest: 7,
    // 0, 12 and 3 give 7 + 0 + 120000 + 3000000 = 3120007. The digits stay apart only while each
    // background is below 100.
    WordSlot(d, kWordTimeBackgrounds) =
        BackgroundOf(TimeWindows[0]) + 100 * BackgroundOf(TimeWindows[1]) +
        10000 * BackgroundOf(TimeWindows[2]) + 1000000 * BackgroundOf(TimeWindows[3]);
    Put(d, kWordMouseMode, MouseMode);
    PutFlag(d, kWordAxisNames, Axes.namesShown);
    Put(d, kWordPointSize, PointSize);
    Put(d, kWordPhotoCount, PhotoCount);
    Put(d, kWordStereoDensity, StereoWords[0]);
    Put(d, kWordStereoStrips, StereoWords[1]);
    Put(d, kWordDecimals, NumberFormat.decimals);
    PutFlag(d, kWordLongHyphen, Axes.longHyphen);
    Put(d, kWordHyphenCode, Axes.hyphenCode);
    Put(d, kWordStereoPointSize, StereoWords[2]);
    Put(d, kWordTrajectoryDelay, TrajectoryDelay);
    Put(d, kWordHiddenLineTests, HiddenLineDivisions);
    Put(d, kWordFieldWidth, NumberFormat.fieldWidth);
    // Only whether the setting is on is kept: any value other than 0 is stored as 1 and comes back
    // as 1.
    PutFlag(d, kWordCriticalAngle, CriticalAngle != 0);
    Put(d, kWordPiChar, Axes.piChar);
    Put(d, kWordPhotoDelay, PhotoDelay);
    PutFlag(d, kWordAxisArrows, Axes.arrowsShown);
    PutFlag(d, kWordFilledArrows, Axes.filledArrows);
    PutFlag(d, kWordHighResolution, HighResolution);
    for (int k : kZeroWords)
        Put(d, k, 0);
    RealSlot(d, kRealObserver) = Observer.x;
    RealSlot(d, kRealObserver + 1) = Observer.y;
    RealSlot(d, kRealObserver + 2) = Observer.z;
    RealSlot(d, kRealSpeed) = AnimationSpeed;
    RealSlot(d, kRealRotationStep) = RotationStep;
    RealSlot(d, kRealStereoDepth) = StereoRatio;
}

void TPlotQWin::ApplyDefaults() {
    if (!DefaultsReadForThisKind())
        return;
    DefaultsBlock& d = Defaults;
    const auto flag = [&d](int k) { return Word(d, k) != 0; };
    MouseMode = static_cast<std::uint16_t>(Word(d, kWordMouseMode));
    Axes.namesShown = flag(kWordAxisNames);
    TakeInRange(d, kWordPointSize, 1, 64, PointSize);
    TakeInRange(d, kWordPhotoCount, kFewestTripPhotos, kMostTripPhotos, PhotoCount);
    TakeInRange(d, kWordStereoDensity, 1, 100, StereoWords[0]);
    TakeInRange(d, kWordStereoStrips, 1, 100, StereoWords[1]);
    TakeInRange(d, kWordDecimals, 0, 19, NumberFormat.decimals);
    Axes.longHyphen = flag(kWordLongHyphen);
    TakeInRange(d, kWordHyphenCode, 33, 255, Axes.hyphenCode);
    TakeInRange(d, kWordStereoPointSize, 1, 64, StereoWords[2]);
    // Unlike the slots read by TakeInRange, a delay below 1 does not keep the window's own value
    // but becomes kFallbackDelay, 400.
    const std::int32_t delay = Word(d, kWordTrajectoryDelay);
    TrajectoryDelay = delay < 1 ? kFallbackDelay : delay;
    TakeInRange(d, kWordHiddenLineTests, 1, 512, HiddenLineDivisions);
    // The step is derived from the count now in force, whether that was just read or kept, so the
    // two always agree after this line; 8 divisions give 0.125.
    HiddenLineStep = 1 / Real(HiddenLineDivisions);
    // The narrowest width depends on the decimals, so they have to be read before this. With 4
    // decimals it is 6: a stored 12 is taken, while a stored 5 or 101 leaves the width at 6 and
    // not at its earlier value.
    const std::int16_t narrowest = static_cast<std::int16_t>(NumberFormat.decimals + 2);
    NumberFormat.fieldWidth = narrowest;
    TakeInRange(d, kWordFieldWidth, narrowest, 100, NumberFormat.fieldWidth);
    CriticalAngle = flag(kWordCriticalAngle) ? 1 : 0;
    const std::int32_t pi = Word(d, kWordPiChar);
    // A code outside 32 to 255 is replaced by kFallbackPiChar, so here too the window's earlier
    // character is not kept.
    Axes.piChar = pi < kLowestPiChar || pi > 255 ? kFallbackPiChar : static_cast<std::int16_t>(pi);
    TakeInRange(d, kWordPhotoDelay, 0, INT32_MAX, PhotoDelay);
    Axes.arrowsShown = flag(kWordAxisArrows);
    Axes.filledArrows = flag(kWordFilledArrows);
    HighResolution = flag(kWordHighResolution);

    const auto any = [](Real) { return true; };
    // Each coordinate is judged by itself: one that is not finite keeps the window's value while
    // the other two are still taken.
    TakeReal(d, kRealObserver, Observer.x, any);
    TakeReal(d, kRealObserver + 1, Observer.y, any);
    TakeReal(d, kRealObserver + 2, Observer.z, any);
    TakeReal(d, kRealSpeed, AnimationSpeed, [](Real v) { return v >= 0.1L && v <= 10; });
    TakeReal(d, kRealRotationStep, RotationStep, [](Real v) { return v != 0; });
    TakeReal(d, kRealStereoDepth, StereoRatio, [](Real v) { return v > 0; });
}
