// The services the 3-D window shares with the 2-D one, chosen from its menu: the shared tool
// dialogs, the time windows of space trajectories, the trajectory trace and the settings of the
// menu "Extras", each on a window holding a surface, a space curve, points and a solved system.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "platform/DC.h"
#include "platform/TestSeam.h"
#include "resources/Ids.h"
#include "tests/plot3d/Paint3DScene.h"
#include "tests/plot3d/Plot3Window.h"
#include "graphcore/Plot11Win.h"
#include "tools/TimeWin.h"

namespace {

using testseam::Click;
using testseam::TypeText;

int E(int k) {
    return kIdeEquaBase + k;
}

class Plot3SharedTools : public Plot3WindowTest {
protected:
    // A new entry from the menu "Gleichung": the fields typed, then OK in the equation dialog
    // and in any box dialog that follows.
    void Add(UINT command, const std::vector<std::pair<int, std::string>>& fields = {}) {
        testseam::ScriptNextDialog([fields](TDialog& d) {
            for (const auto& [id, text] : fields)
                TypeText(d, id, text);
            Click(d, IDOK);
        });
        testseam::ScriptNextDialog([](TDialog& d) { Click(d, IDOK); });
        const int before = w_->Inventory.LastIndex;
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, command));
        testseam::ClearScripts();
        ASSERT_EQ(w_->Inventory.LastIndex, before + 1) << command;
    }
    // Explicit surface 0, space curve 1, point 2, the helix system x' = -y, y' = x, z' = 1 as
    // entry 3 with the solution from (1, 0, 0) over t in [0, 6], and point 4.
    void Scene() {
        Add(kCmNew3Explicit);
        Add(kCmNew3Curve);
        Add(kCmNew3Point);
        Add(kCmNew3System, {{E(11), "-y"}, {E(12), "x"}, {E(13), "1"}});
        Add(kCmNew3Point);
        Solve();
        w_->UpdateMenuState(false);
    }
    // "DGL Kurve ...": the solution of the system from (1, 0, 0) forward over 6 time units.
    void Solve() {
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmIvpSystem));
        ASSERT_NE(w_->OdeCurveDialog, nullptr);
        TDialog& d = *w_->OdeCurveDialog;
        for (const auto& [id, text] : {std::pair{kIde1, "1"}, {kIde2, "0"}, {kIde3, "0"},
                                       {kIde6, "0"}, {kIde7, "6"}})
            TypeText(d, id, text);
        ASSERT_TRUE(Click(d, kIdr1));
        if (!testseam::IsChecked(d, kIdx1))
            ASSERT_TRUE(Click(d, kIdx1));
        ASSERT_TRUE(Click(d, kIdbApply));
        PumpWaitingMessages();
        ASSERT_EQ(w_->Inventory[kSystem].attached.size(), 1u);
    }
    static constexpr int kSystem = 3;
};

// Some pixel within a pixel of the time window's point (t, v) has the colour.
bool InkedAt(TTimeWin& time, Real t, Real v, COLORREF colour) {
    TClientDC dc(time);
    const int x = time.XToPixel(t), y = time.YToPixel(v);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dc.GetPixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

// The helix from (1, 0, 0): its x, y and z at t.
using Component = Real (*)(Real t);
constexpr Component kHelix[] = {[](Real t) { return std::cos(t); },
                                [](Real t) { return std::sin(t); }, [](Real t) { return t; }};
// Times where each component keeps 3 pixels or more off the axes of its window.
constexpr Real kTimes[3][4] = {{0.5L, 2.5L, 3.5L, 5.5L}, {1.0L, 2.0L, 4.0L, 5.0L},
                               {1.0L, 2.0L, 4.0L, 5.0L}};

TEST_F(Plot3SharedTools, TheTimeWindowsOfASpaceTrajectoryShowItsComponents) {
    Scene();
    const PlotSubRec& run = w_->Inventory[kSystem].attached.front();
    for (int kind = 0; kind < 4; ++kind) {
        ASSERT_TRUE(testseam::MenuItem(*w_, kCmTimeWindowFirst + kind).enabled) << kind;
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTimeWindowFirst + kind));
        PumpWaitingMessages();
        TTimeWin* time = w_->TimeWindows[static_cast<std::size_t>(kind)];
        ASSERT_NE(time, nullptr);
        time->UpdateWindow();
        const COLORREF ink = time->GetColour(run.pen.colourIndex);
        // x(t), y(t) and z(t) each show their component, xyz(t) all three.
        for (int k = 0; k < 3; ++k) {
            if (kind != 3 && k != kind)
                continue;
            for (const Real t : kTimes[k])
                EXPECT_TRUE(InkedAt(*time, t, kHelix[k](t), ink)) << kind << ": " << k << " at " << t;
            EXPECT_FALSE(InkedAt(*time, -2, kHelix[k](-2), ink)) << kind << " before the start";
            EXPECT_FALSE(InkedAt(*time, 8, kHelix[k](8), ink)) << kind << " after the end";
        }
    }
}

TEST_F(Plot3SharedTools, ATimeWindowOpenedFirstShowsTheSolutionsDrawnAndFollowedLater) {
    // The window takes the box of the system's scene when it is made.
    Add(kCmNew3System, {{E(11), "-y"}, {E(12), "x"}, {E(13), "1"}});
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTimeWindowFirst));
    PumpWaitingMessages();
    TTimeWin& time = *w_->TimeWindows[0];
    time.UpdateWindow();
    for (const int follow : {0, 1}) {
        w_->Follow = static_cast<std::int16_t>(follow);
        w_->TrajectoryDelay = 0;
        const Real x0 = follow ? 0.5L : 1; // x = x0 cos t
        ASSERT_EQ(w_->DrawNewTrajectory(0, {x0, 0, 0}, 0, 1, 6, 1), 0);
        const COLORREF ink = time.GetColour(w_->Inventory[0].attached.front().pen.colourIndex);
        for (const Real t : kTimes[0])
            EXPECT_TRUE(InkedAt(time, t, x0 * std::cos(t), ink)) << follow << " at " << t;
    }
}

TEST_F(Plot3SharedTools, ArcLengthDistanceAndLineIntegralOfSpaceGraphs) {
    Add(kCmNew3Curve); // cos(7t), sin(7t), t
    Add(kCmNew3Point, {{E(11), "1"}, {E(12), "2"}, {E(13), "3"}});
    Add(kCmNew3Point, {{E(11), "4"}, {E(12), "6"}, {E(13), "15"}});
    Add(kCmNew3System, {{E(11), "-y"}, {E(12), "x"}, {E(13), "1"}});
    w_->UpdateMenuState(false);

    // The helix has speed sqrt(50) everywhere.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmArcLength));
    auto* arc = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::ArcLength));
    ASSERT_NE(arc, nullptr);
    TypeText(*arc, kIde1, "0");
    TypeText(*arc, kIde2, "1");
    TypeText(*arc, kIde3, "200");
    ASSERT_TRUE(Click(*arc, kIdbIntervalCompute));
    EXPECT_EQ(testseam::TextOf(*arc, kIdtIntervalResult), "7.07107"); // sqrt(50)

    // |(4, 6, 15) - (1, 2, 3)| = 13.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmDistance));
    auto* dist = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::Distance));
    ASSERT_NE(dist, nullptr);
    testseam::Select(*dist, kIdlGraph1, 0);
    testseam::Select(*dist, kIdlGraph2, 1);
    ASSERT_TRUE(Click(*dist, kIdbApply));
    EXPECT_EQ(testseam::TextOf(*dist, kIdt1), "13.00000");

    // Along the helix the field (-y, x, 1) gives F . r' = 7 + 1 = 8.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmLineIntegral));
    auto* line = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::LineIntegral));
    ASSERT_NE(line, nullptr);
    TypeText(*line, kIde1, "0");
    TypeText(*line, kIde2, "1");
    TypeText(*line, kIde3, "200");
    ASSERT_TRUE(Click(*line, kIdbIntervalCompute));
    EXPECT_EQ(testseam::TextOf(*line, kIdtIntervalResult), "8.00000");
}

// Answers the input dialog of the command with the text; the messages shown.
std::vector<std::string> Answer(TTestPlot3Win& w, UINT command, const char* text) {
    testseam::ClearMessageBoxes();
    testseam::ScriptNextDialog([text](TDialog& d) {
        TypeText(d, kIde1, text);
        Click(d, IDOK);
    });
    EXPECT_TRUE(testseam::ChooseMenuItem(w, command));
    std::vector<std::string> shown;
    for (const auto& m : testseam::MessageBoxes())
        shown.push_back(Cp1252ToUtf8(m.text));
    return shown;
}

TEST_F(Plot3SharedTools, FlashShowsASpaceSolutionAsPointsAtEachInterval) {
    // x' = 1 from (-20, 0, 0): at time t the solution is at (t - 20, 0, 0).
    Add(kCmNew3System, {{E(11), "1"}, {E(12), "0"}, {E(13), "0"}});
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmFlash));
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmFlash).checked);
    EXPECT_EQ(Answer(*w_, kCmFlashInterval, "0"), std::vector<std::string>{"positiver Wert?"});
    EXPECT_EQ(Answer(*w_, kCmFlashInterval, "2*5"), std::vector<std::string>{});
    EXPECT_EQ(w_->FlashInterval, 10);
    EXPECT_EQ(Answer(*w_, kCmPointSize, "40000"), std::vector<std::string>{"jenseits der Grenzen"});
    EXPECT_EQ(Answer(*w_, kCmPointSize, "3"), std::vector<std::string>{});
    EXPECT_EQ(w_->PointSize, 3);
    ASSERT_EQ(w_->DrawNewTrajectory(0, {-20, 0, 0}, 0, 1, 40, 1), 0);
    const COLORREF ink = w_->GetColour(w_->Inventory[0].attached.front().pen.colourIndex);
    TClientDC dc(*w_);
    // A flash is a ring of the dot radius round its point.
    const int radius = w_->GraphPenWidth;
    ASSERT_GE(radius, 2);
    const auto inked = [&](Real x, int r) {
        const TPoint at = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, {x, 0, 0});
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                if (dc.GetPixel(at.x + dx, at.y + dy) == ink)
                    return true;
        return false;
    };
    for (const Real x : {-10.0L, 0.0L, 10.0L}) {
        EXPECT_TRUE(inked(x, radius + 1)) << "a flash at x = " << x;
        EXPECT_FALSE(inked(x + 5, 1)) << "nothing between two flashes at x = " << x + 5;
    }
}

} // namespace
