#pragma once
// Whether a graph window shows what a fresh drawing of it shows: the screen is read back from the
// window system once everything asked of the window was painted, then every cached layer is
// dropped and the window painted and read again. And a graph window whose graph pass runs what
// the test gives it before its next graph, as a key pressed while the graphs are drawn is seen by
// the pass's next poll.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"

template <class Window>
class TKeyedPassWin : public Window {
public:
    std::uint16_t DrawGraph(TDC& dc, int index) override {
        if (duringPass)
            std::exchange(duringPass, nullptr)();
        return Window::DrawGraph(dc, index);
    }
    std::function<void()> duringPass;
};

// What the screen shows of the window's client area, row by row.
inline std::vector<COLORREF> ClientOnScreen(TWindow& w) {
    TBitmap shot = testseam::GrabClientFromScreen(w);
    TMemoryDC dc;
    dc.SelectObject(shot);
    std::vector<COLORREF> out;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            out.push_back(dc.GetPixel(x, y));
    dc.RestoreBitmap();
    return out;
}

// Everything asked of the window is painted, and the paints are on the screen; false when the
// window keeps an invalid area that nothing paints.
inline bool PaintsSettled(TWindow& w) {
    TRect waiting;
    const bool painted = PumpUntil([&] { return !w.GetUpdateRect(waiting) && MessagesIdle(); });
    for (int i = 0; i < 3; ++i)
        PumpWaitingMessages();
    return painted;
}

// The pixels in which the screen differs from a fresh drawing of the window (-1: the window was
// not repainted); `forget` drops what else the window keeps of its picture.
inline int DifferenceFromAFreshDrawing(TPlotWin& w, const std::function<void()>& forget = {}) {
    if (!PaintsSettled(w))
        return -1;
    const std::vector<COLORREF> shown = ClientOnScreen(w);
    w.InvalidateLayer(kComposedLayer);
    w.InvalidateLayer(kGraphLayer);
    if (forget)
        forget();
    w.Invalidate(true);
    if (!PaintsSettled(w))
        return -1;
    const std::vector<COLORREF> fresh = ClientOnScreen(w);
    if (shown.size() != fresh.size())
        return static_cast<int>(std::max(shown.size(), fresh.size()));
    int n = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        n += shown[i] != fresh[i];
    return n;
}
