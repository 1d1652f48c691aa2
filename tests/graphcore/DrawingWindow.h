#pragma once
// A headless graph window of 400 x 300 pixels showing -5..5 (x) by -3.75..3.75 (y), and a white
// canvas of the same size to draw on, whose pixels the tests read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/frame2d/FrameDrawing.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/support/TestColours.h"

inline constexpr int kCanvasWidth = 400;
inline constexpr int kCanvasHeight = 300;

// A graph window whose surfaces hide points by a rule the test gives, recording the calls.
class TDrawingPlotWin : public TPlotWin {
public:
    TDrawingPlotWin() : TPlotWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    struct HookCall {
        std::string hook;
        int entry;
        Point3 p;
    };
    std::vector<HookCall> calls;
    std::function<bool(int entry, const Point3&)> hides = [](int, const Point3&) { return false; };

    bool HiddenByCylindrical(int e, const Point3& p) override { return Called("cyl", e, p); }
    bool HiddenByImplicit(int e, const Point3& p) override { return Called("implicit", e, p); }
    bool HiddenByParametric(int e, const Point3& p) override { return Called("param", e, p); }
    bool HiddenByPlane(int e, const Point3& p) override { return Called("plane", e, p); }
    bool HiddenByExplicit(int e, const Point3& p) override { return Called("explicit", e, p); }

private:
    bool Called(const char* hook, int e, const Point3& p) {
        calls.push_back({hook, e, p});
        return hides(e, p);
    }
};

// A white bitmap of the plot-area size with a black pen and brush selected.
struct PlotCanvas {
    TBitmap bitmap{kCanvasWidth, kCanvasHeight};
    TMemoryDC dc;
    TPen pen{RGB(0, 0, 0)};
    TBrush brush{RGB(0, 0, 0)};

    PlotCanvas() {
        dc.SelectObject(bitmap);
        dc.FillRect(TRect(0, 0, kCanvasWidth, kCanvasHeight), TBrush(kWhite));
        dc.SelectObject(pen);
        dc.SelectObject(brush);
    }
    bool Painted(int x, int y) const { return dc.GetPixel(x, y) != kWhite; }
    int PaintedCount() const {
        int n = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                n += Painted(x, y);
        return n;
    }
    // Some pixel within r pixels of (x, y) is painted.
    bool PaintedNear(int x, int y, int r) const {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (Painted(x + dx, y + dy))
                    return true;
        return false;
    }
};

template <typename Window = TDrawingPlotWin>
class DrawingWindowTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_ = NewCanvasWindow();
        ASSERT_TRUE(w_);
    }
    // A window of the kind shown with the canvas's client size and its view set up for it.
    static std::unique_ptr<Window> NewCanvasWindow() {
        auto w = std::make_unique<Window>();
        if (!w->Create())
            return nullptr;
        w->ShowWindow(SW_SHOW);
        const TRect outer = w->GetWindowRect(), inner = w->GetClientRect();
        w->MoveWindow(outer.left, outer.top, kCanvasWidth + outer.Width() - inner.Width(),
                      kCanvasHeight + outer.Height() - inner.Height());
        PumpWaitingMessages();
        w->SetupView();
        return w;
    }
    void TearDown() override {
        w_.reset();
        GraphWindowTest::TearDown();
    }
    TPoint Pixel(Real x, Real y) const { return {w_->XToPixel(x), w_->YToPixel(y)}; }
    bool PaintedNear(const PlotCanvas& c, Real x, Real y, int r = 1) const {
        const TPoint p = Pixel(x, y);
        return c.PaintedNear(p.x, p.y, r);
    }

    std::unique_ptr<Window> w_;
};

// Entry i (the last) of the window: the type in the colour.
inline PlotItem& PutEntry(TPlotWin& w, int i, std::uint16_t type, std::int16_t colour) {
    w.Inventory.LastIndex = static_cast<std::int16_t>(i);
    PlotItem& e = w.Inventory[i];
    e.Init(static_cast<std::int16_t>(type), colour, 0);
    return e;
}
