/*
 * Computes a nested Simpson integral over the chosen surface and keeps the result with it. CmValue
 * leads: ReadLimits checks and stores the limits, Integrate builds a plan for the mode and runs
 * it, and Record attaches the value as a marked point. One code passes through these steps, and
 * the value is shown and recorded only if it ends as kIntegrationDone. The mode, fixed at
 * construction, decides the listed surface types, the labels, the integrand and the kind of mark.
 */
#include "plot3d/Riem3Dlg.h"

#include <cmath>
#include <string>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/MarkedPoint.h"
#include "graphcore/PlotWin.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/IntegrationBuilders.h"
#include "tools/StripRange.h"

namespace {

using namespace type_code;

constexpr int kExplicitTypes[] = {kExplicitSurface, -1};
constexpr int kParametricTypes[] = {kParamSurface, -1};

// The span refers to one of the two constant arrays above, which live as long as the program, so
// the base dialog may keep it.
std::span<const int> TypesOf(TRiem3Dlg::Mode mode) {
    if (mode == TRiem3Dlg::Mode::DoubleIntegral)
        return kExplicitTypes;
    return kParametricTypes;
}

} // namespace

TRiem3Dlg::TRiem3Dlg(TPlotWin& window, Mode mode)
    : TComboDlg(window, "RIEM3", TypesOf(mode)), mode_(mode) {
    ListDerived = true;
}

void TRiem3Dlg::SetupControls() {
    if (mode_ == Mode::SurfaceArea) {
        SetDlgItemText(kIdtRiem3A, LoadStringRes(kStrTMin));
        SetDlgItemText(kIdtRiem3B, LoadStringRes(kStrTMax));
        SetDlgItemText(kIdtRiem3C, LoadStringRes(kStrUMin));
        SetDlgItemText(kIdtRiem3D, LoadStringRes(kStrUMax));
        SetCaption(LoadStringRes(kStrArea));
    }
    ShowLimits();
}

bool TRiem3Dlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TRiem3Dlg>;
    static const Table table{Table::Command(kIdbApply, &TRiem3Dlg::CmValue)};
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TRiem3Dlg::ShowLimits() {
    SetDlgItemText(kIde1, Window.FormatValue(A));
    SetDlgItemText(kIde2, Window.FormatValue(B));
    SetDlgItemText(kIde3, std::to_string(N));
    SetDlgItemText(kIde4, Window.FormatValue(C));
    SetDlgItemText(kIde5, Window.FormatValue(D));
    SetDlgItemText(kIde6, std::to_string(M));
}

std::uint16_t TRiem3Dlg::ReadLimits() {
    const auto field = [this](int id) { return GetDlgItemText(id).substr(0, kRiem3FieldChars); };
    // Both triples are read into locals first, so an error in c, d or M cannot leave a new a, b
    // and N beside old inner limits.
    StripRange outer, inner;
    if (const std::uint16_t code =
            ReadStripRange(Window, {field(kIde1), field(kIde2), field(kIde3)}, outer))
        return code;
    if (const std::uint16_t code =
            ReadStripRange(Window, {field(kIde4), field(kIde5), field(kIde6)}, inner))
        return code;
    A = outer.low;
    B = outer.high;
    N = outer.strips;
    C = inner.low;
    D = inner.high;
    M = inner.strips;
    return 0;
}

std::uint16_t TRiem3Dlg::Integrate(Real& out) {
    const PlotItem& surface = Window.Inventory[Selected];
    if (mode_ == Mode::DoubleIntegral) {
        if (surface.type != kExplicitSurface || !surface.trees[2])
            return kErrNotIntegrable;
        // The inner variable stands first in each pair: y with M strips over C to D, then x with N
        // strips over A to B. Variables, counts and ranges must keep the same order, or the
        // integral runs over another rectangle.
        const DoubleIntegral plan{kIntegrateY, kIntegrateX, M, N, {C, D}, {A, B}};
        return IntegrateSimpson2D(Window, surface.trees[2].get(), plan, out);
    }
    // g owns the integrand's tree while the kernel gets a bare pointer to it, so g must live until
    // the integration returns.
    const Integrand g = SurfaceAreaIntegrand(Window, surface);
    if (g.code != kIntegrationDone)
        return g.code;
    const DoubleIntegral plan{kIntegrateU, kIntegrateT, M, N, {C, D}, {A, B}};
    return IntegrateSimpson2D(Window, g.tree.get(), plan, out);
}

void TRiem3Dlg::CmValue() {
    // The surface is checked before the fields are read, so without one the kept limits stay as
    // they are.
    const bool chosen = SelectedPosition >= 0 && Window.HasEntry(Selected);
    std::uint16_t code = chosen ? ReadLimits() : kErrChooseGraph;
    Real value = 0;
    // Remembered here because code is reused for the integration's result below.
    const bool integrated = code == 0;
    if (integrated)
        code = Integrate(value);
    // An infinite or undefined result becomes an error and takes the same way out: the field is
    // cleared, a message shown and nothing recorded.
    if (code == kIntegrationDone && !std::isfinite(value))
        code = kErrNotIntegrable;
    // A stopped or refused integration leaves no value of an earlier one standing.
    if (integrated && code != kIntegrationDone)
        SetDlgItemText(kIdt1, "");
    if (code == kIntegrationStopped)
        return;
    if (code != kIntegrationDone) {
        Window.ShowError(code);
        return;
    }
    Value = value;
    SetDlgItemText(kIdt1, Window.FormatValue(value));
    Record(value);
    // The integration gave the focus to the graph window, where the key A is polled.
    BringWindowToTop();
    SetFocus();
}

void TRiem3Dlg::Record(Real value) {
    const bool area = mode_ == Mode::SurfaceArea;
    // With N = 100 and M = 50 the label starts with "100x50 ", outer count first.
    const std::string label = std::to_string(N) + "x" + std::to_string(M) + " " +
                              std::string(LoadStringRes(area ? kStrArea : kStrIntegrate));
    if (AddMarkedPoint(Window.Inventory[Selected].marks,
                       area ? kSurfaceAreaMark : kDoubleIntegralMark, {value, A, B, C}, 4, label))
        Window.MarkedPointsChanged();
}
