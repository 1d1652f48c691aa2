/*
 * Reads a start point, a start time, a direction and an optional duration from the dialog's fields
 * and has the window draw the trajectory from them. DrawSolution collects the first error of these
 * reads in one code, which BeginSolution either reports or answers with the entry to draw into.
 * The field texts can then be stored with the new solution, which has to happen before
 * SolutionDrawn rewrites the fields. CmEndPoint carries the end of the current solution back into
 * the same fields, so that the next drawing continues there.
 */
#include "tools/Ivp10Dlg.h"

#include <cmath>

#include "graphcore/Plot1Win.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kTimeFieldChars = 255;
constexpr std::size_t kDurationFieldChars = 30;
constexpr Real kShortestDuration = 1e-16L;

} // namespace

TIvp10Dlg::TIvp10Dlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
                     std::int16_t* selectionSlot)
    : TIvpDlg(window, templateName, types, selectionSlot), direction_(this),
      limitDuration_(std::make_unique<TCheckBox>(this, kIdx1)) {}

TIvp10Dlg::~TIvp10Dlg() = default;

void TIvp10Dlg::SetupWindow() {
    TIvpDlg::SetupWindow();
    direction_.Check(2);
}

bool TIvp10Dlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TIvp10Dlg>;
    static const Table table{
        Table::Command(kIdbIvpEndPoint, &TIvp10Dlg::CmEndPoint, &TIvp10Dlg::CeEndPoint),
    };
    return table.Find(*this, ev) || TIvpDlg::Find(ev);
}

void TIvp10Dlg::SelectionChanged() {
    TIvpDlg::SelectionChanged();
    static_cast<TPlot1Win&>(Window).TrajectoriesCleared();
}

// Maps the button index to a sign: 0 gives 1, 1 gives -1, and 2, which Checked also returns when
// no button is set, gives 0.
int TIvp10Dlg::GetDirection() const {
    constexpr int kDirections[] = {1, -1, 0};
    return kDirections[direction_.Checked()];
}

// With the box unchecked the field is not even read, and the -1 set first stands for "no limit".
// With it checked, 0 or 1e-17 ends in kIvpNotPositive.
std::uint16_t TIvp10Dlg::ReadDuration(Real& duration) {
    duration = -1;
    if (limitDuration_->GetCheck() != BF_CHECKED)
        return 0;
    if (const std::uint16_t code =
            Window.EvaluateText(FieldText(kIde7, kDurationFieldChars), duration))
        return code;
    // No time span too short to step through, and none that never ends.
    if (!(duration >= kShortestDuration) || !std::isfinite(duration))
        return kIvpNotPositive;
    return 0;
}

void TIvp10Dlg::DrawSolution(bool follow) {
    Point3 p;
    std::uint16_t code = ReadStartPoint(p);
    if (follow && code == 0)
        code = ReadDelay();
    Real t0 = 0;
    if (code == 0)
        code = Window.EvaluateText(FieldText(kIde6, kTimeFieldChars), t0);
    if (code == 0 && !std::isfinite(t0))
        code = kIvpNotUnderstood;
    Real duration = -1;
    if (code == 0)
        code = ReadDuration(duration);
    PlotItem* e = BeginSolution(code, p);
    if (e == nullptr)
        return;
    // Taken before drawing, to tell new solutions from old ones afterwards. If the front had
    // serial 7 and only one half was added, attached[1] is still 7 and keeps its own data; a
    // serial of 8 there marks a second new half. With an empty list, -1 lets serial 0 count as
    // new.
    const int lastSerial = e->attached.empty() ? -1 : e->attached.front().serial;
    const int direction = GetDirection();
    {
        const TPlotWin::FollowScope following(Window, follow);
        Window.DrawNewTrajectory(Selected, p, t0, direction, duration, ReadDensity());
    }
    if (StoreAsTextChecked() && !e->attached.empty()) {
        StoreAsText(e->attached[0]);
        // "beides" added two halves of one solution: both follow the fields.
        if (direction == 0 && e->attached.size() > 1 && e->attached[1].serial > lastSerial)
            StoreAsText(e->attached[1]);
    }
    SolutionDrawn();
}

void TIvp10Dlg::CmEndPoint() {
    PlotSubRec* r = CurrentValue();
    if (r == nullptr)
        return;
    Point3 end;
    Real t = r->endTime;
    if (Window.TrajectoryEndPoint(Selected, *r, end, t, true) > 0)
        return;
    if (!std::isfinite(end.x) || !std::isfinite(end.y) || !std::isfinite(end.z) ||
        !std::isfinite(t))
        return;
    // StartValues is set along with the fields because ShowValues falls back on it when no start
    // value is current. RefreshFields would not do here: it would show the start of the current
    // solution again.
    StartValues = {end.x, end.y, end.z, t};
    SetFieldValue(kIde1, end.x);
    SetFieldValue(kIde2, end.y);
    SetFieldValue(kIde6, t);
    SetFieldValue(kIde3, end.z);
}
