// The trace dialog on a space curve of a 3-D window: the coordinates, the velocity with its
// speed, the curvature and the principal normal of the Frenet frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"
#include "tools/TraceDlg.h"

namespace {

using testseam::Click;

// The -1 ends the list; 304 is the type that Open gives its entry.
constexpr int kSpaceCurves[] = {304, -1};

class TraceDialog3DTest : public Plot11WindowTest {
protected:
    void SetUp() override {
        Plot11WindowTest::SetUp();
        w_->Dimension = kDimension3D;
    }
    void TearDown() override {
        // The dialog was built on *w_, so it has to go before the base fixture tears down the
        // window.
        dialog_.reset();
        Plot11WindowTest::TearDown();
    }
    TTraceDlg& Open(const std::vector<std::string>& curve) {
        PlotItem& e = Entry(0, 304, curve);
        e.rangeMin1 = -3;
        e.rangeMax1 = 3;
        dialog_ = std::make_unique<TTraceDlg>(*w_, "TRACE3", kSpaceCurves);
        EXPECT_TRUE(dialog_->Create());
        dialog_->ShowWindow(SW_SHOW);
        return *dialog_;
    }
    static void Go(TTraceDlg& d, const char* value) {
        testseam::TypeText(d, kIde1, value);
        testseam::PressKey(d, VK_RETURN);
    }

    std::unique_ptr<TTraceDlg> dialog_;
};

TEST_F(TraceDialog3DTest, TheHelixBendsTowardsItsAxis) {
    TTraceDlg& d = Open({"cos(t)", "sin(t)", "t"});
    EXPECT_EQ(testseam::TextOf(d, kIdt1), "t =");
    Go(d, "1");
    EXPECT_EQ(d.PointTextShown(), "x = 0.54030\r\ny = 0.84147\r\nz = 1.00000\r\n");
    EXPECT_FALSE(d.FrenetChecked());
    ASSERT_TRUE(Click(d, kIdx4));
    EXPECT_TRUE(d.FrenetChecked());
    // At t = 1 the derivative is (-sin 1, cos 1, 1), whose length is sqrt(2) = 1.41421. A helix of
    // radius 1 that rises by 1 per radian has curvature 1 / (1 + 1) = 0.5.
    EXPECT_EQ(Cp1252ToUtf8(d.InfoTextShown()), "Komponenten: [ -0.84147 ; 0.54030 ; 1.00000 ]\r\n"
                                               "Geschwindigkeit: 1.41421\r\nKrümmung: 0.50000");
    // The normal points from (cos 1, sin 1, 1) straight to the z axis, so it has no z part.
    EXPECT_NEAR(double(d.Normal.x), -std::cos(1.0), 1e-15);
    EXPECT_NEAR(double(d.Normal.y), -std::sin(1.0), 1e-15);
    EXPECT_NEAR(double(d.Normal.z), 0.0, 1e-15);
}

TEST_F(TraceDialog3DTest, AStraightSpaceCurveHasNoCurvatureAndNoNormal) {
    // The derivative is (1, 2, 3) for every t, so no parameter needs typing first; its length is
    // sqrt(14) = 3.74166. The second derivative is zero and gives no direction for a normal.
    TTraceDlg& d = Open({"t", "2*t", "3*t"});
    ASSERT_TRUE(Click(d, kIdx2));
    EXPECT_EQ(Cp1252ToUtf8(d.InfoTextShown()),
              "Komponenten: [ 1.00000 ; 2.00000 ; 3.00000 ]\r\n"
              "Geschwindigkeit: 3.74166\r\nKrümmung: nicht definiert");
    EXPECT_EQ(d.Normal, Point3{});
}

} // namespace
