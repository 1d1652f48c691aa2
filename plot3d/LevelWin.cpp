/*
 * Draws the level curves of one surface in a plane window and, for z-levels of z = f(x, y), a
 * cursor with its level line, gradient and directional derivative. SetupForAxis chooses surface,
 * axis, level and view, and has to precede tracing. PaintGraphs traces as part of a repaint, while
 * SearchContours traces straight onto the graph layer and then marks the layers itself.
 * UpdateCursor computes the values that PaintOverlays shows. The inventory is shared with the
 * owner, whereas box, number format and variable values are copied from it at each set-up.
 */
#include "plot3d/LevelWin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/ScopedValue.h"
#include "framework/frame2d/ClipSegment.h"
#include "graphcore/EditCoorDlg.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/DC.h"
#include "platform/Drag.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"
#include "platform/ResponseTable.h"
#include "platform/Run.h"
#include "plot3d/DirectionDlg.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

using namespace type_code;

namespace {

constexpr int kLevelBackgroundSlot = 0;
constexpr int kLevelCursorSlot = 1;
constexpr int kSlotGradient = 4;
constexpr int kSlotDirection = 5;
constexpr int kSlotNewTrajectory = 8;
constexpr std::int32_t kRebuildOnChange = 1;
constexpr int kMargin = 6;     // pixels between a label and the plot area's edge
constexpr int kGrabPixels = 6; // a click this near the cursor starts a drag
constexpr Real kCursorLoopPixels = 0.5L;
constexpr Real kZeroLength = 1e-16L;
// LevelTolerance takes this value when no single level is wanted.
constexpr Real kEveryLevel = 1.7392749415205e18L; // e^42: every stored level is drawn
constexpr int kFirstMouseMode = kCmMouseText;
constexpr int kLastMouseMode = kCmMouseCoordinates;
constexpr std::int16_t kLevelX = 24;
constexpr std::int16_t kLevelY = 25;
constexpr std::int16_t kLevelZ = 26;
// The tangent of a z-level line of z = f(x, y): (-f_y, f_x, 0).
constexpr std::array<std::int16_t, 3> kZLevelTangent{13, 4, -1};

struct PlotEdges {
    int left, top, right, bottom;
};

PlotEdges EdgesOf(const PixelArea& a) {
    return {a.left, a.top, a.left + a.width, a.top + a.height};
}

// The value of the tree at the window's variables; false when it is undefined.
bool ValueOf(TPlotWin& w, ExprNode* tree, Real& value) {
    // An infinite or NaN result counts as undefined. The caller's value is then left untouched.
    if (tree == nullptr || !w.Evaluate(tree) || !std::isfinite(tree->value.re))
        return false;
    value = tree->value.re;
    return true;
}

} // namespace

// ---------------------------------------------------------------- construction

TLevelWin::TLevelWin(TPlotRWin& owner, const char* title, bool course)
    : TPlotQWin(&owner, title, &owner.Inventory), Course(course), owner_(owner) {
    KindId = kKindLevelWindow;
    ShowAllLevels = course ? 1 : 0; // a course window draws every stored component
    HiddenLines = 0;
    ProjectionMode = kProjectXY;
    Attr.AccelTable = "LEVELMENU";
    AssignMenu("LEVELMENU");
    Attr.Style = WS_CAPTION | WS_THICKFRAME;
    SettingsFileName = "lev.ini";
    WindowKindName = "quorvillev";
    FileData.FileName = title;
    WriteSettingsFlag = owner.WriteSettingsFlag;
    // Four fifths of half the screen width, in whole numbers: 1920 gives 960 and then 768.
    const int side = ((ScreenWidth / 2) * 4) / 5;
    // The random part spreads the windows: x lies in 0 to 79 and y in 48 to 77.
    SetWindowPlacement(Placement, std::rand() % 80, 2 * kMargin * 4 + std::rand() % 30, side, side,
                       false);
    CaptionIds[kSlotGradient] = kStrGradient;
    CaptionIds[kSlotDirection] = kStrDirection;
}

TLevelWin::~TLevelWin() = default;

void TLevelWin::SetupWindow() {
    TPlotQWin::SetupWindow();
    ResetDocument();
    ApplyDefaults();
    // Checked after ApplyDefaults, so that a mode set there is covered too.
    if (MouseMode < kFirstMouseMode || MouseMode > kLastMouseMode)
        MouseMode = kCmMouseText;
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    SetupView();
    {
        // The block gives the device context back before the set-up goes on.
        TClientDC dc(*this);
        RebuildLayers(kGraphLayer, dc);
    }
    UpdateMenuChecks(false);
    InitCursorPoint();
    for (const int slot : {kLevelCursorSlot, kSlotGradient, kSlotDirection})
        ChangeCodes[static_cast<std::size_t>(slot)] = kRebuildOnChange;
    // The window owns the dialog through Adopt and direction_ only points to it. It is created
    // hidden; CmDirectionalDerivative or SetupForAxis shows it later.
    direction_ = &Adopt(std::make_unique<TPctDlg>(*this, "SPARAM", Theta));
    direction_->Create();
    direction_->SetHidden(true);
    LoopTolerance = kCursorLoopPixels;
    SetupView();
}

void TLevelWin::InitCursorPoint() {
    CursorPoint.Init(kSpacePoint, 0, 50);
    CursorPoint.pen.penWidth = 3;
    CursorPoint.visible = 1;
    // Constant nodes, so UpdateCursor can move the point by writing their values, without building
    // new trees.
    for (int k = 0; k < 3; ++k)
        CursorPoint.trees[static_cast<std::size_t>(k)] = TreePtr(NewConstantNode(0));
}

void TLevelWin::CleanupWindow() {
    StoreDefaults();
    CursorPoint.Free();
    direction_ = nullptr; // adopted: destroyed with this window
    TPlotQWin::CleanupWindow();
}

bool TLevelWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TLevelWin>;
    static const Table table{
        Table::Command(kCmGradient, &TLevelWin::CmGradient, &TLevelWin::CeCursorOverlay),
        Table::Command(kCmDirectionalDerivative, &TLevelWin::CmDirectionalDerivative,
                       &TLevelWin::CeCursorOverlay),
        Table::Command(kCmMouseCursorMode, &TLevelWin::CmCursorMode, &TLevelWin::CeCursorMode),
    };
    return table.Find(*this, ev) || TPlotQWin::Find(ev);
}

// ---------------------------------------------------------------- showing and hiding

void TLevelWin::HideWindow() {
    if (direction_ != nullptr)
        direction_->HideWindow();
    TPlotQWin::HideWindow();
    // The owner's level curves depend on the cursor mode, so they are repainted when the window
    // goes, as they are on a change of mode.
    if (MouseMode == kCmMouseCursorMode)
        owner_.RepaintLevelCurves();
}

void TLevelWin::CloseWindow(int) {
    // A close during a search or trace ends it first.
    if (TRun* run = TRun::Of(*this))
        run->Abort();
    // Closing only hides the window, which keeps its state and can be set up for another level.
    HideWindow();
}

void TLevelWin::NumberFormatChanged() {
    // The number format affects labels on the composed layer. The graph layer stays valid, so the
    // curves are not traced again.
    InvalidateLayer(kComposedLayer);
    Invalidate(false);
}

void TLevelWin::UpdateMenuChecks(bool redrawMenuBar) {
    CheckMenuCmd(*this, kCmGradient, ShowGradient);
    CheckMenuCmd(*this, kCmDirectionalDerivative, ShowDirectionalDerivative);
    CheckMenuCmd(*this, kCmMouseCursorMode, MouseMode == kCmMouseCursorMode);
    TPlotQWin::UpdateMenuChecks(redrawMenuBar);
}

bool TLevelWin::CursorPossible() const {
    // The cursor needs a height and two partial derivatives over the x-y plane, which rules out x-
    // and y-levels and other kinds of surface. The index is checked before the inventory is read.
    return LevelAxisSlot == kLevelZ && surface_ >= 0 && surface_ <= Inventory.LastIndex &&
           Inventory[surface_].type == kExplicitSurface;
}

void TLevelWin::CeCursorMode(TCommandEnabler& ce) {
    ce.Enable(CursorPossible());
}

void TLevelWin::CeCursorOverlay(TCommandEnabler& ce) {
    ce.Enable(CursorPossible() && MouseMode == kCmMouseCursorMode);
}

void TLevelWin::SetMouseMode(std::uint16_t mode) {
    // The old mode is saved before the base replaces it, because leaving the cursor mode needs the
    // repaint just as entering it does.
    const std::uint16_t old = MouseMode;
    TPlotQWin::SetMouseMode(mode);
    if (old != kCmMouseCursorMode && mode != kCmMouseCursorMode)
        return;
    UpdateCursor();
    owner_.RepaintLevelCurves();
    InvalidateLayer(kComposedLayer);
    Invalidate(false);
}

void TLevelWin::CmGradient() {
    ShowGradient = !ShowGradient;
    UpdateMenuChecks(false);
    InvalidateLayer(kComposedLayer);
    Invalidate(false);
}

void TLevelWin::CmDirectionalDerivative() {
    ShowDirectionalDerivative = !ShowDirectionalDerivative;
    // The pointer is null before SetupWindow and after CleanupWindow; the switch itself still
    // changes.
    if (direction_ != nullptr) {
        if (ShowDirectionalDerivative) {
            direction_->SetHidden(false);
            direction_->ShowWindow(SW_SHOW);
        } else {
            direction_->HideWindow();
        }
    }
    UpdateMenuChecks(false);
    InvalidateLayer(kComposedLayer);
    Invalidate(false);
}

void TLevelWin::DirectionChanged() {
    Direction = {std::cos(Theta), std::sin(Theta)};
    // Direction has length 1, so the scalar product is the slope per unit of length: gradient (3,
    // 4) gives 3 at Theta 0. The gradient does not depend on Theta, so the surface is not
    // evaluated again.
    DirectionalDerivative = Gradient.x * Direction.x + Gradient.y * Direction.y;
    InvalidateLayer(kComposedLayer);
    Invalidate(false);
}

// ---------------------------------------------------------------- set-up for a level

void TLevelWin::SetupForAxis(const LevelRequest& r) {
    // A new request has to be traced, even if the search before it was stopped during a change of
    // size.
    stoppedOnResize_ = false;
    surface_ = r.entry;
    LevelAxisSlot = r.axis;
    LevelValue = r.level;
    // The entry has to be a valid index at this point.
    PlotItem& e = Inventory[r.entry];
    // TraceImplicit is handed only the index of the entry, so the switches of the request are
    // stored in the entry.
    e.levels.slow = r.slow ? 1 : 0;
    e.levels.exhaustive = r.exhaustive ? 1 : 0;
    e.paramOption = r.search ? 1 : 0;

    ColourSlots[kSlotNewTrajectory] = owner_.ColourSlots[kSlotNewTrajectory];
    NumberFormat = owner_.NumberFormat;
    BoxMin = owner_.BoxMin;
    BoxMax = owner_.BoxMax;
    // The surface is evaluated in this window, so it needs the owner's current variable values.
    Engine().vars.values = owner_.Engine().vars.values;

    // Calls the base method on purpose: the override would update the cursor and repaint while the
    // new view is still incomplete.
    if ((r.search || r.currentOnly) && MouseMode == kCmMouseCursorMode)
        TPlotQWin::SetMouseMode(kCmMouseCoordinates);
    // The y-level view has z across and x upwards. The calls of SetViewBox below have to use the
    // same order of axes.
    switch (r.axis) {
    case kLevelX: ProjectionMode = kProjectYZ, Axes.axisNames = {"y", "z", ""}; break;
    case kLevelY: ProjectionMode = kProjectZX, Axes.axisNames = {"z", "x", ""}; break;
    default: ProjectionMode = kProjectXY, Axes.axisNames = {"x", "y", ""}; break;
    }
    LevelTolerance = kEveryLevel;
    if (r.search || r.currentOnly) {
        // Ten units of the last decimal shown: with 3 decimals the tolerance becomes 10 * 0.001 =
        // 0.01.
        LevelTolerance = 10;
        for (int k = 0; k < NumberFormat.decimals; ++k)
            LevelTolerance *= 0.1L;
    }
    // Centre and half extent of the entry's own box: -2 to 4 gives centre 1 and half extent 3.
    const Point3 c = 0.5L * (e.boxMin + e.boxMax);
    const Point3 h = 0.5L * (e.boxMax - e.boxMin);
    switch (r.axis) {
    case kLevelX: SetViewBox(c.y, c.z, h.y, h.z, true); break;
    case kLevelY: SetViewBox(c.z, c.x, h.z, h.x, true); break;
    default: SetViewBox(c.x, c.y, h.x, h.y, true); break;
    }
    SetupView();
    // Comes after SetupView, so that the cursor starts in the middle of the new view and not of
    // the one before.
    Cursor = {View.viewCentre.x, View.viewCentre.y};
    UpdateCursor();
    // The new axis or surface may not allow a cursor. Its overlays are then switched off, which
    // also keeps the dialog below from being shown.
    if (!CursorPossible()) {
        ShowGradient = ShowDirectionalDerivative = false;
        if (MouseMode == kCmMouseCursorMode)
            TPlotQWin::SetMouseMode(kCmMouseCoordinates);
    }
    if (ShowDirectionalDerivative && direction_ != nullptr) {
        direction_->SetHidden(false);
        direction_->ShowWindow(SW_SHOW);
    }
    UpdateMenuChecks(false);
    InvalidateLayer(kGraphLayer);
}

// ---------------------------------------------------------------- the graph layer

int TLevelWin::PaintGraphs(TDC& dc) {
    // The axes come before the check, so they are drawn even when there is no surface.
    DrawAxes(dc);
    if (surface_ < 0 || surface_ > Inventory.LastIndex)
        return 0;
    // The window took its frame's size while the user stopped its search: the picture is drawn
    // at the new size without tracing again what the user stopped.
    if (std::exchange(stoppedOnResize_, false))
        return kAbortKey;
    {
        // The run lives only in this block and has ended before the owner's words are written.
        TRun run(*this); // the trace polls the keys
        run.TakeFocus();
        ShowProgress(run, kProgressAbortWithA);
        LastTraceKey = TraceImplicit(dc, surface_);
        // An abort outranks the key the tracer returned, so a caller can rely on the return value
        // alone.
        if (run.Aborted())
            LastTraceKey = kAbortKey;
    }
    owner_.DocumentWords[1] = ColourSlots[kLevelBackgroundSlot];
    owner_.DocumentWords[2] = ColourSlots[kLevelCursorSlot];
    return LastTraceKey;
}

int TLevelWin::SearchContours() {
    if (surface_ < 0 || surface_ > Inventory.LastIndex)
        return 0;
    stoppedOnResize_ = false;
    // A taken inside an evaluation ends this run too, whatever key the tracer saw last.
    const TRun search(*this);
    LastTraceKey = DrawOntoGraphLayer([this](TDC& graph) {
        // The rest of the picture goes onto the layer first, and the curves are then traced over
        // it.
        PaintPicture(graph);
        graph.SetBkColor(GetColour(ColourSlots[kLevelBackgroundSlot]));
        return TraceImplicit(graph, surface_);
    });
    if (search.Aborted())
        LastTraceKey = kAbortKey;
    // A window shown for the search may take its frame's size meanwhile; its next paint then
    // draws the new size without the stopped search.
    const TRect client = GetClientRect();
    // Set only when the search was stopped and the size differs as well. A client height of 0 is
    // compared as 1.
    stoppedOnResize_ = LastTraceKey != 0 && (client.Width() != PlotArea.width ||
                                             std::max(client.Height(), 1) != PlotArea.height);
    // The layers hold the whole picture now: a paint shows them without tracing again.
    LayerIsValid[kGraphLayer] = true;
    // After a stopped search the graph layer counts as valid but not whole, and the composed layer
    // has to be built again.
    GraphLayerWhole = LastTraceKey == 0;
    LayerIsValid[kComposedLayer] = LastTraceKey == 0;
    PictureCurrent = true;
    return LastTraceKey;
}

// ---------------------------------------------------------------- the cursor

void TLevelWin::UpdateCursor() {
    // Outside the cursor mode nothing is computed; SetMouseMode calls this again on entering it.
    if (MouseMode != kCmMouseCursorMode || surface_ < 0 || surface_ > Inventory.LastIndex)
        return;
    PlotItem& e = Inventory[surface_];
    // The variables have to be set first, since the three trees below are evaluated at them.
    SetVar(kVarX - kVarAt, Cursor.x);
    SetVar(kVarY - kVarAt, Cursor.y);
    Real z = 0;
    // Where the surface has no value the cursor is placed at height 0.
    if (!ValueOf(*this, e.trees[2].get(), z))
        z = 0;
    CursorSurfacePoint = {Cursor.x, Cursor.y, z};
    const Real coordinates[3] = {Cursor.x, Cursor.y, z};
    for (std::size_t k = 0; k < 3; ++k)
        if (CursorPoint.trees[k])
            CursorPoint.trees[k]->value = {coordinates[k], 0};
    Direction = {std::cos(Theta), std::sin(Theta)};
    Real fx = 0, fy = 0;
    // Trees 4 and 5 hold f_x and f_y. If either is undefined the whole gradient becomes 0, so no
    // half-valid vector is drawn.
    if (ValueOf(*this, e.trees[4].get(), fx) && ValueOf(*this, e.trees[5].get(), fy))
        Gradient = {fx, fy};
    else
        Gradient = {0, 0};
    DirectionalDerivative = Gradient.x * Direction.x + Gradient.y * Direction.y;
}

void TLevelWin::CursorMoved() {
    UpdateCursor();
    owner_.RepaintLevelCurves();
    InvalidateLayer(kComposedLayer);
    // Draws at once instead of waiting for a paint message, so the picture keeps up with a drag.
    TClientDC dc(*this);
    DrawPicture(dc);
}

void TLevelWin::EvLButtonDown(UINT modKeys, const TPoint& point) {
    if (MouseMode == kCmMouseCursorMode)
        DragCursor(point);
    else
        TPlotQWin::EvLButtonDown(modKeys, point);
}

void TLevelWin::EvRButtonDown(UINT modKeys, const TPoint& point) {
    if (MouseMode == kCmMouseCursorMode)
        EditCursor(point);
    else
        TPlotQWin::EvRButtonDown(modKeys, point);
}

void TLevelWin::DragCursor(const TPoint& point) {
    Point2 p;
    PixelToWorld(point, p);
    // The sum of both distances is compared with six pixel widths. At 0.01 per pixel the limit is
    // 0.06: an offset of (0.04, 0.03) adds up to 0.07 and starts no drag.
    if (std::fabs(p.x - Cursor.x) + std::fabs(p.y - Cursor.y) > kGrabPixels * View.pixelSize.x)
        return;
    // The cursor follows the mouse, to the release.
    const auto moveTo = [this](TPoint to) {
        Cursor = {PixelToX(to.x), PixelToY(to.y)};
        CursorMoved();
    };
    TRun drag(*this);
    const TPoint end = FollowDrag(drag, point, moveTo);
    // The window may have gone while the drag was followed, so its handle is checked before the
    // final move.
    if (GetHandle())
        moveTo(end);
}

void TLevelWin::EditCursor(const TPoint& point) {
    PixelToWorld(point, Cursor);
    TEditCoorDlg dialog(*this, "LAGPT", Cursor, false, false);
    if (dialog.Execute() == IDOK)
        CursorMoved();
}

// ---------------------------------------------------------------- overlays

int TLevelWin::LabelMargin(const TDC& dc) const {
    return DeviceLineWidth(dc, kMargin);
}

int TLevelWin::PaintOverlays(TDC& dc) {
    DrawTexts(dc, Texts, kLevelBackgroundSlot);
    DrawTexts(dc, TermTexts, kLevelBackgroundSlot);
    DrawPictures(dc);
    if (MouseMode != kCmMouseCursorMode || !CursorPossible())
        return 0;
    const int margin = LabelMargin(dc);
    // The font is a local object, so RestoreFont has to take it out of the device context before
    // this method returns.
    const TFont font(Fonts.fonts[kFontAxisNames]);
    dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    PaintCursor(dc, margin);
    if (ShowDirectionalDerivative)
        PaintDirection(dc, margin);
    if (ShowGradient)
        PaintGradient(dc, margin);
    dc.RestoreFont();
    return 0;
}

void TLevelWin::PaintCursor(TDC& dc, int margin) {
    CursorPoint.pen.colourIndex = ColourSlots[kLevelCursorSlot];
    DrawEntry(dc, CursorPoint);
    DrawCursorLevelLine(*this, dc, surface_, CursorSurfacePoint, ColourSlots[kLevelCursorSlot]);
    const PlotEdges area = EdgesOf(View.area);
    const std::string label = "z = " + FormatValue(CursorSurfacePoint.z);
    dc.SetTextColor(GetColour(ColourSlots[kLevelCursorSlot]));
    const TSize size = dc.GetTextExtent(label);
    // The labels share the four corners: z top right, gradient top left, theta bottom left and
    // derivative bottom right. Right-hand labels subtract their own width.
    dc.TextOut(area.right - margin - size.cx, area.top + margin, label);
}

void TLevelWin::DrawCursorVector(TDC& dc, int slot, const Point2& v, bool tooShort) {
    const COLORREF colour = GetColour(ColourSlots[static_cast<std::size_t>(slot)]);
    // Set before the early return, because the callers write their label in this colour even when
    // no vector is drawn.
    dc.SetTextColor(colour);
    if (tooShort)
        return;
    const TPen pen(colour);
    const TBrush brush(colour);
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    const Point2 p = Cursor;
    Point2 a = p, b{p.x + v.x, p.y + v.y};
    // Tested before the clipping, which may move b to the edge of the view.
    const bool tipInView = InView(b.x, b.y);
    const Rect4& box = View.viewBox;
    const Point2 pixel = View.pixelSize;
    // The box is narrowed by a pixel on each side. A vector whose tip is in view gets an arrow;
    // otherwise its visible part is drawn as a plain line without a head.
    if (ClipSegmentToBox(box.xMin + pixel.x, box.xMax - pixel.x, box.yMin + pixel.y,
                         box.yMax - pixel.y, a, b, false)) {
        if (tipInView)
            DrawArrow(dc, p, v, 2 * Metrics.arrowLength);
        else if (std::fabs(v.x) + std::fabs(v.y) > kZeroLength)
            DrawSegment(dc, a, b, false);
    }
    // Pen and brush are local, so they leave the device context before they are destroyed.
    dc.RestorePen();
    dc.RestoreBrush();
}

void TLevelWin::PaintDirection(TDC& dc, int margin) {
    // Direction has length 1, so the arrow spans one unit of the axes, whatever the scale.
    DrawCursorVector(dc, kSlotDirection, Direction, false);
    const PlotEdges area = EdgesOf(View.area);
    const std::string theta =
        std::string(LoadStringRes(kStrEquaTheta)) + " = " + FormatValue(Theta);
    dc.TextOut(area.left + margin, area.bottom - margin - dc.GetTextExtent(theta).cy, theta);
    const std::string derivative =
        std::string(LoadStringRes(kStrDerivative)) + " = " + FormatValue(DirectionalDerivative);
    const TSize size = dc.GetTextExtent(derivative);
    dc.TextOut(area.right - margin - size.cx, area.bottom - margin - size.cy, derivative);
}

void TLevelWin::PaintGradient(TDC& dc, int margin) {
    // A gradient shorter than a pixel shows only its label.
    DrawCursorVector(dc, kSlotGradient, Gradient,
                     std::fabs(Gradient.x) + std::fabs(Gradient.y) < View.pixelSize.x);
    const PlotEdges area = EdgesOf(View.area);
    const std::string label = std::string(LoadStringRes(kStrGradient)) + " = " +
                              FormatCoordReadout(Gradient.x, Gradient.y, '[', ']');
    dc.TextOut(area.left + margin, area.top + margin, label);
}

// ---------------------------------------------------------------- level lines

void DrawCursorLevelLine(TPlotWin& w, TDC& dc, int entry, const Point3& start,
                         std::int16_t colour) {
    if (entry < 0 || entry > w.Inventory.LastIndex)
        return;
    PlotItem& e = w.Inventory[entry];
    // The integration works with the window's variables. This object and the scoped values below
    // put the former state back on every return.
    const TFuncWin::SavedVariables savedValues(w);
    const ScopedValue<std::int16_t> ink(w.ColourSlots[kSlotNewTrajectory], colour);
    // Half a pixel in world units: a pixel size of 0.02 gives 0.01, so the test for a closed line
    // follows the zoom.
    const ScopedValue<Real> loop(w.LoopToleranceWorld, kCursorLoopPixels * w.View.pixelSize.x);
    // The line is drawn from start values of its own: the entry's stay as they are.
    const ScopedValue<std::vector<PlotSubRec>> kept(e.attached, {});
    const ScopedValue<std::uint8_t> timeLimited(w.LevelCurveMode, 1);
    bool closed = false;
    Real t = 0;
    // The tangent lies along the level line: for x^2 + y^2 at (1, 0) the gradient is (2, 0) and
    // the tangent (0, 2).
    PlotSubRec& forward = w.AddInitialValue(entry, start, 0, 1, kZLevelTangent, kLevelZ, 0, 1, -1);
    w.IntegrateTrajectory(dc, entry, forward, closed, t);
    // A closed line is complete after the forward run. An open one still lacks the part on the
    // other side of the start point, which the run to time -1 adds.
    if (!closed) {
        PlotSubRec& backward =
            w.AddInitialValue(entry, start, 0, -1, kZLevelTangent, kLevelZ, 0, 1, -1);
        w.IntegrateTrajectory(dc, entry, backward, closed, t);
    }
}
