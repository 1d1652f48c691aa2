// The time windows of a graph window as a user sees them: their captions, places and views by
// kind, a followed solution growing in every shown time window step by step, a drawn one
// appearing when it is complete, a hidden window left alone until it is shown again, "Neu
// zeichnen" (F5) drawing the solutions anew, and the settings files "time0.ini" .. that bring back
// where a window stood.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Cp1252.h"
#include "graphcore/TimeWindowLink.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tools/Plot111Win.h"
#include "tools/SharedToolClasses.h"
#include "tools/TimeWin.h"

namespace {

// The frame a shown window gains around the size it was first given, in pixels.
constexpr int kFrame = 4;

// A 2-D parent that checks, after every step it passes on, that the x(t) and y(t) windows
// already show the step's end.
class TTimeParentWin : public TPlot111Win {
public:
    TTimeParentWin() : TPlot111Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
    int steps = 0;
    int shownAtOnce = 0;
    void TimeWindowsStep(Real t0, Real t1, const Point3& p0, const Point3& p1,
                         std::int32_t pen) override {
        TPlot111Win::TimeWindowsStep(t0, t1, p0, p1, pen);
        ++steps;
        shownAtOnce += Inked(0, t1, p1.x) && Inked(1, t1, p1.y);
    }
    // The time window of the kind shows ink within a pixel of (t, v): in what it drew, or with
    // onScreen on what the screen shows of it.
    bool Inked(int kind, Real t, Real v, bool onScreen = false) const {
        TTimeWin* w = TimeWindows[kind];
        if (!w)
            return false;
        const int x = w->XToPixel(t), y = w->YToPixel(v);
        if (!onScreen) {
            TClientDC dc(*w);
            return InkNear(dc, x, y);
        }
        TBitmap shot = testseam::GrabClientFromScreen(*w);
        TMemoryDC dc;
        dc.SelectObject(shot);
        const bool inked = InkNear(dc, x, y);
        dc.RestoreBitmap();
        return inked;
    }
    static bool InkNear(TDC& dc, int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dc.GetPixel(x + dx, y + dy) == RGB(0, 0, 0))
                    return true;
        return false;
    }
};

class TimeWindowView : public DrawingWindowTest<TTimeParentWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        RegisterSharedToolClasses();
        Menu(*w_);
        w_->ColourSlots[8] = 0; // black solutions
    }
    void TearDown() override {
        RegisterTimeWindowClass({});
        DrawingWindowTest::TearDown();
    }
    static void Menu(TTimeParentWin& w) {
        auto menu = std::make_unique<TMenu>();
        TMenu& items = menu->AppendPopup("&DGL Extras");
        for (int k = 0; k < 3; ++k)
            items.AppendItem("t", kCmTimeWindowFirst + k);
        w.SetMenu(std::move(menu));
    }
    TTimeWin& Open(TTimeParentWin& w, int kind) {
        EXPECT_TRUE(testseam::ChooseMenuItem(w, kCmTimeWindowFirst + kind));
        PumpWaitingMessages();
        return *w.TimeWindows[kind];
    }
    // Entry 0: x' = 1, y' = -1.
    void Field() {
        PlotItem& e = w_->Inventory[0];
        e.Init(210, 0, 80);
        e.visible = 1;
        e.trees[0] = w_->Parse("1").tree;
        e.trees[1] = w_->Parse("-1").tree;
        w_->Inventory.LastIndex = 0;
    }
    int Run(Real duration) { return w_->DrawNewTrajectory(0, {0, 0, 0}, 0, 1, duration, 1); }
};

TEST_F(TimeWindowView, EachKindHasItsCaptionPlaceAndView) {
    struct Case {
        const char* caption;
        int left, top;
        Rect4 view;
    };
    // Screen 1920 x 1080; the parent shows -5..5 by -3.75..3.75.
    const Case cases[] = {
        {"x-Fenster für Unbenannt1.qv2", 294, 328, {-11.5L, 11.5L, -5, 5}},
        {"y-Fenster für Unbenannt1.qv2", 314, 348, {-11.5L, 11.5L, -3.75L, 3.75L}},
        {"Zeitfenster für Unbenannt1.qv2", 334, 368, {-11.5L, 11.5L, -5, 5}},
    };
    for (int k = 0; k < 3; ++k) {
        TTimeWin& t = Open(*w_, k);
        EXPECT_EQ(Cp1252ToUtf8(t.GetCaption()), cases[k].caption);
        const TRect r = t.GetWindowRect();
        EXPECT_EQ(r.left, cases[k].left) << k;
        EXPECT_EQ(r.top, cases[k].top) << k;
        EXPECT_NEAR(r.Width(), 4 * 1920 / 7, kFrame) << k;
        EXPECT_EQ(t.View.viewBox, cases[k].view) << k;
        EXPECT_TRUE(t.Axes.axesShown) << k;
        EXPECT_FALSE(t.Hidden);
    }
    EXPECT_EQ(w_->TimeWindows[0]->Axes.axisNames[1], "x");
    EXPECT_EQ(w_->TimeWindows[2]->Axes.axisNames[1], "");
}

TEST_F(TimeWindowView, AFollowedSolutionGrowsInEveryShownTimeWindowAtEachStep) {
    Field();
    Open(*w_, 0);
    Open(*w_, 1);
    w_->Follow = 1;
    w_->TrajectoryDelay = 0;
    ASSERT_EQ(Run(4), 0);
    EXPECT_GT(w_->steps, 10);
    EXPECT_EQ(w_->shownAtOnce, w_->steps) << "each step is shown as it is taken";
    for (const Real t : {0.5L, 2.0L, 3.5L}) {
        EXPECT_TRUE(w_->Inked(0, t, t)) << t;
        EXPECT_TRUE(w_->Inked(1, t, -t)) << t;
    }
    EXPECT_FALSE(w_->Inked(0, -2, -2)) << "nothing before the start";
    EXPECT_FALSE(w_->Inked(0, 4.5L, 4.5L)) << "nothing after the end";
}

TEST_F(TimeWindowView, ADrawnSolutionAppearsWhenCompleteAndAHiddenWindowWaitsUntilShown) {
    Field();
    Open(*w_, 0);
    TTimeWin& y = Open(*w_, 1);
    ASSERT_TRUE(testseam::ChooseMenuItem(y, kCmClose));
    EXPECT_TRUE(y.Hidden);
    ASSERT_EQ(Run(3), 0); // "Zeichnen": no step is passed on
    EXPECT_EQ(w_->steps, 0);
    EXPECT_TRUE(w_->Inked(0, 1, 1)) << "the whole solution once it is complete";
    EXPECT_TRUE(w_->Inked(0, 2.5L, 2.5L));
    EXPECT_FALSE(w_->Inked(1, 1, -1)) << "the hidden window is left alone";

    Open(*w_, 1); // shown again: its repaint draws every solution
    y.UpdateWindow();
    EXPECT_TRUE(w_->Inked(1, 1, -1));
    EXPECT_TRUE(w_->Inked(1, 2.5L, -2.5L));
}

TEST_F(TimeWindowView, F5DrawsTheParentsSolutionsAgainAsTheirEntriesAreNow) {
    Field();
    TTimeWin& x = Open(*w_, 0);
    ASSERT_EQ(Run(3), 0);
    x.UpdateWindow();
    ASSERT_TRUE(w_->Inked(0, 2, 2, true));
    // The parent's field turns round without the parent repainting its time windows.
    w_->Inventory[0].trees[0] = w_->Parse("-1").tree;
    EXPECT_TRUE(testseam::MenuItem(x, kCmRedraw).enabled) << "Ansicht > Neu zeichnen";
    testseam::PostKey(x, VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return w_->Inked(0, 2, -2, true); }));
    EXPECT_TRUE(w_->Inked(0, 1, -1, true));
    EXPECT_FALSE(w_->Inked(0, 2, 2, true)) << "the old solution is gone";
}

TEST_F(TimeWindowView, TheSettingsFileBringsBackWhereTheWindowStood) {
    w_->UseDefaults = 0; // read the stored settings
    TTimeWin& x = Open(*w_, 0);
    x.MoveWindow(100, 120, 600, 250);
    const std::int16_t original = x.ColourSlots[0];
    const std::int16_t changed = original == 5 ? 6 : 5;
    x.ColourSlots[0] = changed;
    w_->Destroy();
    ASSERT_TRUE(std::filesystem::exists(dir_ / "time0.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "time1.ini")) << "only windows that existed";

    for (const bool useDefaults : {false, true}) {
        SCOPED_TRACE(useDefaults ? "Vorgaben nutzen" : "stored settings");
        auto parent = std::make_unique<TTimeParentWin>();
        ASSERT_TRUE(parent->Create());
        Menu(*parent);
        parent->UseDefaults = useDefaults ? 1 : 0;
        TTimeWin& again = Open(*parent, 0);
        const TRect r = again.GetWindowRect();
        EXPECT_EQ(r.left, useDefaults ? 294 : 100);
        EXPECT_EQ(r.top, useDefaults ? 328 : 120);
        EXPECT_NEAR(r.Width(), useDefaults ? 4 * 1920 / 7 : 600, kFrame);
        EXPECT_EQ(again.ColourSlots[0], useDefaults ? original : changed);
        again.WriteSettingsFlag = false;
        parent->Destroy();
    }
}

} // namespace
