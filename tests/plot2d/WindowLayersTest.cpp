// The 2-D window's layers as a user meets them: the reset of a document, the point markers,
// the time-window question, "&Punkte verbinden" and "&Kurvenverlauf ...".
#include <gtest/gtest.h>

#include <array>
#include <numbers>

#include "framework/textanno/TextRecord.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2Window.h"
#include "tools/TimeWin.h"

namespace {

using testseam::ChooseMenuItem;
using testseam::MenuItem;

TEST_F(Plot2WindowTest, ResetDocumentEmptiesTheWindowAndCentresTheView) {
    // Everything checked below is first given a value that differs from the one after a reset, so
    // no check can pass by chance.
    PutEntry(*w_, 1, 201, kEntryColour);
    w_->Shadings.emplace_back();
    w_->Texts.emplace_back();
    w_->ToolSelections = {0, 1, 0};
    w_->View.viewCentre = {3, 4};
    w_->View.halfWidth = 9;
    // Carries the new centre and width into the view box, whose left edge is then 3 - 9 = -6. The
    // -5 expected later shows that ResetDocument computes the box again and does not just set
    // centre and width.
    w_->SetupView();
    w_->Named = w_->Modified = true;
    w_->GraphCounter = 5;
    w_->Counter2D = 2;
    w_->SetVar(kVarE - kVarAt, 1);

    w_->ResetDocument();
    EXPECT_TRUE(w_->Inventory.Empty());
    EXPECT_TRUE(w_->Shadings.empty() && w_->Texts.empty());
    // 0 is the index of a real entry, so "nothing chosen" has to be -1.
    EXPECT_EQ(w_->ToolSelections, (std::array<std::int16_t, 3>{-1, -1, -1}));
    EXPECT_EQ(w_->View.viewCentre.x, 0);
    EXPECT_EQ(w_->View.halfWidth, 5);
    EXPECT_EQ(w_->View.viewBox.xMin, -5) << "the view was set up again";
    EXPECT_FALSE(w_->Named || w_->Modified);
    EXPECT_EQ(w_->GraphCounter, 0);
    EXPECT_EQ(w_->Counter2D, 0);
    // The variable E was overwritten with 1 above and gets Euler's number back.
    EXPECT_EQ(w_->GetVar(kVarE - kVarAt), std::numbers::e_v<Real>);
}

TEST_F(Plot2WindowTest, TheInventoryListsTwoDimensionalEntriesNotMarkedUnlisted) {
    const struct {
        std::uint16_t type;
        std::int16_t listedFlag;
        bool listed;
    } cases[] = {{201, 0, true},   {299, 4, true},  {219, 0, true},
                 {201, -1, false}, {301, 0, false}, {401, 0, false}};
    for (const auto& c : cases) {
        // Each round puts its entry at index 0 again. The table shows two independent conditions:
        // a type in the two hundreds, with 299 still inside and 301 outside, and a flag other than
        // -1.
        PutEntry(*w_, 0, c.type, kEntryColour).typeMode = c.listedFlag;
        EXPECT_EQ(w_->ListsEntry(0), c.listed) << c.type << " " << c.listedFlag;
    }
}

// Draws the marker with its tip or centre at the pixel; the painted pixels.
template <class Draw>
int MarkerPixels(TTestPlot2Win& w, int px, int py, Draw draw) {
    // A new canvas for each marker, so the count holds no pixels of an earlier one.
    PlotCanvas canvas;
    const Real x = w.PixelToX(px), y = w.PixelToY(py);
    // The way from pixel to coordinate and back must be exact. One pixel of rounding would shift
    // the marker, and the edge cases of the callers would test the wrong position.
    EXPECT_EQ(w.XToPixel(x), px);
    EXPECT_EQ(w.YToPixel(y), py);
    draw(canvas.dc, x, y);
    return canvas.PaintedCount();
}

TEST_F(Plot2WindowTest, DownArrowNeedsFivePixelsBesideAndTwelveAbove) {
    auto arrow = [this](TDC& dc, Real x, Real y) { w_->DrawDownArrowMarker(dc, x, y); };
    PlotCanvas canvas;
    w_->DrawDownArrowMarker(canvas.dc, w_->PixelToX(100), w_->PixelToY(100));
    // For the tip at (100, 100) the wings end 5 pixels to each side, and the shaft starts at row
    // 100 - 12 = 88, so row 87 stays empty.
    for (const TPoint p : {TPoint{95, 95}, TPoint{105, 95}, TPoint{100, 88}, TPoint{99, 99},
                           TPoint{100, 99}, TPoint{101, 99}})
        EXPECT_TRUE(canvas.Painted(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_FALSE(canvas.Painted(100, 100)) << "the tip pixel itself is left out";
    EXPECT_FALSE(canvas.Painted(100, 87));
    // Pairs on either side of each limit. At row 12 the shaft begins in row 0 and the arrow is
    // drawn; at row 11 it would begin at -1, and the whole arrow is left out, not just clipped.
    const struct {
        int px, py;
        bool drawn;
    } cases[] = {{100, 12, true},
                 {100, 11, false},
                 {5, 100, true},
                 {4, 100, false},
                 {kCanvasWidth - 5, 100, true},
                 {kCanvasWidth - 4, 100, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MarkerPixels(*w_, c.px, c.py, arrow) > 0, c.drawn) << c.px << "," << c.py;
}

TEST_F(Plot2WindowTest, CrossNeedsSevenPixelsOnEverySide) {
    auto cross = [this](TDC& dc, Real x, Real y) { w_->DrawXMarker(dc, x, y); };
    PlotCanvas canvas;
    w_->DrawXMarker(canvas.dc, w_->PixelToX(50), w_->PixelToY(60));
    for (const TPoint p :
         {TPoint{43, 53}, TPoint{56, 66}, TPoint{43, 67}, TPoint{56, 54}, TPoint{50, 60}})
        EXPECT_TRUE(canvas.Painted(p.x, p.y)) << p.x << "," << p.y;
    // Columns 43 to 56 are 14 pixels for each diagonal. They share the centre (50, 60), which
    // counts once: 27.
    EXPECT_EQ(canvas.PaintedCount(), 14 + 14 - 1) << "two diagonals of 14 pixels meeting once";
    // The cross reaches 7 columns left of its centre and 6 to the right. At column 7 it starts in
    // column 0, and at kCanvasWidth - 7 it ends in the last column, kCanvasWidth - 1.
    const struct {
        int px, py;
        bool drawn;
    } cases[] = {{7, 7, true},
                 {6, 100, false},
                 {100, 6, false},
                 {kCanvasWidth - 7, kCanvasHeight - 7, true},
                 {kCanvasWidth - 6, 100, false},
                 {100, kCanvasHeight - 6, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MarkerPixels(*w_, c.px, c.py, cross) > 0, c.drawn) << c.px << "," << c.py;
}

TEST_F(Plot2WindowTest, OnlyAShownFirstSecondOrThirdTimeWindowCounts) {
    std::array<std::unique_ptr<TTimeWin>, kTimeWindowCount> windows;
    for (auto& t : windows)
        t = std::make_unique<TTimeWin>(nullptr, "Zeit.qv2");
    EXPECT_FALSE(w_->TimeWindowOpen()) << "none exists";
    w_->TimeWindows[3] = windows[3].get();
    EXPECT_FALSE(w_->TimeWindowOpen()) << "the fourth is not looked at";
    // The fourth window stays linked, so the next check also shows that it does not count beside
    // three hidden ones.
    for (int k = 0; k < 3; ++k) {
        windows[k]->Hidden = true;
        w_->TimeWindows[k] = windows[k].get();
    }
    EXPECT_FALSE(w_->TimeWindowOpen()) << "all hidden";
    // One shown window is enough, and it need not be the first.
    windows[1]->Hidden = false;
    EXPECT_TRUE(w_->TimeWindowOpen());
    // The array holds plain pointers while the local unique_ptrs own the windows. Clearing it here
    // keeps w_ from pointing to windows destroyed at the end of the test.
    w_->TimeWindows = {};
}

TEST_F(Plot2WindowTest, ConnectPointsTogglesItsCheckAndRedrawsTheGraphs) {
    w_->UpdateMenuChecks(false);
    // The menu check is the opposite of DontConnect: checked means that the points are connected.
    EXPECT_TRUE(MenuItem(*w_, kCmConnectPoints).checked);
    // Lets the waiting paint run, which makes layer 1 valid. Otherwise the invalid layer after the
    // command would say nothing about the command.
    PumpWaitingMessages();
    ASSERT_TRUE(w_->LayerValid(1));
    ASSERT_TRUE(ChooseMenuItem(*w_, kCmConnectPoints));
    EXPECT_TRUE(w_->DontConnect);
    EXPECT_FALSE(MenuItem(*w_, kCmConnectPoints).checked);
    EXPECT_FALSE(w_->LayerValid(1)) << "the graphs are drawn again";
    // Connecting points is a matter of display and does not mark the document as changed.
    EXPECT_FALSE(w_->Modified);
    ASSERT_TRUE(ChooseMenuItem(*w_, kCmConnectPoints));
    EXPECT_FALSE(w_->DontConnect);
    EXPECT_TRUE(MenuItem(*w_, kCmConnectPoints).checked);
}

// A linked 3-D window that asks its own question when it is to close.
class TAskingWin : public TZEBWin {
public:
    explicit TAskingWin(TWindow* parent) : TZEBWin(parent, "Rotation.qv3") {
        ReadSettingsFlag = WriteSettingsFlag = false;
    }
    bool CanClose() override { return consent; }
    bool consent = false;
};

TEST_F(Plot2WindowTest, ALinkedSolidWindowThatRefusesKeepsTheWindowOpen) {
    // The parent takes over ownership, and the reference stays good because the object itself does
    // not move. RevolutionWindow below is a mere link that owns nothing.
    auto& solids = w_->Adopt(std::make_unique<TAskingWin>(w_.get()));
    ASSERT_TRUE(solids.Create());
    w_->RevolutionWindow = &solids;
    EXPECT_FALSE(w_->CanClose()) << "its unsaved solid is not lost";
    solids.consent = true;
    EXPECT_TRUE(w_->CanClose());
    w_->Destroy();
    EXPECT_EQ(solids.GetHandle(), nullptr) << "it closes with the window";
    // Closing the linked window must also clear this pointer, or the plot window would go on using
    // a closed one.
    EXPECT_EQ(w_->RevolutionWindow, nullptr);
}

// A trajectory trace that counts how often its lists were filled again.
class TCountingTrace : public TComboDlg {
public:
    using TComboDlg::TComboDlg;
    void RefillList() override {
        ++refills;
        TComboDlg::RefillList();
    }
    int refills = 0;
};

class TraceTrajectoryTest : public Plot2WindowTest {
protected:
    void SetUp() override {
        Plot2WindowTest::SetUp();
        // The maker is shared state outside the fixture, and the lambda captures this. TearDown
        // has to remove it before the fixture is gone.
        TraceTrajDialogMaker() = [this](TPlot111Win& w, std::span<const int> types) {
            ++made_;
            // The span only refers to the caller's memory, so the types are copied for checks made
            // after the command has returned.
            types_.assign(types.begin(), types.end());
            return std::make_unique<TCountingTrace>(w, "DIST", types);
        };
    }
    void TearDown() override {
        TraceTrajDialogMaker() = nullptr;
        Plot2WindowTest::TearDown();
    }
    // Valid only once the command has made the dialog. The cast is unchecked and relies on the
    // maker of SetUp being the one that made it.
    TCountingTrace& Trace() { return static_cast<TCountingTrace&>(*w_->TraceTrajDialog); }
    int made_ = 0;
    std::vector<int> types_;
};

TEST_F(TraceTrajectoryTest, GreyUntilASystemHasAStartValue) {
    EXPECT_FALSE(MenuItem(*w_, kCmTraceTrajectory).enabled);
    PlotItem& system = PutEntry(*w_, 0, 210, kEntryColour);
    EXPECT_FALSE(MenuItem(*w_, kCmTraceTrajectory).enabled) << "no start value";
    // An attached element is what counts as the start value of a system.
    system.attached.emplace_back();
    EXPECT_TRUE(MenuItem(*w_, kCmTraceTrajectory).enabled);
    TraceTrajDialogMaker() = nullptr;
    EXPECT_FALSE(MenuItem(*w_, kCmTraceTrajectory).enabled) << "no dialog can be made";
}

TEST_F(TraceTrajectoryTest, ASecondCommandShowsTheSameDialogAsItWas) {
    PutEntry(*w_, 0, 210, kEntryColour).attached.emplace_back();
    ASSERT_TRUE(ChooseMenuItem(*w_, kCmTraceTrajectory));
    ASSERT_NE(w_->TraceTrajDialog, nullptr);
    EXPECT_EQ(types_, (std::vector<int>{210, -1}));
    TComboDlg* first = w_->TraceTrajDialog;
    EXPECT_TRUE(first->IsWindowVisible() && !first->IsHidden());
    // The first showing may fill the lists itself, so the later checks compare with this count and
    // not with 0.
    const int refills = Trace().refills;
    // Cancelling hides the dialog without destroying it, so the pointer remains good and the next
    // command can show the same object.
    first->CmCancel();
    EXPECT_TRUE(first->IsHidden());
    w_->TrajectoriesCleared();
    EXPECT_EQ(Trace().refills, refills) << "a hidden trace is left alone";
    ASSERT_TRUE(ChooseMenuItem(*w_, kCmTraceTrajectory));
    EXPECT_EQ(w_->TraceTrajDialog, first);
    EXPECT_EQ(made_, 1);
    EXPECT_FALSE(first->IsHidden());
    EXPECT_EQ(Trace().refills, refills) << "showing it again does not refill its lists";
    w_->TrajectoriesCleared();
    // The control for the hidden case above: the same call refills a visible trace exactly once.
    EXPECT_EQ(Trace().refills, refills + 1);
}

} // namespace
