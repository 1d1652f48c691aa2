/*
 * Runs the dialog that sums f, or f - g, over an interval in strips, by whichever rules are
 * checked. The dialog keeps little itself: the checked rules go into the window's RiemannWord and
 * the sums come back in its SumResults, where showing and recording pick them up. ReadRules and
 * StripGraphs settle what is summed, and the strip drawing calls the same two, so picture and
 * numbers follow the same choices. The mode decides whether a second graph takes part.
 */
#include "plot2d/RiemDlg.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/docwin/ErrorCodes.h"
#include "graphcore/IntegrationSettings.h"
#include "graphcore/MarkedPoint.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/IntegralCurve.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/IntegrationKernels.h"

namespace {

constexpr int kModeF = 1;
constexpr int kModeDifference = 2;
// The mode is added to this base, so rows of f get kind 51 and rows of f - g kind 52.
constexpr std::uint16_t kRowKindBase = 50;
// Must equal kStripsSlot in RiemannStrips.cpp, which takes the pen colour from that slot.
constexpr int kStripsColourSlot = 13;
constexpr std::size_t kStepFieldChars = 48;
constexpr std::int32_t kMostStrips = std::numeric_limits<std::int32_t>::max();

// The check boxes of the rules and of the display, in bit order, and the statics of the sums
// by SumRule (the parabola's belongs to the base).
constexpr int kRuleBoxes[] = {kIdx1, kIdx2, kIdx3, kIdx4, kIdx5, kIdx6, kIdx7};
constexpr int kSumStatics[] = {
    kIdtRiemannLeft,  kIdtRiemannMidpoint, kIdtRiemannRight, kIdtRiemannTrapezoid, 0,
    kIdtRiemannRandom};

std::unique_ptr<TDlg> MakeRiemannDialog(TPlotCWin& window, const ToolLaunch&, std::int16_t*) {
    return std::make_unique<TRiemDlg>(window);
}

void SetModeByCommand(TDlg& dialog, UINT command) {
    static_cast<TRiemDlg&>(dialog).SetMode(command == kCmRiemannTwo ? kModeDifference : kModeF);
}

void RefillRiemannLists(TDlg& dialog) {
    static_cast<TRiemDlg&>(dialog).RefillList();
}

} // namespace

ToolDialogClass RiemannDialogClass() {
    ToolDialogClass c;
    c.make = MakeRiemannDialog;
    c.beforeShow = SetModeByCommand;
    c.refillList = RefillRiemannLists;
    return c;
}

TRiemDlg::TRiemDlg(TPlotCWin& window) : TPreRiemDlg(window, "RIEM", kRiemannTypes), plot_(window) {
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k] = std::make_unique<TCheckBox>(this, kRuleBoxes[k]);
    // The 0 entry gets no control, so its pointer in sums_ stays null and loops over sums_ have to
    // allow for that.
    for (std::size_t k = 0; k < sums_.size(); ++k)
        if (kSumStatics[k] != 0)
            sums_[k] = std::make_unique<TStatic>(this, kSumStatics[k]);
    // Matches the initial RiemannMode of 1 until SetMode runs.
    RowKind = kRowKindBase + kModeF;
}

TRiemDlg::~TRiemDlg() = default;

bool TRiemDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TRiemDlg>;
    // Built once, on the first call, and shared by all instances; the entries are member pointers
    // applied to *this.
    static const Table table{
        Table::Command(kIdbMoreStrips, &TRiemDlg::CmMoreStrips),
        Table::Command(kIdbFewerStrips, &TRiemDlg::CmFewerStrips),
        Table::Command(kIdbAntiderivative, &TRiemDlg::CmAntiderivative),
        Table::Command(kIdbStripsColour, &TRiemDlg::CmColour),
    };
    return table.Find(*this, ev) || TPreRiemDlg::Find(ev);
}

void TRiemDlg::SetupWindow() {
    TPreRiemDlg::SetupWindow();
    // Bit k belongs to box k: a RiemannWord of 66 (64 + 2) checks box 1, the midpoint rule, and
    // box 6, the strips display.
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k]->SetCheck((plot_.RiemannWord >> k) & 1 ? BF_CHECKED : BF_UNCHECKED);
    // A SetMode call made before the window existed stored only the mode and row kind; repeating
    // it here brings the second list and the caption into line.
    SetMode(RiemannMode);
}

void TRiemDlg::Destroy(int retVal) {
    if (ColourWindowOpened)
        Window.CloseColourWindow();
    ColourWindowOpened = false;
    TPreRiemDlg::Destroy(retVal);
}

void TRiemDlg::SetMode(int mode) {
    const int before = RiemannMode;
    // Every value other than 2 counts as mode 1.
    RiemannMode = mode == kModeDifference ? kModeDifference : kModeF;
    RowKind = static_cast<std::uint16_t>(kRowKindBase + RiemannMode);
    if (!GetHandle())
        return;
    // Sums are dropped only on a real change, so choosing the same mode again leaves them
    // standing.
    if (RiemannMode != before)
        ClearResult();
    if (second_.box)
        second_.box->ShowWindow(RiemannMode == kModeDifference ? SW_SHOW : SW_HIDE);
    std::string caption(LoadStringRes(kStrIntegrate));
    if (RiemannMode == kModeDifference)
        caption += " f - g";
    SetCaption(caption);
}

// RiemannWord is stored before the interval is read, so the boxes take effect even when the
// interval is refused. Boxes 0 and 6 checked give 1 + 64 = 65.
std::uint16_t TRiemDlg::ReadRules() {
    int rules = 0;
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        if (boxes_[k]->GetCheck() == BF_CHECKED)
            rules |= 1 << k;
    plot_.RiemannWord = static_cast<std::int16_t>(rules);
    // The qualified call is essential: ReadInterval is overridden to call ReadRules, so a plain
    // call would recurse without end.
    return TPreRiemDlg::ReadInterval();
}

// An index of -1 means no graph. In mode 1 g is always -1 and does not affect the result; in mode
// 2 a missing second graph makes it false.
bool TRiemDlg::StripGraphs(int& f, int& g) const {
    f = SelectedPosition >= 0 ? Selected : -1;
    g = RiemannMode == kModeDifference && SelectedPosition2 >= 0 ? Selected2 : -1;
    return plot_.HasEntry(f) && (RiemannMode == kModeF || plot_.HasEntry(g));
}

std::uint16_t TRiemDlg::Compute() {
    int f = -1, g = -1;
    if (!StripGraphs(f, g))
        return kErrChooseGraph;
    return plot_.RunRiemann(f, g);
}

void TRiemDlg::ShowSums() {
    const int rules = plot_.RiemannWord;
    for (int k = 0; k < kRiemannRuleCount; ++k) {
        const Real sum = Window.SumResults[static_cast<std::size_t>(k)];
        const bool shown = ((rules >> k) & 1) != 0;
        // The parabola's sum goes through the base's result control, as sums_ holds null at this
        // index.
        if (k == kSimpsonRule) {
            if (shown)
                ShowValue(sum);
            else
                result_->SetText("");
            continue;
        }
        // A sum that is infinite or not a number appears as "?", which keeps it distinct from the
        // empty text of an unchecked rule.
        const std::string text = std::isfinite(sum) ? Window.FormatValue(sum) : "?";
        sums_[static_cast<std::size_t>(k)]->SetText(shown ? text : std::string());
    }
    // The strips depend on the checked rules, so the picture has to be redrawn along with the
    // numbers.
    plot_.InvalidateLayer(kComposedLayer);
    plot_.Invalidate(false);
}

void TRiemDlg::ClearResult() {
    TPreRiemDlg::ClearResult();
    for (const auto& sum : sums_)
        if (sum)
            sum->SetText("");
}

void TRiemDlg::RecordResult() {
    TPreRiemDlg::RecordResult();
    int f = -1, g = -1;
    // Only a second graph different from f gets a row here; with g == f the same graph would be
    // given the row twice.
    if (!StripGraphs(f, g) || g < 0 || g == f)
        return;
    const Real value = Window.SumResults[kSimpsonRule];
    const std::array<Real, 4> row{Window.SumLeft, Window.SumRight, value, Real(Window.SumStrips)};
    if (std::isfinite(value) &&
        AddMarkedPoint(Window.Inventory[g].marks, RowKind, row, 4, RowLabel))
        Window.MarkedPointsChanged();
}

void TRiemDlg::StepStrips(int delta) {
    std::int32_t count = 0;
    std::uint16_t code =
        Window.ReadNumber(strips_->GetText().substr(0, kStepFieldChars), 1, kMostStrips, count);
    // Widened to 64 bits before adding: 2147483647 + 1 stays 2147483648 and can be compared, where
    // 32 bits would overflow. At the other end, 1 - 1 = 0 is refused as not positive.
    const std::int64_t stepped = std::int64_t{count} + delta;
    if (code == 0 && stepped < 1)
        code = kErrNotPositive;
    // One more than the largest count is refused rather than wrapped round.
    if (code == 0 && stepped > kMostStrips)
        code = kErrOutOfRange;
    if (code != 0) {
        Window.ShowError(code);
        return;
    }
    // Reached only after every check, so a refused step leaves the field's text as it was.
    strips_->SetText(std::to_string(stepped));
    Calculate();
}

void TRiemDlg::CmAntiderivative() {
    int f = -1, g = -1;
    std::uint16_t code = ReadRules();
    // An interval error takes precedence; the graphs are looked at only when the interval was
    // read.
    if (code == 0 && !StripGraphs(f, g))
        code = kErrChooseGraph;
    if (code == 0)
        code = plot_.NewIntegralCurve(f, g, static_cast<int>(LimitParameter));
    if (code > 0)
        Window.ShowError(code);
}

void TRiemDlg::CmColour() {
    Window.CmColour(kStripsColourSlot);
    ColourWindowOpened = true;
}

// ---- the window's side ----

std::uint16_t TPlotAWin::RunRiemann(int f, int g) {
    if (!HasEntry(f) || (g >= 0 && !HasEntry(g)))
        return kErrNotIntegrable;
    // The tree is owned here and lent to IntegrateSums as a raw pointer, so it must live until
    // that call returns. A negative g passes no second graph.
    const TreePtr integrand = NewIntegrand(Inventory[f], g >= 0 ? &Inventory[g] : nullptr);
    const ProgressCaption caption(*this);
    return IntegrateSums(*this, integrand.get(), kIntegrateX);
}
