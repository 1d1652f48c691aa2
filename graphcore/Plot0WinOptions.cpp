// The option commands every graph window shares: toggles and tolerances of the drawing and
// integration code, the mouse modes, the mixing mode of colour-filled shadings, the inventory
// capacity, linked sliders, the user-function dialog, the parser help, the PiCTeX export and
// the reset of the equation labels.
#include <cctype>
#include <cmath>
#include <limits>

#include "formula/VarTable.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/funcwin/FuncDlg.h"
#include "graphcore/Plot0Win.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// Input buffers of the option dialogs; a buffer of n bytes takes n - 2 characters.
constexpr int kFormulaBuffer = 29;
constexpr int kIntegerBuffer = 19;
// Leaves 48 characters, enough for the letters A to W with separators between them.
constexpr int kWideBuffer = 50;
constexpr Real kSmallestTolerance = 1e-16L;
constexpr Real kSmallestInterval = 1e-13L;
constexpr int kHighestInventoryIndex = 32000;
// With this offset A maps to slot 1 and C to slot 3 of LinkedSliders.
constexpr int kFirstSliderSlot = 1; // slot of "A"; "@" is slot 0

// The text goes in as the proposal and comes back as the answer; a result of false means the
// dialog did not end with OK, and callers then leave their settings alone.
bool AskText(TWindow* parent, int captionId, int promptId, std::string& text, int bufferSize) {
    return TInpDlg(parent, LoadStringRes(captionId), LoadStringRes(promptId), text, bufferSize)
               .Execute() == IDOK;
}

} // namespace

bool TPlot0Win::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlot0Win>;
    // Built once, on the first call, and shared by the windows: it holds member pointers, and the
    // window itself is passed to Find.
    static const Table table{
        Table::Command(kCmNextGraphBlack, &TPlot0Win::CmNextGraphBlack),
        Table::CommandRange(kCmMouseModeFirst, kCmMouseCoordinates, &TPlot0Win::CmMouseMode),
        Table::CommandRange(kCmMouseDraw, kCmMouseTerms, &TPlot0Win::CmMouseMode),
        Table::Command(kCmPointSize, &TPlot0Win::CmFlashPointSizeCmd),
        Table::Command(kCmLoopTolerance, &TPlot0Win::CmLoopTol),
        Table::Command(kCmCriticalAngle, &TPlot0Win::CmCriticalAngle),
        Table::Command(kCmResetLabels, &TPlot0Win::CmResetLabels, &TPlot0Win::CeResetLabels),
        Table::Command(kCmInfiniteSlope, &TPlot0Win::CmInfiniteSlope),
        Table::Command(kCmInventorySize, &TPlot0Win::CmInventorySize),
        Table::Command(kCmParserHelp, &TPlot0Win::CmLibrary),
        Table::Command(kCmLinkSliders, &TPlot0Win::CmLinkSliders),
        Table::Command(kCmHiddenLineTests, &TPlot0Win::CmHiddenLineTests),
        Table::Command(kCmXorNot, &TPlot0Win::CmXorNot),
        Table::Command(kCmXorOpaque, &TPlot0Win::CmXorOpaque),
        Table::Command(kCmPictex, &TPlot0Win::CmPictex, &TPlot0Win::CePictex),
        Table::Command(kCmFlatness, &TPlot0Win::CmFlatness),
        Table::Command(kCmThickPrint, &TPlot0Win::CmThickPrint),
        Table::Command(kCmColourFill, &TPlot0Win::CmColourFill),
        Table::Command(kCmFlash, &TPlot0Win::CmFlash),
        Table::Command(kCmFlashInterval, &TPlot0Win::CmFlashInterval),
        Table::Command(kCmUserFunctions, &TPlot0Win::CmUserFunctions),
        Table::Command(kCmXor, &TPlot0Win::CmXor),
        Table::Command(kCmZeroVectorTolerance, &TPlot0Win::CmZeroVectorTol),
    };
    // This table is asked first, so a command listed here is handled before TPlotWin sees it.
    return table.Find(*this, ev) || TPlotWin::Find(ev);
}

void TPlot0Win::UpdateMenuChecks(bool redrawMenuBar) {
    // Runs across both command ranges of the response table and the ids between them; at most one
    // id equals MouseMode, so earlier marks are cleared in the same pass.
    for (UINT id = kCmMouseModeFirst; id <= kCmMouseTerms; ++id)
        CheckMenuCmd(*this, id, MouseMode == id);
    CheckMenuCmd(*this, kCmFlash, Flash);
    CheckMenuCmd(*this, kCmCriticalAngle, CriticalAngle);
    CheckMenuCmd(*this, kCmInfiniteSlope, InfiniteSlope);
    CheckMenuCmd(*this, kCmNextGraphBlack, NextGraphBlack);
    CheckMenuCmd(*this, kCmColourFill, ColourFill);
    for (UINT id = kCmXorOpaque; id <= kCmXor; ++id)
        CheckMenuCmd(*this, id, XorMode == id);
    // A single linked letter has no partner to move with, so the mark needs at least two.
    CheckMenuCmd(*this, kCmLinkSliders, LinkedLetters().size() >= 2);
    TPlotWin::UpdateMenuChecks(redrawMenuBar);
}

// ---- asking values ----

bool TPlot0Win::AskFormulaOption(int captionId, int promptId, Real lowest, Real& value) {
    // The current value is offered as the proposal. The setting is written only after all checks
    // have passed, so a cancelled or refused input keeps the old one.
    std::string text = FormatValue(value);
    if (!AskText(this, captionId, promptId, text, kFormulaBuffer))
        return false;
    Real entered = 0;
    // The input may be a formula; a nonzero code from its evaluation doubles as the error to show.
    if (const std::uint16_t code = EvaluateText(text, entered); code != 0) {
        ShowError(static_cast<ErrorCode>(code));
        return false;
    }
    // Written as a negated comparison so that a NaN is refused too, since it fails every ordered
    // comparison; isfinite then stops an infinite result.
    if (!(entered >= lowest) || !std::isfinite(entered)) {
        ShowError(kErrNotPositive);
        return false;
    }
    value = entered;
    return true;
}

bool TPlot0Win::AskIntegerOption(int captionId, int promptId, int lowest, ErrorCode error,
                                 std::int16_t& value) {
    std::string text = std::to_string(value);
    if (!AskText(this, captionId, promptId, text, kIntegerBuffer))
        return false;
    const std::int32_t entered = ParseLeadingInt(text);
    // The caller chooses the error because the bound differs: most settings start at 1, the extra
    // print width at 0.
    if (entered < lowest) {
        ShowError(error);
        return false;
    }
    // A larger number would wrap around in the 16-bit setting.
    if (entered > std::numeric_limits<std::int16_t>::max()) {
        // For example, 40000 would turn into -25536.
        ShowError(kErrOutOfRange);
        return false;
    }
    value = static_cast<std::int16_t>(entered);
    return true;
}

// The layer is marked stale before the window, so the paint that follows finds it in need of
// drawing. Nothing is drawn here; the paint comes later, without erasing the background.
void TPlot0Win::RedrawGraphs() {
    InvalidateLayer(kGraphLayer);
    Invalidate(false);
}

// ---- numeric options ----

bool TPlot0Win::CmFlashPointSize() {
    return AskIntegerOption(kStrWholeNumberCaption, kStrPointSizePrompt, 1, kErrNotUnderstood,
                            PointSize);
}

void TPlot0Win::CmFlashPointSizeCmd() {
    if (CmFlashPointSize())
        RedrawGraphs();
}

void TPlot0Win::CmLoopTol() {
    // The answer is in pixels, and PixelLengths keeps a world copy derived from it: 0.7 pixels at
    // 0.1 world units per pixel give 0.07. The view is therefore set up again after a change.
    if (AskFormulaOption(kStrLoopCaption, kStrInPixels, kSmallestTolerance, LoopTolerance))
        SetupView();
}

void TPlot0Win::CmZeroVectorTol() {
    if (AskFormulaOption(kStrZeroVectorCaption, kStrInPixels, kSmallestTolerance,
                         ZeroVectorTolerance))
        SetupView();
}

void TPlot0Win::CmFlashInterval() {
    // The result can be ignored: a refused input leaves FlashInterval unchanged, and nothing else
    // is derived from it here.
    AskFormulaOption(kStrFlashIntervalCaption, kStrCurrentValue, kSmallestInterval, FlashInterval);
}

void TPlot0Win::CmFlatness() {
    if (!AskIntegerOption(kStrWholeNumberCaption, kStrFlatnessPrompt, 1, kErrNotUnderstood,
                          Flatness))
        return;
    // The factor is derived from the whole number and must change with it: 5 gives 0.005.
    FlatnessFactor = Flatness * 0.001L;
    RedrawGraphs();
}

void TPlot0Win::CmHiddenLineTests() {
    // The lower bound of 1 also protects the division below from zero; 4 divisions give a step of
    // 0.25. No redraw is requested.
    if (AskIntegerOption(kStrTestsPerPoint, kStrHiddenLines, 1, kErrNotPositive,
                         HiddenLineDivisions))
        HiddenLineStep = 1.0L / HiddenLineDivisions;
}

void TPlot0Win::CmThickPrint() {
    // Zero is accepted here and means no extra width.
    AskIntegerOption(kStrInputCaption, kStrExtraPrintWidth, 0, kErrNotPositive, ExtraPrintPenWidth);
}

void TPlot0Win::CmInventorySize() {
    std::string text = std::to_string(Inventory.Capacity());
    if (!AskText(this, kStrInputCaption, kStrInventorySize, text, kWideBuffer))
        return;
    // The dialog asks for a number of entries, the inventory works with its highest index: 100
    // entries mean index 99. The subtraction is done in 64 bits so that the smallest int cannot
    // overflow.
    const std::int64_t highest = std::int64_t(ParseLeadingInt(text)) - 1;
    // The entries already present must keep their places: with LastIndex 9, an answer of 10 passes
    // and 9 is refused.
    if (highest < Inventory.LastIndex)
        ShowError(kErrContradictory);
    else if (highest > kHighestInventoryIndex ||
             !ResizeInventory(static_cast<int>(highest), !Inventory.Empty()))
        ShowError(kErrNoMoreRoom);
}

// ---- linked sliders ----

std::string TPlot0Win::LinkedLetters() const {
    std::string letters;
    for (char letter = kFirstParamLetter; letter <= kLastParamLetter; ++letter)
        if (LinkedSliders[kFirstSliderSlot + (letter - kFirstParamLetter)])
            letters += letter;
    return letters;
}

void TPlot0Win::CmLinkSliders() {
    std::string text = LinkedLetters();
    if (!AskText(this, kStrLinkedSliders, kStrWhichSliders, text, kWideBuffer))
        return;
    // Clearing comes after the cancel check and before the new letters are set, so letters left
    // out are unlinked and an empty answer unlinks them all.
    for (char letter = kFirstParamLetter; letter <= kLastParamLetter; ++letter)
        LinkedSliders[kFirstSliderSlot + (letter - kFirstParamLetter)] = 0;
    // Order, case, repeats and separators do not matter: "c, a, A" links A and C, and characters
    // that are not parameter letters are skipped.
    for (const char c : text) {
        // The cast to unsigned char is required because toupper is undefined for negative values,
        // which plain char can hold for accented letters.
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (IsParamLetter(letter))
            LinkedSliders[kFirstSliderSlot + (letter - kFirstParamLetter)] = 1;
    }
    UpdateMenuChecks(false);
}

// ---- toggles and modes ----

void TPlot0Win::Toggle(std::uint8_t& flag) {
    // Turns any nonzero byte into 0 and 0 into 1, so the flag holds 0 or 1 afterwards.
    flag = !flag;
    UpdateMenuChecks(false);
}

void TPlot0Win::CmNextGraphBlack() {
    NextGraphBlack = !NextGraphBlack;
    UpdateMenuChecks(false);
}

void TPlot0Win::CmMouseMode(UINT id) {
    SetMouseMode(static_cast<std::uint16_t>(id));
}

void TPlot0Win::CmCriticalAngle() {
    Toggle(CriticalAngle);
}

void TPlot0Win::CmInfiniteSlope() {
    Toggle(InfiniteSlope);
}

void TPlot0Win::CmFlash() {
    Toggle(Flash);
}

void TPlot0Win::CmColourFill() {
    Toggle(ColourFill);
    // Set even without shadings, because the option itself is a change to be saved; the costlier
    // redraw waits for something it can affect.
    Modified = true;
    if (!Shadings.empty())
        RedrawGraphs();
}

void TPlot0Win::SetXorMode(std::uint16_t mode) {
    // Choosing the current mode again must neither mark the document as modified nor cause a
    // redraw.
    if (mode == XorMode)
        return;
    XorMode = mode;
    UpdateMenuChecks(false);
    Modified = true;
    // The mode applies to colour-filled shadings, so without colour fill or without shadings the
    // picture stays the same.
    if (ColourFill && !Shadings.empty())
        RedrawGraphs();
}

// ---- dialogs, help and export ----

void TPlot0Win::CmLibrary() {
    // The help text follows the engine's number mode, real or complex.
    ShowHelpText(ComplexMode() ? "QVCPARS" : "QVPARS");
}

void TPlot0Win::CmUserFunctions() {
    // The dialog is created on first use and kept in FuncDialog; later calls show the same one
    // again with its state.
    if (!FuncDialog) {
        FuncDialog = std::make_unique<TFuncDlg>(*this, Engine());
        FuncDialog->Create();
    }
    FuncDialog->ShowWindow(SW_SHOW);
}

// The export is a normal painting pass run while a PictexScope exists. The hint and ExportPictex
// can both end the command before the scope is opened, so a refused export has nothing to close.
void TPlot0Win::CmPictex() {
    if (const std::string hint = PictexHint(); !hint.empty()) {
        ::MessageBox(GetHandle(), hint, LoadStringRes(kStrPictexCaption), MB_OK);
        return;
    }
    if (!ExportPictex())
        return;
    PictexScope exporting(*this);
    // Comes after the scope is opened and before the graphs are painted.
    PictexShadeSymbol();
    {
        // The inner block releases the window's device context before the export is ended.
        TClientDC dc(*this);
        // As in printing, stopped graphs leave out the overlays; End below is reached either way.
        if (PaintGraphs(dc) == 0)
            PaintOverlays(dc);
    }
    exporting.End();
}

void TPlot0Win::CeResetLabels(TCommandEnabler& ce) {
    // CmResetLabels has nothing to arrange when there are no labels.
    ce.Enable(!EquationLabels.empty());
}

void TPlot0Win::CePictex(TCommandEnabler& ce) {
    // Tests for entries of any kind; whether they can be exported is decided by PictexHint when
    // the command runs.
    ce.Enable(!Inventory.Empty());
}
