// The two mouse buttons of the 2-D window by mouse mode, trajectories started by a click and
// the data points recorded by a click.
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/TrajectoryDlg.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/Ivp10Dlg.h"
#include "tools/Ivp12Dlg.h"

namespace {

constexpr std::uint16_t kNoStartDialog = 9;
constexpr std::uint16_t kMouseDataKind = 40;
constexpr Real kRecentreOnly = 1;

// The slot of the initial-value dialog of an entry type (the sequences' for any other).
ToolSlot StartDialogSlot(std::uint16_t type) {
    switch (type) {
    case type_code::kSystem: return ToolSlot::Ivp10;
    case type_code::kSlopeField: return ToolSlot::Ivp11;
    default: return ToolSlot::Ivp12;
    }
}

} // namespace

TPlotCWin::MouseStart TPlotCWin::ReadMouseStart(int graph) {
    MouseStart start;
    start.delay = TrajectoryDelay;
    if (!HasEntry(graph))
        return start;
    const std::uint16_t type = Inventory[graph].type;
    auto* dialog = dynamic_cast<TIvpDlg*>(ToolDialog(StartDialogSlot(type)));
    if (dialog == nullptr) {
        start.code = kNoStartDialog;
        return start;
    }
    start.penWidth = dialog->ReadDensity();
    // A delay that is not positive leaves the window's delay as it is.
    start.delay = dialog->DelayField().value_or(TrajectoryDelay);
    if (auto* systems = dynamic_cast<TIvp10Dlg*>(dialog))
        start.direction = static_cast<std::int16_t>(systems->GetDirection());
    if (auto* dydx = dynamic_cast<TIvp11Dlg*>(dialog)) {
        start.code = dydx->ReadStep(start.step);
        start.method = dydx->GetMethod();
    }
    if (auto* sequences = dynamic_cast<TIvp12Dlg*>(dialog)) {
        start.termCount = sequences->ReadTermCount();
        if (start.termCount < 0)
            start.code = static_cast<std::uint16_t>(-start.termCount);
    }
    return start;
}

void TPlotCWin::MouseStartDrawn(int graph) {
    if (!HasEntry(graph))
        return;
    if (auto* dialog = dynamic_cast<TIvpDlg*>(ToolDialog(StartDialogSlot(Inventory[graph].type))))
        dialog->SelectionChanged();
}

std::uint16_t TPlotCWin::MouseTrajectory(const TPoint& pixel, bool follow) {
    const int g = ToolDialogGraph();
    // The dialog's graph is an index: it must still be an initial-value entry.
    if (!HasEntry(g))
        return kNoStartDialog;
    const std::uint16_t type = Inventory[g].type;
    if (type != type_code::kSystem && type != type_code::kSlopeField &&
        type != type_code::kSequence)
        return kNoStartDialog;
    const MouseStart start = ReadMouseStart(g);
    if (start.code != 0)
        return start.code;
    Point2 w;
    PixelToWorld(pixel, w);
    const Point3 p{w.x, w.y, 0};
    {
        const FollowScope following(*this, follow);
        if (follow)
            TrajectoryDelay = start.delay;
        if (type == type_code::kSystem)
            DrawNewTrajectory(g, p, 0, start.direction, -1, start.penWidth);
        else if (type == type_code::kSlopeField)
            TrajectoryFrom(g, p, start.step, start.method, start.penWidth);
        else
            DrawNewSequence(g, p, start.penWidth, Real(start.termCount - 1));
    }
    MouseStartDrawn(g);
    return 0;
}

void TPlotCWin::AddMouseDataPoint(const Point2& p) {
    if (!HasEntry(MouseDataGraph))
        return;
    if (AddMarkedPoint(Inventory[MouseDataGraph].marks, kMouseDataKind, {p.x, p.y, 0, 0}, 2,
                       LoadStringRes(kStrCursor))) {
        Modified = true;
        MarkedPointsChanged();
    }
}

void TPlotCWin::EntriesRenumbered(std::span<const int> map) {
    TPlotBWin::EntriesRenumbered(map);
    const int g = MouseDataGraph;
    MouseDataGraph = g >= 0 && g < static_cast<int>(map.size()) ? std::int16_t(map[g]) : -1;
}

bool TPlotCWin::MoveGraph(int a, int b) {
    if (!TPlotBWin::MoveGraph(a, b))
        return false;
    if (MouseDataGraph == a)
        MouseDataGraph = std::int16_t(b);
    else if (MouseDataGraph == b)
        MouseDataGraph = std::int16_t(a);
    return true;
}

void TPlotCWin::EvLButtonDown(UINT modKeys, const TPoint& point) {
    switch (MouseMode) {
    case kCmMouseTrajectories: MouseTrajectory(point, true); break;
    case kCmMouseCoordinates: {
        // The point where the button went down, shown until it is released.
        Point2 down;
        PixelToWorld(point, down);
        TrackMouse(point);
        AddMouseDataPoint(down);
        break;
    }
    case kCmMousePolynomial: DragPolyPoint(point); break;
    // The zoom box and the dragging of texts, pictures and labels.
    default: TPlotBWin::EvLButtonDown(modKeys, point); break;
    }
}

void TPlotCWin::EvRButtonDown(UINT modKeys, const TPoint& point) {
    switch (MouseMode) {
    case kCmMouseZoomBox: CentreViewAt(point, RightButtonSetting); break;
    case kCmMouseTrajectories: MouseTrajectory(point, false); break;
    case kCmMouseCoordinates: CentreViewAt(point, kRecentreOnly); break;
    case kCmMousePolynomial: AddPolyPoint(point); break;
    // Editing texts, term texts and pictures.
    default: TPlotBWin::EvRButtonDown(modKeys, point); break;
    }
}
