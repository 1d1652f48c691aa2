// The dialog of the regions given by inequalities driven as a user drives it: equations turned
// into inequalities, the centroid of the disc, the messages for what cannot be done, and the
// points it paints.
#include <gtest/gtest.h>

#include <string>

#include "base/Cp1252.h"
#include "base/Random.h"
#include "plot2d/RegionTools2D.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"
#include "tools/CentroidDlg.h"
#include "tools/RegionSampling.h"

namespace {

// Plays the region dialog over a window holding implicit equations and checks its lists, messages,
// centroid readout and painted pixels. The relation of an entry decides where it appears: plain
// equations in the upper list, inequalities in the lower one, from which sampling and hatching
// work. WindowWord selects hatching or centroid mode, and RegionPointCount carries the number of
// points to the sampling. Some tests set these fields directly to reach a state without clicking
// through the dialog.
class RegionDialogTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        // Open casts whatever the slot yields to TCentroidDlg, so this class must be registered
        // there first.
        RegisterToolDialog(ToolSlot::Region, CentroidDialogClass());
        testseam::ClearMessageBoxes();
        // A fixed seed repeats the same random points on each run, so the tolerances below cannot
        // fail by chance now and then.
        ProgramRandom().Seed(7);
    }
    // An implicit entry as the equation dialog leaves it: L = R shown, R - (L) compiled.
    void AddEquation(const std::string& left, const std::string& right) {
        // The parentheses keep the sign right for a left side with several terms. For the disc
        // this compiles 4-(x^2+y^2), which is positive inside, where "<" holds.
        Add(204, {"", "", right + "-(" + left + ")", "", left + "=" + right});
    }
    TCentroidDlg& Open() {
        w_->RouteCommand(kCmRegions);
        TDlg* d = w_->ToolDialog(ToolSlot::Region);
        EXPECT_NE(d, nullptr);
        return static_cast<TCentroidDlg&>(*d);
    }
    std::string LastMessage() const {
        const auto& boxes = testseam::MessageBoxes();
        // An empty string means that no message came up, which the case table uses for success.
        // The texts are converted because the literals here are UTF-8.
        return boxes.empty() ? std::string() : Cp1252ToUtf8(boxes.back().text);
    }
    static std::vector<std::string> Lines(TCentroidDlg& d, int id) {
        // A missing control or one of another type gives an empty list, just as an empty list box
        // does.
        auto* list = dynamic_cast<TListBox*>(d.GetDlgItem(id));
        std::vector<std::string> lines;
        for (int k = 0; list && k < list->GetCount(); ++k)
            lines.push_back(Cp1252ToUtf8(list->GetString(k)));
        return lines;
    }
    // "Schwerpunkt" with or without "Schnitt", the count typed, "Erzeuge".
    void Sample(TCentroidDlg& d, bool intersect, const char* count) {
        // The mode comes first, since "Erzeuge" is hidden in hatch mode.
        testseam::Click(d, kIdr1);
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one.
        if (testseam::IsChecked(d, kIdx1) != intersect)
            testseam::Click(d, kIdx1);
        testseam::TypeText(d, kIde2, count);
        testseam::Click(d, kIdbApply);
    }
};

TEST_F(RegionDialogTest, TheDiscSamplesToACentroidNearTheOrigin) {
    AddEquation("x^2+y^2", "4");
    TCentroidDlg& d = Open();
    EXPECT_EQ(d.GetCaption(), "Implizit definierter Bereich");
    EXPECT_EQ(Lines(d, kIdlGraph1), std::vector<std::string>{"x^2+y^2=4"});
    EXPECT_TRUE(Lines(d, kIdlGraph2).empty());
    EXPECT_FALSE(testseam::IsVisible(d, kIdbApply)); // hatch mode first

    testseam::Click(d, kIdbToLess); // the only line needs no selection
    EXPECT_EQ(Lines(d, kIdlGraph2), std::vector<std::string>{"x^2+y^2<4"});
    EXPECT_EQ(Relation(w_->Inventory[0]), kRelationLess);
    EXPECT_EQ(RegionColour(w_->Inventory[0]), w_->ColourSlots[kSlotRegion]);

    Sample(d, true, "20000");
    EXPECT_TRUE(testseam::MessageBoxes().empty()) << LastMessage();
    EXPECT_EQ(w_->WindowWord, kRegionCentroid);
    EXPECT_EQ(w_->RegionPointCount, 20000);
    const std::string readout = testseam::TextOf(d, kIdt1);
    // The readout has the form "x = ...", a line break, "y = ...". The numbers start after the 4
    // characters of "x = " and the 5 of the break with "y = ".
    const std::size_t y = readout.find("\ny = ");
    ASSERT_EQ(readout.rfind("x = ", 0), 0u) << readout;
    ASSERT_NE(y, std::string::npos) << readout;
    // About 0.168 of the 20000 points, some 3350, fall into the disc. Their mean then strays by
    // about 0.017 in each coordinate, so 0.05 is roughly three times the usual error.
    EXPECT_NEAR(std::stod(readout.substr(4, y - 4)), 0.0, 0.05);
    EXPECT_NEAR(std::stod(readout.substr(y + 5)), 0.0, 0.05);
    // Outside the disc ("Ändere = zu >") the centroid is that of the rest of the view.
    testseam::Click(d, kIdbDelete);
    testseam::Click(d, kIdbToGreater);
    EXPECT_EQ(Lines(d, kIdlGraph2), std::vector<std::string>{"x^2+y^2>4"});
}

TEST_F(RegionDialogTest, WhatCannotBeDoneIsRefusedWithItsMessage) {
    struct Case {
        const char* what;
        int inequalities; // of two equations, the first ones made "<"
        bool intersect;
        int select; // line chosen in the lower list, -1 none
        const char* count;
        const char* message;
    };
    const Case cases[] = {
        {"no inequality to sample", 0, false, -1, "100", "nichts zu tun"},
        {"two and none chosen", 2, false, -1, "100", "Auswahl treffen"},
        {"a count of 0", 1, false, -1, "0", "positiver Wert?"},
        {"a negative count", 1, true, -1, "-5", "positiver Wert?"},
        {"a count beyond 32 bits", 1, true, -1, "99999999999", "jenseits der Grenzen"},
        {"one is enough", 1, false, -1, "100", ""},
        {"the chosen one", 2, false, 1, "100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the inventory, so the two equations are entries 0 and 1 in each case.
        w_->Inventory.LastIndex = -1;
        AddEquation("x^2+y^2", "4");
        AddEquation("x", "1");
        for (int i = 0; i < c.inequalities; ++i)
            Relation(w_->Inventory[i]) = kRelationLess;
        TCentroidDlg& d = Open();
        // The relations were set behind the dialog's back, so its lists must be refilled before a
        // line can be selected.
        d.UpdateControls();
        // Otherwise LastMessage could return a text from the case before.
        testseam::ClearMessageBoxes();
        testseam::Click(d, kIdr1);
        if (c.select >= 0)
            testseam::Select(d, kIdlGraph2, c.select);
        Sample(d, c.intersect, c.count);
        EXPECT_EQ(LastMessage(), c.message);
        // Message and readout exclude each other: a refused sample leaves the readout empty, a
        // successful one fills it.
        EXPECT_EQ(testseam::TextOf(d, kIdt1).empty(), *c.message != '\0');
    }
}

TEST_F(RegionDialogTest, EquationsNeedAChoiceAndAllInequalitiesGoAfterTheQuestion) {
    AddEquation("x^2+y^2", "4");
    AddEquation("y", "x");
    TCentroidDlg& d = Open();
    // With two equations in the list and none selected, the dialog cannot choose by itself, unlike
    // with a single line.
    testseam::Click(d, kIdbToGreater);
    EXPECT_EQ(LastMessage(), "Auswahl treffen");
    testseam::Select(d, kIdlGraph1, 1);
    testseam::Click(d, kIdbToGreater);
    testseam::Select(d, kIdlGraph1, 0);
    testseam::Click(d, kIdbToLess);
    // The lower list follows the inventory, not the order of the clicks: y>x was made first but
    // stands second.
    EXPECT_EQ(Lines(d, kIdlGraph2), (std::vector<std::string>{"x^2+y^2<4", "y>x"}));

    for (const int answer : {kIdbNo, kIdbYes}) {
        // The answer must be scripted before the click, because the question appears while the
        // click is being handled. Each script serves one dialog, hence one per round.
        testseam::ScriptNextDialog([answer](TDialog& box) { testseam::Click(box, answer); });
        testseam::Click(d, kIdbDeleteAll);
        EXPECT_EQ(Lines(d, kIdlGraph2).size(), answer == kIdbYes ? 0u : 2u);
    }
    // Deleting an inequality does not delete its entry; both go back to the equations.
    EXPECT_EQ(Lines(d, kIdlGraph1).size(), 2u);
    EXPECT_TRUE(w_->Modified);
}

TEST_F(RegionDialogTest, ShownPointsLieInTheRegionAndTheWindowsPictureStaysUntouched) {
    AddEquation("x^2+y^2", "4");
    Relation(w_->Inventory[0]) = kRelationLess;
    RegionColour(w_->Inventory[0]) = kDarkColourIndex;
    PlotCanvas c;
    w_->RegionPointCount = 5000;
    const RegionSample sample = SampleRegion(*w_, c.dc, 0, true);
    ASSERT_TRUE(sample.Succeeded());
    // The disc covers pi * 4 / (10 * 7.5) of the view.
    EXPECT_NEAR(static_cast<double>(sample.hits) / 5000, 3.14159 * 4 / 75, 0.02);
    int inside = 0, outside = 0;
    for (int py = 0; py < kCanvasHeight; ++py)
        for (int px = 0; px < kCanvasWidth; ++px) {
            if (!c.Painted(px, py))
                continue;
            EXPECT_EQ(c.dc.GetPixel(px, py), w_->GetColour(kDarkColourIndex));
            // Points are rounded to whole pixels of 0.025 units, so a dot at the rim may lie
            // slightly outside. One pixel beyond radius 2 gives 2.025^2 = 4.10, a diagonal one
            // about 4.14; both stay below 4.2.
            const double x = double(w_->PixelToX(px)), y = double(w_->PixelToY(py));
            (x * x + y * y < 4.2 ? inside : outside) += 1;
        }
    // One pixel per point inside, a few of them hit twice.
    EXPECT_LE(inside, sample.hits);
    // Some 838 hits spread over about 5000 disc pixels leave roughly 770 distinct ones, just above
    // the limit of about 754.
    EXPECT_GT(inside, sample.hits * 9 / 10);
    EXPECT_EQ(outside, 0);
    // Without an inequality nothing is sampled.
    Relation(w_->Inventory[0]) = 0;
    EXPECT_EQ(SampleRegion(*w_, c.dc, -1, true).hits, 0);
}

TEST_F(RegionDialogTest, APrintoutShowsAFreshSampleWhileTheDialogShowsItsPoints) {
    AddEquation("x^2+y^2", "4");
    Relation(w_->Inventory[0]) = kRelationLess;
    TCentroidDlg& d = Open();
    testseam::Click(d, kIdr1); // "Schwerpunkt"
    // Only the count is set and "Erzeuge" is not clicked, so the dialog has no points of its own
    // yet.
    w_->RegionPointCount = 3000;
    const auto dotsAfterOverlays = [&](bool printing) {
        PlotCanvas c;
        // The flag is set only around the painting, so each call decides for itself whether it
        // acts as printout or screen.
        w_->Printing = printing;
        w_->PaintOverlays(c.dc);
        w_->Printing = false;
        int dots = 0;
        for (int py = 0; py < kCanvasHeight; ++py)
            for (int px = 0; px < kCanvasWidth; ++px)
                if (c.Painted(px, py)) {
                    const double x = double(w_->PixelToX(px)), y = double(w_->PixelToY(py));
                    EXPECT_LT(x * x + y * y, 4.2);
                    ++dots;
                }
        return dots;
    };
    // Brings the box to a known unticked state, so that the single click further down surely ticks
    // it.
    if (testseam::IsChecked(d, kIdx2))
        testseam::Click(d, kIdx2);
    EXPECT_EQ(dotsAfterOverlays(true), 0) << "without \"Punkte anzeigen\"";
    testseam::Click(d, kIdx2);
    EXPECT_EQ(dotsAfterOverlays(false), 0) << "the screen shows points only after \"Erzeuge\"";
    // 3000 points give about 500 hits, so 100 leaves ample room for chance and for dots that
    // coincide.
    EXPECT_GT(dotsAfterOverlays(true), 100);
}

TEST_F(RegionDialogTest, TheGraphPassHatchesEachRegionOrTheirIntersectionByTheMode) {
    AddEquation("x^2+y^2", "4"); // inside the disc with "<"
    AddEquation("y", "x");       // on and below the diagonal with "<"
    for (int i : {0, 1}) {
        Relation(w_->Inventory[i]) = kRelationLess;
        // Colours 9 and 10 let the pixel counts below tell the two regions apart.
        RegionColour(w_->Inventory[i]) = static_cast<std::int16_t>(9 + i);
    }
    const auto inDisc = [](Real x, Real y) { return x * x + y * y <= 4; };
    const auto below = [](Real x, Real y) { return y <= x; };
    struct Dots {
        int count = 0;
        int astray = 0; // outside its region, off its phase, or in another colour
    };
    // Counts the pixels of one colour and those among them that break a rule. pc and pr are the
    // expected remainders by 3 of column and row, counted from the view's corner: column 5 and row
    // 4 give 2 and 1. The regions use different remainders, so their dots never share a pixel.
    const auto dots = [&](const PlotCanvas& c, COLORREF colour, int pc, int pr, auto inside) {
        Dots d;
        const PixelArea& a = w_->View.area;
        for (int py = 0; py < kCanvasHeight; ++py)
            for (int px = 0; px < kCanvasWidth; ++px) {
                if (c.dc.GetPixel(px, py) != colour)
                    continue;
                ++d.count;
                const Real x = w_->PixelToX(px), y = w_->PixelToY(py);
                d.astray += !inside(x, y) || (px - a.left) % 3 != pc || (py - a.top) % 3 != pr;
            }
        return d;
    };
    // The disc of radius 80 pixels covers about pi 80^2 pixels, one in nine of them dotted.
    const int discDots = int(3.14159 * 80 * 80 / 9);

    w_->WindowWord = kRegionSeparate;
    PlotCanvas separate;
    w_->DrawInequalityRegions(separate.dc);
    const Dots disc = dots(separate, w_->GetColour(9), 0, 0, inDisc);
    EXPECT_NEAR(disc.count, discDots, discDots / 20);
    EXPECT_EQ(disc.astray, 0);
    const Dots half = dots(separate, w_->GetColour(10), 2, 1, below);
    // The diagonal halves the view and one pixel in nine is dotted: 120000 / 18 is about 6667.
    EXPECT_NEAR(half.count, kCanvasWidth * kCanvasHeight / 18, 200);
    EXPECT_EQ(half.astray, 0);

    // Without the separate flag only the intersection is hatched, in the window's region colour
    // instead of the entries' own.
    w_->WindowWord = 0;
    PlotCanvas both;
    w_->DrawInequalityRegions(both.dc);
    const COLORREF regionColour = w_->GetColour(w_->ColourSlots[kSlotRegion]);
    int astray = 0;
    for (int py = 0; py < kCanvasHeight; ++py)
        for (int px = 0; px < kCanvasWidth; ++px) {
            const Real x = w_->PixelToX(px), y = w_->PixelToY(py);
            // An unpainted pixel adds 0; a painted one adds 1 if its colour is wrong or either
            // inequality fails.
            astray += both.Painted(px, py) &&
                      (both.dc.GetPixel(px, py) != regionColour || !inDisc(x, y) || !below(x, y));
        }
    EXPECT_EQ(astray, 0);
    // The diagonal passes through the centre and halves the disc: about 1117 of its 2234 dots,
    // give or take 223.
    EXPECT_NEAR(both.PaintedCount(), discDots / 2, discDots / 10);

    // Centroid mode suppresses the hatching even when the separate flag is set as well.
    for (std::int32_t centroidMode : {kRegionCentroid, kRegionCentroid | kRegionSeparate}) {
        w_->WindowWord = centroidMode;
        PlotCanvas none;
        w_->DrawInequalityRegions(none.dc);
        EXPECT_EQ(none.PaintedCount(), 0) << centroidMode;
    }
}

} // namespace
