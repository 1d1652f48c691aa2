// The observer dialog "Koordinaten ..." on a real 3-D window: what its fields show in
// cartesian and spherical coordinates, radians and degrees; typed positions applied or refused;
// Enter applies nothing; the fields follow the observer's moves while the dialog is shown.
#include <numbers>

#include "base/GeometryConstants.h"
#include "plot3d/ObserverDlg.h"
#include "tests/plot3d/Viewer3DScene.h"

namespace {

using geometry::kPi;

class ObserverDialog3D : public Viewer3DWindowTest {
protected:
    void SetUp() override {
        Viewer3DWindowTest::SetUp();
        PointScene({5, 5, 0}); // the box's x-y rectangle leaves the z-axis free
        ASSERT_TRUE(Choose(kCmViewerCoordinates));
        dlg_ = &w_->ObserverDlg();
    }
    Real Field(int k) { return std::stold(testseam::TextOf(*dlg_, kIde1 + k)); }
    std::string Caption(int k) { return testseam::TextOf(*dlg_, kIdt1 + k); }
    // The fields show p to the window's number format (relative error below 1e-4).
    void ExpectFields(const Point3& p) {
        const Real values[] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Field(k), values[k], 1e-4L * (1 + std::fabs(values[k]))) << k;
    }
    void Type(const char* a, const char* b, const char* c) {
        testseam::TypeText(*dlg_, kIde1, a);
        testseam::TypeText(*dlg_, kIde2, b);
        testseam::TypeText(*dlg_, kIde3, c);
    }
    void Apply(const char* a, const char* b, const char* c) {
        Type(a, b, c);
        ASSERT_TRUE(testseam::Click(*dlg_, kIdbApply));
    }
    TObsDlg* dlg_ = nullptr;
};

TEST_F(ObserverDialog3D, ShowsTheObserverCartesianAndSpherical) {
    EXPECT_TRUE(dlg_->IsWindowVisible());
    EXPECT_EQ(Caption(0), "x =");
    ExpectFields({60, 80, 60});

    ASSERT_TRUE(testseam::Click(*dlg_, kIdx1)); // "Kugelkoord."
    EXPECT_EQ(Caption(0), "rho =");
    EXPECT_EQ(Caption(1), "theta =");
    EXPECT_EQ(Caption(2), "phi =");
    const Real rho = std::sqrt(60.0L * 60 + 80 * 80 + 60 * 60);
    ExpectFields({rho, std::atan2(80.0L, 60.0L), std::acos(60 / rho)});

    // On the positive z-axis theta is a right angle and phi 0; "Gradmaß" only converts.
    ASSERT_TRUE(testseam::Click(*dlg_, kIdx1));
    Apply("0", "0", "10");
    EXPECT_EQ(w_->Observer, (Point3{0, 0, 10}));
    ASSERT_TRUE(testseam::Click(*dlg_, kIdx1));
    ExpectFields({10, kPi / 2, 0});
    ASSERT_TRUE(testseam::Click(*dlg_, kIdx2));
    ExpectFields({10, 90, 0});
    ASSERT_TRUE(testseam::Click(*dlg_, kIdx2));
    ExpectFields({10, kPi / 2, 0});
    EXPECT_EQ(w_->Observer, (Point3{0, 0, 10}));
}

TEST_F(ObserverDialog3D, AppliesTypedPositionsAndRefusesTooNearAndTooFar) {
    ASSERT_TRUE(testseam::Click(*dlg_, kIdx1));
    ASSERT_TRUE(testseam::Click(*dlg_, kIdx2));
    Apply("10", "90", "45"); // degrees: (0, 10 sin 45°, 10 cos 45°)
    ExpectNear3(w_->Observer, {0, 10 * std::sqrt(0.5L), 10 * std::sqrt(0.5L)}, 1e-12L);
    ExpectNear3(w_->ViewVector, w_->Observer - w_->BoxCentre, 1e-12L);
    EXPECT_TRUE(w_->Modified) << "the observer is part of the document";

    // Typing what is shown keeps the observer.
    const Point3 kept = w_->Observer;
    ASSERT_TRUE(testseam::Click(*dlg_, kIdbApply));
    ExpectNear3(w_->Observer, kept, 1e-9L);

    ASSERT_TRUE(testseam::Click(*dlg_, kIdx1)); // back to x, y, z
    struct Case {
        const char* x;
        const char* y;
        const char* z;
        const char* message;
    };
    const Case refused[] = {
        {"5", "5", "1000", "zu nah"}, // over the box, however high
        {"100000", "0", "0", "zu weit"},
        {"(", "0", "0", "Klammern nicht paarweise"},
    };
    for (const Case& c : refused) {
        testseam::ClearMessageBoxes();
        const Point3 before = w_->Observer;
        Apply(c.x, c.y, c.z);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.x;
        EXPECT_EQ(w_->Observer, before);
        EXPECT_TRUE(dlg_->IsWindowVisible());
    }
}

TEST_F(ObserverDialog3D, EnterAppliesNothingAndCloseOnlyHides) {
    Type("1", "2", "3");
    testseam::PressKey(*dlg_, VK_RETURN);
    EXPECT_EQ(w_->Observer, (Point3{60, 80, 60}));
    ASSERT_TRUE(testseam::Click(*dlg_, IDCANCEL)); // "Schließen"
    EXPECT_FALSE(dlg_->IsWindowVisible());
    EXPECT_TRUE(dlg_->IsHidden());
    // Shown again it is the same dialog.
    ASSERT_TRUE(Choose(kCmViewerCoordinates));
    EXPECT_EQ(&w_->ObserverDlg(), dlg_);
    EXPECT_TRUE(dlg_->IsWindowVisible());
}

TEST_F(ObserverDialog3D, FieldsFollowTheObserverWhileShown) {
    ASSERT_TRUE(Choose(kCmTurnUp));
    ExpectFields(w_->Observer);
    ASSERT_TRUE(Choose(kCmViewerOut));
    ExpectFields(w_->Observer);

    // A new entry whose box takes in the observer's x and y moves the observer.
    Apply("0", "0", "10");
    PutCompiledEntry(*w_, 1, 309, {"0", "0", "0"});
    w_->RecomputeScene();
    ASSERT_FALSE(w_->InsideXYBox(w_->Observer));
    EXPECT_NE(w_->Observer, (Point3{0, 0, 10}));
    ExpectFields(w_->Observer);

    // Hidden, the fields are left alone.
    ASSERT_TRUE(testseam::Click(*dlg_, IDCANCEL));
    const Real shownX = Field(0);
    ASSERT_TRUE(Choose(kCmTurnRight));
    EXPECT_EQ(Field(0), shownX);
    EXPECT_NE(w_->Observer.x, shownX);
}

} // namespace
