// TPlotRWin: the mouse buttons of the 3-D window by mouse mode, and the surface point under a
// click, on which a trajectory of the initial-value dialog's system starts.
#include <cmath>

#include "formula/NodeCodes.h"
#include "formula/Solve.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PointEvaluation.h"
#include "plot3d/HiddenLineTests.h"
#include "plot3d/HiddenSurfaces.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "tools/Ivp10Dlg.h"

namespace {

constexpr int kNothingPicked = 9;
constexpr unsigned kSlotObserver = kExtraSlot0;  // 27, 28, 29
constexpr unsigned kSlotSight = kExtraSlot0 + 3; // 30, 31, 32
constexpr Real kToleranceOfSpan = 1e-16L;
// Where along the line of sight the search may start: just in front of the observer.
constexpr Real kInFront = 1e-12L;
constexpr Real kFarAway = 1e300L;

// The part of the line e + s d, s > 0, over the entry's domain: the rectangle of an explicit
// surface within its z range, or the box of an implicit one. False when there is none.
bool SightOverDomain(const PlotItem& entry, const Point3& e, const Point3& d, SightInterval& part) {
    const bool explicitSurface = entry.type == type_code::kExplicitSurface;
    const Rect4 rect = explicitSurface
                           ? Rect4{std::fmin(entry.rangeMin1, entry.rangeMax1),
                                   std::fmax(entry.rangeMin1, entry.rangeMax1),
                                   std::fmin(entry.rangeMin2, entry.rangeMax2),
                                   std::fmax(entry.rangeMin2, entry.rangeMax2)}
                           : Rect4{entry.boxMin.x, entry.boxMax.x, entry.boxMin.y, entry.boxMax.y};
    Real zMin = entry.boxMin.z, zMax = entry.boxMax.z;
    WidenZRange(rect, zMin, zMax);
    part = {kInFront, kFarAway};
    return CutSightToBox(rect, zMin, zMax, e, d, part) && std::isfinite(part.to - part.from) &&
           part.to > part.from;
}

} // namespace

void TPlotRWin::EvLButtonDown(UINT modKeys, const TPoint& point) {
    switch (MouseMode) {
    case kCmMouseTrajectories: StartTrajectoryAt(point, true); break;
    case kCmMouseText:
    case kCmMousePastePicture:
    case kCmMouseTerms: TPlotQWin::EvLButtonDown(modKeys, point); break;
    default: break; // no coordinate read-out in the perspective view
    }
}

void TPlotRWin::EvRButtonDown(UINT modKeys, const TPoint& point) {
    switch (MouseMode) {
    case kCmMouseTrajectories: StartTrajectoryAt(point, false); break;
    case kCmMouseText:
    case kCmMousePastePicture:
    case kCmMouseTerms:
    case kCmMouseCoordinates: TPlotQWin::EvRButtonDown(modKeys, point); break;
    default: break;
    }
}

int TPlotRWin::TrajectorySurface() const {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (Inventory[i].visible != 0 && Inventory.AuxTree(i) != nullptr)
            return i;
    return -1;
}

TIvp10Dlg* TPlotRWin::IvpDialog() const {
    for (TWindow* child : Children())
        if (auto* dialog = dynamic_cast<TIvp10Dlg*>(child);
            dialog && dialog->GetHandle() && !dialog->IsHidden())
            return dialog;
    return nullptr;
}

int TPlotRWin::IvpDialogGraph() const {
    const TIvp10Dlg* dialog = IvpDialog();
    if (!dialog || dialog->SelectedPosition < 0 || !HasEntry(dialog->Selected))
        return -1;
    return Inventory[dialog->Selected].type == type_code::kSpaceSystem ? dialog->Selected : -1;
}

int TPlotRWin::StartTrajectoryAt(const TPoint& point, bool slow) {
    Point3 p{0, 0, 0};
    int code = PickSurfacePoint(point, p);
    const int g = IvpDialogGraph();
    if (g < 0)
        code = kNothingPicked;
    if (code != 0)
        return code;
    TIvp10Dlg& dialog = *IvpDialog();
    {
        const FollowScope following(*this, slow);
        if (slow)
            dialog.ReadDelay(); // a delay below 1 leaves the window's delay as it was
        DrawNewTrajectory(g, p, 0, dialog.GetDirection(), -1, dialog.ReadDensity());
    }
    dialog.SelectionChanged();
    return 0;
}

int TPlotRWin::PickSurfacePoint(const TPoint& pixel, Point3& out) {
    Point2 w;
    PixelToWorld(pixel, w);
    const Point3 e = Observer;
    const Point3 d = UnprojectPoint(w.x, w.y) - e;
    const Real observer[3] = {e.x, e.y, e.z}, sight[3] = {d.x, d.y, d.z};
    for (unsigned k = 0; k < 3; ++k) {
        SetVar(kSlotObserver + k, observer[k]);
        SetVar(kSlotSight + k, sight[k]);
    }
    const int n = HiddenLineSamples(*this);
    int code = kNothingPicked;
    Real best = kFarAway;
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        ExprNode* ray = Inventory.AuxTree(i).get();
        SightInterval part;
        if (!ray || Inventory[i].visible == 0 || !SightOverDomain(Inventory[i], e, d, part))
            continue;
        // Only points in front of the observer (s > 0) are searched; the first piece from the
        // observer's end that holds a sign change decides for this entry.
        const Real step = (part.to - part.from) / n;
        SetSolverTolerance((part.to - part.from) * kToleranceOfSpan);
        Real s = 0;
        bool found = false;
        for (int k = 0; k < n && !found; ++k) {
            const Real a = part.from + k * step;
            const Real b = k == n - 1 ? part.to : a + step;
            found = SolveNumeric(ray, kSlotT, a, s, b) == kSolveFound;
        }
        if (found && s > 0 && s < best) {
            best = s;
            out = e + s * d;
            code = 0;
        }
    }
    return code;
}
