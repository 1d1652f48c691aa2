/*
 * Maps the numbered words, flags and reals of DocSettings to the settings fields of the layers,
 * with one table for both directions. VisitWords, VisitFlags and VisitReals pair slots with fields
 * and pass each pair to an Io object: Gather copies the field to the slot, Apply the slot to the
 * field, so a line added there is saved and loaded alike. GatherSettings and ApplySettings handle
 * the few slots that do not fit this pattern. After loading, the Correct functions replace values
 * out of range; they run last because some compare several fields or derive new ones.
 */
#include "graphcore/GraphSettingsMap.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "base/NumberHelpers.h"
#include "graphcore/PlotEntryBlock.h"

namespace {

constexpr std::uint16_t kCubicOn = kBlockPresent;
// A 3-D document announces the box pen widths with kBlockPresent in this word; the screen and
// the print width follow. Documents without them have zeros here and take the defaults.
constexpr int kWordBoxPens = 70;
constexpr int kWordBoxPenScreen = 71;
constexpr int kWordBoxPenPrint = 72;
constexpr int kFirstSliderFlag = 22;

// A slot written as 0 or 1 whose every non-zero value reads as on.
struct Switch {
    // Holds a reference, so a temporary Switch passed by value still writes through to the
    // setting.
    std::uint8_t& value;
};

template <class T>
T FromWord(std::uint16_t word) {
    // The target type decides how the word is read: 0xFFFF becomes true for a bool, 65535 for an
    // unsigned 16-bit field and -1 for a signed 16-bit or 32-bit one.
    if constexpr (std::is_same_v<T, bool>)
        return word != 0;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return word;
    else
        return static_cast<T>(static_cast<std::int16_t>(word)); // sign-extended
}

// The writing side. Its methods take the version and fallback arguments without using them, so
// that the Visit functions can make the same calls on Gather and Apply.
struct Gather {
    DocSettings& s;
    template <class T>
    void Word(int k, T& v, std::uint32_t = 0, T = T{}) {
        // Only the low 16 bits are kept: -1 is stored as 0xFFFF, and a 32-bit field comes back
        // unchanged only from -32768 to 32767.
        s.words[k] = static_cast<std::uint16_t>(v);
    }
    void Word(int k, Switch v) { s.words[k] = v.value != 0 ? 1 : 0; }
    template <class T>
    void Flag(int k, T& v, std::uint32_t = 0, T = T{}) {
        s.flags[k] = static_cast<std::uint8_t>(v);
    }
    // The slot says "off", so a flag of 0 in the document reads as on.
    void OffFlag(int k, bool& on) { s.flags[k] = on ? 0 : 1; }
    void OffFlag(int k, std::uint8_t& on) { s.flags[k] = on != 0 ? 0 : 1; }
    // Inside this struct the method name Real hides the number type, which is why the type is
    // written ::Real.
    void Real(int k, ::Real& v, std::uint32_t = 0, ::Real = 0) { s.reals[k] = v; }
    void Count(int k, std::int32_t& v, bool) { s.reals[k] = v; }
};

// Saturating conversion toward zero; 0 for a value that is not a number.
std::int32_t TruncToInt(Real v) {
    // A value that is not a number fails both range tests below and would reach the cast, whose
    // result is then undefined.
    if (std::isnan(v))
        return 0;
    // The limits are tested before the cast, because converting a number beyond the integer range
    // is undefined: 1e12 gives INT32_MAX. Within the range the fraction is cut, so 2.9 gives 2 and
    // -2.9 gives -2.
    if (v >= static_cast<Real>(INT32_MAX))
        return INT32_MAX;
    if (v <= static_cast<Real>(INT32_MIN))
        return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// The reading side. A slot introduced by a later version than the document's is not looked at; the
// field takes the fallback instead. With the default since of 0 this never happens, as the version
// is unsigned.
struct Apply {
    const DocSettings& s;
    std::uint32_t version;
    template <class T>
    void Word(int k, T& v, std::uint32_t since = 0, T fallback = T{}) {
        v = version < since ? fallback : FromWord<T>(s.words[k]);
    }
    void Word(int k, Switch v) { v.value = s.words[k] != 0 ? 1 : 0; }
    template <class T>
    void Flag(int k, T& v, std::uint32_t since = 0, T fallback = T{}) {
        if (version < since)
            v = fallback;
        else if constexpr (std::is_same_v<T, bool>)
            v = s.flags[k] != 0;
        else
            v = s.flags[k];
    }
    void OffFlag(int k, bool& on) { on = s.flags[k] == 0; }
    void OffFlag(int k, std::uint8_t& on) { on = s.flags[k] == 0 ? 1 : 0; }
    void Real(int k, ::Real& v, std::uint32_t since = 0, ::Real fallback = 0) {
        v = version < since ? fallback : s.reals[k];
    }
    void Count(int k, std::int32_t& v, bool truncate) {
        // Counts are stored as reals. With truncate, 99.7 becomes 99; otherwise RoundToInt
        // converts it.
        v = truncate ? TruncToInt(s.reals[k]) : RoundToInt(s.reals[k]);
    }
};

template <class Io>
void VisitPoint(Io& io, int k, Point3& p) {
    // A point takes three slots in a row: the observer at 11 fills 11 to 13, so the next point
    // starts at 14.
    io.Real(k, p.x);
    io.Real(k + 1, p.y);
    io.Real(k + 2, p.z);
}

// An interval and its strip count in three reals from k on.
template <class Io>
void VisitInterval(Io& io, int k, Real& low, Real& high, std::int32_t& strips) {
    io.Real(k, low);
    io.Real(k + 1, high);
    io.Count(k + 2, strips, false);
}

template <class Io>
void VisitWords(Io& io, const SettingsRefs& r) {
    // The numbers are positions in the stored block. Changing one would put the value of an
    // existing document into another field. Word 37 is left out here because it is stored as a
    // marker, not as a number.
    AxisSettings& a = r.frame.Axes;
    PlotSettings& p = r.plot;
    auto& levelWords = r.upper.documentWords;
    io.Word(0, r.file.NumberFormat.decimals);
    io.Word(1, r.base.MouseMode);
    io.Word(2, Switch{p.HideEdges});
    // The fallback must have exactly the type of the field, since both determine T; a plain 1
    // would not compile here. Documents before kLevelWordsVersion get 1 for this word and 0 for
    // word 23.
    io.Word(3, levelWords[1], kLevelWordsVersion, std::int16_t{1});
    io.Word(4, a.labelFrequency.x);
    io.Word(5, a.labelFrequency.y);
    io.Word(6, a.tickLength);
    io.Word(7, a.rasterSize);
    io.Word(8, a.axisWidth.y);
    io.Word(10, p.Flatness);
    io.Word(11, a.axisKind);
    io.Word(12, p.StereoWords[0]);
    io.Word(13, r.file.NumberFormat.fieldWidth);
    io.Word(14, a.gridFlags);
    io.Word(15, a.opaqueLabels);
    io.Word(16, a.scaleFlags);
    io.Word(17, p.StereoWords[1]);
    io.Word(18, p.HiddenLineDivisions);
    io.Word(19, p.PhotoCount);
    io.Word(20, p.StereoWords[2]);
    io.Word(21, a.decimals.x);
    io.Word(22, a.decimals.y);
    io.Word(23, levelWords[2], kLevelWordsVersion, std::int16_t{0});
    io.Word(25, p.RiemannWord);
    io.Word(26, p.Label3DWords[1]);
    io.Word(27, p.Label3DWords[0]);
    io.Word(28, r.frame.PictexMode);
    io.Word(38, a.axisWidth.x);
    io.Word(39, a.piChar);
    io.Word(40, a.polarSectorCount);
    io.Word(42, r.file.ProtectionFlags);
    io.Word(43, Switch{r.upper.colourFill});
    io.Word(44, r.upper.xorMode);
    io.Word(46, r.upper.defaultStepCount);
    io.Word(47, levelWords[0]);
    io.Word(48, a.unitChar, kUnitCharVersion, std::int16_t{176});
    io.Word(49, Switch{p.CriticalAngle});
    io.Word(50, p.WindowWord, kWindowWordVersion, std::int32_t{0});
}

template <class Io>
void VisitFlags(Io& io, const SettingsRefs& r) {
    AxisSettings& a = r.frame.Axes;
    PlotSettings& p = r.plot;
    io.Flag(0, r.frame.View.cornerMode);
    io.Flag(1, p.ShowInventoryOnOpen);
    io.Flag(2, p.BoxVisible);
    io.Flag(3, a.rasterShown);
    io.Flag(4, a.axesShown);
    io.Flag(5, a.ticksShown);
    io.Flag(6, a.originLabel, kOriginLabelVersion, false);
    io.Flag(7, p.SetAxisLength);
    io.Flag(8, a.piScale.x);
    io.Flag(9, a.piScale.y);
    io.Flag(10, a.namesShown);
    io.Flag(11, a.arrowsShown);
    io.OffFlag(12, r.upper.complexMode);
    io.Flag(13, p.ShowCoordinates);
    for (int k = 0; k < 3; ++k)
        io.Flag(14 + k, p.DocumentFlags[k]);
    io.Flag(18, p.Dashed);
    io.OffFlag(19, r.upper.nextGraphBlack);
    io.Flag(20, a.filledArrows);
    // Dialog k uses flag 22 + k. Flag 47 is taken below, so this range has room for at most 25
    // dialogs, 22 to 46.
    for (int k = 0; k < kDocSliderDialogs; ++k)
        io.OffFlag(kFirstSliderFlag + k, r.upper.sliderDialogsShown[k]);
    io.OffFlag(47, r.upper.notesShown);
    io.OffFlag(48, p.WindowFlags[kFlagParamsAsValues]);
    io.Flag(49, r.upper.shadeOption);
}

template <class Io>
void VisitReals(Io& io, const SettingsRefs& r) {
    ViewFrame& v = r.frame.View;
    PlotSettings& p = r.plot;
    io.Real(0, v.viewCentre.x);
    io.Real(1, v.viewCentre.y);
    io.Real(2, v.halfWidth);
    io.Real(3, v.viewBox.xMin);
    io.Real(4, v.viewBox.xMax);
    io.Real(5, v.viewBox.yMin);
    io.Real(6, v.viewBox.yMax);
    io.Real(7, p.AnimationSpeed);
    io.Real(8, r.frame.Axes.tickInterval.x);
    io.Real(9, r.frame.Axes.tickInterval.y);
    VisitPoint(io, 11, p.Observer);
    VisitPoint(io, 14, p.SavedBoxMin);
    VisitPoint(io, 17, p.SavedBoxMax);
    io.Real(20, p.LoopTolerance);
    io.Real(21, p.ZeroVectorTolerance);
    io.Real(22, p.LoopCheckDistance);
    io.Real(24, p.RotationStep);
    io.Real(25, v.zoomFactor);
    io.Real(26, p.RevolutionRange.from);
    io.Real(27, p.RevolutionRange.to);
    io.Real(28, p.StereoRatio);
    VisitInterval(io, 33, p.SumLeft, p.SumRight, p.SumStrips);
    io.Real(36, p.RightButtonSetting);
    io.Count(37, p.RegionPointCount, false);
    io.Count(38, p.TrajectoryDelay, false);
    io.Count(39, p.PhotoDelay, false);
    io.Real(41, v.aspect);
    // The two slider counts are truncated on loading, unlike the other counts in this function.
    io.Count(42, p.SliderSteps, true);
    io.Count(43, p.SliderDivisor, true);
    VisitInterval(io, 44, p.LineLeft, p.LineRight, p.LineStrips);
    VisitInterval(io, 47, p.FluxTLow, p.FluxTHigh, p.FluxTStrips);
    VisitInterval(io, 50, p.FluxULow, p.FluxUHigh, p.FluxUStrips);
    VisitPoint(io, 53, p.BoxMin);
    VisitPoint(io, 56, p.BoxMax);
    io.Real(59, r.upper.mapperValue.re, kMapperRealsVersion, 0);
    io.Real(60, r.upper.mapperValue.im, kMapperRealsVersion, 0);
    // Documents before kMapperRealsVersion get a scale of 5 and the value 0 + 0i from the two
    // lines above.
    io.Real(61, r.upper.mapperScale, kMapperRealsVersion, 5);
}

template <class Io>
void VisitSettings(Io& io, const SettingsRefs& r) {
    VisitWords(io, r);
    VisitFlags(io, r);
    VisitReals(io, r);
}

// True for a number in [low, high].
bool Within(Real v, Real low, Real high) {
    // A value that is not a number fails both comparisons and so counts as outside.
    return v >= low && v <= high;
}

// Callers with a plain literal as fallback name T themselves, since an int literal and a 16-bit
// field would otherwise give two different types for it.
template <class T>
void DefaultUnless(T& value, bool valid, T fallback) {
    if (!valid)
        value = fallback;
}

// The arrow length has no slot in the tables above and is derived from the tick length at the end,
// in whole numbers: 25 gives 175 / 10 = 17.
void CorrectFrame(FrameDocument& frame) {
    AxisSettings& a = frame.Axes;
    ViewFrame& v = frame.View;
    // Infinity would pass the lower bound alone, so finiteness is tested too. A zoom factor of 0,
    // a negative one or one that is not a number becomes 1.01.
    DefaultUnless<Real>(v.zoomFactor, std::isfinite(v.zoomFactor) && v.zoomFactor >= 1e-16L, 1.01L);
    DefaultUnless<Real>(v.aspect, std::isfinite(v.aspect) && v.aspect >= 1e-16L, 1);
    DefaultUnless<std::int16_t>(a.axisWidth.x, a.axisWidth.x >= 1, 1);
    DefaultUnless<std::int16_t>(a.piChar, a.piChar >= 32 && a.piChar <= 255, 112);
    DefaultUnless<std::int16_t>(a.polarSectorCount, a.polarSectorCount >= 2, 8);
    DefaultUnless<std::int16_t>(a.labelFrequency.x, a.labelFrequency.x >= 1, 1);
    DefaultUnless<std::int16_t>(a.labelFrequency.y, a.labelFrequency.y >= 1, 1);
    // The grid dialog keeps the arrowheads at seven tenths of the ticks.
    a.arrowLength = static_cast<std::int16_t>(a.tickLength * 7 / 10);
}

// A line or flux interval: an upper limit not above the lower one becomes lower + 1, fewer than
// two strips the default.
void CorrectInterval(Real low, Real& high, std::int32_t& strips, std::int32_t fallback) {
    // Written as a negated comparison so that an upper limit that is not a number is replaced as
    // well. An interval from 2 to 2 becomes 2 to 3.
    if (!(high >= low + 1e-16L))
        high = low + 1;
    DefaultUnless(strips, strips >= 2, fallback);
}

void CorrectIntervals(PlotSettings& p) {
    // The sum accepts a single strip, where the intervals below need two, and its limits stay as
    // read.
    DefaultUnless(p.SumStrips, p.SumStrips >= 1, 1000);
    CorrectInterval(p.LineLeft, p.LineRight, p.LineStrips, 1000);
    CorrectInterval(p.FluxTLow, p.FluxTHigh, p.FluxTStrips, 100);
    CorrectInterval(p.FluxULow, p.FluxUHigh, p.FluxUStrips, 100);
}

void CorrectPlot(PlotSettings& p) {
    DefaultUnless<std::int16_t>(p.Label3DWords[1], p.Label3DWords[1] >= 0, 0);
    DefaultUnless<std::int16_t>(p.Label3DWords[0], p.Label3DWords[0] >= 1, 1);
    DefaultUnless<std::int16_t>(p.HiddenLineDivisions, p.HiddenLineDivisions >= 1, 12);
    // Derived only after the divisions are corrected, so the divisor is at least 1; the default of
    // 12 gives a step of 1/12. The flatness factor below follows the same order: 100 gives 0.1.
    p.HiddenLineStep = 1.0L / p.HiddenLineDivisions;
    DefaultUnless<std::int16_t>(p.Flatness, p.Flatness >= 1, 100);
    p.FlatnessFactor = p.Flatness / 1000.0L;
    DefaultUnless<std::int16_t>(
        p.PhotoCount, p.PhotoCount >= kFewestTripPhotos && p.PhotoCount <= kMostTripPhotos, 30);
    DefaultUnless<Real>(p.AnimationSpeed, Within(p.AnimationSpeed, 0.1L, 10), 1);
    DefaultUnless(p.RegionPointCount, p.RegionPointCount >= 1, 10000);
    // Steps and divisor are replaced as a pair: 50 steps with a divisor of 0 become 100 and 10,
    // not 50 and 10.
    if (p.SliderSteps < 3 || p.SliderDivisor < 1) {
        p.SliderSteps = 100;
        p.SliderDivisor = 10;
    }
    CorrectIntervals(p);
}

void GatherBoxPens(const PlotSettings& p, DocSettings& s) {
    // Leaves the three words alone for other dimensions, so no marker is set and loading takes the
    // default widths.
    if (p.Dimension != kDimension3D)
        return;
    s.words[kWordBoxPens] = kBlockPresent;
    s.words[kWordBoxPenScreen] = static_cast<std::uint16_t>(p.BoxPenScreen);
    s.words[kWordBoxPenPrint] = static_cast<std::uint16_t>(p.BoxPenPrint);
}

void ApplyBoxPens(const DocSettings& s, PlotSettings& p) {
    const PlotSettings defaults;
    const bool present = s.words[kWordBoxPens] == kBlockPresent;
    const auto screen = FromWord<std::int16_t>(s.words[kWordBoxPenScreen]);
    const auto print = FromWord<std::int16_t>(s.words[kWordBoxPenPrint]);
    // A screen width of 0 is kept, while a negative one takes the default even when the marker is
    // present. The print width is raised to at least 1 instead, so 0 and -4 both become 1.
    p.BoxPenScreen = present && screen >= 0 ? screen : defaults.BoxPenScreen;
    p.BoxPenPrint = present ? std::max<std::int16_t>(print, 1) : defaults.BoxPenPrint;
}

void CorrectUpper(UpperLayerSettings& u) {
    // Only 891, 892 and 893 are accepted; anything else becomes 891.
    DefaultUnless<std::uint16_t>(u.xorMode, u.xorMode >= 891 && u.xorMode <= 893, 891);
    DefaultUnless<std::int16_t>(u.defaultStepCount,
                                u.defaultStepCount >= 1 && u.defaultStepCount <= 1000, 50);
}

} // namespace

DocSettings GatherSettings(const SettingsRefs& from) {
    DocSettings s;
    Gather io{s};
    VisitSettings(io, from);
    s.words[37] = from.plot.Cubic != 0 ? kCubicOn : 0;
    GatherBoxPens(from.plot, s);
    // ReadEntries takes the length of the stored names from this word, so it must match the length
    // with which the entries are written.
    s.words[kWordNameLength] = kItemNameLength;
    return s;
}

void ApplySettings(const DocSettings& blocks, std::uint32_t fileVersion, const SettingsRefs& to) {
    Apply io{blocks, fileVersion};
    VisitSettings(io, to);
    // Only the exact marker turns this on. Another non-zero word reads as off, unlike the words
    // handled through Switch.
    to.plot.Cubic = blocks.words[37] == kCubicOn ? 1 : 0;
    ApplyBoxPens(blocks, to.plot);
    // The corrections need the fields already filled, and VisitSettings would overwrite them if it
    // ran later.
    CorrectFrame(to.frame);
    CorrectPlot(to.plot);
    CorrectUpper(to.upper);
}
