#pragma once
// A launcher with the window kinds a test gives it, whose windows are closed without the save
// question when the test ends.
#include <memory>
#include <string>

#include <unistd.h>

#include "framework/launcher/PlotFrame.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/framework/TestSupport.h"

class LauncherWindowTest : public GraphWindowTest {
protected:
    // The launcher, created with the kinds; the instance name is made unique to this process.
    void OpenLauncher(const WindowKinds& kinds, const std::string& instance) {
        frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds);
        frame_->InstanceName = instance + std::to_string(getpid());
        ASSERT_TRUE(frame_->Create());
        PumpWaitingMessages();
    }
    void TearDown() override {
        if (frame_)
            for (TZEBWin* w : frame_->OpenWindows())
                w->Modified = false;
        frame_.reset();
        GraphWindowTest::TearDown();
    }

    std::unique_ptr<TPlotFrame> frame_;
};
