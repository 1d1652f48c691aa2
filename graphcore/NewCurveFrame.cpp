// TPlotWin: showing a newly added curve at once. The curve is drawn onto the cached graph
// layer without erasing it, the overlays are laid over a copy of that layer, and the result goes
// to the window in one piece.
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/Run.h"

int TPlotWin::DrawOntoGraphLayer(const std::function<int(TDC&)>& draw) {
    TRun run(*this); // the curve is drawn in a loop that polls the keys
    run.TakeFocus();
    ShowProgress(run, kProgressAbortWithA);
    TClientDC window(*this);
    if (Layer(kGraphLayer) == nullptr || Layer(kComposedLayer) == nullptr)
        RebuildLayers(kGraphLayer, window);
    TMemoryDC graph(window), composed(window);
    graph.SelectObject(*Layers[kGraphLayer]);
    composed.SelectObject(*Layers[kComposedLayer]);
    int key = draw(graph);
    if (key != 0)
        GraphLayerWhole = false; // stopped: the new curve is not whole
    const int width = PlotArea.width, height = PlotArea.height;
    composed.BitBlt(0, 0, width, height, graph, 0, 0);
    if (key == 0)
        key = PaintOverlays(composed);
    window.BitBlt(PlotArea.left, PlotArea.top, width, height, composed, 0, 0);
    Modified = true;
    return key;
}
