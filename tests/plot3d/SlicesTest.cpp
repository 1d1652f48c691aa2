// The slice dialog of the 3-D window: its values from the bars and the typed fields (clamped to
// the domain, refused when no formula), the two slice curves drawn on the surface where the
// geometry puts them, and the tangent plane where they cross, fixed or bound to parameters,
// rebuilt after its surface changed and after the document was read again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "platform/Controls.h"
#include "plot3d/SliceDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/plot3d/Paint3DScene.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/plot3d/SurfaceEntry.h"
#include "tests/support/TestFolder.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

constexpr std::int16_t kBlue = 6;

// The test surface z = 0.5x + 0.3y^2, its slopes and its unit normal.
Real F(Real x, Real y) {
    return 0.5L * x + 0.3L * y * y;
}
Point3 UnitNormal(Real fx, Real fy) {
    const Real n = std::sqrt(fx * fx + fy * fy + 1);
    return {-fx / n, -fy / n, 1 / n};
}

class SlicesTest : public Plot3WindowTest {
protected:
    void SetUp() override {
        Plot3WindowTest::SetUp();
        PutSurface(*w_, 0, "0.5x+0.3y^2", kBlue, 12);
        PutUnitScene(*w_);
        w_->UpdateMenuState(false);
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmSlices));
        d_ = dynamic_cast<TSliceDlg*>(w_->SlicesDialog);
        ASSERT_NE(d_, nullptr);
    }
    void Type(const std::string& first, const std::string& second) {
        TypeText(*d_, kIde1, first);
        TypeText(*d_, kIde2, second);
        testseam::PressKey(*d_, VK_RETURN);
    }
    TScrollBar& Bar(int id) { return *dynamic_cast<TScrollBar*>(d_->GetDlgItem(id)); }
    // The point of the plane entry at (t, u).
    Point3 PlanePoint(int i, Real t, Real u) {
        Point3 p;
        EXPECT_TRUE(w_->ProjectSurfacePoint(i, p, t, u));
        return p;
    }
    // The plane entry touches the surface at (x, y) with the normal of its slopes there.
    void ExpectTangentPlane(int i, Real x, Real y, Real z, const Point3& normal) {
        const PlotItem& plane = w_->Inventory[i];
        EXPECT_EQ(plane.type, 315);
        EXPECT_EQ(plane.derivedKind, 77);
        const Point3 p0 = PlanePoint(i, 0, 0);
        EXPECT_NEAR(double(p0.x), double(x), 1e-15);
        EXPECT_NEAR(double(p0.y), double(y), 1e-15);
        EXPECT_NEAR(double(p0.z), double(z), 1e-15);
        const Point3 a = PlanePoint(i, 1, 0) - p0, b = PlanePoint(i, 0, 1) - p0;
        EXPECT_NEAR(double(Dot3(a, normal)), 0, 1e-15);
        EXPECT_NEAR(double(Dot3(b, normal)), 0, 1e-15);
        EXPECT_NEAR(double(std::sqrt(Dot3(a, a))), 1, 1e-15) << "half the size 2";
        EXPECT_NEAR(double(Dot3(a, b)), 0, 1e-15);
    }
    TSliceDlg* d_ = nullptr;
};

TEST_F(SlicesTest, OpeningPutsBothSlicesInTheMiddleOfTheDomain) {
    EXPECT_EQ(d_->Surface(), 0);
    EXPECT_EQ(d_->Value(0), 0);
    EXPECT_EQ(d_->Value(1), 0);
    EXPECT_EQ(Bar(kIdsSlice1).GetPosition(), 50);
    EXPECT_EQ(TextOf(*d_, kIde1), w_->FormatValue(0));
    EXPECT_EQ(TextOf(*d_, kIdtSliceValue1), "aktueller x-Wert");
    EXPECT_EQ(TextOf(*d_, kIdtSliceValue2), "aktueller y-Wert");
    EXPECT_EQ(TextOf(*d_, kIdtTangentLetter1), "x <--");
    EXPECT_EQ(TextOf(*d_, kIdtTangentLetter2), "y <--");
    EXPECT_EQ(Cp1252ToUtf8(d_->GetCaption()), "Schnitte für Unbenannt1.qv3");
    auto& letters = *dynamic_cast<TComboBox*>(d_->GetDlgItem(kIdlTangentLetter1));
    ASSERT_EQ(letters.GetCount(), 20);
    EXPECT_EQ(letters.GetString(16), "q");
    EXPECT_EQ(letters.GetString(17), "s");
    EXPECT_EQ(letters.GetString(19), "w");
}

TEST_F(SlicesTest, TypedValuesAreClampedToTheDomainAndBadOnesRefused) {
    const struct {
        const char *first, *second;
        Real value1, value2;
        int bar1, bar2;
        bool refused;
    } cases[] = {
        {"0.5", "-0.3", 0.5L, -0.3L, 75, 35, false},
        {"7", "-pi", 1, -1, 100, 0, false},
        {"2+", "0", 1, -1, 100, 0, true},
        {"0", "sin(", 1, -1, 100, 0, true},
    };
    for (const auto& c : cases) {
        testseam::ClearMessageBoxes();
        Type(c.first, c.second);
        EXPECT_EQ(d_->Value(0), c.value1) << c.first;
        EXPECT_EQ(d_->Value(1), c.value2) << c.second;
        EXPECT_EQ(Bar(kIdsSlice1).GetPosition(), c.bar1);
        EXPECT_EQ(Bar(kIdsSlice2).GetPosition(), c.bar2);
        EXPECT_EQ(TextOf(*d_, kIde1), c.first) << "the field keeps what was typed";
        EXPECT_EQ(MessageBoxTexts(), c.refused ? std::vector<std::string>{"unverständlich"}
                                               : std::vector<std::string>{});
    }
    // A bar moved by the user sets its value and shows it.
    Bar(kIdsSlice2).Scroll(SB_THUMBPOSITION, 25);
    EXPECT_EQ(d_->Value(1), -0.5L);
    EXPECT_EQ(TextOf(*d_, kIde2), w_->FormatValue(-0.5L));
}

TEST_F(SlicesTest, ACycleMovesItsValueAndAParameterChangeReadsTheFieldsAgain) {
    // From the middle of -1..1 in 100 steps: two frames, then A.
    const struct {
        UINT button;
        Real expected;
    } cases[] = {{kIdbAutoReverse, 0.02L}, {kIdbAutoCycle2, 0.02L}};
    for (const auto& c : cases) {
        w_->PhotoDelay = 0;
        testseam::PostKey(*w_, 'X');
        testseam::PostKey(*w_, 'A');
        ASSERT_TRUE(Click(*d_, static_cast<int>(c.button)));
        const int k = c.button == kIdbAutoReverse ? 0 : 1;
        EXPECT_NEAR(double(d_->Value(k)), double(c.expected), 1e-15);
        EXPECT_EQ(Bar(k == 0 ? kIdsSlice1 : kIdsSlice2).GetPosition(), 51);
        EXPECT_EQ(TextOf(*d_, k == 0 ? kIde1 : kIde2), w_->FormatValue(d_->Value(k)));
        EXPECT_TRUE(d_->IsWindowVisible()) << "shown again";
        EXPECT_FALSE(w_->AnimationRunning());
    }
    // A field naming a parameter follows it.
    w_->SetVar(1, 0.2L);
    Type("a", "-a");
    w_->SetVar(1, 0.4L);
    w_->RefreshSliders();
    EXPECT_EQ(d_->Value(0), 0.4L);
    EXPECT_EQ(d_->Value(1), -0.4L);
    EXPECT_EQ(Bar(kIdsSlice1).GetPosition(), 70);
}

TEST_F(SlicesTest, TheSliceCurvesLieWhereTheSurfaceMeetsTheirPlanes) {
    Type("0.5", "-0.25");
    auto onCurves = [](Real s) {
        return std::vector<Point3>{{0.5L, s, F(0.5L, s)}, {s, -0.25L, F(s, -0.25L)}};
    };
    PlotCanvas canvas;
    w_->DrawSliceCurves(canvas.dc);
    for (Real s : {-0.8L, -0.3L, 0.2L, 0.7L})
        for (const Point3& p : onCurves(s)) {
            const TPoint c = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, p);
            EXPECT_TRUE(canvas.PaintedNear(c.x, c.y, 1)) << p.x << " " << p.y;
        }
    // Points of the surface off both slices stay white.
    for (const Point3& p :
         {Point3{-0.6L, 0.6L, F(-0.6L, 0.6L)}, Point3{0.9L, 0.5L, F(0.9L, 0.5L)}}) {
        const TPoint c = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, p);
        EXPECT_FALSE(canvas.PaintedNear(c.x, c.y, 2)) << p.x << " " << p.y;
    }
    // A hidden dialog draws nothing.
    Click(*d_, IDCANCEL);
    PlotCanvas hidden;
    w_->DrawSliceCurves(hidden.dc);
    EXPECT_EQ(hidden.PaintedCount(), 0);
}

TEST_F(SlicesTest, TheTangentPlaneTouchesTheSurfaceWhereTheSlicesCross) {
    Type("0.5", "-0.25");
    ASSERT_TRUE(Click(*d_, kIdbTangentPlane));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    ExpectTangentPlane(1, 0.5L, -0.25L, F(0.5L, -0.25L), UnitNormal(0.5L, 0.6L * -0.25L));
    EXPECT_EQ(d_->Value(0), 0.5L) << "adding the plane keeps the slices";
    EXPECT_EQ(d_->Value(1), -0.25L);

    // Bound to V and W, the plane follows them.
    w_->SetVar(22, 0.2L);
    w_->SetVar(23, 0.3L);
    Click(*d_, kIdr2);
    testseam::Select(*d_, kIdlTangentLetter1, 18);
    testseam::Select(*d_, kIdlTangentLetter2, 19);
    ASSERT_TRUE(Click(*d_, kIdbTangentPlane));
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    ExpectTangentPlane(2, 0.2L, 0.3L, F(0.2L, 0.3L), UnitNormal(0.5L, 0.18L));
    w_->SetVar(23, -0.5L);
    ExpectTangentPlane(2, 0.2L, -0.5L, F(0.2L, -0.5L), UnitNormal(0.5L, -0.3L));

    // The same parameter twice is refused while animated, and taken when fixed.
    testseam::ClearMessageBoxes();
    testseam::Select(*d_, kIdlTangentLetter2, 18);
    Click(*d_, kIdbTangentPlane);
    EXPECT_EQ(w_->Inventory.LastIndex, 2);
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"Bezeichnung schon vorhanden"});
    Click(*d_, kIdr1);
    Click(*d_, kIdbTangentPlane);
    EXPECT_EQ(w_->Inventory.LastIndex, 3);

    // A full inventory greys the button.
    while (w_->Inventory.HasRoom())
        PutEntry(*w_, w_->Inventory.LastIndex + 1, 309, 4);
    w_->UpdateMenuState(false);
    EXPECT_FALSE(Click(*d_, kIdbTangentPlane));
}

TEST_F(SlicesTest, TheTangentPlaneIsRebuiltAfterAnEditAndAfterReading) {
    Type("0.5", "-0.25");
    ASSERT_TRUE(Click(*d_, kIdbTangentPlane));
    // z = xy: slopes (y, x).
    w_->Inventory[0].SetText(2, "x*y");
    w_->CompileEntry(0);
    w_->RebuildDerived(0);
    ExpectTangentPlane(1, 0.5L, -0.25L, -0.125L, UnitNormal(-0.25L, 0.5L));

    const std::string path = (FreshTestFolder("slices") / "tangente.qv3").string();
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmSaveAs));
    w_->Inventory[1].trees = {};
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmOpen));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    ExpectTangentPlane(1, 0.5L, -0.25L, -0.125L, UnitNormal(-0.25L, 0.5L));
    EXPECT_LT(w_->Inventory[1].boxMin.x, 0.5L) << "its box is computed";
    EXPECT_GT(w_->Inventory[1].boxMax.x, 0.5L);
}

} // namespace
