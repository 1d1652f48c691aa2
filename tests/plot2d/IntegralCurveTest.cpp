// Integral curves: where they run, how they follow their sources, the parameter that moves
// their start, refused and bounded cases, and walks that always end.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "formula/IntegrandValue.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "platform/Run.h"
#include "plot2d/IntegralCurve.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

class IntegralCurveTest : public Plot2DWindowTest {
protected:
    // The integral curve of entry 0 (minus entry 1 when g) from a, as the Riemann dialog makes
    // it; its index.
    int NewCurve(Real a, bool g = false, int letter = 0) {
        w_->DomainsFollowView(); // as at the window's set-up
        w_->SumLeft = a;
        EXPECT_EQ(w_->NewIntegralCurve(0, g ? 1 : -1, letter), 0);
        return w_->Inventory.LastIndex;
    }
    bool Shows(int entry, Real x, Real y) {
        PlotCanvas c;
        EXPECT_EQ(w_->DrawEntryByType(c.dc, entry), 0);
        return PaintedNear(c, x, y, 2);
    }
    // The window shows the entry's colour near (x, y) after the whole picture was drawn.
    bool WindowShows(int entry, Real x, Real y) {
        const TPoint p = Pixel(x, y);
        const COLORREF colour =
            w_->GetColour(w_->ValidColourIndex(w_->Inventory[entry].pen.colourIndex));
        TClientDC dc(*w_);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (dc.GetPixel(p.x + dx, p.y + dy) == colour)
                    return true;
        return false;
    }
};

// F(x) of 0.1/x from 0 on the walk's step h: the sample at the pole counts 0, the first step
// gives 0.1 h/2 (1/h), and the trapezoid sum of 1/u from h on exceeds ln(x/h) by about 1/12.
Real PoleIntegral(Real x, Real h) {
    return 0.1L * (0.5L + std::log(std::fabs(x) / h) + 1.0L / 12);
}

TEST_F(IntegralCurveTest, CurvesRunThroughTheValuesOfTheirIntegrals) {
    const Real h = w_->View.pixelSize.x / 2;
    struct Case {
        const char* what;
        const char* f;
        const char* g; // null: f alone
        Real a;
        std::vector<Point2> on;
        std::vector<Point2> off;
    };
    const Case cases[] = {
        {"f = 1 from 0: y = x on both sides",
         "1",
         nullptr,
         0,
         {{-2, -2}, {0, 0}, {2, 2}},
         {{2, -2}}},
        {"f = 2x from 1: y = x^2 - 1",
         "2*x",
         nullptr,
         1,
         {{0, -1}, {2, 3}, {-1.5L, 1.25L}},
         {{0, 1}}},
        {"f - g = x - 1 from 0", "x", "1", 0, {{2, 0}, {-1, 1.5L}, {1, -0.5L}}, {{0, 1}}},
        {"a gap at the start counts 0", "x/x", nullptr, 0, {{-2, -2}, {2, 2}}, {{2, -2}}},
        {"a pole at the start counts 0",
         "0.1/x",
         nullptr,
         0,
         {{2, PoleIntegral(2, h)}, {-2, PoleIntegral(-2, h)}, {1, PoleIntegral(1, h)}},
         {{2, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        w_->Inventory.LastIndex = -1;
        Add(201, {"", k.f});
        if (k.g)
            Add(201, {"", k.g});
        const int curve = NewCurve(k.a, k.g != nullptr);
        for (const Point2& p : k.on)
            EXPECT_TRUE(Shows(curve, p.x, p.y)) << p.x << " " << p.y;
        for (const Point2& p : k.off)
            EXPECT_FALSE(Shows(curve, p.x, p.y)) << p.x << " " << p.y;
    }
}

TEST_F(IntegralCurveTest, ACurveFollowsAnEditOfItsSourceAndASliderMove) {
    w_->SetVar(kSlotA, 1);
    Add(201, {"", "A*x"}).visible = 0; // only the curve is drawn
    const int curve = NewCurve(0);     // y = A x^2 / 2
    EXPECT_EQ(w_->Inventory[curve].texts[kDisplayText],
              "y = Stammfkt{A*x @ " + w_->FormatValue(0) + "}");
    EXPECT_TRUE(Shows(curve, 2, 2));

    w_->SetVar(kSlotA, -1);
    w_->ParameterChanged(kSlotA);
    EXPECT_TRUE(WindowShows(curve, 2, -2));
    EXPECT_FALSE(WindowShows(curve, 2, 2));

    w_->Inventory[0].SetText(1, "1");
    w_->CompileEntry(0);
    w_->RebuildDerived(0);
    EXPECT_TRUE(Shows(curve, 2, 2));
    EXPECT_FALSE(Shows(curve, 2, -2));
}

TEST_F(IntegralCurveTest, AStartLetterTakesTheLowerLimitAndMovesTheStart) {
    w_->SetVar(kSlotK, 3);
    Add(201, {"", "1"});
    const int curve = NewCurve(-1, false, kSlotK);
    EXPECT_EQ(w_->GetVar(kSlotK), -1);
    EXPECT_EQ(w_->Inventory[curve].texts[kDisplayText], "y = Stammfkt{1 @ K}");
    EXPECT_TRUE(Shows(curve, 1, 2)); // y = x + 1
    w_->SetVar(kSlotK, 1);
    EXPECT_TRUE(Shows(curve, 3, 2)); // y = x - 1 passes (1, 0)
    EXPECT_TRUE(Shows(curve, 1, 0));
    EXPECT_FALSE(Shows(curve, 1, 2));
}

TEST_F(IntegralCurveTest, FixedDomainsOfBothSourcesBoundTheCurveOrRefuseIt) {
    PlotItem& f = Add(201, {"", "1"});
    PlotItem& g = Add(201, {"", "0"});
    const auto domains = [&](Real f0, Real f1, Real g0, Real g1) {
        f.fixedInterval = g.fixedInterval = 1;
        f.rangeMin1 = f0;
        f.rangeMax1 = f1;
        g.rangeMin1 = g0;
        g.rangeMax1 = g1;
    };
    domains(-4, 1, -1, 4);
    const int curve = NewCurve(0, true);
    EXPECT_EQ(w_->Inventory[curve].rangeMin1, -1);
    EXPECT_EQ(w_->Inventory[curve].rangeMax1, 1);
    EXPECT_TRUE(Shows(curve, 0.5L, 0.5L));
    EXPECT_FALSE(Shows(curve, 2, 2));
    EXPECT_FALSE(Shows(curve, -2, -2));

    domains(-4, -3, 3, 4); // no overlap
    const int last = w_->Inventory.LastIndex;
    EXPECT_EQ(w_->NewIntegralCurve(0, 1, 0), 1);
    EXPECT_EQ(w_->Inventory.LastIndex, last);
    // A later edit that separates the domains leaves the curve without an integrand.
    w_->RebuildDerived(0);
    EXPECT_EQ(w_->Inventory[curve].trees[1], nullptr);
    EXPECT_FALSE(Shows(curve, 0.5L, 0.5L));
}

TEST_F(IntegralCurveTest, AFullInventoryTakesNoCurve) {
    Add(201, {"", "1"});
    w_->Inventory.LastIndex = std::int16_t(w_->Inventory.HighestIndex());
    EXPECT_EQ(w_->NewIntegralCurve(0, -1, 0), 4);
}

TEST_F(IntegralCurveTest, AStartFarOutsideTheViewEndsTheDrawing) {
    // F = 0 lies on the x axis wherever the walk starts, if it comes into the view at all.
    Add(201, {"", "0"});
    const struct {
        Real a;
        bool drawn;
    } cases[] = {{4e3L, true}, {-1e12L, false}, {1e12L, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<double>(k.a));
        const int curve = NewCurve(k.a);
        PlotCanvas c;
        EXPECT_EQ(w_->DrawEntryByType(c.dc, curve), 0);
        EXPECT_EQ(PaintedNear(c, 2, 0), k.drawn);
        EXPECT_EQ(c.PaintedCount() > 0, k.drawn);
    }
}

TEST_F(IntegralCurveTest, KeyAStopsTheWalkInsideItsFirstPass) {
    Add(201, {"", "1"});
    const int curve = NewCurve(0);
    // Keys are read at most every few milliseconds: the walk's first look is made due here, or a
    // fast machine finishes the pass before it.
    testseam::NextPollIn({});
    w_->SetFocus();
    const TRun loop(*w_);
    testseam::PostKey(*w_, 'A');
    PlotCanvas c;
    EXPECT_EQ(w_->DrawEntryByType(c.dc, curve), 'A');
    EXPECT_FALSE(PaintedNear(c, 2, 2));
    EXPECT_FALSE(PaintedNear(c, -2, -2)); // the backward pass never ran
}

// Counts the points it is given.
struct CountingSink final : CurveSink {
    void Plot(const Point2&, bool) override { ++points; }
    void Lift() override {}
    int points = 0;
};
struct AllVisible final : CurveFrame {
    bool Visible(Point2&) override { return true; }
    int PollKey() override { return 0; }
};
struct One final : IntegrandSamples {
    Real At(Real, const SampleSpan&) override { return 1; }
};

// The point nearest x = 1 or x = -1 that a walk gave its sink.
struct PointsAtOne final : CurveSink {
    void Plot(const Point2& p, bool) override {
        Point2& at = p.x > 0 ? right : left;
        if (std::fabs(std::fabs(p.x) - 1) < std::fabs(std::fabs(at.x) - 1))
            at = p;
    }
    void Lift() override {}
    Point2 right, left;
};
// A formula in X as the window's integral curves sample it.
class FormulaIntegrand final : public IntegrandSamples {
public:
    explicit FormulaIntegrand(const char* text) {
        BuildKeywordTable(engine_);
        tree_ = Parse(engine_, text).tree;
        f_ = SampleProgram(tree_.get());
    }
    Real At(Real x, const SampleSpan& span) override {
        Real v = 0;
        IntegrandAt(engine_, f_, engine_.vars.values[VarTable::kX], x, span, v);
        return v;
    }

private:
    FormulaEngine engine_;
    TreePtr tree_;
    SampleProgram f_;
};

// A start without a value takes the integrand's limit from the side each pass walks to: abs(x)/x
// from 0 is 1 to the right and -1 to the left, so that F(x) = |x| on both sides; and sin(x)/x
// from 0 reaches Si(1) at 1 (the trapezoid rule's own error is 4e-6 on this step).
TEST(IntegralCurveWalkTest, AStartWithoutValueTakesTheLimitFromTheSideOfEachPass) {
    struct Case {
        const char* f;
        Real right; // F(1)
        Real left;  // F(-1)
        Real tolerance;
    };
    const Real si1 = 0.946083070367183014941L;
    const Case cases[] = {{"abs(x)/x", 1, 1, 1e-15}, {"sin(x)/x", si1, -si1, 1e-5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        FormulaIntegrand f(c.f);
        AllVisible frame;
        PointsAtOne sink;
        IntegralWalk walk(f, frame, sink);
        const IntegralWalkPlan plan{0, {-2, 2}, 1.0L / 80, {-2, 2}};
        IntegralWalkEnd end;
        EXPECT_EQ(walk.Run(plan, 1, end), 0);
        EXPECT_EQ(walk.Run(plan, -1, end), 0);
        EXPECT_NEAR(sink.right.x, 1, 1e-15);
        EXPECT_NEAR(sink.right.y, c.right, c.tolerance);
        EXPECT_NEAR(sink.left.x, -1, 1e-15);
        EXPECT_NEAR(sink.left.y, c.left, c.tolerance);
    }
}

TEST(IntegralCurveWalkTest, AStepTooSmallToMoveXEndsTheWalk) {
    One f;
    AllVisible frame;
    CountingSink sink;
    IntegralWalk walk(f, frame, sink);
    const Real x = 1e20L; // numbers here lie 8192 apart
    const IntegralWalkPlan plan{x, {x - 5e4L, x + 5e4L}, 0.0125L, {x - 5e4L, x + 5e4L}};
    for (int direction : {1, -1}) {
        IntegralWalkEnd end;
        EXPECT_EQ(walk.Run(plan, direction, end), 0);
        EXPECT_LE(sink.points, 1);
        EXPECT_FALSE(end.atRangeEnd);
        sink.points = 0;
    }
}

} // namespace
