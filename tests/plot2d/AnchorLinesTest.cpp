// The decorations of point entries: "Anker" draws the perpendiculars to both axes, solid or
// dotted; "Bogen" of a point in (r;t) draws its radius and the arc from angle 0 to t.
#include <gtest/gtest.h>

#include "graphcore/EntryTypeCodes.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

class AnchorLinesTest : public CurveWindowTest {
protected:
    PlotItem& Point(const char* a, const char* b) {
        return Curve(0, type_code::kPlanePoint, {a, b}, 0, 1);
    }
};

TEST_F(AnchorLinesTest, AnchorLinesRunFromThePointToBothAxes) {
    for (bool dotted : {false, true}) {
        SCOPED_TRACE(dotted);
        PlotItem& e = Point("3", "2");
        e.polynomial = 1; // "Anker"
        e.polarOption = dotted;
        PlotCanvas c;
        Draw(c);
        EXPECT_TRUE(PaintedNear(c, 3, 1) && PaintedNear(c, 1.5L, 2));
        EXPECT_FALSE(PaintedNear(c, 1.5L, 1, 3));
        // Along the perpendicular to the x-axis: dots have gaps, a solid line has none.
        const int column = w_->XToPixel(3);
        int gaps = 0;
        for (int row = w_->YToPixel(1.5L); row <= w_->YToPixel(0.5L); ++row)
            gaps += !c.Painted(column, row);
        EXPECT_EQ(gaps > 0, dotted);
    }
}

TEST_F(AnchorLinesTest, AnArcSweepsFromAngleZeroToThePolarAngle) {
    struct Case {
        const char* what;
        const char* angle;
        bool polar;
        std::vector<Point2> on;
        std::vector<Point2> off;
    };
    const Real h = 1.41421356L; // 2 cos(pi/4)
    const Case cases[] = {
        {"quarter circle", "pi/2", true, {{h, h}, {0, 1}, {2, 0}}, {{-h, h}, {-h, -h}}},
        {"below the x-axis", "-pi/2", true, {{h, -h}, {0, -1}}, {{h, h}, {-h, -h}}},
        {"beyond a full turn", "7", true, {{h, h}, {-h, h}, {-h, -h}, {h, -h}}, {}},
        {"cartesian point", "1.5", false, {}, {{h, h}, {1, 0.75L}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlotItem& e = Point("2", k.angle);
        e.arrowOption = k.polar;
        e.periodic = 1; // "Bogen"
        PlotCanvas c;
        Draw(c);
        for (const Point2& p : k.on)
            EXPECT_TRUE(PaintedNear(c, p.x, p.y)) << double(p.x) << " " << double(p.y);
        for (const Point2& p : k.off)
            EXPECT_FALSE(PaintedNear(c, p.x, p.y, 3)) << double(p.x) << " " << double(p.y);
    }
}

} // namespace
