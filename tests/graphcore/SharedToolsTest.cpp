// The shared tool commands open the class registered for their tool: greyed without one, made
// once, shown again with its reshow step, refreshed after a parameter change while shown.
#include <memory>

#include "graphcore/SharedToolDialogs.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DocumentWindow.h"

namespace {

// Counters tell which of the three registered callbacks ran, and the fixture gives a window whose
// menu holds the arc length command. The test walks one tool through its life: greyed, registered,
// made, refreshed, hidden and shown again. The counts are compared after the steps, so their order
// matters.
int made = 0;
int reshown = 0;
int refreshed = 0;

std::unique_ptr<TWindow> MakeTool(TPlot11Win& window) {
    ++made;
    return std::make_unique<TWindow>(&window, "Bogenlänge");
}

class SharedTools : public DocumentWindowTest {
protected:
    void SetUp() override {
        DocumentWindowTest::SetUp();
        made = reshown = refreshed = 0;
        w_ = NewWindow();
        auto menu = std::make_unique<TMenu>();
        menu->AppendPopup("&Eine").AppendItem("&Bogenlänge ...", kCmArcLength);
        w_->SetMenu(std::move(menu));
        w_->ShowWindow(SW_SHOW);
        Add(*w_, 201);
    }
    void TearDown() override {
        // The registration is not tied to a window and would outlive w_; an empty one takes it
        // back, as the test expects a greyed command at its start.
        RegisterSharedTool(SharedTool::ArcLength, {});
        w_.reset();
        DocumentWindowTest::TearDown();
    }
    bool Enabled() { return testseam::MenuItem(*w_, kCmArcLength).enabled; }
    bool Choose() { return testseam::ChooseMenuItem(*w_, kCmArcLength); }

    std::unique_ptr<TDocPlotWin> w_;
};

TEST_F(SharedTools, ARegisteredToolIsMadeOnceShownAgainAndRefreshedWhileShown) {
    EXPECT_FALSE(Enabled());
    RegisterSharedTool(SharedTool::ArcLength,
                       {MakeTool, [](TWindow&) { ++reshown; }, [](TWindow&) { ++refreshed; }});
    ASSERT_TRUE(Enabled());
    ASSERT_TRUE(Choose());
    // Kept to prove later that the second choice shows this same window.
    TWindow* tool = w_->SharedToolWindow(SharedTool::ArcLength);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->IsWindowVisible());
    // Making the tool does not count as showing it again.
    EXPECT_EQ(reshown, 0);

    w_->ShowToolDialogs();
    EXPECT_EQ(refreshed, 1);
    tool->ShowWindow(SW_HIDE);
    w_->ShowToolDialogs();
    EXPECT_EQ(refreshed, 1); // hidden tools wait

    // The tool exists but is hidden, so this choice runs the reshow step and leaves made at 1.
    ASSERT_TRUE(Choose());
    EXPECT_EQ(w_->SharedToolWindow(SharedTool::ArcLength), tool);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(reshown, 1);
    EXPECT_TRUE(tool->IsWindowVisible());
}

} // namespace
