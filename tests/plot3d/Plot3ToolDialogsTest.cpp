// The 3-D tool dialogs close when no entry of the types they work on remains, and all of them
// with a new document.
#include <gtest/gtest.h>

#include <memory>

#include "framework/dialogs/Dlg.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

class Plot3ToolDialogs : public Plot3WindowTest {
protected:
    TDlg* OpenDialog() {
        TDlg& d = w_->Adopt(std::make_unique<TDlg>(w_.get(), "ONEINPUT"), true);
        EXPECT_TRUE(d.Create());
        return &d;
    }
};

TEST_F(Plot3ToolDialogs, DeletingTheLastSpaceCurveClosesItsDialogsOnly) {
    PutEntry(*w_, 0, 301, 4);
    PutEntry(*w_, 1, 304, 5);
    w_->SpaceTraceDialog = OpenDialog();
    w_->IntersectionPointsDialog = OpenDialog();
    w_->DoubleIntegralDialog = OpenDialog();
    const int curve[] = {1};
    w_->DeleteGraphs(curve);
    w_->EntriesChanged();
    EXPECT_EQ(w_->SpaceTraceDialog, nullptr);
    EXPECT_EQ(w_->IntersectionPointsDialog, nullptr);
    ASSERT_NE(w_->DoubleIntegralDialog, nullptr) << "the explicit surface is still there";

    w_->FileNew();
    EXPECT_EQ(w_->DoubleIntegralDialog, nullptr);
}

} // namespace
