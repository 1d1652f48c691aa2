// The launcher's "&3-dim" (F3) opens a 3-D window with its own menu bar and keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include "base/Cp1252.h"
#include "framework/launcher/PlotFrame.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

// Runs the launcher's F3 path end to end: a posted key reaches a real frame, the frame makes its
// 3-D window through a factory the test supplies, and the window's identity, menu texts and
// accelerator count are then checked.
class LauncherOpensPlot3 : public GraphWindowTest {
protected:
    void TearDown() override {
        // Members outlive TearDown, so without this reset the frame would still exist while the
        // base class tears down.
        frame_.reset();
        GraphWindowTest::TearDown();
    }
    std::unique_ptr<TPlotFrame> frame_;
};

TEST_F(LauncherOpensPlot3, F3OpensA3DWindowWithItsMenuBarAndKeys) {
    WindowKinds kinds;
    kinds.plot3d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        auto w = std::make_unique<TPlot3Win>(&parent, title.c_str());
        w->WriteSettingsFlag = false;
        return w;
    };
    frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds);
    // The process id keeps the name different between test processes running at the same time.
    frame_->InstanceName = "qvplot3test" + std::to_string(getpid());
    ASSERT_TRUE(frame_->Create());
    frame_->ShowWindow(SW_SHOWNORMAL);
    PumpWaitingMessages();

    testseam::PostKey(*frame_, VK_F3);
    // PostKey only queues the key, so messages are pumped until the window exists; the assertion
    // also guards the index 0 below.
    ASSERT_TRUE(PumpUntil([&] { return frame_->OpenWindows().size() == 1; }));
    auto* w = dynamic_cast<TPlot3Win*>(frame_->OpenWindows()[0]);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsWindowVisible());
    EXPECT_EQ(w->GetCaption(), "Unbenannt1.qv3");
    EXPECT_EQ(w->KindId, 961);
    EXPECT_EQ(w->Dimension, 3);
    EXPECT_EQ(w->ProjectionMode, kProjectCentral);
    EXPECT_EQ(w->SettingsFileName, "qv3.ini");
    EXPECT_EQ(w->FileData.Filter, "Plot3D Dateien (*.QV3)|*.qv3");

    ASSERT_NE(w->GetMenu(), nullptr);
    const char* bar[] = {"&Datei", "&Gleichung", "&Ansicht", "&Maus",
                         "&Eine",  "&Zwei",      "&Anim",    "&Extras"};
    const auto& items = w->GetMenu()->Items();
    // The loop indexes bar by the menu's own size, so a longer menu must stop the test here.
    ASSERT_EQ(items.size(), std::size(bar));
    for (std::size_t k = 0; k < items.size(); ++k)
        EXPECT_EQ(Cp1252ToUtf8(items[k].text), bar[k]);
    EXPECT_EQ(Cp1252ToUtf8(testseam::MenuItem(*w, kCmNew3Explicit).text), "&1. Explizit ...\tF1");
    EXPECT_EQ(w->GetAcceleratorTable().Entries().size(), 30u);
}

} // namespace
