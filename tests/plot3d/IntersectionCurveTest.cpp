// The intersection curve of two surfaces: which pairs have one and in which order, the trees of
// every kind checked on curves known in closed form, and the curve of a paraboloid and a plane
// made through the menu, drawn, rebuilt after an edit of a surface and after a document read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "base/Random.h"
#include "formula/NodeCodes.h"
#include "formula/VarTable.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/PointEvaluation.h"
#include "plot3d/IntSSDlg.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/LevelWin.h"
#include "plot3d/SceneBoxEntries.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Paint3DScene.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/support/TestFolder.h"

namespace {

using geometry::kPi;

TEST(SurfacePairTest, PairsAreOrderedAndGiveTheirKind) {
    struct Case {
        std::uint16_t type1, type2;
        ErrorCode error;
        bool swapped;
        std::int16_t kind;
    };
    const Case cases[] = {
        {301, 301, kErrNone, false, 143},        {305, 301, kErrNone, false, 144},
        {301, 305, kErrNone, true, 144},         {315, 301, kErrNone, false, 145},
        {301, 315, kErrNone, true, 145},         {305, 315, kErrNone, false, 146},
        {315, 305, kErrNone, true, 146},         {315, 315, kErrNone, false, 147},
        {305, 305, kErrNotUnderstood, false, 0},
    };
    for (const Case& c : cases) {
        SurfacePair p{3, 7, c.type1, c.type2, 0};
        EXPECT_EQ(OrderSurfacePair(p), c.error) << c.type1 << " " << c.type2;
        if (c.error != kErrNone)
            continue;
        EXPECT_EQ(p.first, c.swapped ? 7 : 3) << c.type1 << " " << c.type2;
        EXPECT_EQ(p.firstType, c.swapped ? c.type2 : c.type1);
        EXPECT_EQ(p.kind, c.kind) << c.type1 << " " << c.type2;
    }
    SurfacePair same{4, 4, 301, 315, 0};
    EXPECT_EQ(OrderSurfacePair(same), kErrChooseTwo);
}

class IntersectionCurveTest : public Plot3WindowTest {
protected:
    // z = f over [-lim, lim]².
    PlotItem& Explicit(int i, const char* f, Real lim = 1.5L) {
        PlotItem& e = PutEntry(*w_, i, 301, 4);
        e.SetText(2, f);
        e.rangeMin1 = e.rangeMin2 = -lim;
        e.rangeMax1 = e.rangeMax2 = lim;
        return Finish(i, 20, 20);
    }
    // 0 = F(x, y, z) in the box [-lim, lim]³.
    PlotItem& Implicit(int i, const char* f, Real lim = 1.5L) {
        PlotItem& e = PutEntry(*w_, i, 305, 4);
        e.SetText(3, f);
        e.SetText(4, std::string(f) + "=0");
        e.boxMin = {-lim, -lim, -lim};
        e.boxMax = {lim, lim, lim};
        return Finish(i, 20, 20);
    }
    // The plane with the normal through the point, 4 wide, in a mesh of the columns.
    PlotItem& Plane(int i, const char* a, const char* b, const char* c, const char* point,
                    int columns = 20) {
        PlotItem& e = PutEntry(*w_, i, 315, 4);
        e.SetText(0, a);
        e.SetText(1, b);
        e.SetText(2, c);
        e.SetText(3, point);
        e.SetText(5, "4");
        e.rangeMin1 = e.rangeMin2 = -1;
        e.rangeMax1 = e.rangeMax2 = 1;
        return Finish(i, 20, columns);
    }
    PlotItem& Finish(int i, int rows, int columns) {
        PlotItem& e = w_->Inventory[i];
        e.meshDivisions1 = std::int16_t(rows);
        e.meshDivisions2 = std::int16_t(columns);
        w_->FormatInventoryLine(i);
        w_->CompileEntry(i);
        RecomputeEntryBox(*w_, i, false);
        return e;
    }
    // The curve of entries first and second (in that order) at index i.
    PlotItem& Curve(int i, int first, int second) {
        PlotItem& e = PutEntry(*w_, i, 317, 6);
        e.firstSource = std::int16_t(first);
        e.secondSource = std::int16_t(second);
        e.derivedKind = IntersectionKindOf(w_->Inventory[first].type, w_->Inventory[second].type);
        EXPECT_TRUE(w_->ComputeIntersectionCurve(i));
        return e;
    }
    Real Value(const ExprNode* tree, const Point3& p) {
        w_->SetPointVars(p);
        Complex z;
        EXPECT_TRUE(FiniteValue(*w_, const_cast<ExprNode*>(tree), z)) << p.x << " " << p.y;
        return z.re;
    }
    // The three trees of the curve's tangent at p.
    Point3 Tangent(const PlotItem& e, const Point3& p) {
        return {Value(e.trees[4].get(), p), Value(e.trees[5].get(), p), Value(e.trees[6].get(), p)};
    }
    // The scene box about the sources, fitted; the sources hidden so only the curve is drawn.
    void OnlyCurveVisible(int sources) {
        for (int i = 0; i < sources; ++i)
            w_->Inventory[i].visible = 0;
        w_->RecomputeScene();
    }
    bool CurvePainted(const PlotCanvas& c, const Point3& p) const {
        const TPoint q = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, p);
        return c.PaintedNear(q.x, q.y, 1);
    }
    // Every one of 24 points of the circle about (0, 0, h) of radius r is drawn.
    void ExpectCircleDrawn(const PlotCanvas& c, Real r, Real h) const {
        for (int k = 0; k < 24; ++k) {
            const Real t = k * kPi / 12;
            EXPECT_TRUE(CurvePainted(c, {r * std::cos(t), r * std::sin(t), h})) << r << " " << k;
        }
    }
};

TEST_F(IntersectionCurveTest, EveryKindGivesItsKnownCurve) {
    // Each pair meets in a known curve p(t): the equation vanishes on its projection and not
    // beside it, the lifting gives its dependent coordinate and the tangent trees are parallel
    // to p'(t).
    struct Case {
        const char* name;
        std::int16_t kind;
        int dependent; // 0 x, 1 y, 2 z
        std::function<void()> build;
        std::function<Point3(Real)> p;
        std::function<Point3(Real)> dp;
        Point3 beside;
    };
    const Real r34 = std::sqrt(Real(0.75));
    const Case cases[] = {
        {"paraboloid and bowl",
         143,
         2,
         [&] { Explicit(0, "xx+yy"), Explicit(1, "2-xx-yy"); },
         [](Real t) {
             return Point3{std::cos(t), std::sin(t), 1};
         },
         [](Real t) {
             return Point3{-std::sin(t), std::cos(t), 0};
         },
         {0.5L, 0, 0}},
        {"sphere and paraboloid",
         144,
         2,
         [&] { Implicit(0, "xx+yy+zz-2"), Explicit(1, "xx+yy"); },
         [](Real t) {
             return Point3{std::cos(t), std::sin(t), 1};
         },
         [](Real t) {
             return Point3{-std::sin(t), std::cos(t), 0};
         },
         {0.5L, 0, 0}},
        {"plane z = 1 and paraboloid",
         145,
         2,
         [&] { Plane(0, "0", "0", "1", "0,0,1"), Explicit(1, "xx+yy"); },
         [](Real t) {
             return Point3{std::cos(t), std::sin(t), 1};
         },
         [](Real t) {
             return Point3{-std::sin(t), std::cos(t), 0};
         },
         {0.5L, 0, 0}},
        {"sphere and plane z = 1",
         146,
         2,
         [&] { Implicit(0, "xx+yy+zz-2"), Plane(1, "0", "0", "1", "0,0,1"); },
         [](Real t) {
             return Point3{std::cos(t), std::sin(t), 1};
         },
         [](Real t) {
             return Point3{-std::sin(t), std::cos(t), 0};
         },
         {0.5L, 0, 0}},
        {"sphere and plane y = 0.5",
         146,
         1,
         [&] { Implicit(0, "xx+yy+zz-1"), Plane(1, "0", "2", "0", "0,0.5,0"); },
         [&](Real t) {
             return Point3{r34 * std::cos(t), 0.5L, r34 * std::sin(t)};
         },
         [](Real t) {
             return Point3{-std::sin(t), 0, std::cos(t)};
         },
         {0, 0.5L, 0.2L}},
        // Two implicit spheres have no curve of their own (refused below); the curve of
        // |p| = 1 and |p - (1, 0, 0)| = 1 is that of either with the plane of their difference.
        {"sphere and the plane x = 0.5 of two spheres",
         146,
         0,
         [&] { Implicit(0, "xx+yy+zz-1"), Plane(1, "3", "0", "0", "0.5,0,0"); },
         [&](Real t) {
             return Point3{0.5L, r34 * std::cos(t), r34 * std::sin(t)};
         },
         [](Real t) {
             return Point3{0, -std::sin(t), std::cos(t)};
         },
         {0.5L, 0.2L, 0}},
        {"planes z = 1 and x + y = 0",
         147,
         1, // the second plane solved for y
         [&] { Plane(0, "0", "0", "1", "0,0,1"), Plane(1, "1", "1", "0", "0,0,0"); },
         [](Real t) {
             return Point3{t - 1, 1 - t, 1};
         },
         [](Real) {
             return Point3{1, -1, 0};
         },
         {0.5L, 0.5L, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        PlotItem& e = Curve(2, 0, 1);
        ASSERT_EQ(e.derivedKind, c.kind);
        EXPECT_EQ(DependentCoordinate(e), c.dependent);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(e.trees[std::size_t(k)] != nullptr, k == c.dependent) << k;
        for (int k = 0; k < 12; ++k) {
            const Real t = k * kPi / 6;
            const Point3 p = c.p(t), dp = c.dp(t);
            EXPECT_NEAR(double(Value(e.trees[3].get(), p)), 0, 1e-12) << k;
            const Real at[3] = {p.x, p.y, p.z};
            EXPECT_NEAR(double(Value(e.trees[std::size_t(c.dependent)].get(), p)),
                        double(at[c.dependent]), 1e-12)
                << k;
            Point3 cross;
            const Point3 v = Tangent(e, p);
            Cross3(cross, v, dp);
            EXPECT_GT(double(std::sqrt(Dot3(v, v))), 1e-6) << k;
            EXPECT_NEAR(double(std::sqrt(Dot3(cross, cross))), 0, 1e-9) << k;
        }
        EXPECT_GT(double(std::fabs(Value(e.trees[3].get(), c.beside))), 0.1);
    }
}

TEST_F(IntersectionCurveTest, APlaneWithMoreColumnsGivesItsTrueNormal) {
    // The plane x + 2y + 2z = 2 in a mesh of 50 columns, met by z = 0: the line x + 2y = 2.
    Plane(0, "1", "2", "2", "0,0,1", 50);
    Explicit(1, "0", 3);
    const PlotItem& e = Curve(2, 0, 1);
    const Point3 n = StoredPlaneNormal(e, false);
    EXPECT_NEAR(double(n.y / n.x), 2, 1e-12);
    EXPECT_NEAR(double(n.z / n.x), 2, 1e-12);
    for (const Real x : {-1.0L, 0.0L, 2.0L})
        EXPECT_NEAR(double(Value(e.trees[3].get(), {x, (2 - x) / 2, 0})), 0, 1e-12) << x;
}

TEST_F(IntersectionCurveTest, BoxIsTheOverlapOfTheSurfacesBoxes) {
    Explicit(0, "xx+yy", 1.5L);
    Implicit(1, "xx+yy+zz-2", 1);
    PlotItem& a = w_->Inventory[0];
    a.boxMin = {-1.5L, -0.5L, 0};
    a.boxMax = {1.5L, 0.5L, 4.5L};
    PlotItem& e = Curve(2, 1, 0);
    EXPECT_EQ(e.boxMin, (Point3{-1, -0.5L, 0}));
    EXPECT_EQ(e.boxMax, (Point3{1, 0.5L, 1}));
}

TEST_F(IntersectionCurveTest, ACurveOfSurfacesThatDoNotFormItsKindDrawsNothing) {
    // As a damaged document may have it: kind 143 over two implicit surfaces, with a start.
    Implicit(0, "xx+yy+zz-2");
    Implicit(1, "xx+yy+zz-1");
    PlotItem& e = PutEntry(*w_, 2, 317, 6);
    e.firstSource = 0;
    e.secondSource = 1;
    e.derivedKind = 143;
    e.attached.emplace_back(317, 4, 5, 6, 26, 0, 0);
    EXPECT_FALSE(w_->ComputeIntersectionCurve(2));
    EXPECT_TRUE(e.attached.empty());
    OnlyCurveVisible(2);
    PlotCanvas c;
    EXPECT_EQ(w_->PaintGraphs(c.dc), 0);
    EXPECT_EQ(c.PaintedCount(), 0);
}

TEST_F(IntersectionCurveTest, StartPointsThatAParameterMovedOffTheCurveAreSearchedAgain) {
    ProgramRandom().Seed(3);
    w_->SetVar(kVarA - kVarAt, 1);
    Plane(0, "0", "0", "1", "0,0,1");
    Explicit(1, "A(xx+yy)");
    PlotItem& e = Curve(2, 0, 1);
    e.paramOption = 1; // search at the next drawing
    OnlyCurveVisible(2);
    {
        PlotCanvas c;
        EXPECT_EQ(w_->PaintGraphs(c.dc), 0);
        ExpectCircleDrawn(c, 1, 1);
    }
    ASSERT_FALSE(e.attached.empty());
    w_->SetVar(kVarA - kVarAt, 2);
    w_->RecomputeBoxes();
    EXPECT_TRUE(e.attached.empty());
    EXPECT_EQ(e.paramOption, 1);
    PlotCanvas c;
    EXPECT_EQ(w_->PaintGraphs(c.dc), 0);
    ExpectCircleDrawn(c, std::sqrt(Real(0.5)), 1);
    EXPECT_FALSE(CurvePainted(c, {1, 0, 1}));
}

class IntersectionCurveWindow : public IntersectionCurveTest {
protected:
    // "Schnittkurve ..." with the rows chosen in the two lists; what the dialog listed.
    // A refused pair keeps the dialog open; it is then cancelled.
    std::vector<std::string> Choose(int row1, int row2, bool refused = false) {
        std::vector<std::string> listed;
        testseam::ScriptNextDialog([&, row1, row2, refused](TDialog& d) {
            listed.push_back(Cp1252ToUtf8(d.GetCaption()));
            EXPECT_TRUE(testseam::Select(d, kIdlGraph1, row1));
            EXPECT_TRUE(testseam::Select(d, kIdlGraph2, row2));
            testseam::Click(d, IDOK);
            if (refused)
                testseam::Click(d, IDCANCEL);
        });
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmIntersectionCurve));
        EXPECT_EQ(testseam::PendingScripts(), 0u);
        return listed;
    }
};

TEST_F(IntersectionCurveWindow, ParaboloidAndPlaneMeetInTheUnitCircle) {
    ProgramRandom().Seed(3);
    Explicit(0, "xx+yy");
    Plane(1, "0", "0", "1", "0,0,1");
    w_->UpdateMenuState(false);
    EXPECT_EQ(Choose(0, 1).at(0), "Schnittkurve für");
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    PlotItem& e = w_->Inventory[2];
    EXPECT_EQ(e.type, 317);
    EXPECT_EQ(e.derivedKind, 145);
    EXPECT_EQ(e.firstSource, 1); // the plane first
    EXPECT_EQ(e.secondSource, 0);
    EXPECT_EQ(e.texts[kDisplayText], "{Ebene{[0,0,1];(0,0,1)}} X {z = xx+yy}");
    EXPECT_TRUE(e.attached.empty()); // searched by "Suchen" of its dialog
    ASSERT_NE(w_->IntersectionCurveDialog, nullptr);
    auto& d = static_cast<TIntSSDlg&>(*w_->IntersectionCurveDialog);
    ASSERT_TRUE(testseam::Click(d, kIdbCurveSearch));
    EXPECT_FALSE(e.attached.empty());
    ASSERT_TRUE(testseam::Click(d, IDOK));

    // The same pair in the other order opens the same curve.
    Choose(1, 0);
    EXPECT_EQ(w_->Inventory.LastIndex, 2);

    OnlyCurveVisible(2);
    {
        PlotCanvas c;
        EXPECT_EQ(w_->PaintGraphs(c.dc), 0);
        ExpectCircleDrawn(c, 1, 1);
        EXPECT_FALSE(CurvePainted(c, {0, 0, 1}));
    }

    // The paraboloid edited to z = 2(x² + y²): the circle shrinks to the radius √½; the old
    // start points are dropped and the curve is searched again.
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIdeEquaBase + 13, "2(xx+yy)");
        testseam::Click(d, IDOK);
    });
    EXPECT_TRUE(w_->EditGraph(0, false));
    w_->Inventory[0].visible = 0;
    {
        PlotCanvas c;
        EXPECT_EQ(w_->PaintGraphs(c.dc), 0);
        ExpectCircleDrawn(c, std::sqrt(Real(0.5)), 1);
        EXPECT_FALSE(CurvePainted(c, {1, 0, 1}));
    }
    ASSERT_FALSE(e.attached.empty());
    for (const PlotSubRec& s : e.attached)
        EXPECT_NEAR(double(std::hypot(s.start.x, s.start.y)), std::sqrt(0.5), 1e-3);

    // Saved and read into a new window: rebuilt before the plane's mesh exists.
    const std::string path = (FreshTestFolder("isect3d") / "kreis.qv3").string();
    w_->FileData.FileName = path;
    ASSERT_TRUE(w_->WriteBody());
    auto read = std::make_unique<TTestPlot3Win>();
    ASSERT_TRUE(read->Create());
    read->FileData.FileName = path;
    ASSERT_EQ(read->ReadDocument(), kErrNone);
    const PlotItem& r = read->Inventory[2];
    EXPECT_EQ(r.derivedKind, 145);
    EXPECT_EQ(r.texts[kDisplayText], e.texts[kDisplayText]);
    EXPECT_EQ(StoredPlaneNormal(r, false), StoredPlaneNormal(e, false));
    for (int k = 0; k < 12; ++k) {
        const Real t = k * kPi / 6, rad = std::sqrt(Real(0.5));
        const Point3 p{rad * std::cos(t), rad * std::sin(t), 1};
        read->SetPointVars(p);
        Complex f, z;
        ASSERT_TRUE(FiniteValue(*read, r.trees[3].get(), f));
        ASSERT_TRUE(FiniteValue(*read, r.trees[2].get(), z));
        EXPECT_NEAR(double(f.re), 0, 1e-12) << k;
        EXPECT_NEAR(double(z.re), 1, 1e-12) << k;
    }
    EXPECT_EQ(r.attached.size(), e.attached.size());
}

TEST_F(IntersectionCurveWindow, RefusedPairsKeepTheDialogOpen) {
    Implicit(0, "xx+yy+zz-2");
    Implicit(1, "xx+yy+zz-1");
    Explicit(2, "0");
    w_->UpdateMenuState(false);
    testseam::ClearMessageBoxes();
    Choose(0, 1, true); // two implicit surfaces
    Choose(2, 2, true); // the same surface twice
    std::vector<std::string> texts;
    for (const auto& m : testseam::MessageBoxes())
        texts.push_back(Cp1252ToUtf8(m.text));
    EXPECT_EQ(texts, (std::vector<std::string>{"unverständlich", "zwei aussuchen"}));
    EXPECT_EQ(w_->Inventory.LastIndex, 2);
}

// The curve's dialog "INTERC" after "Schnittkurve ...", with its course window.
class IntersectionCurveDialog : public IntersectionCurveWindow {
protected:
    // z = x² + y² and the plane z = 1, their curve made; its dialog.
    TIntSSDlg& Made() {
        Explicit(0, "xx+yy");
        Plane(1, "0", "0", "1", "0,0,1");
        w_->RecomputeScene(); // the scene box as the window's drawing leaves it
        w_->UpdateMenuState(false);
        Choose(0, 1);
        EXPECT_NE(w_->IntersectionCurveDialog, nullptr);
        return static_cast<TIntSSDlg&>(*w_->IntersectionCurveDialog);
    }
    TLevelWin& Course() { return static_cast<TLevelWin&>(*w_->CourseWindow); }
    // The course window shown by "Zeichnen", its client area the size of a test canvas.
    TLevelWin& ShownCourse(TIntSSDlg& d) {
        EXPECT_TRUE(testseam::Click(d, kIdbCurveDraw));
        TLevelWin& course = Course();
        course.TrajectoryDelay = 0;
        const TRect outer = course.GetWindowRect(), inner = course.GetClientRect();
        course.MoveWindow(outer.left, outer.top, kCanvasWidth + outer.Width() - inner.Width(),
                          kCanvasHeight + outer.Height() - inner.Height());
        PumpWaitingMessages();
        EXPECT_TRUE(testseam::Click(d, kIdbCurveDraw));
        return course;
    }
    int Rows(TIntSSDlg& d) { return d.List().GetCount(); }
};

TEST_F(IntersectionCurveDialog, SearchFindsTheCircleInTheCourseWindowAndListsItsStarts) {
    ProgramRandom().Seed(3);
    TIntSSDlg& d = Made();
    PlotItem& e = w_->Inventory[2];
    EXPECT_FALSE(d.IsHidden());
    EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "Schnittekurve für");
    EXPECT_EQ(testseam::TextOf(d, kIdtCurveFirst),
              Cp1252ToUtf8(w_->Inventory[1].texts[kDisplayText]));
    EXPECT_EQ(testseam::TextOf(d, kIdtCurveSecond),
              Cp1252ToUtf8(w_->Inventory[0].texts[kDisplayText]));
    EXPECT_TRUE(e.attached.empty()); // nothing is searched before "Suchen"
    EXPECT_EQ(Rows(d), 0);

    // "Zeichnen" without start points: the course window, nothing traced.
    TLevelWin& course = ShownCourse(d);
    EXPECT_FALSE(course.Hidden);
    EXPECT_TRUE(e.attached.empty());
    {
        PlotCanvas c;
        course.PaintGraphs(c.dc);
        EXPECT_FALSE(c.PaintedNear(course.XToPixel(1), course.YToPixel(0.5L), 2));
    }

    ASSERT_TRUE(testseam::Click(d, kIdbCurveSearch));
    ASSERT_FALSE(e.attached.empty());
    EXPECT_LE(e.attached.size(), 2u); // one closed curve, not a start per trial
    EXPECT_EQ(Rows(d), static_cast<int>(e.attached.size()));
    for (const PlotSubRec& s : e.attached) {
        EXPECT_NEAR(double(std::hypot(s.start.x, s.start.y)), 1, 1e-3);
        EXPECT_NEAR(double(s.start.z), 1, 1e-3);
    }
    // The course window shows the projection, the unit circle of the xy-plane.
    PlotCanvas c;
    course.PaintGraphs(c.dc);
    for (int k = 0; k < 12; ++k) {
        const Real t = (15 + 30 * k) * kPi / 180;
        EXPECT_TRUE(c.PaintedNear(course.XToPixel(std::cos(t)), course.YToPixel(std::sin(t)), 1))
            << k;
        EXPECT_FALSE(c.PaintedNear(course.XToPixel(0.7L * std::cos(t)),
                                   course.YToPixel(0.7L * std::sin(t)), 1))
            << k;
    }

    // "Beibehalten": dialog and course window hidden, the inventory free again, the starts kept.
    const std::size_t found = e.attached.size();
    ASSERT_TRUE(testseam::Click(d, IDOK));
    EXPECT_TRUE(d.IsHidden());
    EXPECT_TRUE(Course().Hidden);
    EXPECT_TRUE(w_->InventoryIdle());
    EXPECT_EQ(e.attached.size(), found);
}

TEST_F(IntersectionCurveDialog, TheKeyAStopsTheSearch) {
    TIntSSDlg& d = Made();
    ShownCourse(d);
    testseam::PostKey(Course(), 'A');
    ASSERT_TRUE(testseam::Click(d, kIdbCurveSearch));
    EXPECT_EQ(Course().LastTraceKey, kAbortKey);
}

TEST_F(IntersectionCurveDialog, DeletedCurvesTakeTheirListsAndTheDialogKeepsNothingOfThem) {
    ProgramRandom().Seed(3);
    TIntSSDlg& d = Made();
    ASSERT_TRUE(testseam::Click(d, kIdbCurveSearch));
    ASSERT_TRUE(testseam::Click(d, IDOK));
    // In a new edit, deleting a start point and discarding brings it back.
    w_->OpenIntersectionCurveDialog(2);
    const std::size_t found = w_->Inventory[2].attached.size();
    ASSERT_GT(found, 0u);
    ASSERT_TRUE(testseam::Click(d, kIdbDelete));
    EXPECT_EQ(w_->Inventory[2].attached.size(), found - 1);
    ASSERT_TRUE(testseam::Click(d, IDCANCEL));
    EXPECT_EQ(w_->Inventory[2].attached.size(), found);

    // A second curve, of the plane z = 0.5 (entry 3) and the paraboloid, at entry 4.
    Plane(3, "0", "0", "1", "0,0,0.5");
    w_->UpdateMenuState(false);
    Choose(0, 2);
    ASSERT_EQ(w_->Inventory.LastIndex, 4);
    EXPECT_EQ(d.Entry(), 4);
    ASSERT_TRUE(testseam::Click(d, kIdbCurveSearch));
    const std::size_t second = w_->Inventory[4].attached.size();
    ASSERT_GT(second, 0u);

    // The first plane deleted takes the first curve with it: the dialog follows its curve to
    // entry 2 and still lists its starts; the course window, which showed entry 4, is hidden.
    const int firstPlane[] = {1};
    w_->DeleteGraphs(firstPlane);
    w_->EntriesChanged();
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    ASSERT_EQ(w_->IntersectionCurveDialog, &d);
    EXPECT_EQ(d.Entry(), 2);
    EXPECT_FALSE(d.IsHidden());
    EXPECT_EQ(Rows(d), static_cast<int>(second));
    EXPECT_TRUE(Course().Hidden);

    // With the curve it shows gone the dialog is hidden and holds nothing of it.
    const int curve[] = {2};
    w_->DeleteGraphs(curve);
    w_->EntriesChanged();
    EXPECT_EQ(w_->Inventory.LastIndex, 1);
    EXPECT_EQ(w_->IntersectionCurveDialog, nullptr); // no curve is left: it is closed
    EXPECT_TRUE(Course().Hidden);
    EXPECT_TRUE(w_->InventoryIdle());
}

TEST_F(IntersectionCurveDialog, AHiddenDialogFollowsItsCurveAndClosesWithTheLast) {
    TIntSSDlg& d = Made();
    Plane(3, "0", "0", "1", "0,0,0.5");
    w_->UpdateMenuState(false);
    ASSERT_TRUE(testseam::Click(d, IDOK)); // hidden, still for entry 2
    Choose(0, 2);                          // entry 4, shown
    ASSERT_TRUE(testseam::Click(d, IDOK));
    const int firstPlane[] = {1};
    w_->DeleteGraphs(firstPlane); // entry 2 goes, entry 4 becomes 2
    w_->EntriesChanged();
    ASSERT_EQ(w_->IntersectionCurveDialog, &d);
    EXPECT_EQ(d.Entry(), 2);
    const int both[] = {0};
    w_->DeleteGraphs(both); // the paraboloid takes the last curve
    w_->EntriesChanged();
    EXPECT_EQ(w_->IntersectionCurveDialog, nullptr);
}

TEST_F(IntersectionCurveDialog, ACurveOverTheZxPlaneIsSearchedThere) {
    // The sphere |p| = 1 and the vertical plane y = 0.5: solved for y, searched in the
    // zx-plane on slot 25, the circle x² + z² = 0.75.
    ProgramRandom().Seed(3);
    Implicit(0, "xx+yy+zz-1");
    Plane(1, "0", "2", "0", "0,0.5,0");
    w_->RecomputeScene();
    PlotItem& e = Curve(2, 0, 1);
    EXPECT_EQ(e.gridColour, -1);
    ASSERT_TRUE(w_->OpenCourseWindow(2, true));
    EXPECT_EQ(Course().LevelAxisSlot, 25);
    EXPECT_EQ(Course().ProjectionMode, kProjectZX);
    ASSERT_FALSE(e.attached.empty());
    for (const PlotSubRec& s : e.attached) {
        EXPECT_NEAR(double(s.start.y), 0.5, 1e-9);
        EXPECT_NEAR(double(s.start.x * s.start.x + s.start.z * s.start.z), 0.75, 1e-6);
    }
}

} // namespace
