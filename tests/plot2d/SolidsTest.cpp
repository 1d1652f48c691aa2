// The solids the 2-D window hands to its linked 3-D windows, driven through their dialogs:
// "Kurve rotieren" makes a surface of revolution in "Rotation.qv3" with parameters of its own,
// "Polygonkörper" makes section solids in "Sections.qv3" and measures their volumes; the
// errors they give, and the formula texts they build.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "platform/Menu.h"
#include "plot2d/OverlayMarks.h"
#include "plot2d/SolidDialogs.h"
#include "plot2d/SolidTexts.h"
#include "plot3d/PlotSWin.h"
#include "plot3d/PointCache.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tests/plot2d/CommandWindow.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using geometry::kPi;

// The tests list only the fields they want to change. A dialog that is already open keeps its
// other texts, so later cases build on what earlier ones typed.
struct Field {
    int id;
    std::string text;
};

class SolidsTest : public CommandWindowTest {
protected:
    // The dialog classes and the maker of the 3-D windows are registered outside the fixture, so
    // each test puts them in place itself before it sends a command.
    void SetUp() override {
        CommandWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::SurfRev, SurfDlgClass());
        RegisterToolDialog(ToolSlot::Section, SectionDlgClass());
        RegisterSolidWindowMaker();
    }
    // Registering an empty class takes a slot back, and an empty maker does the same for the 3-D
    // windows. Without this the registrations would reach later tests in the same process.
    void TearDown() override {
        RegisterToolDialog(ToolSlot::SurfRev, {});
        RegisterToolDialog(ToolSlot::Section, {});
        SetSolidWindowMaker({});
        CommandWindowTest::TearDown();
    }
    template <class Dialog>
    Dialog& Open(UINT command, ToolSlot slot) {
        // The command goes the way a menu choice does, and the dialog is then fetched by its slot.
        // The cast is unchecked, so Dialog must be the type that the class registered for that
        // slot makes.
        w_.RouteCommand(command);
        TDlg* d = w_.ToolDialog(slot);
        EXPECT_NE(d, nullptr);
        return static_cast<Dialog&>(*d);
    }
    // Types in the order given and leaves unlisted fields alone. When a field occurs twice, the
    // later text stands.
    static void Type(TDialog& d, const std::vector<Field>& fields) {
        for (const Field& f : fields)
            testseam::TypeText(d, f.id, f.text);
    }
    // The surface of revolution of the first graph over the limits, about the x-axis.
    TPlotSWin& Rotate(const std::vector<Field>& limits) {
        // The axis button is clicked before Apply because Apply builds the surface from what the
        // dialog holds at that moment. The result is read from the window's RevolutionWindow, so a
        // second call gives the same reference when the window is reused.
        auto& d = Open<TSurfDlg>(kCmCurveRotate, ToolSlot::SurfRev);
        Type(d, limits);
        EXPECT_TRUE(testseam::Click(d, kIdbXAxis));
        EXPECT_TRUE(testseam::Click(d, kIdbApply));
        EXPECT_NE(w_.RevolutionWindow, nullptr);
        return static_cast<TPlotSWin&>(*w_.RevolutionWindow);
    }
    // The boxes hold CP1252 text and the expected messages here are UTF-8 literals with umlauts,
    // hence the conversion. An empty string stands for "no message was shown", which the tests
    // compare against directly.
    std::string LastMessage() const {
        const auto& boxes = testseam::MessageBoxes();
        return boxes.empty() ? std::string() : Cp1252ToUtf8(boxes.back().text);
    }
    // The nodes of the mesh of entry i of the 3-D window.
    static std::vector<Point3> Nodes(TPlotSWin& w, int i) {
        const PlotItem& e = w.Inventory[i];
        // The node count comes from the mesh size of the entry and not from the length of its
        // point store. The nodes are copied, so a caller must ask again after a parameter change
        // to see the moved mesh.
        const int n = MeshSizeOf(e).Nodes();
        return std::vector<Point3>(e.points.begin(), e.points.begin() + n);
    }
    // The pixels the 3-D window's graph pass paints.
    static std::vector<bool> Picture(TPlotSWin& w) {
        // A fresh canvas for every call, so nothing painted earlier can show through.
        PlotCanvas canvas;
        w.PaintGraphs(canvas.dc);
        std::vector<bool> painted;
        // Row by row, one flag per pixel. Two pictures have the same length and order and can be
        // compared with ==.
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                painted.push_back(canvas.Painted(x, y));
        return painted;
    }
    // Distance from the x-axis, the axis that Rotate chooses. For a rotated graph it equals the
    // absolute value of the function at p.x.
    static Real Radius(const Point3& p) { return std::hypot(p.y, p.z); }
};

TEST_F(SolidsTest, ARotatedCurveIsASurfaceOfRevolutionInItsOwnWindowWithItsOwnParameters) {
    // The curve is the constant y = A, so the radius of the surface is the parameter itself: 1 for
    // A = 1 and 0.5 for A = 0.5. A look at the nodes therefore tells which window's A was used.
    Add(201, 1, "A");
    w_.SetVar(kSlotA, 1);
    // The angles run from 0 to 10, which is more than 2 pi = 6.28..., so the upper one has to be
    // cut both in the entry and in the 2-D window's RevolutionAngles.
    TPlotSWin& solids = Rotate({{kIde1, "0"}, {kIde2, "1"}, {kIde7, "0"}, {kIde8, "10"}});
    EXPECT_EQ(solids.GetCaption().find("Rotation.qv3"), 0u) << solids.GetCaption();
    EXPECT_TRUE(solids.IsWindowVisible());
    ASSERT_EQ(solids.Inventory.LastIndex, 0);
    const PlotItem& e = solids.Inventory[0];
    EXPECT_EQ(e.type, 307);
    EXPECT_EQ(e.typeSetting, 201);
    EXPECT_EQ(e.extraReals[10], 2 * kPi) << "an angle range longer than a turn is cut";
    EXPECT_EQ(w_.RevolutionAngles.to, 2 * kPi);
    EXPECT_EQ(solids.GetVar(kSlotA), 1) << "the curve's parameter goes along";
    for (const Point3& p : Nodes(solids, 0)) {
        ASSERT_NEAR(Radius(p), 1, 1e-12) << "a cylinder of radius 1";
        ASSERT_TRUE(p.x > -1e-12 && p.x < 1 + 1e-12);
    }
    // The picture must hold a fair number of pixels, or the comparisons below would say nothing:
    // two blank pictures are equal too.
    const std::vector<bool> before = Picture(solids);
    EXPECT_GT(std::count(before.begin(), before.end(), true), 1000);

    // Minimised before the 2-D parameter moves, so that a window restored by that change would be
    // noticed.
    solids.ShowWindow(SW_MINIMIZE);
    w_.SetVar(kSlotA, 0.5L); // the 2-D slider moves
    w_.ParameterChanged(int(kSlotA));
    EXPECT_TRUE(solids.IsIconic()) << "the minimised window stays minimised";
    EXPECT_EQ(solids.GetVar(kSlotA), 1) << "the window keeps its own parameters";
    for (const Point3& p : Nodes(solids, 0))
        ASSERT_NEAR(Radius(p), 1, 1e-12);
    EXPECT_EQ(Picture(solids), before);

    // The same value as the 2-D window was given above, now set in the linked window. This time
    // the nodes and the picture have to follow.
    solids.SetVar(kSlotA, 0.5L); // its own slider moves
    solids.ParameterChanged(int(kSlotA));
    for (const Point3& p : Nodes(solids, 0))
        ASSERT_NEAR(Radius(p), 0.5L, 1e-12);
    EXPECT_NE(Picture(solids), before) << "the surface moved on the screen";
}

TEST_F(SolidsTest, ALimitTiedToAParameterIsThatParametersSliderInTheLinkedWindow) {
    Add(201, 1, "x");
    // "2@K" gives the upper limit the value 2 and ties it to the letter K. The curve y = x from 0
    // to K is then a cone whose length K sets.
    TPlotSWin& solids = Rotate({{kIde1, "0"}, {kIde2, "2@K"}, {kIde7, "0"}, {kIde8, "2pi"}});
    // Index 1 is the upper limit. The linked window receives K = 2 and a slider range from 0 to 2,
    // the two limits as typed.
    EXPECT_EQ(w_.RevLetters[1], kSlotK);
    EXPECT_EQ(solids.GetVar(kSlotK), 2);
    EXPECT_EQ(solids.Vars().lower[kSlotK].re, 0);
    EXPECT_EQ(solids.Vars().upper[kSlotK].re, 2);
    // The largest x among the nodes, read anew at each call because the mesh moves with K.
    // Starting from 0 is enough, as the curve begins there.
    auto longest = [&] {
        Real r = 0;
        for (const Point3& p : Nodes(solids, 0))
            r = std::max(r, p.x);
        return r;
    };
    EXPECT_NEAR(longest(), 2, 1e-12) << "a cone to x = 2";
    solids.SetVar(kSlotK, 1.5L);
    solids.ParameterChanged(int(kSlotK));
    EXPECT_NEAR(longest(), 1.5L, 1e-12);
}

// All cases use one open dialog, and fields that a case does not list keep the text of the case
// before. The order of the cases is therefore part of the test.
TEST_F(SolidsTest, TheRotationDialogRefusesBadLimitsAndAxes) {
    Add(201, 1, "x");
    auto& d = Open<TSurfDlg>(kCmCurveRotate, ToolSlot::SurfRev);
    struct Case {
        std::vector<Field> fields;
        const char* message;
    };
    // An empty interval 1 to 1, angles running backwards from 3 to 2, the pair 0 and 0 in the two
    // axis fields, and last a limit tied to the letter Z, which gives a message of its own.
    const std::vector<Case> cases = {
        {{{kIde1, "1"}, {kIde2, "1"}}, "widersprüchliche Daten"},
        {{{kIde1, "0"}, {kIde2, "1"}, {kIde7, "3"}, {kIde8, "2"}}, "widersprüchliche Daten"},
        {{{kIde8, "1"}, {kIde4, "0"}, {kIde5, "0"}}, "widersprüchliche Daten"},
        {{{kIde4, "0"}, {kIde5, "1"}, {kIde2, "1@Z"}}, "unverständlich"},
    };
    for (const Case& c : cases) {
        // Three cases in a row expect the same text. Without clearing, the box of the case before
        // would pass for a message that did not come.
        testseam::ClearMessageBoxes();
        Type(d, c.fields);
        testseam::Click(d, kIdbApply);
        EXPECT_EQ(LastMessage(), c.message);
    }
    EXPECT_EQ(w_.RevolutionWindow, nullptr) << "nothing was made";
}

// The section dialog with f and g as the first two graphs, its fields typed and the shape and
// doubling chosen.
struct SectionCase {
    // Goes into the trace, so a failure inside the loop names its case.
    const char* name;
    const char* f;
    const char* g;
    const char* min;
    const char* max;
    int shape; // radio id
    // An empty text means that kIde1 is not typed into; the square, the equilateral triangle and
    // the half disc take their height from the width f - g.
    const char* height;
    bool doubled;
    Real volume;
};

TEST_F(SolidsTest, SectionVolumesMatchTheirClosedForms) {
    // With f = 2, g = 0 and an interval of length 1 the volume equals the area of one section:
    // square 2 * 2 = 4, equilateral triangle sqrt(3)/4 * 4 = sqrt(3), half disc of radius 1 pi/2,
    // half ellipse with half axes 1 and 3 3 pi/2. Doubling gives twice that. With height x the
    // rectangle gives 2 times the integral of 2x from 0 to 1, which is 2; the pyramid gives the
    // integral of (2 - 2x)^2, which is 4/3.
    const std::vector<SectionCase> cases = {
        {"square", "2", "0", "0", "1", kIdr1, "", false, 4},
        {"equilateral triangle", "2", "0", "0", "1", kIdr2, "", false, std::sqrt(3.0L)},
        {"half disc", "2", "0", "0", "1", kIdr3, "", false, kPi / 2},
        {"rectangle", "2", "0", "0", "1", kIdr4, "3", false, 6},
        {"isosceles triangle", "2", "0", "0", "1", kIdr5, "3", false, 3},
        {"half ellipse", "2", "0", "0", "1", kIdr6, "3", false, 3 * kPi / 2},
        {"square doubled", "2", "0", "0", "1", kIdr1, "", true, 8},
        {"rectangle of height x doubled", "2", "0", "0", "1", kIdr4, "x", true, 2},
        {"cylinder", "1", "-1", "0", "1", kIdr3, "", true, kPi},
        {"cone", "x", "-x", "0", "1", kIdr3, "", true, kPi / 3},
        {"sphere", "sqrt(1-x^2)", "-sqrt(1-x^2)", "-1", "1", kIdr3, "", true, 4 * kPi / 3},
        {"square pyramid", "1-x", "x-1", "0", "1", kIdr1, "", false, 4.0L / 3},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the last index empties the inventory, so the graphs of each case start again
        // from the first entry.
        w_.Inventory.LastIndex = -1;
        const int f = Add(201, 1, c.f);
        const int g = Add(201, 1, c.g);
        auto& d = Open<TSectionDlg>(kCmSectionSolid, ToolSlot::Section);
        // The dialog is reused from case to case and its lists still hold the earlier graphs, so
        // they are filled again before f and g are selected.
        d.RefillList();
        ASSERT_TRUE(testseam::Select(d, kIdlGraph1, f));
        ASSERT_TRUE(testseam::Select(d, kIdlGraph2, g));
        Type(d, {{kIde2, c.min}, {kIde3, c.max}, {kIde6, "50"}});
        if (*c.height)
            Type(d, {{kIde1, c.height}});
        ASSERT_TRUE(testseam::Click(d, c.shape));
        // A click toggles the box, and its state carries over from the case before. It is clicked
        // only when it differs from what the case wants.
        if ((testseam::IsChecked(d, kIdx1)) != c.doubled) {
            ASSERT_TRUE(testseam::Click(d, kIdx1));
        }
        testseam::ClearMessageBoxes();
        ASSERT_TRUE(testseam::Click(d, kIdbSectionVolume));
        EXPECT_EQ(LastMessage(), "");
        // The computed volume lands in SumResults[4], and the dialog shows that same number in the
        // window's own format. The closed form is met within 1e-9 although 50 strips are asked
        // for.
        EXPECT_NEAR(w_.SumResults[4], c.volume, 1e-9);
        EXPECT_EQ(testseam::TextOf(d, kIdt1), w_.FormatValue(w_.SumResults[4]));
        EXPECT_EQ(w_.SumStrips, 50) << "the window's interval settings follow the dialog";
        EXPECT_EQ(w_.SumLeft, std::stold(c.min));
        // Measuring leaves a mark on both graphs. The mark of g is checked for the volume, which
        // it carries in values[2].
        ASSERT_FALSE(w_.Inventory[f].marks.empty());
        EXPECT_EQ(w_.Inventory[f].marks.front().kind, 57);
        EXPECT_NEAR(w_.Inventory[g].marks.front().values[2], c.volume, 1e-9);
    }
}

// Starts from the graphs y = 2 and y = 0 as entries 0 and 1, so every section is 2 wide and lies
// between y = 0 and y = 2.
class SectionSolidTest : public SolidsTest {
protected:
    void SetUp() override {
        SolidsTest::SetUp();
        Add(201, 1, "2");
        Add(201, 1, "0");
    }
    TSectionDlg& Dialog(const std::vector<Field>& fields) {
        auto& d = Open<TSectionDlg>(kCmSectionSolid, ToolSlot::Section);
        // The interval 0 to 1 is typed first and the caller's fields after it, so a test can
        // replace either end by listing kIde2 or kIde3.
        Type(d, {{kIde2, "0"}, {kIde3, "1"}});
        Type(d, fields);
        return d;
    }
    // Null until the first solid is made. Tests that run before that point compare with null
    // first.
    TPlotSWin* Solids() { return static_cast<TPlotSWin*>(w_.SectionsWindow); }
};

TEST_F(SectionSolidTest, ASquareSolidIsABoxOfFourFacesInItsOwnWindow) {
    // 4 divisions across the section and 10 along the x-axis; each face has to carry both numbers.
    auto& d = Dialog({{kIde4, "4"}, {kIde5, "10"}});
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    ASSERT_NE(Solids(), nullptr);
    TPlotSWin& solids = *Solids();
    EXPECT_EQ(solids.GetCaption().find("Sections.qv3"), 0u);
    ASSERT_EQ(solids.Inventory.LastIndex, 3) << "base, two walls, top";
    for (int i = 0; i <= 3; ++i) {
        const PlotItem& e = solids.Inventory[i];
        EXPECT_EQ(e.type, 303);
        EXPECT_EQ(e.meshDivisions1, 4);
        EXPECT_EQ(e.meshDivisions2, 10);
        for (const Point3& p : Nodes(solids, i)) {
            // The box is 1 long, 2 wide between the graphs and 2 high, since a square section is
            // as high as it is wide.
            ASSERT_TRUE(p.x > -1e-12 && p.x < 1 + 1e-12 && p.y > -1e-12 && p.y < 2 + 1e-12 &&
                        p.z > -1e-12 && p.z < 2 + 1e-12);
            // Every node must lie on one of the four long faces y = 0, y = 2, z = 0 or z = 2. The
            // ends at x = 0 and x = 1 are no faces of the solid and do not count here.
            const bool onFace = std::fabs(p.y) < 1e-12 || std::fabs(p.y - 2) < 1e-12 ||
                                std::fabs(p.z) < 1e-12 || std::fabs(p.z - 2) < 1e-12;
            ASSERT_TRUE(onFace) << p.x << " " << p.y << " " << p.z;
        }
    }
    // The new solid adds another four entries behind the first, so the last index goes from 3 to
    // 7.
    testseam::Click(d, kIdbApply); // a second solid joins the first
    EXPECT_EQ(solids.Inventory.LastIndex, 7);
}

TEST_F(SectionSolidTest, AHalfDiscSolidUsesAtLeastTwelveDivisionsAcross) {
    // One division is asked for across, and the dome still gets 12. A flat-sided solid takes the
    // number as typed, as the square's 4 shows.
    auto& d = Dialog({{kIde4, "1"}, {kIde5, "8"}});
    ASSERT_TRUE(testseam::Click(d, kIdr3));
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    TPlotSWin& solids = *Solids();
    ASSERT_EQ(solids.Inventory.LastIndex, 1) << "base and dome";
    const PlotItem& dome = solids.Inventory[1];
    EXPECT_EQ(dome.meshDivisions1, 12);
    for (const Point3& p : Nodes(solids, 1)) {
        // The width 2 is the diameter, so the arc has radius 1 around y = 1, z = 0, and the dome
        // is the half above the base.
        ASSERT_NEAR(std::hypot(p.y - 1, p.z), 1, 1e-12);
        ASSERT_GT(p.z, -1e-12);
    }
}

TEST_F(SectionSolidTest, TheDialogRefusesWhatTheMeshOrTheFormulaTextsCannotHold) {
    struct Case {
        const char* name;
        std::vector<Field> fields;
        const char* message; // "" accepted
    };
    const std::string longHeight = "x+" + std::string(253, '1'); // 255: one bracket too many
    // 59 by 99 divisions make 60 * 100 = 6000 nodes, which is accepted; 100 instead of 99 makes 60
    // * 101 = 6060, which is refused. Dialog types the interval 0 to 1 again for every case, so
    // the empty interval does not carry over into the last one.
    const std::vector<Case> cases = {
        {"the most nodes a mesh holds", {{kIde4, "59"}, {kIde5, "99"}}, ""},
        {"one column more", {{kIde4, "59"}, {kIde5, "100"}}, "jenseits der Grenzen"},
        {"no division", {{kIde4, "0"}, {kIde5, "10"}}, "positiver Wert?"},
        {"an empty interval", {{kIde4, "1"}, {kIde3, "0"}}, "widersprüchliche Daten"},
        {"a formula text too long", {{kIde3, "1"}, {kIde1, longHeight}}, "zu groß"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& d = Dialog(c.fields);
        // The rectangle takes its height from kIde1, so the long text of the last case really
        // enters a formula.
        ASSERT_TRUE(testseam::Click(d, kIdr4));
        // Before the first solid there is no window, and -1 stands for its empty inventory. The
        // first accepted solid then counts as 3 - (-1) = 4 new entries, like a later one.
        const int before = Solids() ? Solids()->Inventory.LastIndex : -1;
        testseam::ClearMessageBoxes();
        testseam::Click(d, kIdbApply);
        EXPECT_EQ(LastMessage(), c.message);
        const int after = Solids() ? Solids()->Inventory.LastIndex : -1;
        // A refused Apply must leave the inventory as it was, with no faces of a half-built solid.
        EXPECT_EQ(after - before, *c.message ? 0 : 4);
    }
    auto& d = Dialog({});
    // The second list now names the same graph as the first, and a section needs two different
    // ones.
    ASSERT_TRUE(testseam::Select(d, kIdlGraph2, 0));
    testseam::Click(d, kIdbSectionVolume);
    EXPECT_EQ(LastMessage(), "zwei aussuchen");
}

TEST_F(SectionSolidTest, IntervalEndsTiedToParametersBecomeTheLinkedWindowsSliders) {
    w_.SetVar(2, 7); // B of the 2-D window: the tied end wins in the linked window
    // Both ends are tied: the solid starts at A = 0.5 and ends at B = 2.
    auto& d = Dialog({{kIde2, "0.5@A"}, {kIde3, "2@B"}, {kIde4, "2"}, {kIde5, "4"}});
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    TPlotSWin& solids = *Solids();
    const PlotItem& base = solids.Inventory[0];
    // The x of the base runs from A at u = 0 to B at u = 1. The range of u stays 0 to 1, so a
    // slider moves the ends through the formula and the mesh limits need no change.
    EXPECT_EQ(base.texts[0], "(A(1-u)+Bu)");
    EXPECT_EQ(std::tuple(base.rangeMin2, base.rangeMax2), std::tuple(Real(0), Real(1)));
    EXPECT_EQ(solids.GetVar(kSlotA), 0.5L);
    EXPECT_EQ(solids.GetVar(2), 2);
    // Both sliders span the whole interval typed, 0.5 to 2, so either end can be moved across it.
    for (const int slot : {kSlotA, 2}) {
        EXPECT_EQ(solids.Vars().lower[slot].re, 0.5L);
        EXPECT_EQ(solids.Vars().upper[slot].re, 2);
    }
    auto longest = [&] {
        Real r = 0;
        for (const Point3& p : Nodes(solids, 0))
            r = std::max(r, p.x);
        return r;
    };
    EXPECT_NEAR(longest(), 2, 1e-12);
    // Moving B pulls in the far end of the base from 2 to 1.25 while A stays where it was.
    solids.SetVar(2, 1.25L); // its B slider
    solids.ParameterChanged(2);
    EXPECT_NEAR(longest(), 1.25L, 1e-12);
}

TEST_F(SolidsTest, ClosingTheRotationWindowEmptiesItAndTheNextSurfaceShowsItAgain) {
    Add(201, 1, "1");
    TPlotSWin& solids = Rotate({{kIde1, "0"}, {kIde2, "1"}});
    // A reference to the live menu of the linked window. The close command has to be its last
    // item.
    const std::vector<TMenu::Item>& bar = solids.GetMenu()->Items();
    EXPECT_EQ(bar.back().id, UINT(kCmClose));
    EXPECT_TRUE(std::any_of(bar.begin(), bar.end(), [](const TMenu::Item& item) {
        return item.text == "&Anim";
    })) << "a window of the 2-D window keeps its own sliders";
    // Closing hides the window and empties it but does not destroy it, so the reference solids
    // stays valid for the rest of the test.
    ASSERT_TRUE(solids.RouteCommand(kCmClose));
    EXPECT_FALSE(solids.IsWindowVisible());
    EXPECT_TRUE(solids.Inventory.Empty());
    Rotate({{kIde1, "0"}, {kIde2, "1"}});
    EXPECT_EQ(w_.RevolutionWindow, &solids) << "the same window";
    EXPECT_TRUE(solids.IsWindowVisible());
    // One entry only: the surface from before the closing has not come back.
    EXPECT_EQ(solids.Inventory.LastIndex, 0);
}

TEST_F(SolidsTest, TheCurveLimitsAreSavedWithTheDocumentAndTheAnglesAreNot) {
    Add(201, 1, "1");
    // The angles 1 to 2 differ from the full turn, so angles that did get into the file would show
    // up after loading.
    Rotate({{kIde1, "0.5"}, {kIde2, "3"}, {kIde7, "1"}, {kIde8, "2"}});
    const std::string path = Path("rotiert.qv2");
    // The chooser opens inside the save command, so its answer has to be set beforehand. The same
    // holds for the open command below.
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(w_, kCmSaveAs));

    TCommandPlot2Win other(nullptr, "Unbenannt2.qv2");
    other.WriteSettingsFlag = false;
    ASSERT_TRUE(other.Create());
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(other, kCmOpen));
    EXPECT_EQ(other.RevolutionRange.from, 0.5L);
    EXPECT_EQ(other.RevolutionRange.to, 3);
    // A fresh window has the angles 0 to 2 pi, and loading the document leaves them so.
    EXPECT_EQ(other.RevolutionAngles.from, 0);
    EXPECT_EQ(other.RevolutionAngles.to, 2 * kPi);
    // The dialog of the second window must start from the loaded limits, written in that window's
    // number format.
    other.RouteCommand(kCmCurveRotate);
    TDlg& d = *other.ToolDialog(ToolSlot::SurfRev);
    EXPECT_EQ(testseam::TextOf(d, kIde1), other.FormatValue(0.5L));
    EXPECT_EQ(testseam::TextOf(d, kIde2), other.FormatValue(3));
    other.Destroy();
}

TEST_F(SolidsTest, OnlyTheVariableXIsReplacedAndLongTextsAreRefusedWhole) {
    const std::string u = "(A(1-u)+Bu)";
    // The x in exp and max belongs to a name and stays, while a capital X counts as the variable.
    // In xexp(-x) the first x is a factor of its own. A text without x succeeds unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x", u},
        {"exp(x)", "exp(" + u + ")"},
        {"xsin(X)", u + "sin(" + u + ")"},
        {"max(x,2)+xexp(-x)", "max(" + u + ",2)+" + u + "exp(-" + u + ")"},
        {"A*t+2", "A*t+2"},
    };
    for (const auto& [text, expected] : cases) {
        // The function edits its argument in place, so it works on a copy.
        std::string replaced = text;
        EXPECT_TRUE(ReplaceVariableX(w_.Engine(), replaced, u)) << text;
        EXPECT_EQ(replaced, expected);
    }
    std::string many;
    for (int k = 0; k < 23; ++k)
        many += "x+";
    many += "x"; // 24 x: 24 * 11 characters after the replacement
    const std::string kept = many;
    EXPECT_FALSE(ReplaceVariableX(w_.Engine(), many, u));
    EXPECT_EQ(many, kept) << "refused whole, not cut";

    // Joining replaces the old text: 250 + 5 = 255 characters fit, without the three of "old". One
    // character more is refused and the target keeps its last good text.
    std::string joined = "old";
    EXPECT_TRUE(JoinFormula(joined, {std::string(250, '1'), "+2345"}));
    EXPECT_EQ(joined.size(), 255u);
    EXPECT_FALSE(JoinFormula(joined, {std::string(250, '1'), "+23456"}));
    EXPECT_EQ(joined.size(), 255u) << "unchanged";
}

} // namespace

namespace {

// The overlay of "Kurve rotieren" in a window of 400 x 300 pixels showing -5..5 by -3.75..3.75.
class RotationOverlayTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::SurfRev, SurfDlgClass());
    }
    void TearDown() override {
        RegisterToolDialog(ToolSlot::SurfRev, {});
        // The overlay drawer of the slot is taken back along with the dialog class, so neither is
        // left for the next test.
        RegisterOverlayDrawer(ToolSlot::SurfRev, OverlayPlace::Late, nullptr);
        Plot2DWindowTest::TearDown();
    }
    TSurfDlg& Dialog(const char* from, const char* to) {
        w_->RouteCommand(kCmCurveRotate);
        auto& d = static_cast<TSurfDlg&>(*w_->ToolDialog(ToolSlot::SurfRev));
        testseam::TypeText(d, kIde1, from);
        testseam::TypeText(d, kIde2, to);
        return d;
    }
};

TEST_F(RotationOverlayTest, TheChosenCurveIsMarkedOverTheCurveLimitsOnly) {
    struct Case {
        const char* name;
        std::uint16_t type;
        std::vector<std::string> texts;
        const char* from;
        const char* to;
        Point2 inside, outside;
    };
    // For the graph the limits are x values. For the segment they are fractions of its length:
    // 0.25 to 0.5 of 4 units covers x from 1 to 2, so x = 1.5 is marked and x = 3 is not. Both
    // outside points lie on the curve itself.
    const std::vector<Case> cases = {
        {"graph y = x", 201, {"", "x"}, "1", "2", {1.5L, 1.5L}, {-2, -2}},
        {"segment from (0, 0) to (4, 0)",
         205,
         {"0", "0", "4", "0"},
         "0.25",
         "0.5",
         {1.5L, 0},
         {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w_->Inventory.LastIndex = -1;
        Add(c.type, c.texts);
        TSurfDlg& d = Dialog(c.from, c.to);
        // The dialog made in the first case is used again in the second, and its list must drop
        // the graph that went.
        d.RefillList();
        PlotCanvas canvas;
        w_->PaintOverlays(canvas.dc);
        EXPECT_TRUE(PaintedNear(canvas, c.inside.x, c.inside.y));
        EXPECT_FALSE(PaintedNear(canvas, c.outside.x, c.outside.y, 3));

        testseam::TypeText(d, kIde2, "0"); // limits that do not read: no mark, no message
        PlotCanvas unread;
        w_->PaintOverlays(unread.dc);
        EXPECT_FALSE(PaintedNear(unread, c.inside.x, c.inside.y, 3));
        EXPECT_TRUE(testseam::MessageBoxes().empty());
        d.CmCancel(); // hidden: no mark either
        PlotCanvas hidden;
        // The valid limit is typed back after the dialog is hidden, so a missing mark can only
        // come from the hiding and not from the limits.
        testseam::TypeText(d, kIde2, c.to);
        w_->PaintOverlays(hidden.dc);
        EXPECT_FALSE(PaintedNear(hidden, c.inside.x, c.inside.y, 3));
    }
}

} // namespace
