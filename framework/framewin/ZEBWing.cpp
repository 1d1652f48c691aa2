/*
 * Changes the window's view and keeps the scale, the axis metrics and the repaint in step with it.
 * A recorded change first pushes the old view on the history, then stores the new centre or box,
 * runs SetupView and ends in ViewChanged. Zooming, shifting and the view dialog all reach this
 * path through ChangeView or SetCentreAndWidth. The rest ties the frame to its surroundings:
 * commands not found in its own table go to the base window, the document part is copied out and
 * read back, and mapping calls convert between the window's and the view's point types.
 */
#include "framework/framewin/ZEBWing.h"

#include "base/NumberFormat.h"
#include "framework/frame2d/Arrowhead.h"
#include "framework/frame2d/FrameDrawing.h"
#include "framework/frame2d/PolarRange.h"
#include "framework/graphbase/PictureOutput.h"

// View and Axes come from the FrameDocument base, and Metrics and Pictex are declared ahead of
// Painter in the class, so all four exist when Painter is built from them. Keep that declaration
// order.
TZEBWing::TZEBWing(TWindow* parent, const char* title)
    : TZEBWin(parent, title), Painter(View, Axes, Metrics, Pictex) {
    // The window itself is the hook, so a window kind that overrides DrawScaleLabel can supply its
    // own x scale numbers.
    Painter.scaleLabelHook = this;
    Pictex.SetNumberFormat(NumberFormat);
    UpdateAxisMetrics();
}

TZEBWing::~TZEBWing() = default;

// ---- view ----

void TZEBWing::SetupView() {
    // The order matters: the view is set up from PlotArea after the client size is updated, and
    // the metrics come last because they are computed from the finished view.
    UpdateClientSize();
    View.SetupView(PlotArea);
    UpdateAxisMetrics();
}

void TZEBWing::SetViewBox(Real cx, Real cy, Real hx, Real hy, bool byCorners) {
    View.cornerMode = byCorners;
    if (byCorners) {
        View.viewBox = {cx - hx, cx + hx, cy - hy, cy + hy};
        SetupView();
        return;
    }
    View.viewCentre = {cx, cy};
    View.halfWidth = hx;
    SetupView();
    // The first SetupView gives the half-height that belongs to hx. If it is too small for hy, the
    // width grows by the same ratio: half-width 6 with half-height 3 and hy 4 becomes half-width
    // 8, and the second SetupView applies it.
    if (View.halfHeight < hy) {
        View.halfWidth *= hy / View.halfHeight;
        SetupView();
    }
}

void TZEBWing::ViewHistory(int op) {
    if (op == kViewPush)
        History.Push(View);
    else if (op == kViewClear)
        History.Clear();
    else if (op == kViewPop)
        History.Pop(View);
    UpdateMenuChecks(false);
}

// The flag can only be set here, not cleared; LastView passes false, so going back does not by
// itself mark the document modified.
void TZEBWing::ViewChanged(bool modified) {
    PictureCurrent = false;
    Invalidate(false);
    if (modified)
        Modified = true;
}

void TZEBWing::LastView() {
    if (History.Empty())
        return;
    ViewHistory(kViewPop);
    SetupView();
    ViewChanged(false);
}

void TZEBWing::SetCentreAndWidth(Real x, Real y, Real halfWidth) {
    // The push must come before the assignments, or the history would hold the new view instead of
    // the one being left.
    ViewHistory(kViewPush);
    View.viewCentre = {x, y};
    View.halfWidth = halfWidth;
    View.cornerMode = false;
    View.aspect = 1;
    SetupView();
    ViewChanged(true);
}

void TZEBWing::ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners) {
    ViewHistory(kViewPush);
    SetViewBox(x, y, hx, hy, byCorners);
    ViewChanged(true);
}

void TZEBWing::Zoom(bool out) {
    // With a zoom factor of 2, a half-width of 5 becomes 10 when zooming out and 2.5 when zooming
    // in. Corner mode scales both half sizes; centre mode hands over just the width.
    const Real f = out ? View.zoomFactor : 1 / View.zoomFactor;
    const Point2 c = View.viewCentre;
    if (View.cornerMode)
        ChangeView(c.x, c.y, View.halfWidth * f, View.halfHeight * f, true);
    else
        SetCentreAndWidth(c.x, c.y, View.halfWidth * f);
}

void TZEBWing::ShiftView(Real fx, Real fy) {
    // The fraction refers to the full width, hence the 2: fx = 0.25 at half-width 5 moves the
    // centre by 2.5.
    const Real x = View.viewCentre.x + 2 * fx * View.halfWidth;
    const Real y = View.viewCentre.y + 2 * fy * View.halfHeight;
    if (View.cornerMode)
        ChangeView(x, y, View.halfWidth, View.halfHeight, true);
    else
        SetCentreAndWidth(x, y, View.halfWidth);
}

// q carries the half-width and half-height, not a second corner. Without byCorners q.y is ignored.
void TZEBWing::ApplyView(const Point2& p, const Point2& q, bool byCorners) {
    if (byCorners)
        ChangeView(p.x, p.y, q.x, q.y, true);
    else
        SetCentreAndWidth(p.x, p.y, q.x);
}

void TZEBWing::DefaultView() {
    ViewHistory(kViewClear);
    View.ResetToDefault();
    SetupView();
    Axes.tickInterval = {1, 1};
}

void TZEBWing::PixelToWorld(const TPoint& p, Point2& out) {
    out = View.PixelToWorld({p.x, p.y});
}

// The result is an error code, and AskPositiveReal shows any code other than 0, so an override
// reports a bad text by returning its code.
std::uint16_t TZEBWing::EvaluateText(std::string_view text, Real& value) {
    value = ParseLongDouble(text);
    return 0;
}

void TZEBWing::RedrawAxes() {
    if (!Axes.axesShown || !Axes.arrowsShown)
        return;
    InvalidateLayer(1);
    Invalidate(false);
}

// ---- overrides of the graph-window base ----

void TZEBWing::PrepareDeviceOutput() {
    TZEBWin::PrepareDeviceOutput();
    ComputeScale();
}

Real TZEBWing::PrintWidth() {
    return FramePrintWidth(PrintArea, View.halfWidth);
}

void TZEBWing::CleanupWindow() {
    History.Clear();
    TZEBWin::CleanupWindow();
}

void TZEBWing::UpdateMenuChecks(bool redrawMenuBar) {
    CheckMenuCmd(*this, kCmOpaqueLabels, Axes.opaqueLabels);
    CheckMenuCmd(*this, kCmFilledArrows, Axes.filledArrows);
    CheckMenuCmd(*this, kCmAxes, Axes.axesShown);
    CheckMenuCmd(*this, kCmLongHyphen, Axes.longHyphen);
    TZEBWin::UpdateMenuChecks(redrawMenuBar);
}

bool TZEBWing::Find(TEventInfo& ev) {
    using Table = TResponseTable<TZEBWing>;
    // Built once, on the first call, and shared by all windows of the class; it holds member
    // pointers, and the window is passed in with each lookup.
    static const Table table{
        Table::Command(kCmAxes, &TZEBWing::CmAxes),
        Table::Command(kCmOpaqueLabels, &TZEBWing::CmOpaqueLabels),
        Table::Command(kCmShiftLeft, &TZEBWing::CmShiftLeft),
        Table::Command(kCmShiftRight, &TZEBWing::CmShiftRight),
        Table::Command(kCmShiftDown, &TZEBWing::CmShiftDown),
        Table::Command(kCmShiftUp, &TZEBWing::CmShiftUp),
        Table::Command(kCmAxisWidthScreen, &TZEBWing::CmAxisWidthScreen),
        Table::Command(kCmAxisWidthPrint, &TZEBWing::CmAxisWidthPrint),
        Table::Command(kCmGridWidthScreen, &TZEBWing::CmGridWidthScreen),
        Table::Command(kCmGridWidthPrint, &TZEBWing::CmGridWidthPrint),
        Table::Command(kCmAxisNames, &TZEBWing::CmAxisNames),
        Table::Command(kCmPiSymbol, &TZEBWing::CmPiSymbol),
        Table::Command(kCmLongHyphen, &TZEBWing::CmLongHyphen),
        Table::Command(kCmFilledArrows, &TZEBWing::CmFilledArrows),
        Table::Command(kCmZoomFactor, &TZEBWing::CmZoomFactor),
        Table::Command(kCmShiftFraction, &TZEBWing::CmShiftFraction),
    };
    // The own table is asked first, so an entry here takes precedence over one for the same
    // command in the base.
    return table.Find(*this, ev) || TZEBWin::Find(ev);
}

void TZEBWing::AddDocumentParts(DocumentParts& parts) {
    TZEBWin::AddDocumentParts(parts);
    FrameDocument& own = *this;
    // The part gets a copy of the FrameDocument slice alone. When a document has been read, the
    // callback moves the slice back and recomputes the metrics, which depend on both View and
    // Axes. It captures this, so the window must still exist when it runs.
    parts.Add(FrameDocument(own), [this](FrameDocument&& read) {
        static_cast<FrameDocument&>(*this) = std::move(read);
        UpdateAxisMetrics();
    });
}

// ---- mapping and drawing ----

bool TZEBWing::WorldToPixel(Real x, Real y, TPoint& out) const {
    PixelPoint p;
    const bool inside = View.WorldToPixel(x, y, p);
    // The pixel is written whatever the result, so a caller that needs a point inside the view
    // must test the return value.
    out = ToTPoint(p);
    return inside;
}

void TZEBWing::PixelRectToWorld(const TRect& r, Rect4& out) const {
    out = View.PixelRectToWorld({r.left, r.top, r.right, r.bottom});
}

void TZEBWing::WorldRectToPixels(const Rect4& r, TRect& out) const {
    const PixelRect p = View.WorldRectToPixels(r);
    out = {p.left, p.top, p.right, p.bottom};
}

bool TZEBWing::DrawSegment(TDC& dc, const Point2& p, const Point2& q, bool clip) {
    return ::DrawSegment(dc, View, p, q, clip);
}

void TZEBWing::DrawMarker(TDC& dc, int x, int y, int style, int s) {
    ::DrawMarker(dc, x, y, style, s);
}

// The width depends on the output state at the time of the call, so a stored result such as
// GraphPenWidth has to be computed again when the output changes.
int TZEBWing::DeviceLineWidth(const TDC& dc, int t) const {
    return ::DeviceLineWidth(dc, t, ScaledOutput, OutputFactor);
}
