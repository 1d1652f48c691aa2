/*
 * Two dialogs that derive a new curve from the one chosen in their list: a roulette or an evolute.
 * The Apply button leads to CmDraw, which first makes sure the chosen entry still exists, then has
 * the plot window build the new entry and shows any error code it returns. The roulette dialog
 * also reads five formulas and a side beforehand, and keeps them in Inputs only when all of them
 * are valid.
 */
#include "plot2d/RouletteDlg.h"

#include <cmath>
#include <string>

#include "framework/docwin/ErrorCodes.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kRouletteFieldChars = 48;
// The radius is later a divisor, in 1 / radius and arm / radius, so zero and negative values must
// not get through.
constexpr Real kSmallestRadius = 1e-16L;
// The order min, start, max, radius, arm is shared with the default texts in SetupWindow and the
// values array in ReadInputs; change all three together.
constexpr int kRouletteFieldIds[5] = {kIde1, kIde2, kIde3, kIde4, kIde5};

// The limits are in order and span an interval; compared as they are, so that equal or
// reversed limits are refused at every magnitude.
bool Ordered(const RouletteInputs& in) {
    // Start may coincide with a limit: with 0, 0, 2pi the backward pass merely has no length. With
    // 1, 1, 1 the last, strict comparison fails.
    return in.min <= in.start && in.start <= in.max && in.min < in.max;
}

} // namespace

TRoulDlg::TRoulDlg(TPlotCWin& window, const ToolLaunch& launch)
    : TComboDlg(window, launch.templateName, launch.types), plot_(window),
      left_(std::make_unique<TRadioButton>(this, kIdr1)),
      right_(std::make_unique<TRadioButton>(this, kIdr2)) {
    for (std::size_t k = 0; k < fields_.size(); ++k)
        fields_[k] = std::make_unique<TEdit>(this, kRouletteFieldIds[k], kRouletteFieldChars + 1);
    ListPolynomials = true;
    ListDerived = true;
}

TRoulDlg::~TRoulDlg() = default;

void TRoulDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    // Formulas rather than plain numbers are allowed, hence "2pi".
    const char* texts[5] = {"0.0", "0.0", "2pi", "1.0", "1.0"};
    for (std::size_t k = 0; k < fields_.size(); ++k)
        fields_[k]->SetText(texts[k]);
    left_->Check();
    right_->Uncheck();
}

bool TRoulDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TRoulDlg>;
    static const Table table{Table::Command(kIdbApply, &TRoulDlg::CmDraw)};
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

std::uint16_t TRoulDlg::ReadInputs() {
    // Filled locally and copied to Inputs at the end, so a failed reading leaves the previous
    // values intact.
    RouletteInputs in;
    Real* values[5] = {&in.min, &in.start, &in.max, &in.radius, &in.arm};
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        std::uint16_t code =
            plot_.EvaluateText(fields_[k]->GetText().substr(0, kRouletteFieldChars), *values[k]);
        if (code == 0 && !std::isfinite(*values[k]))
            code = kErrOutOfRange;
        // Tested as soon as max (k == 2) is in, when all three limits are known; contradictory
        // limits are thus reported before an error in the radius or arm.
        if (code == 0 && k == 2 && !Ordered(in))
            code = kErrContradictory;
        // Only the radius is bounded; an arm of zero or a negative one passes.
        if (code == 0 && k == 3 && !(in.radius >= kSmallestRadius))
            code = kErrContradictory;
        if (code != 0) {
            plot_.ShowError(code);
            return code;
        }
    }
    in.left = left_->GetCheck() == BF_CHECKED;
    Inputs = in;
    return 0;
}

void TRoulDlg::CmDraw() {
    // The order matters: the fields are read only once a curve is chosen. ReadInputs has already
    // shown its own message, so nothing more is reported here.
    if (SelectedPosition < 0 || !Window.HasEntry(Selected) || ReadInputs() != 0)
        return;
    const RouletteInputs& in = Inputs;
    // A code of 0 does not prove that a curve was added: NewRoulette also returns 0 when its work
    // was stopped and the entry dropped.
    if (const std::uint16_t code =
            plot_.NewRoulette(Selected, in.left, in.min, in.start, in.max, in.radius, in.arm))
        plot_.ShowError(code);
}

TEvolDlg::TEvolDlg(TPlotCWin& window, const ToolLaunch& launch)
    : TComboDlg(window, launch.templateName, launch.types), plot_(window) {
    ListPolynomials = true;
    ListDerived = true;
}

bool TEvolDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TEvolDlg>;
    static const Table table{Table::Command(kIdbApply, &TEvolDlg::CmDraw)};
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TEvolDlg::CmDraw() {
    // The selection may refer to an entry that no longer exists, so both tests come before the
    // index is used.
    if (SelectedPosition < 0 || !Window.HasEntry(Selected))
        return;
    if (const std::uint16_t code = plot_.NewEvolute(Selected))
        plot_.ShowError(code);
}

ToolDialogClass RouletteDialogClass() {
    return RefillingDialogClass<TRoulDlg>();
}

ToolDialogClass EvoluteDialogClass() {
    return RefillingDialogClass<TEvolDlg>();
}
