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
#include "tests/plot3d/Plot3Window.h"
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
        ASSERT_EQ(w_->DrawNewTrajectory(kSystem, {1, 0, 0}, 0, 1, 6, 1), 0);
        w_->UpdateMenuState(false);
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

} // namespace
