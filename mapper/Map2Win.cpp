/*
 * Holds the drawing, view and stroke handling that both mapper windows share. A point passes
 * through PrepareMapping, which brings the mapping state up to date, and then MapPoint, which
 * replaces it by its image in place; cursor, strokes and the fit to the grid rely on that order.
 * Strokes and cursor are overlays, so Redraw(false) shows their changes without drawing the graphs
 * again. A word in the domain's document records whether a view was set by hand, and the fit
 * chooses its rectangle by it.
 */
#include "mapper/Map2Win.h"

#include "base/ScopedValue.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/Random.h"
#include "formula/NodeCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/MapBatch.h"
#include "mapper/Dom2Win.h"
#include "mapper/MapGrid.h"
#include "mapper/Ran2Win.h"
#include "mapper/RangeFit.h"
#include "platform/DC.h"
#include "platform/Messages.h"
#include "platform/ResponseTable.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::int16_t kBackgroundIndex = 18;
constexpr std::int16_t kLinesXIndex = 16;
constexpr std::int16_t kLinesYIndex = 5;
constexpr std::int16_t kDrawingIndex = 0;
constexpr std::int16_t kScaleSpacing = 31;
constexpr int kSlotCursor = 1;

} // namespace

TMap2Win::TMap2Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlotEWin(parent, title, sharedInventory) {
    RandomGenerator& random = ProgramRandom();
    // The square takes four fifths of half the screen: HalfScreenWidth 960 gives a side of 768.
    // The random offsets below keep several windows from covering one another exactly.
    const int side = HalfScreenWidth * 4 / 5;
    const int x = random.Next() % 50;
    const int y = CaptionHeight + random.Next() % 30;
    SetWindowPlacement(Placement, x, y, side, side, false);
    ViewTemplateName = "VIEWCEN";
    Axes.axesShown = false;
    Axes.maxIntervals = kScaleSpacing;
    ColourSlots[kSlotBackground] = kBackgroundIndex;
    ColourSlots[kSlotLinesX] = kLinesXIndex;
    ColourSlots[kSlotLinesY] = kLinesYIndex;
    ColourSlots[kSlotDrawing] = kDrawingIndex;
    CaptionIds[kSlotDrawing] = kStrDrawingColour;
    // This code is what ColourChanged recognises when the slot's colour is changed.
    ChangeCodes[kSlotDrawing] = kChangeDrawing;
}

TMap2Win::~TMap2Win() = default;

bool TMap2Win::Find(TEventInfo& ev) {
    using Table = TResponseTable<TMap2Win>;
    static const Table table{
        Table::Command(kCmFitRange, &TMap2Win::CmFitRange),
        Table::Command(kCmNewPointZ, &TMap2Win::CmPointZ),
        Table::Command(kCmNewSum, &TMap2Win::CmSum, &TMap2Win::CeSum),
    };
    return table.Find(*this, ev) || TPlotEWin::Find(ev);
}

void TMap2Win::Destroy(int retVal) {
    DrawnPoints.clear();
    TPlotEWin::Destroy(retVal);
}

void TMap2Win::ColourChanged(int changeCode) {
    if (changeCode != kChangeDrawing) {
        TPlotEWin::ColourChanged(changeCode);
        return;
    }
    Redraw(false);
    if (RangePartner) {
        // The range window draws with its own colour slots, so the colour is copied before it
        // repaints.
        RangePartner->ColourSlots[kSlotDrawing] = ColourSlots[kSlotDrawing];
        RangePartner->Redraw(false);
    }
}

void TMap2Win::SetupView() {
    // The base goes first because it works out the centre and half-width recorded below.
    // DomainPartner is null in the domain window, which therefore records nothing.
    TPlotEWin::SetupView();
    if (!DomainPartner)
        return;
    DomainPartner->MapperValue = {View.viewCentre.x, View.viewCentre.y};
    DomainPartner->MapperScale = View.halfWidth;
}

void TMap2Win::MarkRangeViewByHand(std::int16_t mark) {
    // In the domain window Domain() is the window itself, so a view changed by hand in either
    // window marks the same word. Once the pair is unlinked there is nowhere to keep the mark.
    if (TDom2Win* domain = Domain())
        domain->RangeViewSetByHand() = mark;
}

void TMap2Win::SetCentreAndWidth(Real x, Real y, Real halfWidth) {
    MarkRangeViewByHand(1);
    TPlotEWin::SetCentreAndWidth(x, y, halfWidth);
}

void TMap2Win::ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners) {
    MarkRangeViewByHand(1);
    TPlotEWin::ChangeView(x, y, hx, hy, byCorners);
}

int TMap2Win::PaintOverlays(TDC& dc) {
    // The base result is passed on unchanged to the caller after the strokes and cross are drawn
    // on top.
    const int key = TPlotEWin::PaintOverlays(dc);
    DrawPointList(dc);
    if (CursorShown) {
        const TPen pen(GetColour(ColourSlots[kSlotCursor]));
        dc.SelectObject(pen);
        DrawXMarker(dc, CursorPoint.re, CursorPoint.im);
        // The old pen goes back before the local one is destroyed, since GDI must not delete a pen
        // that is still selected.
        dc.RestorePen();
    }
    return key;
}

std::uint16_t TMap2Win::DrawGraph(TDC& dc, int index) {
    // An index out of range or a hidden entry returns 0 before a run is started.
    if (index < 0 || index > Inventory.LastIndex || Inventory[index].visible == 0)
        return 0;
    const TRun busy(*this); // an entry's drawing polls the keys
    if (Inventory[index].type == type_code::kSumGraph)
        return DrawSumEntry(dc, index);
    return DrawEntryByType(dc, index);
}

void TMap2Win::DrawPicture(TDC& dc) {
    // EvSize reads this flag to tell a resize during drawing from an ordinary one; it is reset
    // however the drawing ends.
    const ScopedValue<bool> drawing(DrawingPicture, true);
    TPlotEWin::DrawPicture(dc);
}

void TMap2Win::EvSize(UINT sizeType, const TSize& size) {
    TPlotEWin::EvSize(sizeType, size);
    TRun* run = DrawingPicture ? TRun::Of(*this) : nullptr;
    // The run found may belong to another window, such as the partner drawing within an animation
    // frame, so just this window's own run is ended.
    if (run && &run->Window() == this)
        run->Abort();
}

void TMap2Win::DrawPointList(TDC& dc) {
    if (DrawnPoints.empty())
        return;
    const int width = Printing ? Axes.axisWidth.y : Axes.axisWidth.x;
    const TPen pen = MakeScaledPen(GetColour(ColourSlots[kSlotDrawing]), width, PS_SOLID);
    dc.SelectObject(pen);
    // True while the last node can start a segment. For A, B with penUp, then C, the calls are
    // MoveTo A, LineTo B, MoveTo C.
    bool connected = false;
    for (const MapPointNode& node : DrawnPoints) {
        TPoint pixel;
        if (!WorldToPixel(node.point.x, node.point.y, pixel)) {
            // A point without a pixel breaks the line on both sides: nothing is drawn to it, and
            // the next point starts with MoveTo.
            connected = false;
        } else {
            if (connected)
                dc.LineTo(pixel.x, pixel.y);
            else
                dc.MoveTo(pixel.x, pixel.y);
            connected = true;
        }
        if (node.penUp)
            connected = false;
    }
    dc.RestorePen();
}

void TMap2Win::Redraw(bool full) {
    // Without a window handle there is no DC to draw on, and the layer is not invalidated either.
    if (!GetHandle())
        return;
    InvalidateLayer(full ? kGraphLayer : kComposedLayer);
    TClientDC dc(*this);
    DrawPicture(dc);
}

void TMap2Win::ShowRangeCaption() {
    if (RangePartner && RangePartner->GetHandle())
        RangePartner->SetCaption(false);
}

void TMap2Win::SetCursor(const Point2& p, bool shown) {
    PrepareMapping();
    Point2 image = p;
    const bool defined = MapPoint(image);
    // An undefined image hides the cross but leaves CursorPoint at its last defined place.
    CursorShown = defined && shown;
    if (defined)
        CursorPoint = {image.x, image.y};
    Redraw(false);
}

void TMap2Win::AddDrawnPoint(const Point2& p, bool connect) {
    PrepareMapping();
    Point2 image = p;
    if (!MapPoint(image))
        connect = false;
    // The flag concerns the segment to the following point: with connect true the next node is
    // joined to this one, with false the stroke ends here.
    DrawnPoints.push_back({image, !connect});
    Redraw(false);
}

void TMap2Win::FitRangeToGrid() {
    TDom2Win* domain = Domain();
    if (!domain || Inventory.Count() < 2)
        return;
    const GridSpec grid = GridOfEntries(Inventory[kLinesX], Inventory[kLinesY]);
    // Edited entries can hold counts or edges that give no usable grid; the view then stays as it
    // is.
    if (!grid.CountsAndEdgesValid())
        return;
    // Just the rectangle changes with the mark; the number of divisions comes from the grid in
    // both cases.
    const Rect4 rectangle =
        domain->RangeViewSetByHand() != 0 ? domain->View.viewBox : grid.Rectangle();
    PrepareMapping();
    FitBox box;
    {
        const SavedVariables saved(*this);
        std::optional<MapBatch> batch;
        // The batch is built once and serves the whole set of points. Without a map the points
        // count as their own images, so the view fits the rectangle itself.
        if (MapsPoints && HasEntry(ActiveMapEntry))
            batch.emplace(*this, Inventory[ActiveMapEntry]);
        box = ImagesOfCrossings(rectangle, grid.xDivisions, grid.yDivisions,
                                [&](std::span<Point2> points, std::span<bool> defined) {
                                    if (batch)
                                        batch->Map(points, defined);
                                    else
                                        std::fill(defined.begin(), defined.end(),
                                                  true); // no map: the points stay
                                });
    }
    if (!box.found)
        return;
    const CentredView view = ViewAroundBox(box.lo, box.hi);
    SetViewBox(view.centre.x, view.centre.y, view.halfWidth, view.halfHeight, false);
}

void TMap2Win::CmFitRange() {
    // Cleared before the fit, which would otherwise use the domain's visible rectangle instead of
    // the grid's.
    MarkRangeViewByHand(0);
    FitRangeToGrid();
    Redraw(true);
}
