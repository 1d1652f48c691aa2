// The two mouse buttons of the 2-D window by mouse mode, trajectories started by a click and
// the data points recorded by a click.
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::uint16_t kNoStartDialog = 9;
constexpr std::uint16_t kMouseDataKind = 40;
constexpr Real kRecentreOnly = 1;
constexpr int kSlotNewTrajectory = 8; // the colour slot new start values take

// A solution of the dy/dx equation from its new start item, drawn over the graph layer.
int DrawDyDxFrom(TPlotCWin& w, int graph, const Point3& p, const TPlotCWin::MouseStart& start) {
    w.AddDyDxInitialValue(graph, p, start.step, w.ColourSlots[kSlotNewTrajectory], start.method,
                          start.penWidth);
    return w.DrawOntoGraphLayer([&](TDC& dc) { return w.DrawTrajectory(dc, graph, 0); });
}

} // namespace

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
    Follow = follow ? 1 : 0;
    if (follow)
        TrajectoryDelay = start.delay;
    if (type == type_code::kSystem)
        DrawNewTrajectory(g, p, 0, start.direction, -1, start.penWidth);
    else if (type == type_code::kSlopeField)
        DrawDyDxFrom(*this, g, p, start);
    else
        DrawNewSequence(g, p, start.penWidth, Real(start.termCount - 1));
    Follow = 0;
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
