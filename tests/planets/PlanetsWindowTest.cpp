// The planets window as a user meets it: a new window with its random three-body system, its
// menu and settings, "Datei/Neu", documents that bring the whole system back, and the settings
// file of its own beside the 2-D window's.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/Cp1252.h"
#include "base/FileIO.h"
#include "framework/textwin/TextWin.h"
#include "graphcore/FnListDlg.h"
#include "platform/Menu.h"
#include "platform/RichEdit.h"
#include "plot2d/Plot2Win.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/HelpNames.h"
#include "tests/framework/TestSupport.h"
#include "tests/planets/PlanetsWindow.h"

namespace {

using namespace planet;

// Drives whole planets windows: it creates them, chooses menu items, saves and reopens documents,
// and looks at the entry, the picture and the dialogs that result. The fixture seeds the random
// generator and supplies the window w_, while tests about reading back create further windows of
// their own. Record names are stored in code page 1252 and converted here to UTF-8 for comparison
// with the literals; index i counts the bodies from 0, and the index equal to the body count names
// the centre of mass.
std::string Name(PlotItem& e, int i) {
    return Cp1252ToUtf8((*e.attached[static_cast<std::size_t>(i)].texts)[kNameText]);
}

TEST_F(PlanetsWindowTest, ANewWindowShowsThreeBodiesOnACircleAndTheirOrbits) {
    EXPECT_EQ(w_->KindId, 842);
    EXPECT_EQ(w_->Inventory.Count(), 1);
    PlotItem& e = System();
    EXPECT_EQ(Cp1252ToUtf8(e.texts[kDisplayText]), "Planetensystem");
    ASSERT_EQ(BodyCount(e), 3);
    const char* names[] = {"Körper 0", "Körper 1", "Körper 2", "Schwerpunkt"};
    PlanetSystem s(e);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(Name(e, i), names[i]);
        EXPECT_EQ(s.Record(i).pen.colourIndex, 4 + i);
        // Record 3 is the centre of mass: it has a name and a colour but no place on the circle.
        if (i == 3)
            break;
        const Point3 p = s.Row(kStartPosition, i), v = s.Row(kStartVelocity, i);
        EXPECT_NEAR(double(std::hypot(p.x, p.y)), 2.4, 1e-15) << i;
        EXPECT_NEAR(double(std::hypot(v.x, v.y)), 0.3, 1e-15) << i;
        // A zero dot product means the velocity is at right angles to the radius, and the positive
        // cross product below, here 2.4 · 0.3 = 0.72, settles the sense of rotation.
        EXPECT_NEAR(double(p.x * v.x + p.y * v.y), 0, 1e-15) << i << ": along the circle";
        EXPECT_GT(double(p.x * v.y - p.y * v.x), 0) << i << ": counter-clockwise";
    }
    EXPECT_EQ(s.Mass(3), 3);
    EXPECT_FALSE(w_->Axes.axesShown);
    EXPECT_EQ(w_->View.zoomFactor, 1.1L);
    EXPECT_EQ(w_->NumberFormat.decimals, 14);
    const auto& bar = w_->GetMenu()->Items();
    ASSERT_EQ(bar.size(), 9u);
    EXPECT_EQ(Cp1252ToUtf8(bar[8].text), "&Hilfe");
    EXPECT_EQ(bar[8].id, static_cast<UINT>(kCmHelp));

    // The picture shows each orbit from its hollow start marker in the body's colour.
    PlotCanvas canvas;
    // Draw returns the key that stopped the drawing, so 0 means it ran to its end undisturbed.
    EXPECT_EQ(Draw(canvas), 0);
    for (int i = 0; i < 3; ++i) {
        const Point3 p = s.Row(kStartPosition, i);
        EXPECT_TRUE(PaintedNear(canvas, p.x, p.y, 8)) << i;
    }
    EXPECT_GT(Positions(e), 1) << "the field holds the positions drawn";
}

TEST_F(PlanetsWindowTest, EveryHelpNameFindsItsText) {
    EXPECT_EQ(MissingHelp(*w_), std::vector<std::string>{});
    // "&Hilfe" of the menu bar shows the planets' own help; the menus of the full 2-D window
    // keep the 2-D window's.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmHelp));
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(w_->HelpWindow->Edit->GetText().rfind("PLANETEN - HILFE", 0), 0u);
    EXPECT_EQ(w_->MenuHelpNames[6], "QV2ANIMH");
}

TEST_F(PlanetsWindowTest, FileNewReplacesTheWholeDocumentByANewSystem) {
    // A second entry of another type is added, so that a FileNew replacing only the planet system
    // would leave two entries and fail.
    w_->Inventory.LastIndex = 1;
    w_->Inventory[1].Init(201, 9, 0);
    w_->FileNew();
    ASSERT_EQ(w_->Inventory.Count(), 1);
    EXPECT_EQ(w_->Inventory[0].type, 219);
    EXPECT_EQ(BodyCount(w_->Inventory[0]), 3);
    EXPECT_TRUE(w_->Modified);
}

TEST_F(PlanetsWindowTest, ASavedDocumentBringsTheWholeSystemBack) {
    PlotItem& e = SetBodies({{{1.25L, -0.5L, 0}, {0.125L, 0.375L, 0}, 2.5L, 9},
                             {{-2, 1, 0}, {-0.0625L, 0.25L, 0}, 0.75L, 12}},
                            1.5L, 0.004L, 40, 250);
    PlanetSystem s(e);
    // The values from here on differ from what SetBodies or a new system gives, so a field lost in
    // the file cannot pass by matching a default.
    s.Record(0).SetText(kNameText, "Sonne");
    s.Record(1).pen.penWidth = 3;
    EdgeStop(e) = 0;
    FollowOn(e) = 1;
    MarkersOn(e) = 0;
    Relative(e) = 1;
    ReferenceRecord(e) = 0;
    PointSize(e) = 5;
    const std::string path = Utf8ToCp1252((dir_ / "sonne.qv2").string());
    w_->FileData.FileName = path;
    ASSERT_TRUE(w_->WriteBody());
    // The file begins with the low byte of the window's KindId: 842 - 3 · 256 = 74.
    EXPECT_EQ(ReadFileBytes(std::filesystem::path(dir_ / "sonne.qv2")).value()[0], 842 % 256);

    // A second window with an inventory of its own reads the file, so nothing can survive merely
    // by still being in memory.
    TTestPlotXWin back;
    back.StartFileName = path;
    ASSERT_TRUE(back.Create());
    PlotItem& r = back.Inventory[back.PlanetEntry()];
    PlanetSystem t(r);
    ASSERT_EQ(BodyCount(r), 2);
    EXPECT_EQ(Name(r, 0), "Sonne");
    EXPECT_EQ(Name(r, 2), "Schwerpunkt");
    for (int i = 0; i < 2; ++i) {
        // Equality is exact here and below: the document must keep every bit of a Real, not a
        // rounded decimal form.
        EXPECT_EQ(t.Row(kStartPosition, i), s.Row(kStartPosition, i)) << i;
        EXPECT_EQ(t.Row(kStartVelocity, i), s.Row(kStartVelocity, i)) << i;
        EXPECT_EQ(t.Mass(i), s.Mass(i)) << i;
        EXPECT_EQ(t.Record(i).pen, s.Record(i).pen) << i;
    }
    // Row 2 follows the two bodies. Its x is (2.5 · 1.25 - 0.75 · 2) / 3.25 = 0.5.
    EXPECT_EQ(t.Row(kStartPosition, 2), s.Row(kStartPosition, 2)) << "the centre of mass";
    EXPECT_EQ(Gravity(r), 1.5L);
    EXPECT_EQ(Duration(r), 0.004L);
    EXPECT_EQ(Computations(r), 40);
    EXPECT_EQ(StepSize(r), 0.004L / 40);
    EXPECT_EQ(Positions(r), 250);
    EXPECT_EQ(EdgeStop(r), 0);
    EXPECT_EQ(FollowOn(r), 1);
    EXPECT_EQ(MarkersOn(r), 0);
    EXPECT_EQ(Relative(r), 1);
    EXPECT_EQ(ReferenceRecord(r), 0);
    EXPECT_EQ(PointSize(r), 5);
    back.Destroy();
}

TEST_F(PlanetsWindowTest, PlanetsAndPlaneWindowsKeepTheirSettingsInFilesOfTheirOwn) {
    // These are the plain window classes, because TTestPlotXWin turns the writing of settings off,
    // and that writing is what is tested.
    const auto make = [](bool planets) -> std::unique_ptr<TZEBWin> {
        if (planets)
            return std::make_unique<TPlotXWin>(nullptr, "Unbenannt1.qv2");
        return std::make_unique<TPlot2Win>(nullptr, "Unbenannt1.qv2");
    };
    // Both windows write before either is read back. With one shared file the later 7 would
    // replace the 12, and the planets window would fail below.
    for (bool planets : {true, false}) {
        auto w = make(planets);
        ASSERT_TRUE(w->Create());
        w->Delay = planets ? 12 : 7;
        w->Modified = false;
        w->Destroy();
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "qvx.ini"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "qv2.ini"));
    for (bool planets : {true, false}) {
        auto w = make(planets);
        ASSERT_TRUE(w->Create());
        EXPECT_TRUE(w->SettingsWereRead) << planets;
        EXPECT_EQ(w->Delay, planets ? 12u : 7u) << planets;
        w->Modified = false;
        // The reading pass must not write the settings again when its windows close.
        w->WriteSettingsFlag = false;
        w->Destroy();
    }
}

} // namespace

namespace {

// The inventory lists the planet system, and editing its line opens the body dialog.
TEST_F(PlanetsWindowTest, TheInventoryListsTheSystemAndOpensItsBodyDialog) {
    w_->ShowInventory();
    ASSERT_NE(w_->InventoryDialog, nullptr);
    TFnListDlg& list = *w_->InventoryDialog;
    ASSERT_EQ(list.Lines().size(), 1u);
    std::string caption;
    // The script has to be in place before the click that opens the dialog. It notes the caption
    // and cancels, leaving the system unchanged; if no dialog came up, the caption would stay
    // empty and the last check would fail.
    testseam::ScriptNextDialog([&](TDialog& d) {
        caption = d.GetCaption();
        testseam::Click(d, IDCANCEL);
    });
    ASSERT_TRUE(testseam::Click(list, kIdbEdit));
    EXPECT_EQ(caption, "Planetensystem");
}

} // namespace
