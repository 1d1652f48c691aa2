// The body dialog "Planetensystem" driven as a user would: start and current values, new and
// deleted bodies, the display origin, "Viele", the refusals of "Zeichnen", "Abbruch" and
// "Radieren".
#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "base/NumberHelpers.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/planets/PlanetsWindow.h"

namespace {

using namespace planet;
using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

// Runs the dialog modally through queued scripts and checks both sides of it: the texts in its
// fields while it is open, and the system stored in the plot item after it closes. A test takes
// the item from System(), often reads it through a PlanetSystem, and hands Run a script that ends
// with IDOK or IDCANCEL. Run's result tells which way the dialog closed. Records are numbered like
// the list entries: the bodies first, then the centre of mass at the index BodyCount.
class BodyDialog : public PlanetsWindowTest {
protected:
    // Runs the body dialog with the script; true when it closed with "Zeichnen".
    bool Run(const std::function<void(TDialog&)>& script) {
        // The script has to be queued first, because CmBodies returns only once the dialog has
        // closed.
        testseam::ScriptNextDialog(script);
        return w_->CmBodies(w_->PlanetEntry());
    }
    // Converts the entries from code page 1252 so that they compare with UTF-8 literals such as
    // "Körper 0"; a missing combo box gives an empty list.
    static std::vector<std::string> Listed(TDialog& d) {
        auto* list = dynamic_cast<TComboBox*>(d.GetDlgItem(kIdlBodies));
        std::vector<std::string> names;
        for (int i = 0; list && i < list->GetCount(); ++i)
            names.push_back(Cp1252ToUtf8(list->GetString(i)));
        return names;
    }
    // Formats with the window's own FormatValue, so expected texts follow its number format
    // instead of a fixed literal.
    std::string Shown(Real value) const { return w_->FormatValue(value); }
};

TEST_F(BodyDialog, JetztShowsTheStateAfterTheLastDrawingAndIsNotReadBack) {
    PlotItem& e = System();
    PlanetSystem s(e);
    PlotCanvas canvas;
    Draw(canvas);
    const Point3 start = s.Row(kStartPosition, 1), now = s.Row(kPosition, 1);
    // If drawing had not moved body 1, start and current values would look alike and the checks
    // below would prove nothing.
    ASSERT_NE(start, now);
    EXPECT_TRUE(Run([&](TDialog& d) {
        ASSERT_TRUE(testseam::Select(d, kIdlBodies, 1));
        EXPECT_EQ(TextOf(d, kIdeBodyX), Shown(start.x));
        EXPECT_FALSE(testseam::IsVisible(d, kIdeBodyZ)) << "no z in the plane";
        ASSERT_TRUE(Click(d, kIdrCurrentValues));
        EXPECT_EQ(TextOf(d, kIdeBodyX), Shown(now.x));
        EXPECT_EQ(TextOf(d, kIdeBodyVy), Shown(s.Row(kVelocity, 1).y));
        // Typed while the current values are displayed, so the 7 must not reach the start
        // position, which is compared after the dialog closes.
        TypeText(d, kIdeBodyX, "7");
        EXPECT_EQ(TextOf(d, kIdePositions), std::to_string(RoundToInt(Positions(e))));
        Click(d, IDOK);
    }));
    EXPECT_EQ(s.Row(kStartPosition, 1), start);
}

TEST_F(BodyDialog, NewAndDeleteKeepTheOtherBodiesWithinTwoToElevenBodies) {
    PlotItem& e = System();
    PlanetSystem s(e);
    // Copied beforehand, since deleting body 1 moves body 2 down to index 1.
    const Point3 first = s.Row(kStartPosition, 0), third = s.Row(kStartPosition, 2);
    const Point3 centre = s.Row(kStartPosition, 3);
    EXPECT_TRUE(Run([&](TDialog& d) {
        ASSERT_TRUE(Click(d, kIdbNewBody));
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"Körper 0", "Körper 1", "Körper 2",
                                                       "Körper 3", "Schwerpunkt"}));
        EXPECT_EQ(TextOf(d, kIdeBodyMass), Shown(3)) << "the new body has the total mass";
        EXPECT_EQ(TextOf(d, kIdeBodyX), Shown(centre.x)) << "and starts at the centre of mass";
        // The new body is still the selected one; its mass has to survive the change of selection
        // in the next step.
        TypeText(d, kIdeBodyMass, "0.5");
        ASSERT_TRUE(testseam::Select(d, kIdlBodies, 1));
        ASSERT_TRUE(Click(d, kIdbDeleteBody));
        EXPECT_EQ(Listed(d),
                  (std::vector<std::string>{"Körper 0", "Körper 2", "Körper 3", "Schwerpunkt"}));
        Click(d, IDOK);
    }));
    ASSERT_EQ(BodyCount(e), 3);
    EXPECT_EQ(s.Row(kStartPosition, 0), first);
    EXPECT_EQ(s.Row(kStartPosition, 1), third);
    // Bodies 0 to 2 begin with colours 4, 5 and 6. Deleting body 1 takes 5 away, the new body has
    // 7, and the last 7 belongs to the centre of mass.
    const std::int16_t colours[] = {4, 6, 7, 7};
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(s.Record(i).pen.colourIndex, colours[i]) << i;
    EXPECT_EQ(s.Mass(2), 0.5L);
    // 1 + 1 + 0.5: the two remaining old bodies and the new one.
    EXPECT_EQ(s.Mass(3), 2.5L) << "the total";

    // Eleven bodies at most, two at least.
    EXPECT_FALSE(Run([&](TDialog& d) {
        // Eight clicks lead from 3 bodies to 11; the list then has 12 entries with "Schwerpunkt".
        for (int k = 3; k < 11; ++k)
            ASSERT_TRUE(Click(d, kIdbNewBody)) << k;
        EXPECT_FALSE(Click(d, kIdbNewBody)) << "greyed at eleven";
        EXPECT_EQ(Listed(d).size(), 12u);
        // Nine deletions lead from 11 bodies to 2.
        for (int k = 11; k > 2; --k)
            ASSERT_TRUE(Click(d, kIdbDeleteBody)) << k;
        EXPECT_FALSE(Click(d, kIdbDeleteBody)) << "greyed at two";
        Click(d, IDCANCEL);
    }));
    EXPECT_EQ(BodyCount(e), 3);
}

TEST_F(BodyDialog, CentreMarksTheReferenceAndAbsoluteRemovesTheMark) {
    PlotItem& e = System();
    EXPECT_TRUE(Run([&](TDialog& d) {
        ASSERT_TRUE(testseam::Select(d, kIdlBodies, 3));
        ASSERT_TRUE(Click(d, kIdbCentre));
        EXPECT_EQ(Listed(d)[3], "Schwerpunkt *");
        Click(d, kIdbAbsolute);
        EXPECT_EQ(Listed(d)[3], "Schwerpunkt");
        // Centred once more, so that closing with IDOK stores a reference: record 3, the centre of
        // mass.
        Click(d, kIdbCentre);
        Click(d, IDOK);
    }));
    EXPECT_EQ(Relative(e), 1);
    EXPECT_EQ(ReferenceRecord(e), 3);
}

TEST_F(BodyDialog, ZeichnenTakesTheSettingsAndRefusesImpossibleOnes) {
    PlotItem& e = System();
    struct Bad {
        int field;
        const char* text;
    };
    const Bad refused[] = {{kIdeGravity, "0"},         {kIdeDuration, "1e-17"},
                           {kIdePositions, "0.4"},     {kIdeComputations, "0"},
                           {kIdeComputations, "1e12"}, {kIdeGravity, "1e5000"}};
    // Each script fills in acceptable values first and then spoils one field, so only that field
    // can cause the refusal. "1e5000" lies beyond the range of a long double.
    for (const Bad& bad : refused)
        testseam::ScriptNextDialog([bad](TDialog& d) {
            TypeText(d, kIdeGravity, "2");
            TypeText(d, kIdeDuration, "0.01");
            TypeText(d, kIdePositions, "50");
            TypeText(d, kIdeComputations, "20");
            TypeText(d, bad.field, bad.text);
            Click(d, IDOK); // refused: the dialog stays for the next script
        });
    EXPECT_TRUE(Run([&](TDialog& d) {
        Click(d, kIdbMany);
        EXPECT_EQ(TextOf(d, kIdePositions), "2147483647");
        // Replaces the huge count from "Viele", because IDOK draws at once and would otherwise
        // compute up to that many positions.
        TypeText(d, kIdePositions, "50");
        TypeText(d, kIdeGravity, "2");
        TypeText(d, kIdeDuration, "0.01");
        TypeText(d, kIdeComputations, "20");
        TypeText(d, kIdePointSize, "0"); // ignored
        TypeText(d, kIdeBodyMass, "-1"); // ignored
        // The click switches the edge stop off; left on, it could end the drawing before all 50
        // positions are reached.
        Click(d, kIdxEdgeStop);
        Click(d, IDOK);
    }));
    EXPECT_EQ(Gravity(e), 2);
    EXPECT_EQ(Duration(e), 0.01L);
    EXPECT_EQ(Computations(e), 20);
    EXPECT_EQ(StepSize(e), 0.01L / 20);
    EXPECT_EQ(EdgeStop(e), 0);
    EXPECT_EQ(PointSize(e), 3);
    EXPECT_EQ(PlanetSystem(e).Mass(0), 1);
    EXPECT_EQ(Positions(e), 50) << "drawn at once";
}

TEST_F(BodyDialog, AbbruchRestoresTheSystemExactlyAndRadierenClearsThePicture) {
    PlotItem& e = System();
    // A copy, not a reference, because the dialog works on the item itself; it serves for the
    // pixel positions during the script and for the comparison after "Abbruch".
    const std::vector<Point3> rows(e.points.begin(), e.points.begin() + 84);
    const Real positions = Positions(e);
    EXPECT_FALSE(Run([&](TDialog& d) {
        TypeText(d, kIdeBodyName, "Mond");
        TypeText(d, kIdeBodyMass, "9");
        Click(d, kIdbNewBody);
        Click(d, kIdbCentre);
        Click(d, kIdbErase);
        // The orbits are gone from the window while the dialog stays open.
        TClientDC dc(*w_);
        // Points 60 to 62 give the places of the three bodies in the picture, and body i draws in
        // colour 4 + i, so that colour must be gone there.
        for (int i = 0; i < 3; ++i) {
            const TPoint p = Pixel(rows[60 + i].x, rows[60 + i].y);
            EXPECT_NE(dc.GetPixel(p.x, p.y), w_->PenColour(4 + i)) << i;
        }
        Click(d, IDCANCEL);
    }));
    EXPECT_EQ(BodyCount(e), 3);
    EXPECT_EQ(std::vector<Point3>(e.points.begin(), e.points.begin() + 84), rows);
    EXPECT_EQ(Positions(e), positions);
    EXPECT_EQ(MarkersOn(e), 1);
    // The script had centred a body, so 0 shows that the display origin is restored too.
    EXPECT_EQ(Relative(e), 0);
    EXPECT_EQ(Cp1252ToUtf8((*PlanetSystem(e).Record(0).texts)[kNameText]), "Körper 0");
}

} // namespace
