// The option commands of TZEBWing: pen widths of axes and grid, axis names, the pi symbol, the
// long hyphen, filled arrowheads, zoom factor and shift fraction; and the pen factory.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/NumberFormat.h"
#include "framework/dialogs/GenDlg.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/framewin/ZEBWing.h"
#include "resources/Resources.h"

namespace {

// Input buffers: a field of a buffer of n bytes takes n - 2 characters.
constexpr int kNumberBuffer = 21; // 19 characters
constexpr int kCodeBuffer = 11;   // 9 characters
constexpr int kLowestCode = 32;
constexpr int kHighestCode = 255;
// The limit also keeps zero out of the zoom factor, whose reciprocal Zoom takes.
constexpr Real kSmallestPositive = 1e-16L;

// text carries the shown value in and the entry out; callers read it only after a true result,
// which means OK was pressed.
bool AskText(TWindow* parent, int captionId, int promptId, std::string& text, int bufferSize) {
    return TInpDlg(parent, LoadStringRes(captionId), LoadStringRes(promptId), text, bufferSize)
               .Execute() == IDOK;
}

} // namespace

// ---- option dialogs ----

bool TZEBWing::AskInteger(std::int16_t& value, int promptId) {
    std::string text = std::to_string(value);
    if (!AskText(this, kStrInputCaption, promptId, text, kNumberBuffer))
        return false;
    // The number is checked at 32 bits before it is narrowed: 40000 is refused here, whereas a
    // direct cast to 16 bits would turn it into -25536.
    const std::int32_t entered = ParseLeadingInt(text);
    if (entered < 0 || entered > std::numeric_limits<std::int16_t>::max()) {
        ShowError(kErrNotPositive);
        return false;
    }
    // An unchanged number counts as no entry, so callers neither mark the document modified nor
    // repaint for it.
    if (entered == value)
        return false;
    value = static_cast<std::int16_t>(entered);
    return true;
}

bool TZEBWing::AskPositiveReal(int promptId, const std::string& shown, Real& value) {
    std::string text = shown;
    if (!AskText(this, kStrInputCaption, promptId, text, kNumberBuffer))
        return false;
    Modified = true;
    Real entered = 0;
    // EvaluateText is virtual, so the window kind decides which texts are readable; a code other
    // than 0 is shown and ends the input.
    if (const std::uint16_t code = EvaluateText(text, entered); code != 0) {
        ShowError(code);
        return false;
    }
    // The test is written as a negated >= so that NaN, for which every ordered comparison is
    // false, is refused as well. Infinity passes it and is caught by isfinite.
    if (!(entered >= kSmallestPositive) || !std::isfinite(entered)) {
        ShowError(kErrNotPositive);
        return false;
    }
    value = entered;
    return true;
}

int TZEBWing::AskCharacterCode(int captionId, int promptId, int current) {
    std::string text = std::to_string(current);
    // 0 can stand for cancel because the lowest code accepted is 32.
    if (!AskText(this, captionId, promptId, text, kCodeBuffer))
        return 0;
    const std::int32_t code = ParseLeadingInt(text);
    if (code < kLowestCode || code > kHighestCode) {
        ShowError(kErrOutOfRange);
        return -1;
    }
    return code;
}

void TZEBWing::RedrawGraphLayer() {
    InvalidateLayer(1);
    Invalidate(false);
}

// ---- commands ----

bool TZEBWing::AskWidth(std::int16_t& width, int promptId) {
    if (!AskInteger(width, promptId))
        return false;
    Modified = true;
    return true;
}

// A printer pen is at least one pixel wide; the next print shows the change.
void TZEBWing::AskPrintWidth(std::int16_t& width) {
    AskWidth(width, kStrPenWidthPrint);
    // AskInteger admits 0, which is raised to 1 here. The line also runs after a cancel, where a
    // width of 1 or more passes unchanged.
    width = std::max<std::int16_t>(width, 1);
}

void TZEBWing::CmAxisWidthScreen() {
    // The question stands first in the condition, so the width can be changed while the axes are
    // hidden; just the repaint is then left out. The x member holds the screen width, y the print
    // width.
    if (AskWidth(Axes.axisWidth.x, kStrPenWidthScreen) && Axes.axesShown)
        RedrawGraphLayer();
}

void TZEBWing::CmGridWidthScreen() {
    // There is no test of axesShown here, because DrawAxes also goes ahead for a grid without
    // axes.
    if (AskWidth(Axes.gridWidth.x, kStrPenWidthScreen))
        RedrawGraphLayer();
}

void TZEBWing::CmAxisWidthPrint() {
    AskPrintWidth(Axes.axisWidth.y);
}

void TZEBWing::CmGridWidthPrint() {
    AskPrintWidth(Axes.gridWidth.y);
}

void TZEBWing::CmAxisNames() {
    // The dialog works on a copy, so leaving it without OK keeps the stored names.
    auto names = Axes.axisNames;
    TGenDlg dialog(this, "AXVBLS", int(kAxisNameLength) + 1, &names[0], &names[1], &names[2]);
    if (dialog.Execute() != IDOK)
        return;
    // The comparison has to come before the assignment, after which both sides would be equal.
    const bool changed = names != Axes.axisNames;
    Axes.axisNames = names;
    if (!changed)
        return;
    Modified = true;
    RedrawGraphLayer();
}

void TZEBWing::CmPiSymbol() {
    const int code = AskCharacterCode(kStrPiSymbolCaption, kStrPiSymbolPrompt, Axes.piChar);
    // Both a cancel (0) and a refused code (-1) leave the symbol as it is.
    if (code <= 0)
        return;
    if (code != Axes.piChar)
        Modified = true;
    Axes.piChar = static_cast<std::int16_t>(code);
    UpdateMenuChecks(false);
    RedrawGraphLayer();
}

// Cancel switches the long hyphen off; a valid code switches it on with that character.
void TZEBWing::CmLongHyphen() {
    const int code = AskCharacterCode(kStrHyphenCaption, kStrHyphenPrompt, Axes.hyphenCode);
    if (code < 0)
        return;
    // The old state is kept to tell a real change from none: a cancel while the hyphen is already
    // off, or the same code entered again while it is on, ends without marking the document.
    const bool wasOn = Axes.longHyphen;
    const std::int16_t before = Axes.hyphenCode;
    Axes.longHyphen = code > 0;
    // Switching off keeps the last code, so the next dialog offers it again.
    if (code > 0)
        Axes.hyphenCode = static_cast<std::int16_t>(code);
    if (Axes.longHyphen == wasOn && Axes.hyphenCode == before)
        return;
    Modified = true;
    UpdateMenuChecks(false);
    RedrawGraphLayer();
}

void TZEBWing::CmFilledArrows() {
    Axes.filledArrows = !Axes.filledArrows;
    UpdateMenuChecks(false);
    Modified = true;
    RedrawAxes();
}

void TZEBWing::CmZoomFactor() {
    // The result is not needed: no repaint follows, since the factor takes effect at the next
    // Zoom.
    AskPositiveReal(kStrZoomFactor, FormatValue(View.zoomFactor), View.zoomFactor);
}

// The fraction is shown and entered in per cent.
void TZEBWing::CmShiftFraction() {
    Real percent = View.shiftFraction * 100;
    // The input goes into a local value, so a refused entry leaves the fraction alone. An entry of
    // 25 is stored as 0.25, and a shift command then moves the view by a quarter of its width or
    // height.
    if (AskPositiveReal(kStrShiftFraction, FormatFixed(percent, 4, 2), percent))
        View.shiftFraction = percent * 0.01L;
}

// ---- pens ----

COLORREF TZEBWing::PenColour(int index) const {
    if (Printing && !PrintArea.colourPrinter)
        return GetColour(0);
    return ContrastColour(index);
}

PenOutput TZEBWing::CurrentPenOutput() const {
    return {Printing, ExtraPrintPenWidth, ScaledOutput, OutputFactor};
}

TPen TZEBWing::MakePen(const PenSpec& pen) const {
    // The record's width and style codes are converted first, then the width is adapted to the
    // output by the same rule as in MakeScaledPen.
    const int width = RecordPenWidth(pen.penWidth);
    return TPen(PenColour(pen.colourIndex), OutputPenWidth(width, CurrentPenOutput()),
                PlatformPenStyle(pen.penStyle));
}

// The colour does not pass through PenColour, so a caller who wants black on a printer without
// colour must choose it beforehand.
TPen TZEBWing::MakeScaledPen(COLORREF colour, int width, int platformStyle) const {
    return TPen(colour, OutputPenWidth(width, CurrentPenOutput()), platformStyle);
}
