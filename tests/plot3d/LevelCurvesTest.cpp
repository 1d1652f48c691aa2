// The level-curve window of a 3-D window and its level dialog: the components that a search
// finds and stores, the stepping through the levels, the cursor's gradient and directional
// derivative with the direction dialog, and the list of stored components kept or discarded.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "graphcore/FieldTrajectory.h"
#include "plot3d/DirectionDlg.h"
#include "plot3d/FitWindow.h"
#include "plot3d/LevelDlg.h"
#include "plot3d/LevelWin.h"
#include "plot3d/SceneBoxEntries.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Paint3DScene.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

constexpr std::int16_t kZ = 26;
using geometry::kPi;
constexpr int kYesButton = kIdbYes;
constexpr int kNoButton = kIdbNo;
const std::string kUnintelligible = "unverst\xe4ndlich"; // as the message box has it

class LevelCurvesTest : public Plot3WindowTest {
protected:
    // Entry i: z = formula over [-2.5, 2.5]², compiled, its box and the scene box around it.
    PlotItem& Surface(int i, const std::string& formula, std::uint16_t type = 301) {
        PlotItem& e = PutEntry(*w_, i, type, 4);
        e.SetText(2, formula);
        e.SetText(kDisplayText, "z = " + formula);
        e.visible = 1;
        e.rangeMin1 = e.rangeMin2 = -2.5L;
        e.rangeMax1 = e.rangeMax2 = 2.5L;
        e.meshDivisions1 = e.meshDivisions2 = 20;
        w_->CompileEntry(i);
        RecomputeEntryBox(*w_, i, false);
        w_->BoxMin = e.boxMin;
        w_->BoxMax = e.boxMax;
        return e;
    }
    // The level window after a request; its client area 400 x 300.
    TLevelWin& Show(const LevelRequest& r) {
        EXPECT_TRUE(w_->OpenLevelWindow(r));
        auto& level = static_cast<TLevelWin&>(*w_->LevelWindow);
        level.TrajectoryDelay = 0;
        const TRect outer = level.GetWindowRect(), inner = level.GetClientRect();
        if (inner.Width() != kCanvasWidth || inner.Height() != kCanvasHeight) {
            level.MoveWindow(outer.left, outer.top, kCanvasWidth + outer.Width() - inner.Width(),
                             kCanvasHeight + outer.Height() - inner.Height());
            PumpWaitingMessages();
            level.SetupForAxis(r);
        }
        return level;
    }
    // The level items of the entry at the level.
    int ItemsAt(const PlotItem& e, Real level) const {
        int n = 0;
        for (const PlotSubRec& item : e.attached)
            n += item.method == kZ && std::fabs(item.start.z - level) < 1e-9L;
        return n;
    }
    TLevelDlg& Dialog(int entry) {
        w_->OpenLevelDialog(entry);
        return static_cast<TLevelDlg&>(*w_->LevelDialog);
    }
    static void TypeRange(TDialog& d, const char* min, const char* max, const char* count) {
        testseam::TypeText(d, kIde3, min);
        testseam::TypeText(d, kIde4, max);
        testseam::TypeText(d, kIde2, count);
    }
    static Real Field(TDialog& d, int id) { return std::stold(testseam::TextOf(d, id)); }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : testseam::MessageBoxes())
            texts.push_back(m.text);
        return texts;
    }
};

TEST_F(LevelCurvesTest, LevelsOfAParaboloidAreCirclesFoundOnce) {
    PlotItem& e = Surface(0, "xx+yy");
    const Real levels[] = {1, 2, 4};
    for (const Real level : levels) {
        Show({0, kZ, level, false, false, true, true});
        EXPECT_EQ(ItemsAt(e, level), 1) << level;
        // A second search finds the known circle again and adds nothing.
        Show({0, kZ, level, false, false, true, true});
        EXPECT_EQ(ItemsAt(e, level), 1) << level;
    }
    EXPECT_EQ(e.attached.size(), 3u);
    for (const Real level : levels) {
        TLevelWin& w = Show({0, kZ, level, false, false, false, true});
        PlotCanvas canvas;
        EXPECT_EQ(w.PaintGraphs(canvas.dc), 0);
        const Real r = std::sqrt(level);
        for (int k = 0; k < 12; ++k) {
            const Real a = (15 + 30 * k) * kPi / 180;
            const auto near = [&](Real radius) {
                return canvas.PaintedNear(w.XToPixel(radius * std::cos(a)),
                                          w.YToPixel(radius * std::sin(a)), 1);
            };
            EXPECT_TRUE(near(r)) << level << " at " << 15 + 30 * k;
            // Only the level asked for is drawn: nothing between the circles.
            EXPECT_FALSE(near(r + 0.2L)) << level << " at " << 15 + 30 * k;
            EXPECT_FALSE(near(r - 0.2L)) << level << " at " << 15 + 30 * k;
        }
    }
}

TEST_F(LevelCurvesTest, ArcsThatEndAtTheDomainEdgeAreListedOnce) {
    // Radius 3 about the centre of [-2.5, 2.5]²: four arcs, each from one edge to the next and
    // run both ways from its start point; radius 1: a closed circle, run once.
    PlotItem& e = Surface(0, "xx+yy");
    for (int search = 0; search < 3; ++search)
        Show({0, kZ, 9, false, false, true, true});
    Show({0, kZ, 1, false, false, true, true});
    ASSERT_EQ(ItemsAt(e, 9), 8) << "four arcs, both ways";
    ASSERT_EQ(ItemsAt(e, 1), 1);
    TLevelDlg& d = Dialog(0);
    ASSERT_EQ(d.List().GetCount(), 5) << "one row per curve";
    // Deleting the row of an arc (the circle, found last, is the first row) deletes both its
    // runs.
    ASSERT_TRUE(testseam::Select(d, kIdlLevelList, 1));
    testseam::Click(d, kIdbDelete);
    EXPECT_EQ(d.List().GetCount(), 4);
    EXPECT_EQ(ItemsAt(e, 9), 6);
    EXPECT_EQ(ItemsAt(e, 1), 1);
}

TEST_F(LevelCurvesTest, EveryStoredLevelIsShownWhenNeitherSearchNorCurrentOnlyIsAsked) {
    Surface(0, "xx+yy");
    for (const Real level : {1.0L, 4.0L})
        Show({0, kZ, level, false, false, true, true});
    TLevelWin& w = Show({0, kZ, 1, false, false, false, false});
    PlotCanvas canvas;
    w.PaintGraphs(canvas.dc);
    EXPECT_TRUE(
        canvas.PaintedNear(w.XToPixel(2 * std::cos(0.3L)), w.YToPixel(2 * std::sin(0.3L)), 1));
    EXPECT_TRUE(canvas.PaintedNear(w.XToPixel(std::cos(0.3L)), w.YToPixel(std::sin(0.3L)), 1));
}

TEST_F(LevelCurvesTest, TheKeyAStopsASearchAndAWholeAutoRun) {
    PlotItem& e = Surface(0, "xx+yy");
    TLevelDlg& d = Dialog(0);
    TypeRange(d, "1", "4", "4");
    TLevelWin& level = Show({0, kZ, 1, false, false, false, true});
    testseam::PostKey(level, 'A');
    testseam::Click(d, kIdbLevelAuto);
    EXPECT_EQ(w_->LevelSearchKey(), kAbortKey);
    // The run ended at its first level.
    EXPECT_NEAR(Field(d, kIde1), 1, 1e-9);
    EXPECT_EQ(ItemsAt(e, 2) + ItemsAt(e, 3) + ItemsAt(e, 4), 0);
}

TEST_F(LevelCurvesTest, AutoSearchesEachLevelOnceAndVerwerfenPutsTheListBack) {
    PlotItem& e = Surface(0, "xx+yy");
    TLevelDlg& d = Dialog(0);
    TypeRange(d, "1", "4", "4");
    testseam::Click(d, kIdbLevelAuto);
    for (const Real level : {1, 2, 3, 4})
        EXPECT_EQ(ItemsAt(e, level), 1) << level;
    EXPECT_NEAR(Field(d, kIde1), 4, 1e-9);
    testseam::Click(d, IDCANCEL); // "Verwerfen": the list as the dialog found it
    EXPECT_TRUE(e.attached.empty());
    EXPECT_TRUE(d.IsHidden());
    EXPECT_TRUE(w_->LevelWindow->Hidden);
}

TEST_F(LevelCurvesTest, LevelSteppingFollowsTheGridOfLevels) {
    Surface(0, "xx+yy");
    TLevelDlg& d = Dialog(0);
    struct Case {
        const char* current;
        int button;
        Real expected;
    };
    const Case cases[] = {
        {"0.5", kIdbLevelNext, 0.75L}, {"1", kIdbLevelNext, 0},
        {"0.7", kIdbLevelNext, 0.75L}, {"0.499", kIdbLevelNext, 0.75L},
        {"0", kIdbLevelPrevious, 1},   {"0.5", kIdbLevelPrevious, 0.25L},
        {"2", kIdbLevelNext, 0.25L},   {"-1", kIdbLevelPrevious, 0.75L},
    };
    for (const Case& c : cases) {
        TypeRange(d, "0", "1", "5");
        testseam::TypeText(d, kIde1, c.current);
        testseam::Click(d, c.button);
        EXPECT_NEAR(Field(d, kIde1), c.expected, 1e-9) << c.current;
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(w_->Inventory[0].levels.ranges[2].intervals, 4);
}

TEST_F(LevelCurvesTest, InvalidLevelFieldsAreRefusedAndChangeNothing) {
    PlotItem& e = Surface(0, "xx+yy");
    TLevelDlg& d = Dialog(0);
    struct Case {
        const char *min, *max, *count, *current;
        int button;
    };
    const Case cases[] = {
        {"0", "1", "1", "0.5", kIdbLevelNext},        // one level
        {"0", "1", "100000", "0.5", kIdbLevelAuto},   // more levels than may be searched
        {"0", "1", "x", "0.5", kIdbLevelNext},        // no number
        {"1", "1", "5", "1", kIdbLevelNext},          // no range
        {"0", "sin(", "5", "0.5", kIdbLevelPrevious}, // no formula
        {"0", "1", "5", "2", kIdbLevelSearch},        // outside the range
        {"0", "1", "5", "-1", kIdbLevelCurrent},
    };
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        TypeRange(d, c.min, c.max, c.count);
        testseam::TypeText(d, kIde1, c.current);
        testseam::Click(d, c.button);
        EXPECT_EQ(Messages(), std::vector<std::string>{kUnintelligible}) << c.count;
        EXPECT_EQ(e.levels.ranges[2].lower, 0);
        EXPECT_EQ(e.levels.ranges[2].upper, 1);
        EXPECT_EQ(e.levels.ranges[2].intervals, 4);
    }
    EXPECT_TRUE(e.attached.empty());
    // The number of levels shows the count of intervals plus one.
    EXPECT_EQ(testseam::TextOf(d, kIde2), "5");
}

TEST_F(LevelCurvesTest, TheLevelRangeIsAChangeOfTheDocumentAndComesBackWithIt) {
    Surface(0, "xx+yy");
    TLevelDlg& d = Dialog(0);
    w_->Modified = false;
    testseam::Click(d, kIdbLevelNext);
    EXPECT_FALSE(w_->Modified) << "stepping through the same range";
    TypeRange(d, "-1", "3", "9");
    testseam::Click(d, kIdbLevelNext);
    EXPECT_TRUE(w_->Modified);
    testseam::Click(d, IDOK); // "Beibehalten"

    const std::string path = Path("hoehen.qv3");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmSaveAs));
    w_->Inventory[0].levels.ranges[2] = {};
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmOpen));
    ASSERT_EQ(w_->Inventory.LastIndex, 0);
    TLevelDlg& again = Dialog(0);
    EXPECT_EQ(Field(again, kIde3), -1);
    EXPECT_EQ(Field(again, kIde4), 3);
    EXPECT_EQ(testseam::TextOf(again, kIde2), "9");
    EXPECT_FALSE(w_->Modified);
}

TEST_F(LevelCurvesTest, OnlyZLevelsForAnExplicitSurfaceAndTheListShowsTheChosenAxis) {
    Surface(0, "xx+yy");
    TLevelDlg& d = Dialog(0);
    EXPECT_FALSE(testseam::IsVisible(d, kIdr1));
    EXPECT_FALSE(testseam::IsVisible(d, kIdr2));
    testseam::Click(d, IDOK);

    PlotItem& e = Surface(1, "xx+yy+zz-4", 305);
    e.SetText(3, "xx+yy+zz-4");
    PlotSubRec xItem, zItem;
    xItem.kind = zItem.kind = 305;
    xItem.method = 24;
    zItem.method = 26;
    e.attached = {xItem, zItem, zItem};
    TLevelDlg& d2 = Dialog(1);
    EXPECT_TRUE(testseam::IsVisible(d2, kIdr1));
    ASSERT_EQ(d2.List().GetCount(), 2); // the z items
    EXPECT_NE(d2.List().GetString(0).find("z-H\xf6henlinien"), std::string::npos)
        << d2.List().GetString(0);
    testseam::Click(d2, kIdr1);
    EXPECT_EQ(d2.Axis, 24);
    EXPECT_EQ(d2.List().GetCount(), 1);
    // "Alles Löschen" with the x axis chosen removes only the x item.
    testseam::ScriptNextMessageBox(kYesButton);
    testseam::Click(d2, kIdbDeleteAll);
    ASSERT_EQ(e.attached.size(), 2u);
    EXPECT_EQ(e.attached[0].method, 26);
    EXPECT_EQ(e.attached[1].method, 26);
}

TEST_F(LevelCurvesTest, VerwerfenAfterDeletionsBringsTheItemsBackInTheirOrder) {
    PlotItem& e = Surface(0, "xx+yy");
    for (const Real level : {1.0L, 2.0L, 3.0L})
        Show({0, kZ, level, false, false, true, true});
    ASSERT_EQ(e.attached.size(), 3u);
    const std::vector<Real> before{e.attached[0].start.z, e.attached[1].start.z,
                                   e.attached[2].start.z};
    TLevelDlg& d = Dialog(0);
    testseam::Click(d, kIdbDelete);
    testseam::Click(d, kIdbDelete);
    EXPECT_EQ(e.attached.size(), 1u);
    // "Alles Löschen" answered with no keeps the list.
    testseam::ScriptNextMessageBox(kNoButton);
    testseam::Click(d, kIdbDeleteAll);
    EXPECT_EQ(e.attached.size(), 1u);
    testseam::Click(d, IDCANCEL);
    ASSERT_EQ(e.attached.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(e.attached[k].start.z, before[k]);
    // "Beibehalten" keeps a deletion, and the inventory accepts editing again.
    TLevelDlg& again = Dialog(0);
    testseam::Click(again, kIdbDelete);
    testseam::Click(again, IDOK);
    EXPECT_EQ(e.attached.size(), 2u);
    EXPECT_TRUE(again.IsHidden());
}

TEST_F(LevelCurvesTest, TheKeptListGoesWithItsEntry) {
    Surface(0, "xx+yy");
    PlotItem& second = Surface(1, "xx+yy+1");
    for (const Real level : {2.0L, 3.0L})
        Show({1, kZ, level, false, false, true, true});
    TLevelDlg& d = Dialog(1);
    ASSERT_TRUE(d.HasBackup());
    testseam::Click(d, kIdbDelete);
    // Entry 0 goes: the surface edited moves to 0, the dialog's entry 1 is no more.
    const std::vector<int> gone{0};
    w_->DeleteGraphs(gone);
    w_->EntriesChanged();
    EXPECT_TRUE(d.IsHidden());
    EXPECT_FALSE(d.HasBackup());
    const std::size_t left = w_->Inventory[0].attached.size();
    d.CmDiscard(); // nothing is put back anywhere
    EXPECT_EQ(w_->Inventory[0].attached.size(), left);
    (void)second;

    // A hidden dialog keeps no backup of an entry that later goes.
    TLevelDlg& shown = Dialog(0);
    testseam::Click(shown, IDOK);
    const std::vector<int> last{0};
    w_->DeleteGraphs(last);
    w_->EntriesChanged();
    EXPECT_EQ(w_->LevelDialog, nullptr); // no surface left: the dialog closed
}

TEST_F(LevelCurvesTest, TheCursorShowsTheGradientAndTheDirectionalDerivative) {
    Surface(0, "xxy+3y");
    TLevelWin& w = Show({0, kZ, 1, false, false, false, true});
    EXPECT_TRUE(testseam::MenuItem(w, TLevelWin::kCmMouseCursorMode).enabled);
    EXPECT_FALSE(testseam::MenuItem(w, kCmGradient).enabled);
    w.SetMouseMode(TLevelWin::kCmMouseCursorMode);
    EXPECT_TRUE(testseam::MenuItem(w, kCmGradient).enabled);
    // At (1, 2): f = 8, grad f = (2xy, xx + 3) = (4, 4).
    w.Cursor = {1, 2};
    w.UpdateCursor();
    EXPECT_NEAR(w.CursorSurfacePoint.z, 8, 1e-12);
    EXPECT_NEAR(w.Gradient.x, 4, 1e-12);
    EXPECT_NEAR(w.Gradient.y, 4, 1e-12);
    EXPECT_NEAR(w.DirectionalDerivative, 4 * std::cos(2.0L) + 4 * std::sin(2.0L), 1e-12);

    // The direction dialog: -pi/2 is the angle 3 pi / 2 at position 75 of 100.
    ASSERT_TRUE(testseam::ChooseMenuItem(w, kCmDirectionalDerivative));
    TPctDlg& dialog = *w.DirectionDialog();
    EXPECT_FALSE(dialog.IsHidden());
    testseam::TypeText(dialog, kIde1, "-pi/2");
    testseam::PressKey(dialog, VK_RETURN);
    EXPECT_NEAR(w.Theta, 1.5L * kPi, 1e-15);
    EXPECT_EQ(dialog.Bar().GetPosition(), 75);
    EXPECT_EQ(testseam::TextOf(dialog, kIde1), "-pi/2");
    EXPECT_NEAR(w.DirectionalDerivative, -4, 1e-12);
    testseam::TypeText(dialog, kIde1, "2pi");
    testseam::PressKey(dialog, VK_RETURN);
    EXPECT_NEAR(w.Theta, 0, 1e-15);
    EXPECT_EQ(dialog.Bar().GetPosition(), 0);
    // The page keys move the bar by a tenth of the turn.
    dialog.Bar().Scroll(SB_PAGEDOWN);
    EXPECT_EQ(dialog.Bar().GetPosition(), 10);
    EXPECT_NEAR(w.Theta, kPi / 5, 1e-15);
    EXPECT_NEAR(w.DirectionalDerivative, 4 * std::cos(kPi / 5) + 4 * std::sin(kPi / 5), 1e-12);
    // Escape leaves the dialog open; a text that is no formula changes nothing.
    testseam::PressKey(dialog, VK_ESCAPE);
    EXPECT_FALSE(dialog.IsHidden());
    testseam::TypeText(dialog, kIde1, "sin(");
    testseam::PressKey(dialog, VK_RETURN);
    EXPECT_NEAR(w.Theta, kPi / 5, 1e-15);
    EXPECT_EQ(Messages(), std::vector<std::string>{kUnintelligible});

    // A y-level clears the cursor: it is for z-levels of z = f(x, y) only.
    Show({0, 25, 1, false, false, false, true});
    EXPECT_FALSE(testseam::MenuItem(w, TLevelWin::kCmMouseCursorMode).enabled);
    EXPECT_NE(w.MouseMode, TLevelWin::kCmMouseCursorMode);
}

TEST_F(LevelCurvesTest, TheGradientArrowAndTheCursorLevelLineAreDrawn) {
    Surface(0, "xx+yy");
    TLevelWin& w = Show({0, kZ, 1, false, false, false, true});
    w.SetMouseMode(TLevelWin::kCmMouseCursorMode);
    w.Cursor = {0.6L, 0.8L}; // on the circle of radius 1; grad = (1.2, 1.6)
    w.UpdateCursor();
    w.ShowGradient = true;
    PlotCanvas canvas;
    w.PaintOverlays(canvas.dc);
    // The level line through the cursor is the circle of radius 1.
    for (const Real a : {0.3L, 2.0L, 4.0L, 5.5L})
        EXPECT_TRUE(canvas.PaintedNear(w.XToPixel(std::cos(a)), w.YToPixel(std::sin(a)), 1)) << a;
    // The arrow runs along the gradient, away from the circle.
    EXPECT_TRUE(canvas.PaintedNear(w.XToPixel(0.6L + 0.6L), w.YToPixel(0.8L + 0.8L), 1));
    EXPECT_FALSE(canvas.PaintedNear(w.XToPixel(1.5L), w.YToPixel(-1.5L), 2));
}

TEST_F(LevelCurvesTest, DraggingTheCursorMovesItWithTheMouse) {
    Surface(0, "xx+yy");
    TLevelWin& w = Show({0, kZ, 1, false, false, false, true});
    w.SetMouseMode(TLevelWin::kCmMouseCursorMode);
    const TPoint grab{w.XToPixel(w.Cursor.x), w.YToPixel(w.Cursor.y)};
    const TPoint drop{w.XToPixel(1), w.YToPixel(0.5L)};
    testseam::PostMouse(w, WM_LBUTTONDOWN, grab, MK_LBUTTON);
    testseam::PostMouse(w, WM_MOUSEMOVE, drop, MK_LBUTTON);
    testseam::PostMouse(w, WM_LBUTTONUP, drop, 0);
    PumpWaitingMessages();
    EXPECT_NEAR(w.Cursor.x, 1, 2 * w.View.pixelSize.x);
    EXPECT_NEAR(w.Cursor.y, 0.5L, 2 * w.View.pixelSize.y);
    EXPECT_NEAR(w.CursorSurfacePoint.z, w.Cursor.x * w.Cursor.x + w.Cursor.y * w.Cursor.y, 1e-12);
    // The right button opens "LAGPT" on the cursor.
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIde1, "-1");
        testseam::TypeText(d, kIde2, "sqrt(2)");
        testseam::Click(d, IDOK);
    });
    testseam::PostMouse(w, WM_RBUTTONDOWN, drop, 0);
    PumpWaitingMessages();
    EXPECT_NEAR(w.CursorSurfacePoint.z, 3, 1e-12);
}

} // namespace

namespace {

TEST_F(LevelCurvesTest, SearchingALevelUntilTheKeyAEndsAlsoWithoutIt) {
    PlotItem& e = Surface(0, "xx+yy");
    TLevelWin& level = Show({0, kZ, 1, false, false, false, true});
    TLevelDlg& d = Dialog(0);
    TypeRange(d, "0", "4", "5");
    testseam::TypeText(d, kIde1, "2");
    // "Höhe suchen" tries start points until A, but never more than a bounded number.
    testseam::Click(d, kIdbLevelSearch);
    EXPECT_NE(w_->LevelSearchKey(), kAbortKey);
    EXPECT_EQ(ItemsAt(e, 2), 1);
    EXPECT_FALSE(d.Changed()); // a search is no deletion: "Verwerfen" keeps what it found
    testseam::TypeText(d, kIde1, "3");
    testseam::PostKey(level, 'A');
    testseam::Click(d, kIdbLevelSearch);
    EXPECT_EQ(w_->LevelSearchKey(), kAbortKey);
    testseam::Click(d, IDCANCEL);
    EXPECT_EQ(ItemsAt(e, 2), 1);
}

} // namespace

namespace {

TEST_F(LevelCurvesTest, TheColourWindowOpenedByTheDialogClosesWithIt) {
    Surface(0, "xx+yy");
    TLevelDlg& d = Dialog(0);
    testseam::Click(d, kIdbLevelColour);
    EXPECT_TRUE(w_->ColourWindowOpen());
    testseam::Click(d, IDOK);
    EXPECT_FALSE(w_->ColourWindowOpen());
    // One the user opened stays open when a dialog that never opened it ends.
    w_->CmColour(3);
    EXPECT_TRUE(w_->ColourWindowOpen());
    w_->LevelDialog = nullptr; // a fresh dialog: the one above has opened the window before
    TLevelDlg& fresh = Dialog(0);
    testseam::Click(fresh, IDOK);
    EXPECT_TRUE(w_->ColourWindowOpen());
}

} // namespace

namespace {

TEST_F(LevelCurvesTest, TheCursorsLevelLinesAppearOnTheSurfaceAndInThePlaneBelow) {
    PlotItem& e = Surface(0, "xx+yy");
    e.visible = 0; // nothing hides the lines
    w_->BoxCentre = 0.5L * (w_->BoxMin + w_->BoxMax);
    w_->ComputeBoxScales();
    FitToWindow(*w_, nullptr);
    TLevelWin& level = Show({0, kZ, 1, false, false, false, true});
    level.SetMouseMode(TLevelWin::kCmMouseCursorMode);
    level.Cursor = {0.6L, 0.8L};
    level.UpdateCursor();
    PlotCanvas canvas;
    w_->InvalidateLayer(1);
    w_->DrawPicture(canvas.dc);
    const COLORREF cursor = w_->GetColour(level.ColourSlots[1]);
    for (const Real z : {1.0L, 0.0L})
        for (const Real a : {0.5L, 2.5L, 4.5L}) {
            const TPoint p = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View,
                                             {std::cos(a), std::sin(a), z});
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    found = found || canvas.dc.GetPixel(p.x + dx, p.y + dy) == cursor;
            EXPECT_TRUE(found) << "z " << z << " angle " << a;
        }
    // The surface's box is as it was.
    EXPECT_EQ(e.boxMin.z, w_->BoxMin.z);
}

} // namespace

namespace {

TEST_F(LevelCurvesTest, ClosingTheLevelWindowOnlyHidesIt) {
    Surface(0, "xx+yy");
    TLevelWin& level = Show({0, kZ, 1, false, false, false, true});
    testseam::ClickCloseBox(level);
    PumpWaitingMessages();
    EXPECT_TRUE(level.Hidden);
    ASSERT_NE(level.GetHandle(), nullptr);
    EXPECT_EQ(&Show({0, kZ, 2, false, false, true, true}), &level);
    EXPECT_FALSE(level.Hidden);
    EXPECT_EQ(ItemsAt(w_->Inventory[0], 2), 1);
}

} // namespace
