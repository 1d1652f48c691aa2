// Trajectories of initial values drawn into a canvas or the window: their pixels, the pen lifted
// over undefined stretches, both directions, families with live start values, dy/dx solutions,
// value-table rows and the key A.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formula/VarTable.h"
#include "graphcore/PointEvaluation.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"

namespace {

constexpr int kSystem = 210;
constexpr int kSlope = 211;
constexpr std::array<std::int16_t, 3> kOwnField{0, 1, 2};

// A window that presses A for the user after a number of followed steps, and runs work from a
// click as the drawing commands run from the user's input.
class TKeyPlotWin : public TDrawingPlotWin {
public:
    int steps = 0;
    int pressAfter = -1;
    std::vector<std::pair<int, int>> finished; // (entry, start item) of every finished run
    void TimeWindowsDrawTrajectory(int entry, int startItem) override {
        finished.emplace_back(entry, startItem);
    }
    std::function<void()> work;
    void EvLButtonDown(UINT, const TPoint&) override {
        if (work)
            std::exchange(work, nullptr)();
    }
    void TimeWindowsStep(Real, Real, const Point3&, const Point3&, std::int32_t) override {
        if (++steps == pressAfter)
            testseam::PostKey(*this, 'A');
    }
};

class TrajectoryDrawingTest : public DrawingWindowTest<TKeyPlotWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        w_->ColourSlots[8] = 0; // black start items
    }
    // Entry i of the type with the formulas as trees 0, 1, 2 ...
    PlotItem& Entry(int i, int type, std::initializer_list<const char*> formulas) {
        PlotItem& e = w_->Inventory[i];
        e.Init(static_cast<std::int16_t>(type), 0, 80);
        e.visible = 1;
        int k = 0;
        for (const char* f : formulas)
            e.trees[k++] = Tree(f);
        if (w_->Inventory.LastIndex < i)
            w_->Inventory.LastIndex = static_cast<std::int16_t>(i);
        return e;
    }
    TreePtr Tree(const char* text) {
        ParseResult r = w_->Parse(text);
        EXPECT_EQ(r.code, 0) << text;
        return std::move(r.tree);
    }
    int Run(PlotCanvas& c, int entry, const Point3& p, Real duration, bool& closed) {
        PlotSubRec& item = w_->AddInitialValue(entry, p, 0, 1, kOwnField, 0, 0, 1, duration);
        Real t = 0;
        return w_->IntegrateTrajectory(c.dc, entry, item, closed, t);
    }
    // Every painted pixel lies within tolerance pixels of the curve given by its distance.
    template <typename Distance>
    void ExpectOnlyOn(const PlotCanvas& c, Distance distance, Real tolerance) {
        const Real pixel = w_->View.pixelSize.x;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                if (c.Painted(x, y)) {
                    ASSERT_LT(distance(w_->PixelToX(x), w_->PixelToY(y)), tolerance * pixel)
                        << x << "," << y;
                }
    }
    Real Radius(Real x, Real y) const { return std::hypot(x, y); }
};

TEST_F(TrajectoryDrawingTest, ARotationFromOneToZeroDrawsTheUnitCircleAndClosesIt) {
    Entry(0, kSystem, {"-y", "x"});
    PlotCanvas c;
    bool closed = false;
    EXPECT_EQ(Run(c, 0, {1, 0, 0}, -1, closed), 0);
    EXPECT_TRUE(closed);
    for (int k = 0; k < 24; ++k) {
        const Real a = k * std::numbers::pi_v<Real> / 12;
        EXPECT_TRUE(PaintedNear(c, std::cos(a), std::sin(a))) << k;
    }
    ExpectOnlyOn(
        c, [&](Real x, Real y) { return std::fabs(Radius(x, y) - 1); }, 1.5L);

    // The first run kept where it stopped: about one turn.
    const PlotSubRec& item = w_->Inventory[0].attached.front();
    EXPECT_EQ(item.recordEnd, 0);
    EXPECT_NEAR(item.endTime, 2 * std::numbers::pi_v<Real>, 0.05L);
    // Drawing it again paints the same pixels.
    PlotCanvas again;
    EXPECT_EQ(w_->DrawAllTrajectories(again.dc, 0), 0);
    EXPECT_EQ(again.PaintedCount(), c.PaintedCount());
    EXPECT_TRUE(w_->NearPaintedPixel(c.dc, {0, 1, 0}, std::nullopt));
    EXPECT_TRUE(w_->NearPaintedPixel(c.dc, {0, -1, 0}, RGB(0, 0, 0)));
    EXPECT_FALSE(w_->NearPaintedPixel(c.dc, {0, 0, 0}, std::nullopt));
    // At the corner of the view the neighbours beyond the picture count as unpainted.
    EXPECT_FALSE(w_->NearPaintedPixel(c.dc, {-5, 3.75L, 0}, std::nullopt));

    // A new colour for the entry's start items shows at the next drawing.
    w_->SetAttachedColour(0, 4);
    PlotCanvas recoloured;
    w_->DrawAllTrajectories(recoloured.dc, 0);
    EXPECT_TRUE(w_->NearPaintedPixel(recoloured.dc, {0, 1, 0}, w_->PenColour(4)));
    EXPECT_FALSE(w_->NearPaintedPixel(recoloured.dc, {0, 1, 0}, RGB(0, 0, 0)));
}

TEST_F(TrajectoryDrawingTest, DuringAPictexExportATrajectoryIsOneCurveFromItsStartPoint) {
    Entry(0, kSystem, {"-y", "x"});
    std::ostringstream tex;
    w_->Pictex.SetOutput(&tex);
    w_->Pictex.running = true;
    PlotCanvas c;
    bool closed = false;
    Run(c, 0, {1, 0, 0}, -1, closed);
    w_->Pictex.running = false;
    EXPECT_EQ(c.PaintedCount(), 0);
    const std::string text = tex.str();
    EXPECT_EQ(text.find("\\plot"), text.rfind("\\plot")) << "one curve";
    EXPECT_EQ(text.find("1.00000 0.00000"), text.find('\n') + 1) << text.substr(0, 80);
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 100);
}

TEST_F(TrajectoryDrawingTest, PointsWhereTheMapIsUndefinedOrInfiniteAreNeitherDrawnNorJoined) {
    struct Case {
        const char* name;
        const char* image;
        Real gap;   // a place inside the stretch without value ...
        int margin; // ... and how many pixels about it stay white
    };
    const Case cases[] = {
        {"square root of a negative", "y+sqrt(x^2-1)-sqrt(x^2-1)", 0, 30},
        {"overflow near x = 1 and -1", "y*exp(100/(x^2-1)^2)/exp(100/(x^2-1)^2)", 1, 0},
    };
    for (const Case& k : cases) {
        Entry(0, kSystem, {"1", "0"});
        Entry(1, 402, {"x", k.image});
        w_->MapsPoints = true;
        w_->ActiveMapEntry = 1;
        PlotCanvas c;
        bool closed = false;
        Run(c, 0, {-4.5L, 1, 0}, 9, closed);
        EXPECT_TRUE(PaintedNear(c, -3, 1)) << k.name;
        EXPECT_TRUE(PaintedNear(c, 3, 1)) << k.name; // drawn again after the gap
        EXPECT_FALSE(PaintedNear(c, k.gap, 1, k.margin)) << k.name;
        EXPECT_FALSE(PaintedNear(c, -k.gap, 1, k.margin)) << k.name;
        ExpectOnlyOn(
            c, [](Real, Real y) { return std::fabs(y - 1); }, 1.5L);
    }
}

TEST_F(TrajectoryDrawingTest, In3DThePenLiftsBehindASurfaceAndComesDownWithoutAJoin) {
    // Seen from (10, 0, 0): y to the right, z upward; a surface hides everything above z = 0.
    w_->Dimension = kDimension3D;
    w_->ProjectionMode = kProjectCentral;
    w_->Observer = {10, 0, 0};
    w_->SetViewVector({10, 0, 0});
    w_->BoxMin = {-2, -2, -2};
    w_->BoxMax = {2, 2, 2};
    w_->HiddenLines = 1;
    w_->hides = [](int, const Point3& p) { return p.z > 0; };
    PlotItem& e = Entry(0, 310, {"0", "-z", "y"});
    e.boxMin = w_->BoxMin;
    e.boxMax = w_->BoxMax;
    Entry(1, 301, {"0"});
    PlotCanvas c;
    bool closed = false;
    Run(c, 0, {0, 1, 0}, -1, closed);
    EXPECT_TRUE(closed);
    const auto painted = [&](const Point3& p, int r) {
        TPoint pixel;
        w_->ProjectToPixel(p, pixel);
        return c.PaintedNear(pixel.x, pixel.y, r);
    };
    EXPECT_TRUE(painted({0, 0, -1}, 1));
    EXPECT_TRUE(painted({0, 0.7071L, -0.7071L}, 1));
    EXPECT_FALSE(painted({0, 0, 1}, 3));
    EXPECT_FALSE(painted({0, 0, 0}, 5)); // no chord from where it hid to where it came back
}

TEST_F(TrajectoryDrawingTest, BothWaysAddsABackwardTwinUnlessTheLoopClosed) {
    Entry(0, kSystem, {"1", "0"});
    Entry(1, kSystem, {"-y", "x"});
    PlotCanvas c;
    EXPECT_EQ(w_->StartTrajectory(c.dc, 0, {0, 1, 0}, 0, 0, kOwnField, 0, 0, 1, 2), 0);
    EXPECT_EQ(w_->StartTrajectory(c.dc, 1, {2, 0, 0}, 0, 0, kOwnField, 0, 0, 1, -1), 0);

    const auto& line = w_->Inventory[0].attached;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].serial, 1); // the backward twin heads the list
    EXPECT_NEAR(line[0].endTime, -2, 1e-9L);
    EXPECT_NEAR(line[1].endTime, 2, 1e-9L);
    EXPECT_TRUE(PaintedNear(c, -1.5L, 1) && PaintedNear(c, 1.5L, 1));
    EXPECT_FALSE(PaintedNear(c, -2.5L, 1, 2) || PaintedNear(c, 2.5L, 1, 2));
    EXPECT_EQ(w_->Inventory[1].attached.size(), 1u);
    EXPECT_TRUE(PaintedNear(c, -2, 0));
    // The time windows heard of each run.
    EXPECT_EQ(w_->finished, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {1, 0}}));
}

TEST_F(TrajectoryDrawingTest, ATimeWindowDrawsEachCoordinateAgainstT) {
    Entry(0, kSystem, {"-y", "x"});
    w_->TimeWindow = 1;
    w_->ProjectionMode = kProjectTimeSecond; // every coordinate of a 2-D window
    PlotCanvas c;
    bool closed = false;
    Run(c, 0, {1, 0, 0}, 4, closed);
    for (Real t : {0.5L, 1.5L, 2.5L, 3.5L}) {
        EXPECT_TRUE(PaintedNear(c, t, std::cos(t))) << t;
        EXPECT_TRUE(PaintedNear(c, t, std::sin(t))) << t;
    }
    EXPECT_FALSE(PaintedNear(c, 4.5L, std::cos(4.5L), 3));
    ExpectOnlyOn(
        c,
        [](Real t, Real y) {
            return std::min(std::fabs(y - std::cos(t)), std::fabs(y - std::sin(t)));
        },
        2.5L);
}

TEST_F(TrajectoryDrawingTest, AFamilyDrawsEachMemberFromItsLiveStartValue) {
    PlotItem& e = Entry(0, kSystem, {"1", "0"});
    e.familyOn = 1;
    e.familyLetter = 1; // A
    e.familySteps = 2;
    e.familyMin = -2;
    e.familyMax = 2;
    PlotSubRec& item = w_->AddInitialValue(0, {}, 0, 1, kOwnField, 0, 0, 1, 6);
    item.kind = kTermItemKindBase + kSystem;
    item.recordEnd = 0;
    const char* texts[] = {"-3", "A", "0", "0"};
    for (int k = 0; k < 4; ++k)
        item.trees[k] = Tree(texts[k]);

    PlotCanvas c;
    EXPECT_EQ(w_->DrawIvpFamily(c.dc, 0), 0);
    for (Real y : {-2.0L, 0.0L, 2.0L}) {
        EXPECT_TRUE(PaintedNear(c, -2, y) && PaintedNear(c, 2, y)) << y;
        EXPECT_FALSE(PaintedNear(c, -3.5L, y, 2) || PaintedNear(c, 3.5L, y, 2)) << y;
    }
    EXPECT_FALSE(PaintedNear(c, 0, 1, 3));
    EXPECT_EQ(item.start.y, 2); // the last member's
}

TEST_F(TrajectoryDrawingTest, DyDxSolutionsAreDrawnOrListedAndStopAtTheSides) {
    PlotItem& e = Entry(0, kSlope, {"0", "0", "x"});
    e.boundsOn = 0;
    w_->AddDyDxInitialValue(0, {-2, 1, 0}, 0.01L, 0, 2, 1); // Runge-Kutta
    PlotCanvas c;
    EXPECT_EQ(w_->DrawAllTrajectories(c.dc, 0), 0);
    const auto parabola = [](Real x) { return 1 + (x * x - 4) / 2; };
    EXPECT_TRUE(PaintedNear(c, 0, parabola(0)));
    EXPECT_TRUE(PaintedNear(c, 2, parabola(2)));
    // Above the view from x = 2.9 on, back never: nothing to the right of the top edge.
    ExpectOnlyOn(
        c, [&](Real x, Real y) { return std::fabs(y - parabola(x)) / 4; }, 1.5L);
    PlotSubRec& item = w_->Inventory[0].attached.front();
    EXPECT_NEAR(item.endTime, 700, 1); // the steps done, from x = -2 to the right edge

    item.endTime = 3;
    std::string table;
    w_->DrawTrajectory(c.dc, 0, 0, &table, -1, 2);
    EXPECT_EQ(table, "-2.00\t1.00\r\n-1.99\t0.98\r\n-1.98\t0.96\r\n-1.97\t0.94\r\n");
}

TEST_F(TrajectoryDrawingTest, KeyAStopsALongRunAndNoBackwardTwinFollows) {
    Entry(0, kSystem, {"-y", "x"});
    w_->LoopCheckWorld = 1e30L; // the circle would never close
    w_->Follow = 1;
    w_->TrajectoryDelay = 0;
    w_->pressAfter = 50;
    w_->SetFocus();
    PlotCanvas c;
    int key = -1;
    w_->work = [&] { key = w_->StartTrajectory(c.dc, 0, {1, 0, 0}, 0, 0, kOwnField, 0, 0, 1, -1); };
    testseam::PostMouse(*w_, WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON);
    ASSERT_TRUE(PumpUntil([&] { return key >= 0; }));
    EXPECT_EQ(key, kAbortKey);
    EXPECT_EQ(w_->steps, 50); // stopped by the key polled after the step it came in
    ASSERT_EQ(w_->Inventory[0].attached.size(), 1u);
    EXPECT_LT(w_->Inventory[0].attached[0].endTime, 2);
    EXPECT_GT(c.PaintedCount(), 0);
}

TEST_F(TrajectoryDrawingTest, KeyAWaitingWhenARunStartsStopsItAfterItsFirstStep) {
    Entry(0, kSystem, {"-y", "x"});
    w_->SetFocus();
    PlotCanvas c;
    int key = -1;
    w_->work = [&] {
        testseam::PostKey(*w_, 'A');
        testseam::NextPollIn({}); // the run's first ask looks at the keys
        key = w_->StartTrajectory(c.dc, 0, {1, 0, 0}, 0, 0, kOwnField, 0, 0, 1, -1);
    };
    testseam::PostMouse(*w_, WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON);
    ASSERT_TRUE(PumpUntil([&] { return key >= 0; }));
    EXPECT_EQ(key, kAbortKey);
    ASSERT_EQ(w_->Inventory[0].attached.size(), 1u);
    EXPECT_LT(w_->Inventory[0].attached[0].endTime, 5 * w_->PixelWidth);
}

// A new trajectory that A stopped leaves the picture not whole, so that axes or names switched
// on afterwards come with a whole new picture; one drawn to its end leaves it whole.
TEST_F(TrajectoryDrawingTest, ANewTrajectoryStoppedByALeavesThePictureNotWhole) {
    Entry(0, kSystem, {"-y", "x"});
    w_->SetFocus();
    for (const bool stopped : {false, true}) {
        w_->GraphLayerWhole = true;
        int key = -1;
        w_->work = [&] {
            if (stopped)
                testseam::PostKey(*w_, 'A');
            testseam::NextPollIn({}); // the run's first ask looks at the keys
            key = w_->DrawNewTrajectory(0, {2, 0, 0}, 0, 1, -1, 1);
        };
        testseam::PostMouse(*w_, WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON);
        ASSERT_TRUE(PumpUntil([&] { return key >= 0; }));
        EXPECT_EQ(key, stopped ? kAbortKey : 0);
        EXPECT_EQ(w_->GraphLayerWhole, !stopped);
    }
}

TEST_F(TrajectoryDrawingTest, TheEndPointOfARunIsFoundWithoutChangingTheItemOrTheVariables) {
    Entry(0, kSystem, {"-y", "x"});
    PlotSubRec& item = w_->AddInitialValue(0, {1, 0, 0}, 0, 1, kOwnField, 0, 0, 1, 1);
    item.recordEnd = 0;
    w_->SetVar(VarTable::kX, 7);
    w_->Follow = 1; // still nothing is shown
    const COLORREF before = TClientDC(*w_).GetPixel(Pixel(0, 1).x, Pixel(0, 1).y);

    Point3 end;
    Real t = std::numbers::pi_v<Real> / 2;
    EXPECT_EQ(w_->TrajectoryEndPoint(0, item, end, t, false), 0);
    EXPECT_NEAR(end.x, 0, 1e-3L);
    EXPECT_NEAR(end.y, 1, 1e-3L);
    EXPECT_NEAR(t, std::numbers::pi_v<Real> / 2, 1e-9L);
    EXPECT_EQ(item.endTime, 1);
    EXPECT_EQ(w_->GetVar(VarTable::kX), 7);
    EXPECT_EQ(TClientDC(*w_).GetPixel(Pixel(0, 1).x, Pixel(0, 1).y), before);

    // Keeping the stored end runs to t = 1.
    EXPECT_EQ(w_->TrajectoryEndPoint(0, item, end, t, true), 0);
    EXPECT_NEAR(end.x, std::cos(1.0L), 1e-3L);
    EXPECT_NEAR(t, 1, 1e-9L);
}

TEST_F(TrajectoryDrawingTest, ANewTrajectoryIsShownInTheWindowAndKeptInTheGraphLayer) {
    Entry(0, kSystem, {"-y", "x"});
    EXPECT_EQ(w_->DrawNewTrajectory(0, {2, 0, 0}, 0, 1, -1, 1), 0);
    EXPECT_TRUE(w_->Modified);
    TClientDC window(*w_);
    int onCircle = 0;
    for (int k = 0; k < 12; ++k) {
        const Real a = k * std::numbers::pi_v<Real> / 6;
        const TPoint p = Pixel(2 * std::cos(a), 2 * std::sin(a));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (window.GetPixel(p.x + dx, p.y + dy) == RGB(0, 0, 0)) {
                    ++onCircle;
                    dx = dy = 2;
                }
    }
    EXPECT_EQ(onCircle, 12);
    EXPECT_NE(window.GetPixel(Pixel(0, 0).x + 20, Pixel(0, 0).y + 20), RGB(0, 0, 0));
}

} // namespace
