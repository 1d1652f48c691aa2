// The box dialog of a 3-D entry driven headless on the window: the template its type gets, a
// box fixed at typed corners and handed back to the computation, the refused corners, and an
// OK that changes nothing.
#include <string>

#include "base/Cp1252.h"
#include "graphcore/FnListDlg.h"
#include "plot3d/SceneBoxEntries.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

// What the box dialog showed.
struct BoxShown {
    // The state is captured before the script types or clicks anything. The corners stand in
    // dialog order: min x, max x, min y, max y, min z, max z.
    std::string caption, fixedLabel, coverLabel;
    std::array<std::string, 6> corners;
    bool fixed = false, cover = false;
};

// Drives the box dialog through the window's own EditBox, so that a test sees the typed corners,
// the entry's flags, the view and the Modified mark together.
class BoxDialog3D : public Plot3WindowTest {
protected:
    // Entry i: a surface z = x + y over 0..1 by 0..1 (its box computed), or another type.
    int Surface() {
        PlotItem& e = PutEntry(*w_, 0, 301, 2);
        e.SetText(2, "x+y");
        // The text must be compiled before the scene is recomputed, because the box of the surface
        // comes from its function values.
        w_->CompileEntry(0);
        w_->RecomputeScene(0);
        return 0;
    }
    // The dialog for entry i: what it showed; then the corners typed (empty: left as shown),
    // the check boxes clicked and the button pressed.
    BoxShown Box(int i, std::array<const char*, 6> typed = {}, bool clickFixed = false,
                 bool clickCover = false, int button = IDOK) {
        BoxShown s;
        // The script has to be in place before EditBox opens the dialog. It fills s by reference,
        // which is sound because it runs while EditBox is still on the stack.
        testseam::ScriptNextDialog([&](TDialog& d) {
            s.caption = Cp1252ToUtf8(d.GetCaption());
            s.fixedLabel = Cp1252ToUtf8(testseam::TextOf(d, kIdx2));
            s.coverLabel = Cp1252ToUtf8(testseam::TextOf(d, kIdx1));
            s.fixed = testseam::IsChecked(d, kIdx2);
            s.cover = testseam::IsChecked(d, kIdx1);
            for (int k = 0; k < 6; ++k) {
                // The shown text is read before it is overwritten, so the result holds what the
                // dialog offered and not what the test typed. Array places not given by the caller
                // are null and leave their field alone.
                s.corners[static_cast<std::size_t>(k)] = testseam::TextOf(d, kIde1 + k);
                if (typed[static_cast<std::size_t>(k)])
                    testseam::TypeText(d, kIde1 + k, typed[static_cast<std::size_t>(k)]);
            }
            // A click toggles the box, it does not set it: on an entry that is already fixed,
            // clickFixed removes the tick.
            if (clickFixed)
                testseam::Click(d, kIdx2);
            if (clickCover)
                testseam::Click(d, kIdx1);
            testseam::Click(d, button);
        });
        w_->EditBox(i);
        return s;
    }
    static void ExpectBox(const PlotItem& e, Point3 min, Point3 max) {
        EXPECT_NEAR(e.boxMin.x, min.x, 1e-12L);
        EXPECT_NEAR(e.boxMin.y, min.y, 1e-12L);
        EXPECT_NEAR(e.boxMin.z, min.z, 1e-12L);
        EXPECT_NEAR(e.boxMax.x, max.x, 1e-12L);
        EXPECT_NEAR(e.boxMax.y, max.y, 1e-12L);
        EXPECT_NEAR(e.boxMax.z, max.z, 1e-12L);
    }
};

TEST_F(BoxDialog3D, TheTemplateFollowsTheType) {
    struct Case {
        std::uint16_t type;
        const char* fixedLabel;
        const char* coverLabel;
    };
    // The labels tell the three templates apart: surfaces can cover extremes, the second group
    // offers to store a path instead, and the last has no cover label.
    const Case cases[] = {{315, "Feste Position", "Extreme abdecken"},
                          {301, "Feste Position", "Extreme abdecken"},
                          {305, "Sperre Position", "Bahn -> Ablage"},
                          {310, "Sperre Position", "Bahn -> Ablage"},
                          {309, "Sperre Position", ""},
                          {304, "Sperre Position", ""}};
    for (const Case& c : cases) {
        PutEntry(*w_, 0, c.type, 2);
        // Cancel keeps the dialog from changing the entry, so the loop sees just the template and
        // the starting values of each type.
        const BoxShown s = Box(0, {}, false, false, IDCANCEL);
        EXPECT_EQ(s.caption, "Maße der Box") << c.type;
        EXPECT_EQ(s.fixedLabel, c.fixedLabel) << c.type;
        EXPECT_EQ(s.coverLabel, c.coverLabel) << c.type;
        EXPECT_FALSE(s.fixed) << c.type; // a new entry's box is computed
        // The texts are compared as numbers, which leaves their format open. Places 0 and 5 are
        // min x and max z.
        EXPECT_EQ(std::stold(s.corners[0]), 0) << c.type;
        EXPECT_EQ(std::stold(s.corners[5]), 1) << c.type;
    }
}

TEST_F(BoxDialog3D, AFixedSurfaceBoxTakesTheTypedCornersAndUntickingGivesTheComputedOneBack) {
    const int i = Surface();
    const PlotItem& e = w_->Inventory[i];
    // The corners are copied because e is a reference and will show the typed box after the next
    // OK.
    const Point3 computedMin = e.boxMin, computedMax = e.boxMax;
    // Over the unit square x + y runs from 0 to 2. One percent of each extent is added on both
    // sides: 0.01 in x and y, 0.02 in z.
    ExpectBox(e, {-0.01L, -0.01L, -0.02L}, {1.01L, 1.01L, 2.02L}); // with the 1 % margin
    const Real computedWidth = w_->View.halfWidth;
    w_->Modified = false;

    // The corners are read as expressions, so pi is accepted as a number.
    Box(i, {"-5", "5", "-pi", "pi", "-5", "5.5"}, true);
    EXPECT_FALSE(HasAutoBox(e));
    ExpectBox(e, {-5, -3.14159265358979323846L, -5}, {5, 3.14159265358979323846L, 5.5});
    EXPECT_GT(w_->View.halfWidth, 2 * computedWidth); // the view fits the larger box
    EXPECT_TRUE(w_->Modified);

    // The second click on the same check box hands the box back. The dialog still shows 5.5 as max
    // z, but the typed corners are dropped and the computed ones return.
    const BoxShown shown = Box(i, {}, true); // untick "Feste Position"
    EXPECT_TRUE(shown.fixed);
    EXPECT_EQ(std::stold(shown.corners[5]), 5.5L);
    EXPECT_TRUE(HasAutoBox(e));
    ExpectBox(e, computedMin, computedMax);
    EXPECT_NEAR(w_->View.halfWidth, computedWidth, 1e-9L);
}

TEST_F(BoxDialog3D, UntickingTheLockOfAnImplicitSurfaceLeavesTheZeroBox) {
    for (std::uint16_t type : {305, 310, 312}) {
        PlotItem& e = PutEntry(*w_, 0, type, 2);
        e.boxMin = {-2, -2, -2};
        e.boxMax = {2, 2, 2};
        // Clearing the automatic flag makes the box fixed, so that the click in the dialog unticks
        // it.
        AutoBox(e) = 0;
        Box(0, {}, true);
        EXPECT_TRUE(HasAutoBox(e)) << type;
        // No box is computed for these types here, so the zero box that replaces the old corners
        // of -2..2 remains.
        ExpectBox(e, {0, 0, 0}, {0, 0, 0});
    }
}

TEST_F(BoxDialog3D, RefusedCornersChangeNothing) {
    const int i = Surface();
    PlotItem& e = w_->Inventory[i];
    Box(i, {"-1", "1", "-1", "1", "-1", "1"}, true);
    // Fixing the box has marked the document as modified; the mark is cleared so that a refused OK
    // could be seen setting it.
    w_->Modified = false;
    struct Case {
        std::array<const char*, 6> typed;
        const char* message;
    };
    // In order: equal y corners, x corners the wrong way round, an unfinished expression for max z
    // and an open bracket for max x. The bracket has a message of its own.
    const Case cases[] = {
        {{nullptr, nullptr, "2", "2", nullptr, nullptr}, "widersprüchliche Daten"},
        {{"3", "-3", nullptr, nullptr, nullptr, nullptr}, "widersprüchliche Daten"},
        {{nullptr, nullptr, nullptr, nullptr, nullptr, "1+"}, "widersprüchliche Daten"},
        {{nullptr, "(", nullptr, nullptr, nullptr, nullptr}, "Klammern nicht paarweise"},
    };
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        // A refusal covers the whole dialog: the cover option, valid in itself, must not be stored
        // when a corner is bad.
        Box(i, c.typed, false, true); // the cover option toggled as well
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        ExpectBox(e, {-1, -1, -1}, {1, 1, 1});
        EXPECT_FALSE(HasAutoBox(e));
        EXPECT_FALSE(CoversExtremes(e));
        EXPECT_FALSE(w_->Modified);
    }
    // A maximum just above its minimum is a box.
    testseam::ClearMessageBoxes();
    // The extent in y is only 1e-12. It must pass without a minimum size, and the fine tolerance
    // below shows that the maximum was not rounded to 2.
    Box(i, {nullptr, nullptr, "2", "2.000000000001", nullptr, nullptr});
    EXPECT_TRUE(Messages().empty());
    EXPECT_NEAR(e.boxMax.y, 2.000000000001L, 1e-15L);
}

TEST_F(BoxDialog3D, AnOkThatChangesNothingLeavesThePictureAndTheDocument) {
    const int i = Surface();
    PlotItem& e = w_->Inventory[i];
    Box(i, {"-1", "1", "-1", "1", "-1", "1"}, true);
    w_->Modified = false;
    const Real halfWidth = w_->View.halfWidth;
    Box(i);
    EXPECT_FALSE(w_->Modified);
    // Compared exactly, since an OK without a change may not shift the view even by a rounding
    // error.
    EXPECT_EQ(w_->View.halfWidth, halfWidth);
    // The cover option of an automatic box is only stored.
    Box(i, {}, true);
    w_->Modified = false;
    // The option by itself does not change an automatic box at once, so the document stays
    // unmodified although the flag is set.
    Box(i, {}, false, true);
    EXPECT_TRUE(CoversExtremes(e));
    EXPECT_FALSE(w_->Modified);
    // Cancel keeps everything.
    Box(i, {"7", "8", "7", "8", "7", "8"}, true, true, IDCANCEL);
    // The script had clicked both boxes, which on OK would have fixed the box and removed the
    // cover option.
    EXPECT_TRUE(HasAutoBox(e));
    EXPECT_TRUE(CoversExtremes(e));
}

// Two entries of different types make a mix-up visible: the lock label belongs to the point in
// place 1, while the surface in place 0 would show the other one.
TEST_F(BoxDialog3D, TheInventoryDialogsBoxButtonEditsTheSelectedEntry) {
    Surface();
    PlotItem& point = PutEntry(*w_, 1, 309, 3);
    point.SetText(0, "1");
    point.SetText(1, "2");
    point.SetText(2, "3");
    w_->CompileEntry(1);
    w_->ShowInventory();
    TFnListDlg& inventory = *w_->InventoryDialog;
    inventory.FillList(1);
    ASSERT_TRUE(testseam::Select(inventory, kIdlInventory, 1));
    std::string fixedLabel;
    testseam::ScriptNextDialog([&](TDialog& d) {
        fixedLabel = testseam::TextOf(d, kIdx2);
        testseam::Click(d, kIdx2);
        testseam::TypeText(d, kIde1, "0.5");
        testseam::Click(d, IDOK);
    });
    // The button opens the box dialog, so the script above must already be waiting.
    ASSERT_TRUE(testseam::Click(inventory, kIdbKindTool));
    EXPECT_EQ(fixedLabel, "Sperre Position");
    EXPECT_FALSE(HasAutoBox(w_->Inventory[1]));
    // 0.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(w_->Inventory[1].boxMin.x, 0.5L);
    EXPECT_TRUE(HasAutoBox(w_->Inventory[0]));
}

} // namespace
