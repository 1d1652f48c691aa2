#pragma once
// A test that runs the program as its entry starts it: a launcher with the window kinds the
// test gives, the command line's file name as the start file; the only window it opens, and
// the program's end.
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/launcher/CommandLine.h"
#include "framework/launcher/PlotFrame.h"
#include "tests/framework/TestGraphWindow.h"

class ProgramRunTest : public GraphWindowTest {
protected:
    void TearDown() override {
        frame_.reset();
        GraphWindowTest::TearDown();
    }

    void StartProgram(const WindowKinds& kinds, std::vector<const char*> args) {
        args.insert(args.begin(), "quorvil");
        std::string startFile;
        ASSERT_TRUE(CommandLineFileName(static_cast<int>(args.size()), args.data(), startFile));
        frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds);
        frame_->InstanceName = "qvprogramrun" + std::to_string(getpid());
        frame_->StartFileName = startFile;
        ASSERT_TRUE(frame_->Create());
        frame_->ShowWindow(SW_SHOWNORMAL);
        PumpWaitingMessages();
    }
    void EndProgram() {
        frame_->CloseWindow(0);
        frame_.reset();
    }
    // The one window the launcher has open, drawn; null when there is none of that class.
    template <class Window>
    Window* OnlyWindow() {
        if (!PumpUntil([&] { return frame_->OpenWindows().size() == 1; }))
            return nullptr;
        auto* w = dynamic_cast<Window*>(frame_->OpenWindows()[0]);
        if (w) {
            PumpWaitingMessages();
            w->UpdateWindow();
        }
        return w;
    }

    std::unique_ptr<TPlotFrame> frame_;
};
