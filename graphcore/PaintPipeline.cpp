// Composing the picture of a graph window from its cached layers, the redraw after a parameter
// or colour change, re-centring on a click, the coordinate readout while the left button is
// held, arrows, and the inventory queries of painting and saving.
#include <cstdlib>

#include "framework/textwin/NoteWin.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/Drag.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"
#include "platform/Run.h"

namespace {

// The layer composed of graphs and overlays (what the window shows), and the graph layer.

// Change codes of the colour slots.
constexpr int kChangeBackground = 0;
constexpr int kChangeFrame = 1;
constexpr int kChangeGridLines = 2;
constexpr int kChangeSelectedColour = 3;
constexpr std::int16_t kGridOptionsOfGridLines = 15; // above: rectangular or polar grid

constexpr int kReadoutMargin = 4;
constexpr std::uint16_t kTimeParameterCode = '@';

} // namespace

// ---- picture composition ----

namespace {

// Copies a layer bitmap (full layer size, from 0,0) to the device context at (x, y).
void CopyBitmap(TDC& to, TBitmap& layer, int x, int y, const PixelArea& size) {
    TMemoryDC from(to);
    from.SelectObject(layer);
    to.BitBlt(x, y, size.width, size.height, from, 0, 0, SRCCOPY);
    from.RestoreBitmap();
}

} // namespace

bool TPlotWin::LayersFitPlotArea() const {
    for (std::int16_t layer : {kComposedLayer, kGraphLayer}) {
        const TBitmap* bitmap = Layer(layer);
        if (!bitmap || bitmap->Width() != PlotArea.width || bitmap->Height() != PlotArea.height)
            return false;
    }
    return true;
}

void TPlotWin::RebuildGraphLayer(const TDC& compatible) {
    const TRun busy(*this); // the graphs are drawn in loops that poll the keys
    TMemoryDC graphs(compatible);
    graphs.SelectObject(*Layers[kGraphLayer]);
    // An abort keeps what was drawn up to there.
    GraphLayerWhole = PaintBackgroundAndGraphs(graphs) == 0;
    LayerIsValid[kGraphLayer] = true;
    graphs.RestoreObjects();
    graphs.RestoreBitmap();
}

void TPlotWin::DrawPicture(TDC& target) {
    if (Axes.axesChanged || !PictureCurrent)
        InvalidateLayer(kGraphLayer);
    if (!LayersFitPlotArea())
        RebuildLayers(kGraphLayer, target);
    if (LayerValid(kGraphLayer) && LayerValid(kComposedLayer)) {
        BlitLayer(kComposedLayer, target);
        return;
    }
    if (!LayerValid(kGraphLayer))
        RebuildGraphLayer(target);
    TMemoryDC composed(target);
    composed.SelectObject(*Layers[kComposedLayer]);
    CopyBitmap(composed, *Layers[kGraphLayer], 0, 0, PlotArea);
    PaintOverlays(composed);
    LayerIsValid[kComposedLayer] = true;
    PictureCurrent = true;
    target.BitBlt(PlotArea.left, PlotArea.top, PlotArea.width, PlotArea.height, composed, 0, 0,
                  SRCCOPY);
    PaintLevelCurves(target);
    composed.RestoreObjects();
    composed.RestoreBitmap();
}

// ---- changes of parameters and colours ----

void TPlotWin::ParameterChanged(int slot) {
    const int code = kTimeParameterCode + slot;
    if (slot < 0 || code >= kUsedCodeCount || !UsedLetters[static_cast<std::size_t>(code)])
        return;
    RecomputeBoxes();
    ShowToolDialogs();
    InvalidateImplicitTraces(slot);
    {
        const TRun redraw(*this, kRunAnimation | kRunParameterRedraw);
        TClientDC dc(*this);
        InvalidateLayer(kGraphLayer);
        DrawPicture(dc);
    }
    RefreshChildWindows();
}

void TPlotWin::InvalidateImplicitTraces(int slot) {
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        PlotItem& entry = Inventory[i];
        if (entry.type != type_code::kImplicit || (entry.familyOn && entry.familyLetter == slot))
            continue;
        entry.attached.clear();
        entry.paramOption = 1; // search again at the next drawing
        entry.altMode = 0;     // "Fortwährend"
        entry.periodic = 0;    // "Verfolgen"
    }
}

void TPlotWin::ColourChanged(int changeCode) {
    switch (changeCode) {
    case kChangeBackground:
        InvalidateLayer(kGraphLayer);
        SetBkgndColor(GetColour(ColourSlots[0]));
        break;
    case kChangeFrame: InvalidateLayer(kGraphLayer); break;
    case kChangeGridLines:
        if (!Axes.rasterShown && Axes.gridFlags <= kGridOptionsOfGridLines)
            return;
        InvalidateLayer(kGraphLayer);
        break;
    case kChangeSelectedColour: InvalidateLayer(kComposedLayer); break;
    default: return;
    }
    Invalidate(false);
}

// ---- queries ----

bool TPlotWin::CanSave() {
    if (Modified && !Inventory.Empty())
        return true;
    return NotesWindow && NotesWindow->IsTextModified();
}

int TPlotWin::CountEntriesOfKind(std::uint16_t type) const {
    int count = 0;
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        count += Inventory[i].type == type ? 1 : 0;
    return count;
}

// ---- mouse services ----

void TPlotWin::CentreOnClick(const TPoint& p, Real factor) {
    Point2 w;
    PixelToWorld(p, w);
    SetCentreAndWidth(w.x, w.y, factor * View.halfWidth);
}

std::string TPlotWin::FormatCoordReadout(Real a, Real b, int open, int close) const {
    std::string out;
    if (ComplexMode()) {
        out = FormatValue(a);
        out += b < 0 ? " - " : " + ";
        out += FormatValue(std::abs(b));
        out += 'i';
        return out;
    }
    if (open > 0)
        out += static_cast<char>(open);
    out += FormatValue(a);
    out += close > 0 ? "," : " ";
    out += FormatValue(b);
    if (close > 0)
        out += static_cast<char>(close);
    return out;
}

TPoint TPlotWin::DrawCoordReadout(TDC& dc, const TPoint& p) {
    Point2 w;
    PixelToWorld(p, w);
    const std::string text = FormatCoordReadout(w.x, w.y, '(', ')');
    dc.SelectObject(TFont(Fonts.fonts[kFontReadout]));
    dc.SetTextColor(GetColour(ColourSlots[kSlotReadout]));
    dc.SetTextAlign(TA_BOTTOM);
    dc.SetBkMode(TRANSPARENT);
    const TSize extent = dc.GetTextExtent(text);
    const int clientWidth = GetClientRect().Width();
    const int h = (3 * extent.cy) / 2;
    TPoint at{p.x - extent.cx / 2, p.y};
    if (at.x + extent.cx > clientWidth)
        at.x = clientWidth - kReadoutMargin - extent.cx;
    if (at.x < 0)
        at.x = kReadoutMargin;
    if (h + kReadoutMargin > p.y)
        at.y = p.y + h; // below the cursor near the top edge
    dc.TextOut(at.x, at.y, text);
    dc.RestoreFont();
    return at;
}

void TPlotWin::TrackMouse(const TPoint& p) {
    TRun drag(*this);
    {
        TClientDC dc(*this);
        DrawCoordReadout(dc, p);
    }
    FollowDrag(drag, p); // the readout stays where the button went down
    Invalidate(false);
}

// ---- drawing ----

void TPlotWin::DrawArrow(TDC& dc, const Point2& p, const Point2& d, Real size) {
    const Point2 tip = p + d;
    PassTarget pass = TargetFor(dc);
    DrawTarget& out = *pass;
    out.Segment(p, tip, true);
    out.Arrowhead(d, tip, {size, Axes.arrowWidthRatio, Axes.filledArrows});
}
