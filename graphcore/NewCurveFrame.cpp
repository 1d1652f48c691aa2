// TPlotWin: showing a newly added curve at once. The curve is drawn onto the cached graph
// layer without erasing it, the overlays are laid over a copy of that layer, and the result goes
// to the window in one piece.
#include "graphcore/PlotWin.h"
#include "platform/DC.h"

namespace {

constexpr std::int16_t kComposedLayer = 0;
constexpr std::int16_t kGraphLayer = 1;
constexpr int kAbortCaption = 1; // "Abbruch mit Taste A"

} // namespace

int TPlotWin::DrawOntoGraphLayer(const std::function<int(TDC&)>& draw) {
    SetFocus();
    SetProgressCaption(kAbortCaption);
    TClientDC window(*this);
    int key = 0;
    TBitmap* graph = Layers[kGraphLayer].get();
    TBitmap* composed = Layers[kComposedLayer].get();
    if (graph == nullptr || composed == nullptr || !LayerValid(kGraphLayer)) {
        // No picture to add to yet: the curve runs (its first run records its end) and the next
        // paint draws it with the rest.
        TBitmap scratch(window, PlotArea.width, PlotArea.height);
        TMemoryDC dc(window);
        dc.SelectObject(scratch);
        key = draw(dc);
        dc.RestoreBitmap();
        Invalidate();
    } else {
        TMemoryDC graphDc(window);
        graphDc.SelectObject(*graph);
        key = draw(graphDc);
        TMemoryDC composedDc(window);
        composedDc.SelectObject(*composed);
        composedDc.BitBlt(0, 0, PlotArea.width, PlotArea.height, graphDc, 0, 0, SRCCOPY);
        if (key == 0)
            PaintOverlays(composedDc);
        window.BitBlt(PlotArea.left, PlotArea.top, PlotArea.width, PlotArea.height, composedDc, 0,
                      0, SRCCOPY);
        composedDc.RestoreBitmap();
        graphDc.RestoreBitmap();
    }
    Modified = true;
    SetCaption(false);
    return key;
}
