// The launcher's "&2-dim" (F2) opens a 2-D window with its own menu bar and keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include "base/Cp1252.h"
#include "framework/launcher/PlotFrame.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/plot2d/Plot2Window.h"

namespace {

// Drives the launcher with a posted F2 key and inspects the 2-D window that results. The test puts
// a factory into the table of window kinds, builds and shows the frame with it, then pumps
// messages until the frame lists a window. Caption, settings names, menu bar, item states and key
// table are all read from that one window. The fixture owns the frame, so it is destroyed before
// the base teardown even when an assertion ends the test early.
class LauncherOpensPlot2 : public GraphWindowTest {
protected:
    void TearDown() override {
        frame_.reset();
        GraphWindowTest::TearDown();
    }
    std::unique_ptr<TPlotFrame> frame_;
};

TEST_F(LauncherOpensPlot2, F2OpensA2DWindowWithItsMenuBarAndKeys) {
    WindowKinds kinds;
    kinds.plot2d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        auto w = std::make_unique<TPlot2Win>(&parent, title.c_str());
        w->WriteSettingsFlag = false;
        return w;
    };
    frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds);
    // The process id keeps the name distinct between test processes running at the same time.
    frame_->InstanceName = "qvplot2test" + std::to_string(getpid());
    ASSERT_TRUE(frame_->Create());
    frame_->ShowWindow(SW_SHOWNORMAL);
    PumpWaitingMessages();

    testseam::PostKey(*frame_, VK_F2);
    // The key is only posted, so the window appears once messages are pumped; stopping here on
    // failure also protects the index 0 below.
    ASSERT_TRUE(PumpUntil([&] { return frame_->OpenWindows().size() == 1; }));
    auto* w = dynamic_cast<TPlot2Win*>(frame_->OpenWindows()[0]);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsWindowVisible());
    EXPECT_EQ(w->GetCaption(), "Unbenannt1.qv2");
    EXPECT_EQ(w->KindId, 841);
    EXPECT_EQ(w->SettingsFileName, "qv2.ini");
    EXPECT_EQ(w->FileData.Filter, "Plot2D Dateien (*.QV2)|*.qv2");

    ASSERT_NE(w->GetMenu(), nullptr);
    const char* bar[] = {"&Datei", "&Gleichung", "&Ansicht", "&Maus",
                         "&Eine",  "&Zwei",      "&Anim",    "E&xtras"};
    const auto& items = w->GetMenu()->Items();
    // Must hold before the loop reads bar[k] and before items[6], which is "&Anim" counted from
    // zero.
    ASSERT_EQ(items.size(), std::size(bar));
    for (std::size_t k = 0; k < items.size(); ++k)
        EXPECT_EQ(Cp1252ToUtf8(items[k].text), bar[k]);
    const auto anim = items[6].popup.get();
    ASSERT_NE(anim, nullptr);
    for (UINT id : {600u, 623u, 624u, 627u, 831u, 874u, 1169u, 336u})
        EXPECT_NE(anim->FindItem(id), nullptr) << id;

    const auto first = testseam::MenuItem(*w, kCmNewExplicit);
    EXPECT_EQ(Cp1252ToUtf8(first.text), "&1. y = f(x) ...\tF1");
    EXPECT_TRUE(testseam::MenuItem(*w, kCmConnectPoints).checked);
    EXPECT_FALSE(testseam::MenuItem(*w, kCmTraceTrajectory).enabled);
    EXPECT_TRUE(testseam::MenuItem(*w, kCmFileNew).enabled);
    EXPECT_FALSE(testseam::MenuItem(*w, kCmZeros).enabled) << "no graph to work on";
    EXPECT_EQ(w->GetAcceleratorTable().Entries().size(), 29u);
}

} // namespace
