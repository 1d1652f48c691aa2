#pragma once
// A launcher with every kind of window that saves documents (or the kinds a test gives it),
// keeping no settings; a modal dialog that no test scripted is cancelled.
#include <algorithm>
#include <string>

#include "mapper/Ran2Win.h"
#include "tests/app/DocumentKinds.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/LauncherWindowTest.h"

class DocumentKindsTest : public LauncherWindowTest {
protected:
    explicit DocumentKindsTest(std::string instance, WindowKinds kinds = DocumentKinds())
        : instance_(std::move(instance)), kinds_(std::move(kinds)) {}
    void SetUp() override {
        LauncherWindowTest::SetUp();
        testseam::SetCancelUnscriptedModals(true);
        OpenLauncher(kinds_, instance_);
    }
    void TearDown() override {
        LauncherWindowTest::TearDown();
        testseam::SetCancelUnscriptedModals(false);
    }
    // The window the launcher's command opened: the one that keeps the document (the domain
    // window of a mapper pair).
    TZEBWin* Open(UINT command) {
        const auto before = frame_->OpenWindows();
        EXPECT_TRUE(testseam::ChooseMenuItem(*frame_, command));
        PumpWaitingMessages();
        for (TZEBWin* w : frame_->OpenWindows())
            if (std::find(before.begin(), before.end(), w) == before.end() &&
                !dynamic_cast<TRan2Win*>(w))
                return w;
        ADD_FAILURE() << "no window for command " << command;
        return nullptr;
    }

private:
    std::string instance_;
    WindowKinds kinds_;
};
