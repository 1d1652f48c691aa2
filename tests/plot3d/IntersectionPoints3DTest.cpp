// "Schnittpunkte ..." of the 3-D window: the points where lines and helices meet planes,
// explicit surfaces and spheres, found one after another and checked against closed forms or
// roots the test finds by its own bisection; storing a coordinate and adding a point entry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "base/NumberFormat.h"
#include "plot3d/IntersectionPointsDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

using geometry::kPi;

// A missing control counts as disabled, so a true result also proves that the dialog has the
// control.
bool Enabled(TDialog& d, int id) {
    const TWindow* control = d.ChildWithId(id);
    return control && control->IsWindowEnabled();
}

// A root of f between a and b (opposite signs at the ends), by plain bisection.
Real Bisect(const std::function<Real(Real)>& f, Real a, Real b) {
    // Remembers the sign at a, so that one loop serves rising and falling functions. Each step
    // replaces the end whose sign m shares, which keeps the root between a and b. Without opposite
    // signs at the start the result would be just a point near one end.
    const bool up = f(a) < 0;
    // 200 halvings go far beyond the precision of Real; once the ends are neighbouring numbers,
    // further rounds do no harm.
    for (int i = 0; i < 200; ++i) {
        const Real m = (a + b) / 2;
        ((f(m) < 0) == up ? a : b) = m;
    }
    return (a + b) / 2;
}

// Puts one surface and one curve into the window and opens the dialog on them. The tests rely on
// these places: entry 0 is the surface, entry 1 the curve.
class IntersectionPoints3D : public Plot3WindowTest {
protected:
    // Surface 0 and curve 1 over the parameter range, with their boxes computed.
    void Scene(std::uint16_t type, const std::vector<std::string>& surface,
               const std::vector<std::string>& curve, Real lo, Real hi) {
        PlotItem& s = PutCompiledEntry(*w_, 0, type, surface);
        s.rangeMin1 = s.rangeMin2 = -3;
        s.rangeMax1 = s.rangeMax2 = 3;
        s.boxMin = {-3, -3, -3}; // the typed box of an implicit surface
        s.boxMax = {3, 3, 3};
        PlotItem& k = PutCompiledEntry(*w_, 1, 304, curve);
        k.rangeMin1 = lo;
        k.rangeMax1 = hi;
        // The ranges and the typed box must be set by now, since the boxes are computed from them
        // here.
        w_->RecomputeScene();
        w_->UpdateMenuState(false);
    }
    // Opening already runs the first search, so callers read PointShown and Current straight away
    // and call FindNext only for later points.
    TIntCSDlg& Open() {
        w_->RouteCommand(kCmIntersections);
        auto* d = dynamic_cast<TIntCSDlg*>(w_->IntersectionPointsDialog);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Takes width and decimals from the window, so the expected text follows its number format
    // instead of fixed digits.
    std::string Line(const char* name, Real v) const {
        return std::string(name) + " = " +
               FormatFixed(v, w_->NumberFormat.fieldWidth, w_->NumberFormat.decimals) + "\r\n";
    }
};

TEST_F(IntersectionPoints3D, PointsOfLinesAndHelicesMatchIndependentRoots) {
    // x+y+z-2 along the helix. It peaks at about -0.41 near t = 0.93, so there is no root before
    // 5; its values at 5, 7 and 10 are about -1.67, 0.81 and -1.38, which gives one sign change
    // for each of the two bisections.
    const auto helixOnPlane = [](Real t) { return std::cos(t) + std::sin(t) + t / 5 - 2; };
    struct Case {
        const char* what;
        std::uint16_t type;
        std::vector<std::string> surface;
        std::vector<std::string> curve;
        Real lo, hi;
        std::function<Point3(Real)> at; // the curve, written again here
        std::vector<Real> roots;        // in the order the searches find them
    };
    // On the line (t, t/2, 0) the sphere gives t^2 + t^2/4 = 4, so t = ±4/sqrt(5), about ±1.789.
    const Real r = 4 / std::sqrt(Real(5));
    const Case cases[] = {
        {"line, plane z = 1",
         315,
         {"0", "0", "1", "0,0,1", "", "6"},
         {"t", "0", "t"},
         -5,
         5,
         [](Real t) {
             return Point3{t, 0, t};
         },
         {1}},
        {"helix, explicit z = 1",
         301,
         {"", "", "1"},
         {"cos(t)", "sin(t)", "t/4"},
         0,
         4 * kPi,
         [](Real t) {
             // z = t/4 reaches 1 at t = 4, inside the range that ends at 4 pi, about 12.57.
             return Point3{std::cos(t), std::sin(t), t / 4};
         },
         {4}},
        {"line, sphere of radius 2",
         305,
         {"", "", "", "xx+yy+zz-4"},
         {"t", "t/2", "0"},
         -5,
         5,
         [](Real t) {
             return Point3{t, t / 2, 0};
         },
         {-r, r}},
        {"helix, sphere about (0,0,1)",
         305,
         {"", "", "", "xx+yy+(z-1)^2-1.25"},
         {"cos(t)", "sin(t)", "t/5"},
         0,
         10,
         [](Real t) {
             // cos^2 + sin^2 is 1, which leaves (t/5-1)^2 = 0.25: t/5 is 0.5 or 1.5, so t is 2.5
             // or 7.5.
             return Point3{std::cos(t), std::sin(t), t / 5};
         },
         {2.5L, 7.5L}},
        {"helix, plane x+y+z=2",
         315,
         {"1", "1", "1", "0,0,2", "", "6"},
         {"cos(t)", "sin(t)", "t/5"},
         0,
         10,
         [](Real t) {
             return Point3{std::cos(t), std::sin(t), t / 5};
         },
         {Bisect(helixOnPlane, 5, 7), Bisect(helixOnPlane, 7, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a new document, so that marks of the case before cannot enter the
        // counts below.
        w_->FileNew();
        Scene(c.type, c.surface, c.curve, c.lo, c.hi);
        TIntCSDlg& d = Open();
        // One search more than there are roots: with two roots the expected indices are 0, 1, 0.
        for (std::size_t n = 0; n < c.roots.size() + 1; ++n) {
            if (n > 0)
                d.FindNext();
            const Real t = c.roots[n % c.roots.size()]; // the last search wraps round
            const Point3 p = c.at(t);
            ASSERT_TRUE(d.PointShown) << n;
            EXPECT_NEAR(double(d.Current.t), double(t), 1e-12);
            EXPECT_NEAR(double(d.Current.p.x), double(p.x), 1e-12);
            EXPECT_NEAR(double(d.Current.p.y), double(p.y), 1e-12);
            EXPECT_NEAR(double(d.Current.p.z), double(p.z), 1e-12);
            // Built from the found point, not the expected one, so a difference within the
            // tolerance cannot change a rounded digit.
            EXPECT_EQ(d.ResultShown(), Line("t", d.Current.t) + Line("x", d.Current.p.x) +
                                           Line("y", d.Current.p.y) + Line("z", d.Current.p.z));
        }
        // Each point is marked once with both entries, even when found again.
        for (int entry : {0, 1}) {
            const auto& marks = w_->Inventory[entry].marks;
            ASSERT_EQ(marks.size(), c.roots.size());
            EXPECT_EQ(marks[0].kind, 60);
            EXPECT_EQ(marks[0].label, "int(x,y,z,t)");
            EXPECT_EQ(marks[0].valueCount, 4);
        }
    }
}

TEST_F(IntersectionPoints3D, TheLineMeetsThePlaneInPieceSixtyAndAgainAfterAFullRound) {
    Scene(315, {"0", "0", "1", "0,0,1", "", "6"}, {"t", "0", "t"}, -5, 5);
    TIntCSDlg& d = Open();
    ASSERT_TRUE(d.PointShown);
    // The expected pieces here and in the box test fit a range cut into 100 equal parts: (1+5)/0.1
    // = 60, and the search resumes one further on.
    EXPECT_EQ(d.Piece, 61);
    EXPECT_EQ(d.ResultShown(), Line("t", 1) + Line("x", 1) + Line("y", 0) + Line("z", 1));
    // Closing and the command again: a new search, a full round back to the same point.
    d.CmCancel();
    // Cancel only hides the dialog, so the reference d stays usable when the command shows it
    // again.
    EXPECT_TRUE(d.IsHidden());
    w_->RouteCommand(kCmIntersections);
    EXPECT_FALSE(d.IsHidden());
    EXPECT_TRUE(d.PointShown);
    EXPECT_EQ(d.Piece, 61);
    EXPECT_EQ(w_->Inventory[0].marks.size(), 1u);
}

TEST_F(IntersectionPoints3D, ATouchOrAMissShowsAQuestionMarkAndDisablesTheButtons) {
    struct Case {
        const char* what;
        std::vector<std::string> curve;
    };
    // Along the first line the sphere's expression is t^2, zero at t = 0 but never negative; along
    // the second it is t^2+8. Neither changes sign.
    const Case cases[] = {
        {"touching the unit sphere at (0,0,1)", {"t", "0", "1"}},
        {"passing it by", {"t", "0", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w_->FileNew();
        Scene(305, {"", "", "", "xx+yy+zz-1"}, c.curve, -5, 5);
        TIntCSDlg& d = Open();
        EXPECT_FALSE(d.PointShown);
        EXPECT_EQ(d.ResultShown(), "?");
        EXPECT_EQ(testseam::TextOf(d, kIdt1), "?");
        EXPECT_FALSE(Enabled(d, kIdbStoreValue));
        EXPECT_FALSE(Enabled(d, kIdbFoundPoint));
        EXPECT_TRUE(w_->Inventory[0].marks.empty());
    }
}

TEST_F(IntersectionPoints3D, ARootOutsideTheSurfacesBoxEndsTheSearchWithoutAPoint) {
    // z = 1 is met at t = 5, x = 5: beyond the box's x of at most 3.
    Scene(305, {"", "", "", "z-1"}, {"t", "0", "t-4"}, -10, 10);
    TIntCSDlg& d = Open();
    EXPECT_FALSE(d.PointShown);
    EXPECT_EQ(d.ResultShown(), "?");
    // The root at t = 5 lies (5+10)/0.2 = 75 pieces into the range.
    EXPECT_EQ(d.Piece, 76); // the next search goes on after the piece of the root
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
}

TEST_F(IntersectionPoints3D, StoreWritesTheChosenCoordinateIntoTheChosenLetter) {
    Scene(301, {"", "", "1"}, {"cos(t)", "sin(t)", "t/4"}, 0, 4 * kPi);
    TIntCSDlg& d = Open();
    ASSERT_TRUE(d.PointShown);
    // Letter variables count from 1 while list rows count from 0: row 1 is variable 2, row 25 is
    // variable 26. The 7 must be overwritten, the 3 must survive.
    w_->SetVarComplex(2, {7, 3});
    testseam::Select(d, kIdlStoreWhat, 3);   // "T"
    testseam::Select(d, kIdlStoreLetter, 1); // "B"
    d.CmStore();
    EXPECT_NEAR(double(w_->GetVarComplex(2).re), 4, 1e-12);
    EXPECT_EQ(w_->GetVarComplex(2).im, 3);    // the imaginary part stays
    testseam::Select(d, kIdlStoreWhat, 2);    // "Z"
    testseam::Select(d, kIdlStoreLetter, 25); // "Z"
    d.CmStore();
    EXPECT_NEAR(double(w_->GetVar(26)), 1, 1e-12);
}

TEST_F(IntersectionPoints3D, PointAddsACartesianPointEntryWithFourteenDecimals) {
    Scene(305, {"", "", "", "xx+yy+zz-4"}, {"t", "t/2", "0"}, -5, 5);
    TIntCSDlg& d = Open();
    ASSERT_TRUE(d.PointShown);
    const Point3 p = d.Current.p;
    const int labels = int(w_->EquationLabels.size());
    ASSERT_TRUE(Enabled(d, kIdbFoundPoint));
    EXPECT_TRUE(testseam::Click(d, kIdbFoundPoint));
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    const PlotItem& e = w_->Inventory[2];
    EXPECT_EQ(e.type, 309);
    EXPECT_EQ(e.texts[0], FormatFixed(p.x, 15, 14));
    EXPECT_EQ(e.texts[1], FormatFixed(p.y, 15, 14));
    EXPECT_EQ(e.texts[2], FormatFixed(p.z, 15, 14));
    // The first search finds the smaller t, hence the minus sign. Rounding to 14 decimals costs at
    // most 5e-15, well inside the tolerance.
    EXPECT_NEAR(std::stod(e.texts[0]), -4 / std::sqrt(5.0), 1e-13);
    EXPECT_EQ(int(w_->EquationLabels.size()), labels + 1);
    EXPECT_EQ(d.Selected2, 1); // the lists kept their choices

    // A full inventory greys "Punkt"; "Speichere" stays.
    for (int i = w_->Inventory.LastIndex + 1; i < w_->Inventory.Capacity(); ++i)
        PutEntry(*w_, i, 309, 4);
    // Searching goes on with a full inventory, since finding a point needs no new entry.
    d.FindNext();
    ASSERT_TRUE(d.PointShown);
    EXPECT_FALSE(Enabled(d, kIdbFoundPoint));
    EXPECT_TRUE(Enabled(d, kIdbStoreValue));
}

TEST_F(IntersectionPoints3D, APointTooLongForAFormulaTextIsRefusedWhole) {
    Scene(305, {"", "", "", "xx+yy+zz-4"}, {"t", "t/2", "0"}, -5, 5);
    const int last = w_->Inventory.LastIndex;
    // In fixed notation 1e300 has 301 digits before the decimal point.
    EXPECT_FALSE(AddIntersectionPoint(*w_, {1e300L, 0, 0}));
    EXPECT_FALSE(AddIntersectionPoint(*w_, {NAN, 0, 0}));
    EXPECT_EQ(w_->Inventory.LastIndex, last);
    // An ordinary point is still accepted, so the refusals above came from the coordinates and not
    // from the state of the inventory.
    EXPECT_TRUE(AddIntersectionPoint(*w_, {1, 2, 3}));
}

} // namespace
