// The 2-D graph pass: the coordinate system under everything, points above the curves, and an
// entry ended with A ends the pass.
#include <vector>

#include "tests/plot2d/Plot2Window.h"

namespace {

// Records the entries the pass draws; the entry at stopAt reports the key A.
class TPassWin : public TPlot2Win {
public:
    TPassWin() : TPlot2Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
    std::uint16_t DrawGraph(TDC&, int index) override {
        drawn.push_back(index);
        return index == stopAt ? 65 : 0;
    }
    std::vector<int> drawn;
    int stopAt = -1;
};

using GraphPassTest = DrawingWindowTest<TPassWin>;

TEST_F(GraphPassTest, AnEmptyWindowShowsItsAxes) {
    PlotCanvas canvas;
    EXPECT_EQ(w_->PaintGraphs(canvas.dc), 0);
    EXPECT_TRUE(PaintedNear(canvas, 2, 0));  // on the x axis
    EXPECT_TRUE(PaintedNear(canvas, 0, -2)); // on the y axis
    EXPECT_FALSE(PaintedNear(canvas, 2, 2, 0));
    EXPECT_TRUE(w_->drawn.empty());
}

TEST_F(GraphPassTest, PointsComeAfterTheCurvesAndAKeyAEndsThePass) {
    const std::uint16_t types[] = {209, 201, 215, 201};
    for (int i = 0; i < 4; ++i)
        PutEntry(*w_, i, types[i], kEntryColour);
    PlotCanvas canvas;
    EXPECT_EQ(w_->PaintGraphs(canvas.dc), 0);
    EXPECT_EQ(w_->drawn, (std::vector<int>{1, 3, 0, 2}));
    EXPECT_TRUE(PaintedNear(canvas, 2, 0)); // the axes are drawn too

    w_->drawn.clear();
    w_->stopAt = 3;
    EXPECT_EQ(w_->PaintGraphs(canvas.dc), 65);
    EXPECT_EQ(w_->drawn, (std::vector<int>{1, 3})); // no point entry after the stop
}

} // namespace
