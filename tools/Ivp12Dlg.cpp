/*
 * Draws recursive sequences from a start point and a number of terms. The window is given the
 * index of the last term, counted from 0, not the number itself, so DrawSolution subtracts 1 and
 * RefreshFields adds it back when it shows a stored sequence.
 */
#include "tools/Ivp12Dlg.h"

#include <algorithm>
#include <cmath>

#include "graphcore/PlotWin.h"
#include "graphcore/SequenceOrbit.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kTermFieldChars = 20;

} // namespace

TIvp12Dlg::TIvp12Dlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
                     std::int16_t* selectionSlot)
    : TIvpDlg(window, templateName, types, selectionSlot) {}

TIvp12Dlg::~TIvp12Dlg() = default;

void TIvp12Dlg::RefreshFields() {
    ShowValues();
    std::int32_t terms = kIvpDefaultTerms;
    // An end index of 511 shows as 512 terms. Rounding and clamping come before the cast, so that
    // a huge or negative endTime cannot overflow the integer.
    if (const PlotSubRec* r = CurrentValue(); r != nullptr && std::isfinite(r->endTime))
        terms = static_cast<std::int32_t>(
                    std::clamp<Real>(std::round(r->endTime), 0, kMaxSequenceTerms)) +
                1;
    SetFieldInteger(kIdeIvpTerms, terms);
}

std::int32_t TIvp12Dlg::ReadTermCount() const {
    const std::int32_t terms = FieldInteger(kIdeIvpTerms, kTermFieldChars);
    // The error code is returned negated, so the sign alone separates it from a count: an entry of
    // 0 gives -17, an entry of 1 gives 1.
    return terms < 1 ? -std::int32_t{kIvpOutOfRange} : terms;
}

void TIvp12Dlg::DrawSolution(bool follow) {
    Point3 p;
    std::uint16_t code = ReadStartPoint(p);
    const std::int32_t n = ReadTermCount();
    // An error of the start point takes precedence over one of the term count.
    if (code == 0 && n < 0)
        code = kIvpOutOfRange;
    PlotItem* e = BeginSolution(code, p);
    if (e == nullptr)
        return;
    {
        const TPlotWin::FollowScope following(Window, follow);
        Window.DrawNewSequence(Selected, p, ReadDensity(), Real(n - 1));
    }
    if (StoreAsTextChecked() && !e->attached.empty())
        StoreAsText(e->attached[0]);
    SolutionDrawn();
}
