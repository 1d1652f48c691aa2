#pragma once
// A headless 2-D window of 400 x 300 pixels showing -5..5 (x) by -3.75..3.75 (y), with curve
// entries put into its inventory and compiled, drawn onto a white canvas.
#include <string>
#include <vector>

#include "plot2d/PlotCWin.h"
#include "tests/graphcore/DrawingWindow.h"

inline constexpr std::int16_t kCurveColour = 4; // a dark palette entry

class TTestPlotCWin : public TPlotCWin {
public:
    TTestPlotCWin() : TPlotCWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

class CurveWindowTest : public DrawingWindowTest<TTestPlotCWin> {
protected:
    // Entry i (the last) of the type with the texts and the range, compiled.
    PlotItem& Curve(int i, std::uint16_t type, const std::vector<std::string>& texts, Real a,
                    Real b) {
        w_->Inventory.LastIndex = std::int16_t(i);
        PlotItem& e = w_->Inventory[i];
        e.Init(std::int16_t(type), kCurveColour, 0);
        for (std::size_t k = 0; k < texts.size(); ++k)
            e.SetText(int(k), texts[k]);
        e.rangeMin1 = a;
        e.rangeMax1 = b;
        w_->CompileEntry(i);
        return e;
    }
    PlotItem& Explicit(const char* f, Real a = -5, Real b = 5) {
        return Curve(0, 201, {"", f}, a, b);
    }
    std::uint16_t Draw(PlotCanvas& c, int i = 0) { return w_->DrawEntryByType(c.dc, i); }
    COLORREF CurveColour() const { return w_->GetColour(kCurveColour); }
};
