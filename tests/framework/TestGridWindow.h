#pragma once
// A 2-D window down to the grid layer for the tests: it paints the background and the
// coordinate system on every repaint, reads number fields as formulas like the graph windows
// do, and has a menu with the view, zoom and option commands.
#include <memory>

#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/TextToNumber.h"
#include "framework/gridwin/GridWin.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "tests/framework/TestGraphWindow.h"

class TTestGridWin : public TGridWin {
public:
    TTestGridWin() : TGridWin(nullptr, "Unbenannt1.qv2") {
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
        PictureLayer = 1;
        BuildKeywordTable(engine_);
        auto menu = std::make_unique<TMenu>();
        TMenu& items = menu->AppendPopup("&Achsen");
        for (UINT id : {kCmAxes,           kCmFilledArrows,
                        kCmOpaqueLabels,   kCmLongHyphen,
                        kCmPiSymbol,       kCmAxisWidthScreen,
                        kCmAxisWidthPrint, kCmGridWidthScreen,
                        kCmGridWidthPrint, kCmAxisNames,
                        kCmZoomFactor,     kCmShiftFraction,
                        kCmShiftRight,     kCmView,
                        kCmZoomOut,        kCmZoomIn,
                        kCmSquareZoom,     kCmLastView,
                        kCmDefaultView,    kCmGrid})
            items.AppendItem("item", id);
        SetMenu(std::move(menu));
    }

    void Paint(TDC& dc, bool, TRect&) override {
        ++paints;
        dc.FillRect(GetClientRect(), TBrush(RGB(255, 255, 255)));
        DrawAxes(dc);
    }

    std::uint16_t EvaluateText(std::string_view text, Real& value) override {
        return ::EvaluateText(engine_, text, value);
    }

    // The colour of a client pixel after the window repainted what it invalidated.
    COLORREF PixelAt(int x, int y) {
        UpdateWindow();
        return TClientDC(*this).GetPixel(x, y);
    }

    int paints = 0;

private:
    FormulaEngine engine_;
};

// One grid window with red axes on white for each test.
class GridWindowTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        window_ = std::make_unique<TTestGridWin>();
        ASSERT_TRUE(window_->Create());
        window_->ColourSlots[0] = kPaletteWhite;
        window_->ColourSlots[3] = 4; // red axes
        window_->SetupView();
    }
    void TearDown() override {
        window_.reset();
        GraphWindowTest::TearDown();
    }

    ViewFrame& View() { return window_->View; }
    AxisSettings& Axes() { return window_->Axes; }

    std::unique_ptr<TTestGridWin> window_;
};
