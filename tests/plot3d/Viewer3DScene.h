#pragma once
// A 3-D window holding one point entry, driven through its real menu: the scene box is the
// point's box (the point plus and minus 0.25, then 1 percent on each side).
#include <cmath>
#include <string>

#include "base/Cp1252.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"
#include "tests/plot3d/Plot3Window.h"

class Viewer3DWindowTest : public Plot3WindowTest {
protected:
    // The scene: one point at p; the document counts as unchanged afterwards.
    void PointScene(const Point3& p) {
        PutCompiledEntry(*w_, 0, 309,
                         {w_->FormatValue(p.x), w_->FormatValue(p.y), w_->FormatValue(p.z)});
        w_->UpdateMenuState(false);
        w_->RecomputeScene();
        w_->Modified = false;
    }
    // Chooses the menu item as a user would; false when it is missing or greyed.
    bool Choose(UINT command) {
        return testseam::MenuItem(*w_, command).enabled && testseam::ChooseMenuItem(*w_, command);
    }
    // The next one-line input dialog gets the text typed and is ended by the button.
    static void AnswerInput(const std::string& text, int button = IDOK) {
        testseam::ScriptNextDialog([text, button](TDialog& d) {
            testseam::TypeText(d, kIde1, text);
            testseam::Click(d, button);
        });
    }
    static void ExpectNear3(const Point3& a, const Point3& b, Real tol) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
        EXPECT_NEAR(a.z, b.z, tol);
    }
    // The angle of p above the horizontal plane through c.
    static Real Elevation(const Point3& p, const Point3& c) {
        return std::atan2(p.z - c.z, std::hypot(p.x - c.x, p.y - c.y));
    }
};
