// The 3-D window's view of its scene: the default observer's projection on the window's
// pixels, an entry change that refits the view, and the axes, box and corner coordinates in
// the window's picture.
#include <gtest/gtest.h>

#include <limits>

#include "plot3d/Arrow3D.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/plot3d/View3DPerspective.h"

namespace {

class View3DWindowTest : public Plot3WindowTest {
protected:
    // A compiled point entry at (x, y, z).
    void PointEntry(int i, const char* x, const char* y, const char* z) {
        PlotItem& e = PutEntry(*w_, i, 309, 4);
        e.SetText(0, x);
        e.SetText(1, y);
        e.SetText(2, z);
        w_->CompileEntry(i);
    }
    bool WindowPaintedNear(const Point3& p, int r = 1) {
        TClientDC window(*w_);
        const Point2 q = w_->ProjectPoint(p);
        const TPoint c = Pixel(q.x, q.y);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (window.GetPixel(c.x + dx, c.y + dy) != kWhite)
                    return true;
        return false;
    }
};

TEST_F(View3DWindowTest, DefaultObserverProjectsOntoTheWindowAsTheGeometrySays) {
    EXPECT_EQ(w_->Observer, (Point3{60, 80, 60}));
    w_->ComputeViewGeometry();
    const Point3 cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2}, {-1, 3, 0.5L}};
    for (const Point3& p : cases) {
        const Point2 want = Perspective(w_->Observer, w_->BoxCentre, p);
        const Point2 got = w_->ProjectPoint(p);
        EXPECT_NEAR(double(got.x), double(want.x), 1e-14);
        EXPECT_NEAR(double(got.y), double(want.y), 1e-14);
        TPoint pixel;
        w_->ProjectToPixel(p, pixel);
        EXPECT_EQ(pixel, Pixel(want.x, want.y));
    }
    // Back from the image plane.
    const Point3 q = w_->UnprojectPoint(0.5L, -0.25L);
    const Point2 back = w_->ProjectPoint(q);
    EXPECT_NEAR(double(back.x), 0.5, 1e-12);
    EXPECT_NEAR(double(back.y), -0.25, 1e-12);
}

TEST_F(View3DWindowTest, ChangedEntryRefitsTheViewWithAxesBoxAndCorners) {
    w_->Axes.axesShown = true;
    w_->Axes.arrowsShown = true;
    w_->BoxVisible = 1;
    w_->ShowCoordinates = 1;
    PointEntry(0, "1", "2", "3");
    w_->GraphChanged(0, true);
    const PlotItem& e = w_->Inventory[0];
    EXPECT_EQ(e.boxMin, (Point3{0, 0, 0})); // widened to the origin: the axes are shown
    EXPECT_NEAR(double(e.boxMax.z), 3.255, 1e-12);
    EXPECT_EQ(w_->BoxMax, e.boxMax);
    // The fitted view holds the axes to 1.3 times the box.
    for (const Point3& end :
         {Point3{1.3L * 1.255L, 0, 0}, Point3{0, 1.3L * 2.255L, 0}, Point3{0, 0, 1.3L * 3.255L}}) {
        const Point2 q = w_->ProjectPoint(end);
        EXPECT_TRUE(w_->InView(q.x, q.y));
        EXPECT_TRUE(WindowPaintedNear(0.5L * end)); // the axis line
    }
    EXPECT_FALSE(WindowPaintedNear({0, 0, -0.3L}, 0));      // no negative z half-axis
    EXPECT_TRUE(WindowPaintedNear({1.255L, 2.255L, 1.5L})); // a box edge
    // The near lower corner (1.255, 2.255, 0) and the far upper one (0, 0, 3.255).
    EXPECT_EQ(w_->AxesAndBox.cornerTexts[0].substr(0, 6), "(1.25,");
    EXPECT_EQ(w_->AxesAndBox.cornerTexts[0].substr(10), ",0.00)");
    EXPECT_EQ(w_->AxesAndBox.cornerTexts[1].substr(0, 13), "(0.00,0.00,3.");
    const PixelRect& r = w_->AxesAndBox.cornerRects[1];
    TClientDC window(*w_);
    int text = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            text += window.GetPixel(x, y) != kWhite;
    EXPECT_GT(text, 20);
}

TEST_F(View3DWindowTest, ReadDocumentKeepsItsSceneBoxAndViewOrGetsOneFromItsEntries) {
    PointEntry(0, "1", "2", "3");
    // An entry box that cannot be used is computed from the entry.
    w_->Inventory[0].boxMax.y = std::numeric_limits<Real>::quiet_NaN();
    w_->BoxMin = {-1, -1, -1};
    w_->BoxMax = {3, 3, 3};
    w_->SetViewBox(7, 7, 2, 2, false);
    w_->FileLoaded();
    EXPECT_EQ(w_->Inventory[0].boxMax, (Point3{1.25L, 2.25L, 3.25L}));
    EXPECT_EQ(w_->BoxCentre, (Point3{1, 1, 1}));
    EXPECT_EQ(w_->View.viewCentre, (Point2{7, 7})); // no fit
    EXPECT_NEAR(double(w_->HiddenLineTolerance), 0.008, 1e-15);
    EXPECT_EQ(w_->CubicObserver, (Point3{59.0L / 4, 79.0L / 4, 59.0L / 4}));
    const Point2 c = w_->ProjectPoint(w_->BoxCentre);
    EXPECT_NEAR(double(c.x), 0, 1e-12);
    EXPECT_NEAR(double(c.y), 0, 1e-12);

    // The box the entry was drawn in, its margin included, stays as the document carries it.
    const Point3 drawnMin{0.745L, 1.745L, 2.745L}, drawnMax{1.255L, 2.255L, 3.255L};
    w_->Inventory[0].boxMin = drawnMin;
    w_->Inventory[0].boxMax = drawnMax;
    w_->FileLoaded();
    EXPECT_EQ(w_->Inventory[0].boxMin, drawnMin);
    EXPECT_EQ(w_->Inventory[0].boxMax, drawnMax);

    w_->BoxMin = w_->BoxMax = {0, 0, 0}; // a document without a scene box
    w_->FileLoaded();
    EXPECT_EQ(w_->BoxMin, (Point3{0.75L, 1.75L, 2.75L}));
    EXPECT_EQ(w_->BoxCentre, (Point3{1, 2, 3}));
}

} // namespace
