// The arc-length dialog of a 2-D window lists the curves added after it was opened.
#include <gtest/gtest.h>

#include "graphcore/SharedToolDialogs.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "tests/plot2d/Plot2Window.h"
#include "tools/ArcLenDlg.h"
#include "tools/SharedToolClasses.h"

namespace {

// Puts one curve into a window, opens the arc-length tool on it, then adds a second curve and a
// point and counts the lines of the dialog's graph list again. The fixture registers the shared
// tool classes before each test and puts empty registrations in place of two of them before the
// base class tears down.
class ArcLengthList : public Plot2WindowTest {
protected:
    void SetUp() override {
        Plot2WindowTest::SetUp();
        RegisterSharedToolClasses();
    }
    void TearDown() override {
        RegisterSharedTool(SharedTool::ArcLength, {});
        RegisterSharedTool(SharedTool::Distance, {});
        Plot2WindowTest::TearDown();
    }
    int Lines(TArcLenDlg& d) {
        return dynamic_cast<TComboBox*>(d.GetDlgItem(kIdlGraph1))->GetCount();
    }
};

TEST_F(ArcLengthList, CurvesAddedLaterAreListed) {
    PutEntry(*w_, 0, 201, kEntryColour).SetText(1, "x");
    w_->CompileEntry(0);
    w_->OpenTool(SharedTool::ArcLength, 0);
    auto* d = dynamic_cast<TArcLenDlg*>(w_->SharedToolWindow(SharedTool::ArcLength));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Lines(*d), 1);
    PutEntry(*w_, 1, 203, kEntryColour).SetText(0, "cos(t)");
    PutEntry(*w_, 2, 209, kEntryColour);
    // The dialog itself is not called: its list has to go from 1 to 2 lines by way of the window.
    w_->UpdateMenuState(false);
    EXPECT_EQ(Lines(*d), 2) << "the new curve, not the point";
}

} // namespace
