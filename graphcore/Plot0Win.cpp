/*
 * Turns window events into drawing and editing work for a graph window. A paint first brings view
 * and layers up to the current client size, then draws the picture and the level curves. Page and
 * metafile output paint the graphs and then the overlays straight to the device, while bitmap
 * output starts from the composed layer. Both mouse handlers branch on the shared MouseMode, and a
 * finished label drag invalidates the composed layer before it redraws the picture.
 */
#include "graphcore/Plot0Win.h"

#include "graphcore/EntryTypeCodes.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "resources/Ids.h"

namespace {

// These values are case labels beside the kCmMouse ids, so they must differ from them.
constexpr std::uint16_t kMouseZoomBox = 121;
constexpr std::uint16_t kMouseCoordinates = 125;
constexpr Real kRecentreOnly = 1;

} // namespace

TPlot0Win::TPlot0Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlotWin(parent, title, sharedInventory) {}

TPlot0Win::~TPlot0Win() = default;

// ---- painting ----

void TPlot0Win::Paint(TDC& dc, bool, TRect&) {
    if (Printing)
        return;
    PaintWindow(dc);
    SetCaption(false);
    if (MenuRefreshPending)
        UpdateMenuState(true);
    MenuRefreshPending = false;
}

void TPlot0Win::PaintWindow(TDC& dc) {
    // Saved before SetupView, because ViewScaleChanged needs the old extents to rescale the
    // anchored texts.
    const Real oldHalfWidth = View.halfWidth, oldHalfHeight = View.halfHeight;
    if (ClientSizeChanged()) {
        SetupView();
        ViewHistory(kViewPush);
        ViewScaleChanged(View.halfWidth, View.halfHeight, oldHalfWidth, oldHalfHeight);
        RebuildLayers(kGraphLayer, dc);
    }
    DrawPicture(dc);
    PaintLevelCurves(dc);
    UpdateMenuChecks(false);
}

bool TPlot0Win::PrintPicture(TDC& dc) {
    ComputeScale();
    MeasureDeviceScale(dc);
    ScaleFontsForDevice(true, static_cast<int>(DeviceVerticalResolution));
    dc.IntersectClipRect({PlotArea.left, PlotArea.top, PlotArea.left + PlotArea.width,
                          PlotArea.top + PlotArea.height});
    int stopped = PaintGraphs(dc);
    // A nonzero result means stopped, so the overlays are skipped, but the fonts and the clip
    // region are still restored below.
    if (stopped == 0)
        stopped = PaintOverlays(dc);
    ScaleFontsForDevice(false, 0);
    dc.SelectClipRgn(nullptr);
    return stopped == 0;
}

void TPlot0Win::DrawToMetafile(TDC& dc) {
    // Lives until the function returns, so it spans the background, the graphs and the overlays.
    DeviceOutput output(*this);
    if (CopyWithBackground)
        PaintPicture(dc);
    if (PaintGraphs(dc) == 0)
        PaintOverlays(dc);
}

bool TPlot0Win::DrawToBitmap(TDC& dc) {
    BlitLayer(kComposedLayer, dc);
    PaintOverlays(dc);
    return true;
}

void TPlot0Win::ResetLayers() {
    TPlotWin::ResetLayers();
    SetupView();
}

void TPlot0Win::ViewScaleChanged(Real newHalfWidth, Real newHalfHeight, Real oldHalfWidth,
                                 Real oldHalfHeight) {
    TPlotWin::ViewScaleChanged(newHalfWidth, newHalfHeight, oldHalfWidth, oldHalfHeight);
    ScaleCentredTexts(TermTexts, newHalfWidth, newHalfHeight, oldHalfWidth, oldHalfHeight);
    ScaleCentredTexts(EquationLabels, newHalfWidth, newHalfHeight, oldHalfWidth, oldHalfHeight);
}

Point2 TPlot0Win::AnchorPoint(int object) {
    // This test comes first because an invalid object number must not index the inventory.
    if (!HasEntry(object))
        return View.viewCentre;
    const PlotItem& entry = Inventory[object];
    if (entry.type != type_code::kPlanePoint && entry.type != type_code::kSpacePoint)
        return View.viewCentre;
    return {entry.rangeMin1, entry.rangeMin2};
}

// ---- mouse ----

void TPlot0Win::EvLButtonDown(UINT, const TPoint& point) {
    switch (MouseMode) {
    case kMouseZoomBox: {
        TPoint anchor = point;
        ZoomBox(anchor);
        break;
    }
    case kCmMouseText:
    case kCmMousePastePicture:
    case kCmMouseTerms: DragLabel(point); break;
    case kMouseCoordinates: TrackMouse(point); break;
    default: break; // the window kinds add their own modes
    }
}

void TPlot0Win::EvRButtonDown(UINT, const TPoint& point) {
    switch (MouseMode) {
    case kMouseZoomBox: CentreOnClick(point, RightButtonSetting); break;
    case kCmMouseText:
    case kCmMouseTerms: EditText(point); break;
    case kCmMousePastePicture: EditPicture(point.x, point.y); break;
    case kMouseCoordinates: CentreOnClick(point, kRecentreOnly); break;
    default: break;
    }
}

void TPlot0Win::DragLabel(const TPoint& point) {
    // The first hit ends the chain, so where objects overlap, texts win over term texts, then
    // pictures, then equation labels.
    const bool moved = DragTextAt(point, Texts) || DragTextAt(point, TermTexts) ||
                       DragPictureAt(point.x, point.y) || DragEquationLabel(point);
    if (moved) {
        InvalidateLayer(kComposedLayer);
        TClientDC dc(*this);
        DrawPicture(dc);
    }
}

bool TPlot0Win::DragEquationLabel(const TPoint& point) {
    const TextHit hit = TextAtPoint(point, EquationLabels);
    if (!hit.record)
        return false;
    TPoint corner = point;
    // DragObject gets its own copy of the point; the label position is read back from that copy.
    DragObject(corner, hit.offset, hit.size, 0);
    TextRecord& label = *hit.record;
    label.x = PixelToX(corner.x);
    label.y = PixelToY(corner.y);
    // The new x and y are drawing coordinates, so the view anchor set by AddGraphLabel no longer
    // fits.
    label.anchor = kAnchorDrawing;
    Modified = true;
    return true;
}
