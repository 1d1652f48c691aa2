// Points, point sequences and their families drawn as markers; parametric curves with breaks
// and dashes; points of surface entries; the cross marker of the overlays.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"

namespace {

using geometry::kPi;
using PointEntryTest = Plot11WindowTest;

TEST_F(PointEntryTest, APolarPointIsDrawnAtItsCartesianPlace) {
    PlotItem& e = Entry(0, 209, {"2", "pi/2"});
    e.arrowOption = 1; // polar
    PlotCanvas c;
    EXPECT_EQ(w_->DrawEntryByIndex(c.dc, 0), 0);
    EXPECT_NEAR(double(e.extraReals[0]), 0, 1e-15);
    EXPECT_NEAR(double(e.extraReals[1]), 2, 1e-15);
    EXPECT_TRUE(PaintedNear(c, 0, 2, 0));
    EXPECT_FALSE(PaintedNear(c, 2, 0, 3));
    // The same place given as one complex number.
    w_->SetComplexMode(true);
    w_->SetVarComplex(9, {0, 1}); // I, the imaginary unit
    PlotItem& z = Entry(0, 209, {"2i"});
    z.altMode = 1;
    PlotCanvas d;
    w_->DrawEntryByIndex(d.dc, 0);
    EXPECT_EQ(d.PaintedCount(), c.PaintedCount());
    EXPECT_TRUE(PaintedNear(d, 0, 2, 0));
}

TEST_F(PointEntryTest, PointSequenceDrawsOnlyTheValuesInItsRange) {
    PlotItem& e = Entry(0, 215, {});
    e.trees[1] = Tree("x/2"); // as the point-sequence tool copies it from the curve
    e.typeSetting = 201;      // values are x of y = x/2
    e.tangentYLetter = 24;    // X
    e.reals = {-4, -1, 0, 2, 4};
    e.linkedNumber = 5;
    e.extraReals[3] = -1; // lowest
    e.extraReals[4] = 2;  // highest
    PlotCanvas c;
    w_->DrawEntryByIndex(c.dc, 0);
    for (const Real x : {-4, -1, 0, 2, 4})
        EXPECT_EQ(PaintedNear(c, x, x / 2, 0), x >= -1 && x <= 2) << double(x);
}

TEST_F(PointEntryTest, AnEditedPointSequenceTakesItsSourceCurveAgain) {
    // The curve y = x^2 on the fixed interval [-1, 1.2], and a point sequence on it that still
    // holds an older formula and range of the curve.
    PlotItem& curve = Entry(0, 201, {"", "x^2"});
    curve.fixedInterval = 1;
    curve.rangeMin1 = -1;
    curve.rangeMax1 = 1.2L;
    PlotItem& sequence = Entry(1, 215, {"", "", "", "1"});
    sequence.derivedKind = 99;
    sequence.firstSource = 0;
    sequence.trees[1] = Tree("x+1");
    sequence.extraReals[3] = -5;
    sequence.extraReals[4] = 5;

    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIdeEquaBase + 14, "-1; 0.5, 1.5");
        testseam::Click(d, IDOK);
    });
    ASSERT_TRUE(w_->EditGraph(1, false));
    EXPECT_EQ(sequence.linkedNumber, 3);
    EXPECT_EQ(sequence.fixedInterval, 1);
    EXPECT_EQ(sequence.extraReals[3], -1);
    EXPECT_EQ(sequence.extraReals[4], 1.2L);
    EXPECT_NE(sequence.texts[kDisplayText].find("-1; 0.5, 1.5"), std::string::npos);
    PlotCanvas c;
    w_->DrawEntryByIndex(c.dc, 1);
    EXPECT_TRUE(PaintedNear(c, -1, 1, 0));
    EXPECT_TRUE(PaintedNear(c, 0.5L, 0.25L, 0));
    EXPECT_FALSE(PaintedNear(c, 0.5L, 1.5L, 3));  // the older formula
    EXPECT_FALSE(PaintedNear(c, 1.5L, 2.25L, 3)); // beyond the curve's interval

    // Without its source the sequence keeps what it has.
    sequence.firstSource = 7;
    w_->RebuildPointSequence(1);
    EXPECT_EQ(sequence.extraReals[4], 1.2L);
    EXPECT_TRUE(sequence.trees[1]);
}

TEST_F(PointEntryTest, EveryFamilyMemberGetsItsPoint) {
    PlotItem& e = Entry(0, 209, {"a", "1"});
    e.familyOn = 1;
    e.familyLetter = 1; // A
    e.familySteps = 2;
    e.familyMin = -3;
    e.familyMax = 3;
    PlotCanvas c;
    w_->DrawEntryByIndex(c.dc, 0);
    for (const Real x : {-3, 0, 3})
        EXPECT_TRUE(PaintedNear(c, x, 1, 0)) << double(x);
    EXPECT_FALSE(PaintedNear(c, -1.5L, 1, 2));
}

TEST_F(PointEntryTest, AnAnimatedFamilyShowsItsPointsInTheWindow) {
    PlotItem& e = Entry(0, 209, {"a", "1"});
    e.familyOn = 1;
    e.familyLetter = 1;
    e.familySteps = -2; // animated
    e.familyMin = -3;
    e.familyMax = 3;
    e.typeWord = 1; // pause
    PlotCanvas c;
    w_->DrawEntryByIndex(c.dc, 0);
    TClientDC window(*w_);
    for (const Real x : {-3, 0, 3}) {
        const TPoint p = Pixel(x, 1);
        EXPECT_EQ(window.GetPixel(p.x, p.y), c.dc.GetPixel(p.x, p.y)) << double(x);
        EXPECT_TRUE(c.Painted(p.x, p.y)) << double(x);
    }
}

TEST_F(PointEntryTest, ParametricCurvesBreakAtUndefinedPointsAndDash) {
    // y = 1/T is undefined at T = 0: the two halves are not joined across the axis.
    TreePtr x = Tree("t"), y = Tree("1/t"), zero = Tree("0");
    PlotCanvas c;
    w_->DrawParamCurve(c.dc, x.get(), y.get(), -4, 4, 8, false);
    EXPECT_TRUE(PaintedNear(c, -3, -1.0L / 3));
    EXPECT_TRUE(PaintedNear(c, 3, 1.0L / 3));
    EXPECT_FALSE(PaintedNear(c, 0, 0, 3));

    // Dashes from point 2k to 2k + 1: [-4, -3], [-2, -1], [0, 1], [2, 3].
    PlotCanvas d;
    w_->DrawParamCurve(d.dc, x.get(), zero.get(), -4, 4, 8, true);
    for (const Real t : {-3.5L, -1.5L, 0.5L, 2.5L})
        EXPECT_TRUE(PaintedNear(d, t, 0, 0)) << double(t);
    for (const Real t : {-2.5L, -0.5L, 1.5L, 3.5L})
        EXPECT_FALSE(PaintedNear(d, t, 0, 0)) << double(t);

    // n = 1: one segment from t0 to t1.
    PlotCanvas e;
    w_->DrawParamCurve(e.dc, x.get(), x.get(), -2, 2, 1, false);
    for (const Real t : {-1.9L, 0.0L, 1.5L})
        EXPECT_TRUE(PaintedNear(e, t, t, 1)) << double(t);
}

TEST_F(PointEntryTest, DashesAreCurvesOfTheirOwnInAPictexExport) {
    TreePtr x = Tree("t"), zero = Tree("0");
    std::ostringstream tex;
    w_->Pictex.SetOutput(&tex);
    w_->Pictex.running = true;
    PlotCanvas c;
    w_->DrawParamCurve(c.dc, x.get(), zero.get(), -4, 4, 8, true);
    w_->Pictex.running = false;
    w_->Pictex.SetOutput(nullptr);
    const std::string text = tex.str(), open = "\\plot";
    int curves = 0;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1))
        ++curves;
    EXPECT_EQ(curves, 4) << text;
    EXPECT_EQ(c.PaintedCount(), 0);
}

TEST_F(PointEntryTest, SurfacePointsByType) {
    struct Case {
        std::uint16_t type;
        std::vector<std::string> texts;
        Real u, v;
        bool defined;
        Point3 p;
    };
    for (const Case& c : {
             Case{301, {"", "", "x*y"}, 2, 3, true, {2, 3, 6}},
             Case{302, {"", "", "r+t"}, 2, kPi / 2, true, {0, 2, 2 + kPi / 2}},
             Case{303, {"t", "u", "t+u"}, 1, 2, true, {1, 2, 3}},
             Case{303, {"t", "u", "ln(t-u)"}, 1, 2, false, {}},
         }) {
        w_->Dimension = kDimension3D;
        Entry(0, c.type, c.texts);
        Point3 p;
        ASSERT_EQ(w_->ProjectSurfacePoint(0, p, c.u, c.v), c.defined) << c.type;
        if (!c.defined)
            continue;
        EXPECT_NEAR(double(p.x), double(c.p.x), 1e-15) << c.type;
        EXPECT_NEAR(double(p.y), double(c.p.y), 1e-15) << c.type;
        EXPECT_NEAR(double(p.z), double(c.p.z), 1e-15) << c.type;
    }
}

TEST_F(PointEntryTest, CrossMarkerKeepsAwayFromTheEdges) {
    PlotCanvas c;
    w_->DrawMarker(c.dc, Point2{0, 0});
    const TPoint m = Pixel(0, 0);
    EXPECT_TRUE(c.Painted(m.x, m.y - 7) && c.Painted(m.x - 7, m.y) && c.Painted(m.x, m.y));
    EXPECT_FALSE(c.Painted(m.x, m.y - 8) || c.Painted(m.x + 1, m.y + 1));
    EXPECT_EQ(c.PaintedCount(), 27); // two strokes of 14 pixels, their ends left out
    PlotCanvas d;
    const Real nearEdge = w_->PixelToX(6);
    w_->DrawMarker(d.dc, Point2{nearEdge, 0});
    EXPECT_EQ(d.PaintedCount(), 0);
}

} // namespace
