// A planet system read after another saves as it does when read in a fresh planets window.
#include <memory>

#include "base/Cp1252.h"
#include "tests/graphcore/ReadAfterOther.h"
#include "tests/planets/PlanetsWindow.h"

namespace {

std::unique_ptr<TTestPlotXWin> NewWindow() {
    auto w = std::make_unique<TTestPlotXWin>();
    EXPECT_TRUE(w->Create());
    return w;
}

TEST_F(PlanetsWindowTest, SystemReadAfterAnotherSavesAsInAFreshWindow) {
    // A: two bodies, its own settings and shared layers; B: a new window's random system.
    PlotItem& e = SetBodies({{{1.25L, -0.5L, 0}, {0.125L, 0.375L, 0}, 2.5L, 9},
                             {{-2, 1, 0}, {-0.0625L, 0.25L, 0}, 0.75L, 12}},
                            1.5L, 0.004L, 40, 250);
    planet::FollowOn(e) = 1;
    planet::MarkersOn(e) = 0;
    planet::Relative(e) = 1;
    planet::PointSize(e) = 5;
    FillSharedLayers(*w_);
    w_->FileData.FileName = Path("a.qv2");
    ASSERT_TRUE(w_->WriteBody());
    auto other = NewWindow();
    other->FileData.FileName = Path("b.qv2");
    ASSERT_TRUE(other->WriteBody());

    ExpectReadAfterOtherSavesAsFresh(NewWindow, Path("a.qv2"), Path("b.qv2"));
}

} // namespace
