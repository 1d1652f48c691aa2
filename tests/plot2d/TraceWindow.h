#pragma once
// A headless 2-D window with the trace dialog's class registered: curves with a fixed range,
// the dialog opened by its command, and the last message box.
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "plot2d/Trace2D.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"
#include "tools/TraceDlg.h"

class TraceWindowTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Trace, TraceDialogClass());
        testseam::ClearMessageBoxes();
    }
    void TearDown() override {
        RegisterToolDialog(ToolSlot::Trace, {});
        Plot2DWindowTest::TearDown();
    }
    // A new last curve drawn over lo..hi whatever the view.
    PlotItem& Graph(std::uint16_t type, const std::vector<std::string>& texts, Real lo = -5,
                    Real hi = 5) {
        PlotItem& e = Add(type, texts);
        e.fixedInterval = 1;
        e.rangeMin1 = lo;
        e.rangeMax1 = hi;
        return e;
    }
    // "Graphverlauf ..." as the menu gives it.
    TTraceDlg& Open() {
        w_->CmToolDialog(kCmTrace);
        return static_cast<TTraceDlg&>(*w_->ToolDialog(ToolSlot::Trace));
    }
    static std::string LastMessage() {
        const auto& boxes = testseam::MessageBoxes();
        return boxes.empty() ? std::string() : Cp1252ToUtf8(boxes.back().text);
    }
};
