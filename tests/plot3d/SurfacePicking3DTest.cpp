// Picking a surface point with the mouse in the 3-D window: the nearer of two surfaces behind
// one another, never a surface behind the observer, no hit where the line of sight only touches
// a surface; and a trajectory started there by the buttons in the mode "Bahnkurven".
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"
#include "tests/plot3d/Plot3Window.h"
#include "tools/Ivp10Dlg.h"

namespace {

class SurfacePicking3D : public Plot3WindowTest {
protected:
    // An explicit surface z = f over [-2, 2]², or an implicit one in the box [-2, 2]³.
    void Surface(int i, std::uint16_t type, const std::string& formula) {
        std::vector<std::string> texts{"", "", "", ""};
        texts[type == 301 ? 2 : 3] = formula;
        PlotItem& e = PutCompiledEntry(*w_, i, type, texts);
        e.rangeMin1 = e.rangeMin2 = -2;
        e.rangeMax1 = e.rangeMax2 = 2;
        e.boxMin = {-2, -2, -2};
        e.boxMax = {2, 2, 2};
    }
    // An implicit sphere of radius 1 about c, in its own box.
    void Sphere(int i, const Point3& c) {
        const auto shifted = [](const char* v, Real k) {
            return "(" + std::string(v) + "-(" + std::to_string(double(k)) + "))^2";
        };
        PlotItem& e = PutCompiledEntry(
            *w_, i, 305,
            {"", "", "",
             shifted("x", c.x) + "+" + shifted("y", c.y) + "+" + shifted("z", c.z) + "-1"});
        e.boxMin = c - Point3{1.5L, 1.5L, 1.5L};
        e.boxMax = c + Point3{1.5L, 1.5L, 1.5L};
    }
    void Show() {
        w_->BoxMin = {-2, -2, -2};
        w_->BoxMax = {2, 2, 2};
        w_->BoxCentre = {0, 0, 0};
        w_->ComputeViewGeometry();
        w_->FitToWindow();
    }
    // The pixel that shows p.
    TPoint PixelOf(const Point3& p) const {
        const Point2 q = w_->ProjectPoint(p);
        return Pixel(q.x, q.y);
    }
    // Where the line of sight through the pixel meets the horizontal plane z = h, worked out
    // from the geometry of the picture plane through the centre that faces the observer.
    Point3 SightMeetsHeight(const TPoint& pixel, Real h) const {
        Point2 u;
        w_->PixelToWorld(pixel, u);
        const Point3 e = w_->Observer, c = w_->BoxCentre, sight = e - c;
        const Real flat = std::hypot(sight.x, sight.y), length = std::sqrt(Dot3(sight, sight));
        const Point3 right{-sight.y / flat, sight.x / flat, 0};
        const Point3 up{-sight.x * sight.z / (flat * length), -sight.y * sight.z / (flat * length),
                        flat / length};
        const Point3 q = c + u.x * right + u.y * up;
        const Real s = (h - e.z) / (q.z - e.z);
        return e + s * (q - e);
    }
    static void ExpectNear(const Point3& got, const Point3& want) {
        EXPECT_NEAR(double(got.x), double(want.x), 1e-9);
        EXPECT_NEAR(double(got.y), double(want.y), 1e-9);
        EXPECT_NEAR(double(got.z), double(want.z), 1e-9);
    }
};

TEST_F(SurfacePicking3D, TheNearerOfTwoSurfacesIsPickedNeverOneBehindTheObserver) {
    const Point3 unchanged{7, 7, 7};
    const Point3 behind = w_->Observer + 0.5L * w_->Observer; // farther out on the same side
    struct Case {
        const char* what;
        std::vector<std::uint16_t> types;
        std::vector<std::string> formulas;
        bool sphereBehind;
        bool hit;
        Real height; // of the point picked
    };
    const Case cases[] = {
        {"z = 1 over z = 0", {301, 301}, {"0", "1"}, false, true, 1},
        {"the lower one listed last", {301, 301}, {"1", "0"}, false, true, 1},
        {"an implicit z = 0.5 over z = 0", {301, 305}, {"0", "z-0.5"}, false, true, 0.5L},
        {"a sphere behind the observer", {301}, {"-1"}, true, true, -1},
        {"only a sphere behind the observer", {}, {}, true, false, 0},
        {"a surface touched, not crossed", {305}, {"(z-1)^2"}, false, false, 0},
        {"touched above a crossed one", {305, 301}, {"(z-1)^2", "0"}, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w_->FileNew();
        int i = 0;
        for (std::size_t k = 0; k < c.types.size(); ++k)
            Surface(i++, c.types[k], c.formulas[k]);
        if (c.sphereBehind)
            Sphere(i++, behind);
        Show();
        const TPoint pixel = PixelOf({0.3L, -0.2L, c.height});
        Point3 p = unchanged;
        const int code = w_->PickSurfacePoint(pixel, p);
        if (!c.hit) {
            EXPECT_EQ(code, 9);
            EXPECT_EQ(p, unchanged);
            continue;
        }
        ASSERT_EQ(code, 0);
        ExpectNear(p, SightMeetsHeight(pixel, c.height));
        // The slots 27 to 29 hold the observer, 30 to 32 the line of sight.
        EXPECT_EQ(w_->GetVar(27), w_->Observer.x);
        EXPECT_EQ(w_->GetVar(29), w_->Observer.z);
    }
}

TEST_F(SurfacePicking3D, HiddenSurfacesAreNotPickedAndEnableNoTrajectories) {
    Surface(0, 301, "0");
    Surface(1, 301, "1");
    Show();
    EXPECT_EQ(w_->TrajectorySurface(), 0);
    w_->Inventory[1].visible = 0;
    const TPoint pixel = PixelOf({0, 0, 1});
    Point3 p;
    ASSERT_EQ(w_->PickSurfacePoint(pixel, p), 0);
    ExpectNear(p, SightMeetsHeight(pixel, 0));
    w_->Inventory[0].visible = 0;
    EXPECT_EQ(w_->TrajectorySurface(), -1);
    EXPECT_EQ(w_->PickSurfacePoint(pixel, p), 9);
}

TEST_F(SurfacePicking3D, BahnkurvenStartsTheChosenSystemOnThePickedPoint) {
    Surface(0, 301, "1");
    PutCompiledEntry(*w_, 1, 310, {"0", "0", "0"});
    Show();
    w_->UpdateMenuState(false);
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmMouseTrajectories).enabled);
    w_->MouseMode = kCmMouseTrajectories;
    const TPoint pixel = PixelOf({0.5L, 0.5L, 1});

    // Without the initial-value dialog a click does nothing.
    testseam::PostMouse(*w_, WM_RBUTTONDOWN, pixel);
    PumpWaitingMessages();
    EXPECT_TRUE(w_->Inventory[1].attached.empty());

    const int systems[] = {310, -1};
    auto& dialog =
        w_->Adopt(std::make_unique<TIvp10Dlg>(*w_, "IVP10", systems, &w_->ToolSelections[0]), true);
    ASSERT_TRUE(dialog.Create());
    TPlot11Win::ShowToolDialog(dialog);
    ASSERT_EQ(w_->IvpDialogGraph(), 1);
    testseam::PostMouse(*w_, WM_RBUTTONDOWN, pixel);
    PumpWaitingMessages();
    // "beides": a run forward and one backward, both from the picked point.
    const std::size_t runs = w_->Inventory[1].attached.size();
    ASSERT_GE(runs, 1u);
    for (const PlotSubRec& run : w_->Inventory[1].attached)
        ExpectNear(run.start, SightMeetsHeight(pixel, 1));

    // The left button takes the dialog's delay for the slow drawing, the right one leaves it.
    w_->TrajectoryDelay = 400;
    testseam::TypeText(dialog, kIde5, "2");
    testseam::PostMouse(*w_, WM_RBUTTONDOWN, pixel);
    PumpWaitingMessages();
    EXPECT_EQ(w_->TrajectoryDelay, 400);
    testseam::TypeText(dialog, kIde5, "2"); // the dialog showed the window's delay again
    testseam::PostMouse(*w_, WM_LBUTTONDOWN, pixel);
    PumpWaitingMessages();
    EXPECT_EQ(w_->TrajectoryDelay, 2);
    EXPECT_EQ(w_->Follow, 0);
    const std::size_t runs2 = w_->Inventory[1].attached.size();
    EXPECT_GT(runs2, runs);

    // "Zentrieren": the left button does nothing.
    w_->MouseMode = kCmMouseCoordinates;
    testseam::PostMouse(*w_, WM_LBUTTONDOWN, pixel);
    PumpWaitingMessages();
    EXPECT_EQ(w_->Inventory[1].attached.size(), runs2);
    // ... and the right button centres the view at the click.
    Point2 clicked;
    w_->PixelToWorld(pixel, clicked);
    testseam::PostMouse(*w_, WM_RBUTTONDOWN, pixel);
    PumpWaitingMessages();
    EXPECT_NEAR(double(w_->View.viewCentre.x), double(clicked.x), 1e-9);
    EXPECT_NEAR(double(w_->View.viewCentre.y), double(clicked.y), 1e-9);
    EXPECT_EQ(w_->Inventory[1].attached.size(), runs2);
}

} // namespace
