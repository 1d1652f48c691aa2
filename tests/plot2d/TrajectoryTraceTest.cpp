// The trajectory trace driven as a user drives it: a system with start values, the point and
// field vector at the slider's t and at a typed t, the vector drawn over the graphs, and the
// start values or the entry deleted while the trace is open.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "graphcore/PlotSubRec.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"
#include "tools/SharedToolClasses.h"
#include "tools/TimeWin.h"
#include "tools/TrajTraceDlg.h"

namespace {

using geometry::kPi;
constexpr std::int16_t kBlue = 9;

class TrajectoryTraceTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterTrajectoryTrace();
        testseam::ClearMessageBoxes();
    }
    void TearDown() override {
        TraceTrajDialogMaker() = nullptr;
        Plot2DWindowTest::TearDown();
    }
    // x' = y, y' = -x: from (1, 0) at t = 0 the point (cos t, -sin t).
    PlotItem& System() {
        PlotItem& e = Add(210, {"y", "-x"});
        e.extraReals[kLastStepReal] = 0.001L;
        return e;
    }
    // A start value at (x, 0) for t from 0 to end, drawn in the colour.
    static void AddStart(PlotItem& e, Real x, Real end, std::int16_t colour = kBlue) {
        PlotSubRec item(210, 0, 1, -1, 2, 0, 0);
        item.start = {x, 0, 0};
        item.endTime = end;
        item.pen = {colour, 1, 0};
        e.attached.insert(e.attached.begin(), std::move(item)); // newest first
    }
    TTraceTrajDlg& Open() {
        w_->UpdateMenuState(false);
        w_->RouteCommand(kCmTraceTrajectory);
        return static_cast<TTraceTrajDlg&>(*w_->TraceTrajDialog);
    }
    static TScrollBar& Bar(TTraceTrajDlg& d) {
        return static_cast<TScrollBar&>(*d.ChildWithId(kIdsTrajParam));
    }
    static std::string PointText(TTraceTrajDlg& d) { return testseam::TextOf(d, kIdt2); }
};

TEST_F(TrajectoryTraceTest, TheMiddleOfTheRunShowsThePointAndTheFieldVector) {
    PlotItem& e = System();
    AddStart(e, 1, kPi / 2);
    TTraceTrajDlg& d = Open();
    EXPECT_EQ(d.GetCaption(), "Graphverlauf");
    EXPECT_EQ(Bar(d).GetPosition(), 50);
    const Real h = std::numbers::sqrt2_v<Real> / 2;
    EXPECT_NEAR(double(d.Cursor.t), double(kPi / 4), 1e-12);
    EXPECT_NEAR(double(d.Cursor.x), double(h), 1e-6);
    EXPECT_NEAR(double(d.Cursor.y), double(-h), 1e-6);
    EXPECT_EQ(PointText(d), "( 0.70711 ; -0.70711 )\r\n[ -0.70711 ; -0.70711 ]");
    EXPECT_EQ(testseam::TextOf(d, kIde1), "0.78540");

    // The point with its vector of length 1 along (-1, -1) in the start value's pen.
    PlotCanvas canvas;
    w_->PaintOverlays(canvas.dc);
    const TPoint mid = Pixel(h / 2, -1.5L * h);
    EXPECT_EQ(canvas.dc.GetPixel(mid.x, mid.y), w_->GetColour(kBlue));
    EXPECT_TRUE(PaintedNear(canvas, h, -h));
    EXPECT_FALSE(PaintedNear(canvas, 1.5L * h, -h / 2, 2));

    testseam::Click(d, IDCANCEL);
    PlotCanvas hidden;
    w_->PaintOverlays(hidden.dc);
    EXPECT_EQ(hidden.PaintedCount(), 0);
}

TEST_F(TrajectoryTraceTest, LengthsScaleTheDrawnVectorAndTypedValuesAreChecked) {
    PlotItem& e = System();
    AddStart(e, 2, kPi); // the field has length 2 on this circle
    TTraceTrajDlg& d = Open();
    EXPECT_NEAR(double(d.Speed), 2, 1e-4);
    EXPECT_NEAR(double(std::hypot(d.DrawnVector.x, d.DrawnVector.y)), 1, 1e-6);
    testseam::Click(d, kIdx4); // "Längen" off: the field vector itself
    EXPECT_NEAR(double(std::hypot(d.DrawnVector.x, d.DrawnVector.y)), 2, 1e-4);

    testseam::TypeText(d, kIde1, "pi");
    testseam::PressKey(d, VK_RETURN);
    EXPECT_NEAR(double(d.Cursor.x), -2, 1e-4);
    EXPECT_EQ(Bar(d).GetPosition(), 100);
    EXPECT_TRUE(testseam::MessageBoxes().empty());
    testseam::TypeText(d, kIde1, "4");
    testseam::PressKey(d, VK_RETURN);
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(testseam::MessageBoxes().back().text), "jenseits der Grenzen");
    EXPECT_NEAR(double(d.Cursor.t), double(kPi), 1e-12) << "the point stays";
}

TEST_F(TrajectoryTraceTest, TheTracedPointIsWhereTheDrawnCurveIsAtThatTime) {
    // x' = y, y' = -x from (2, 0) over [0, pi], drawn with the window's own step, then in the
    // xy(t) window, which runs it with a step of its own.
    PlotItem& e = Add(210, {"y", "-x"});
    AddStart(e, 2, kPi);
    PlotCanvas canvas;
    ASSERT_EQ(w_->PaintGraphs(canvas.dc), 0);
    RegisterSharedToolClasses();
    w_->UpdateMenuState(false);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTimeWindowFirst + 2));
    PumpWaitingMessages();
    ASSERT_NE(w_->TimeWindows[2], nullptr);
    w_->TimeWindows[2]->UpdateWindow();
    TTraceTrajDlg& d = Open();
    testseam::TypeText(d, kIde1, "pi");
    testseam::PressKey(d, VK_RETURN);
    // The end point as "Endpunkt" computes it: (2 cos t, -2 sin t) at pi, up to the steps.
    Point3 end;
    Real t = kPi;
    ASSERT_EQ(w_->TrajectoryEndPoint(0, e.attached[0], end, t, true), 0);
    EXPECT_NEAR(double(end.x), -2, 1e-3);
    EXPECT_NEAR(double(end.y), 0, 1e-3);
    EXPECT_NEAR(double(d.Cursor.x), double(end.x), 1e-12);
    EXPECT_NEAR(double(d.Cursor.y), double(end.y), 1e-12);
}

TEST_F(TrajectoryTraceTest, AnEntryWithoutStartValuesAsksForAChoice) {
    System();
    PlotItem& second = System();
    AddStart(second, 1, 1);
    TTraceTrajDlg& d = Open();
    EXPECT_EQ(Cp1252ToUtf8(PointText(d)), "Auswahl treffen");
    EXPECT_FALSE(testseam::IsVisible(d, kIde1));
    EXPECT_FALSE(testseam::IsVisible(d, kIdsTrajParam));
    EXPECT_EQ(d.CurrentValue(), nullptr);
    ASSERT_TRUE(testseam::Select(d, kIdlGraph1, 1));
    EXPECT_TRUE(testseam::IsVisible(d, kIde1));
    EXPECT_NE(d.CurrentValue(), nullptr);
}

TEST_F(TrajectoryTraceTest, PointVectorAndLineJoinTheInventoryAndTheChoiceStays) {
    PlotItem& e = System();
    AddStart(e, 1, kPi);
    AddStart(e, 2, kPi);
    TTraceTrajDlg& d = Open();
    ASSERT_TRUE(testseam::Select(d, kIdlTrajValues, 1));
    testseam::TypeText(d, kIde1, "0");
    for (int id : {kIdbFoundPoint, kIdbTrajVector, kIdbTrajLine})
        ASSERT_TRUE(testseam::Click(d, id));
    ASSERT_EQ(w_->Inventory.LastIndex, 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(w_->Inventory[k].derivedKind, 77 + k);
    EXPECT_EQ(d.Selected, 0);
    EXPECT_EQ(d.CurrentIndex(), 1);
    EXPECT_NEAR(double(d.Cursor.x), 1, 1e-9);
}

// Deleting the chosen start value, or the entry, while the trace is open: the trace lists what
// is left and never reaches the deleted values (the sanitizer watches every step).
TEST_F(TrajectoryTraceTest, DeletedStartValuesAndEntriesAreNeverReached) {
    PlotItem& e = System();
    AddStart(e, 1, kPi);
    AddStart(e, 2, kPi); // listed first
    TTraceTrajDlg& d = Open();
    ASSERT_TRUE(testseam::Select(d, kIdlTrajValues, 1));
    EXPECT_EQ(d.CurrentIndex(), 1);

    e.attached.erase(e.attached.begin() + 1); // the chosen one
    w_->TrajectoriesCleared();
    EXPECT_EQ(d.CurrentIndex(), 0);
    EXPECT_NEAR(double(d.CurrentValue()->start.x), 2, 0);
    const auto paint = [&] {
        PlotCanvas canvas;
        w_->PaintOverlays(canvas.dc);
        Bar(d).Scroll(SB_LINEDOWN);
        return canvas.PaintedCount() > 0;
    };
    EXPECT_TRUE(paint());

    // Gone without a word to the trace: nothing is drawn, nothing is read.
    e.attached.clear();
    e.attached.shrink_to_fit();
    EXPECT_FALSE(paint());
    testseam::PressKey(d, VK_RETURN);
    w_->UpdateMenuState(false);
    EXPECT_EQ(Cp1252ToUtf8(PointText(d)), "Auswahl treffen");

    AddStart(e, 1, kPi);
    w_->UpdateMenuState(false);
    EXPECT_NE(d.CurrentValue(), nullptr);
    const int entry = 0;
    w_->DeleteGraphs(std::span<const int>(&entry, 1));
    EXPECT_EQ(d.CurrentValue(), nullptr);
    EXPECT_FALSE(paint());
    w_->UpdateMenuState(false); // as the inventory's delete does
    EXPECT_EQ(Cp1252ToUtf8(PointText(d)), "Auswahl treffen");
    EXPECT_FALSE(testseam::IsVisible(d, kIdsTrajParam));
}

} // namespace
