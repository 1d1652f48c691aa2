// Implicit curves in a plane window: the circle, both branches of the hyperbola and the
// lemniscate through its crossing are searched and traced completely, each component once,
// kept as start values and drawn again without a new search; curves without points (none at
// all, or only a pole) draw nothing.
#include <cmath>
#include <functional>
#include <string>

#include "base/GeometryConstants.h"
#include "base/Random.h"
#include "tests/graphcore/Plot11Window.h"

namespace {

using geometry::kPi;
class ImplicitTraceTest : public Plot11WindowTest {
protected:
    // The implicit curve F = 0 as entry 0, asking for a search.
    PlotItem& Implicit(const char* f) {
        PlotItem& e = Entry(0, 204, {"", "", f});
        e.paramOption = 1;
        return e;
    }
    // Pixels painted on the canvas but not within 2 pixels of F = 0.
    int PaintedOffCurve(const PlotCanvas& c, const std::function<Real(Real, Real)>& f) const {
        int n = 0;
        const Real h = w_->View.pixelSize.x;
        for (int py = 0; py < kCanvasHeight; ++py)
            for (int px = 0; px < kCanvasWidth; ++px) {
                if (!c.Painted(px, py))
                    continue;
                const Real x = w_->PixelToX(px) + h / 2, y = w_->PixelToY(py) - h / 2;
                const Real fx = (f(x + h, y) - f(x - h, y)) / (2 * h);
                const Real fy = (f(x, y + h) - f(x, y - h)) / (2 * h);
                n += std::fabs(f(x, y)) / std::hypot(fx, fy) > 2 * h;
            }
        return n;
    }
};

struct ImplicitCurveCase {
    const char* formula;
    std::function<Real(Real, Real)> f;
    // Start values kept, two per component not closed: one or the other count.
    std::size_t starts, otherStarts;
    std::function<Point2(Real)> point; // points of the curve in the view for s in [0, 1]
};

TEST_F(ImplicitTraceTest, CurvesAreTracedCompletelyAndKeptForTheNextPaint) {
    const Real yEdge = 3.7L; // inside the view's y range of -3.75 to 3.75
    const ImplicitCurveCase cases[] = {
        {"x^2+y^2-1", [](Real x, Real y) { return x * x + y * y - 1; }, 1, 1,
         [](Real s) {
             return Point2{std::cos(2 * kPi * s), std::sin(2 * kPi * s)};
         }},
        {"x^2-y^2-1", [](Real x, Real y) { return x * x - y * y - 1; }, 4, 4,
         [=](Real s) {
             const Real u = std::asinh(yEdge) * (4 * std::fmod(s, 0.5L) - 1);
             return Point2{(s < 0.5L ? 1 : -1) * std::cosh(u), std::sinh(u)};
         }},
        // One closed run through the crossing, or both lobes, each traced both ways up to it:
        // a later run ends where it meets the earlier one instead of drawing its lobe again.
        {"(x^2+y^2)^2-2(x^2-y^2)",
         [](Real x, Real y) { return (x * x + y * y) * (x * x + y * y) - 2 * (x * x - y * y); }, 1,
         4,
         [](Real s) {
             const Real a = kPi * (2 * std::fmod(s, 0.5L) - 0.25L + (s < 0.5L ? 0 : 1));
             const Real r = std::sqrt(std::max<Real>(2 * std::cos(2 * a), 0));
             return Point2{r * std::cos(a), r * std::sin(a)};
         }},
    };
    for (const ImplicitCurveCase& c : cases)
        for (const int seed : {1, 3, 4, 9, 12}) {
            ProgramRandom().Seed(seed);
            PlotItem& e = Implicit(c.formula);
            PlotCanvas first;
            EXPECT_EQ(w_->TraceImplicit(first.dc, 0), 0) << c.formula;
            EXPECT_EQ(e.paramOption, 0) << c.formula;
            EXPECT_TRUE(e.attached.size() == c.starts || e.attached.size() == c.otherStarts)
                << c.formula << " seed " << seed << ": " << e.attached.size();
            for (int i = 0; i <= 400; ++i) {
                const Point2 p = c.point(i / 400.0L);
                if (std::hypot(p.x, p.y) <= 0.1L) // the lemniscate near its crossing
                    continue;
                EXPECT_TRUE(PaintedNear(first, p.x, p.y))
                    << c.formula << " at " << double(p.x) << "," << double(p.y);
            }
            EXPECT_EQ(PaintedOffCurve(first, c.f), 0) << c.formula;

            // The next paint draws the kept components again and searches no more.
            const std::size_t kept = e.attached.size();
            PlotCanvas again;
            EXPECT_EQ(w_->TraceImplicit(again.dc, 0), 0);
            EXPECT_EQ(e.attached.size(), kept);
            for (int py = 0; py < kCanvasHeight; ++py)
                for (int px = 0; px < kCanvasWidth; ++px)
                    ASSERT_EQ(again.Painted(px, py), first.Painted(px, py)) << c.formula;
        }
}

TEST_F(ImplicitTraceTest, ACurveInTheBackgroundColourIsTracedOnce) {
    // Palette colour 1 is the white of the background: the pen draws its contrast colour, and
    // that is what later starts on the curve find.
    ProgramRandom().Seed(3);
    PlotItem& e = Implicit("x^2+y^2-1");
    e.pen.colourIndex = 1;
    PlotCanvas c;
    EXPECT_EQ(w_->TraceImplicit(c.dc, 0), 0);
    EXPECT_EQ(e.attached.size(), 1u);
    EXPECT_TRUE(PaintedNear(c, 1, 0));
}

TEST_F(ImplicitTraceTest, WithoutPointsNothingIsDrawnOrKept) {
    // No solution at all; only a pole where F changes sign.
    for (const char* f : {"x^2+y^2+1", "1/x"}) {
        PlotItem& e = Implicit(f);
        PlotCanvas c;
        EXPECT_EQ(w_->TraceImplicit(c.dc, 0), 0) << f;
        EXPECT_EQ(c.PaintedCount(), 0) << f;
        EXPECT_TRUE(e.attached.empty()) << f;
        EXPECT_EQ(e.paramOption, 0) << f;
    }
}

TEST_F(ImplicitTraceTest, IntersectionCurveStartsOnTheSurfaceAtItsSolvedCoordinate) {
    // The cylinder x^2 + y^2 = 1 met by z = 1, traced in a space window seen along z. A pole
    // (1/x) changes sign too but is no point of the surface.
    w_->Dimension = kDimension3D;
    w_->BoxMin = {-2, -2, -2};
    w_->BoxMax = {2, 2, 2};
    for (const char* f : {"x^2+y^2-1", "1/x"}) {
        ProgramRandom().Seed(3);
        PlotItem& e = Entry(0, 317, {});
        e.trees[3] = Tree(f);
        e.trees[2] = Tree("1"); // z, the coordinate solved for (word 34 + 2 = 2)
        e.trees[4] = Tree("-y");
        e.trees[5] = Tree("x");
        e.trees[6] = Tree("0");
        e.boxMin = {-2, -2, -2};
        e.boxMax = {2, 2, 2};
        e.paramOption = 1;
        PlotCanvas c;
        EXPECT_EQ(w_->TraceImplicit(c.dc, 0), 0) << f;
        if (std::string(f) == "1/x") {
            EXPECT_TRUE(e.attached.empty());
            EXPECT_EQ(c.PaintedCount(), 0);
            continue;
        }
        ASSERT_EQ(e.attached.size(), 1u); // a closed loop
        const Point3 start = e.attached[0].start;
        EXPECT_EQ(start.z, 1);
        EXPECT_NEAR(double(std::hypot(start.x, start.y)), 1, 1e-4);
        for (int i = 0; i < 100; ++i)
            EXPECT_TRUE(PaintedNear(c, std::cos(i * kPi / 50), std::sin(i * kPi / 50))) << i;
    }
}

} // namespace
