// The intersection dialog driven as a user would: the graphs chosen in its lists, "Nächster
// Schnittpunkt", the text it shows, the crossings marked on both graphs, a value stored into a
// parameter letter, a point entry added; its messages; and a deleted graph.
#include <string>
#include <vector>

#include "plot2d/IntersectDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CommandWindow.h"

namespace {

// Each test registers the dialog class for the intersection slot, fills the inventory and only
// then calls Open, because the dialog already searches for a first crossing while it is set up.
// From there the controls are driven through testseam, and results are read from the text field,
// the window's variables, the inventory and the recorded message boxes.
class IntersectDialogTest : public CommandWindowTest {
protected:
    void SetUp() override {
        CommandWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Inter, IntersectionDialogClass());
        // Messages() is compared as a whole list, so a box left over from an earlier test would
        // fail the comparison.
        testseam::ClearMessageBoxes();
    }
    void TearDown() override {
        // The slot is emptied before the base class tears down its part, the reverse of the order
        // in SetUp.
        RegisterToolDialog(ToolSlot::Inter, {});
        CommandWindowTest::TearDown();
    }
    // Explicit graphs across the view.
    void AddGraphs(std::initializer_list<const char*> formulas) {
        for (const char* f : formulas)
            Add(201, 1, f);
        // Called after the last Add so that it covers the whole set. A test that wants its own
        // range sets it after AddGraphs and before Open.
        w_.DomainsFollowView();
    }
    TInterCCDlg& Open() {
        w_.RouteCommand(kCmIntersections);
        auto* d = static_cast<TInterCCDlg*>(w_.ToolDialog(ToolSlot::Inter));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    std::string Result(TInterCCDlg& d) { return d.GetDlgItemText(kIdt1); }
    // The whole text of the result field, with z as the angle. It is compared exactly, so the
    // numbers are given with the five decimals the dialog shows.
    std::string Crossing(const char* x, const char* y, const char* z) {
        return std::string("x = ") + x + "\r\ny = " + y + "\r\n\r\nz = " + z;
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : testseam::MessageBoxes())
            texts.push_back(m.text);
        return texts;
    }
};

TEST_F(IntersectDialogTest, CrossingsInTurnMarkedOnBothGraphs) {
    AddGraphs({"x^2", "x+2"});
    // At x = 2 the slopes are 4 and 1, so the angle is atan 4 - atan 1 = 0.54042. At x = -1 they
    // are -2 and 1, which gives acos(-1 / sqrt(10)) = 1.89255, or 108.43495 degrees.
    TInterCCDlg& d = Open();
    // Set-up finds the first crossing, the command the next one.
    EXPECT_EQ(Result(d), Crossing("2.00000", "4.00000", "0.54042"));
    ASSERT_TRUE(testseam::Click(d, kIdbSearchNext));
    EXPECT_EQ(Result(d), Crossing("-1.00000", "1.00000", "1.89255"));

    ASSERT_TRUE(testseam::Click(d, kIdx1)); // "Gradmaß"
    EXPECT_EQ(Result(d), Crossing("-1.00000", "1.00000", "108.43495"));
    EXPECT_TRUE(w_.AngleInDegrees);

    for (int entry : {0, 1}) {
        const auto& marks = w_.Inventory[entry].marks;
        // Two searches leave two marks on each graph. The change to degrees in between rewrites
        // the text but adds no mark.
        ASSERT_EQ(marks.size(), 2u) << entry;
        EXPECT_EQ(marks[0].kind, 20);
        EXPECT_EQ(marks[0].label, "Schnittpunkt");
        EXPECT_EQ(marks[0].valueCount, 2);
        EXPECT_NEAR(marks[0].values[0], 2, 1e-12L); // newest first
        EXPECT_NEAR(marks[1].values[0], -1, 1e-12L);
    }
}

TEST_F(IntersectDialogTest, ValuesGoIntoTheChosenLetterTheAngleInRadians) {
    AddGraphs({"x^2", "2-x^2"});
    TInterCCDlg& d = Open();
    ASSERT_TRUE(testseam::Click(d, kIdx1));
    struct Store {
        int what, letter;
        Real value;
    };
    // The quantity is 0 for x, 1 for y and 2 for the angle. Letters count from 0 in the list but
    // from 1 in the variables, so letter 25 is read back from slot 26. The crossing is (1, 1) with
    // slopes 2 and -2, whose angle has the cosine (1 - 4) / 5 = -0.6. Degrees are switched on, yet
    // radians must arrive.
    for (const Store s : {Store{1, 2, 1}, Store{0, 0, 1}, Store{2, 25, std::acos(Real(-0.6))}}) {
        ASSERT_TRUE(testseam::Select(d, kIdlStoreWhat, s.what));
        ASSERT_TRUE(testseam::Select(d, kIdlStoreLetter, s.letter));
        ASSERT_TRUE(testseam::Click(d, kIdbStoreValue));
        EXPECT_NEAR(w_.GetVar(unsigned(s.letter + 1)), s.value, 1e-12L) << s.what;
    }
}

TEST_F(IntersectDialogTest, ThePointButtonAddsAPointEntryAtTheCrossing) {
    AddGraphs({"x", "2-x"});
    TInterCCDlg& d = Open();
    ASSERT_TRUE(testseam::Click(d, kIdbFoundPoint));
    ASSERT_EQ(w_.Inventory.LastIndex, 2);
    // The new entry follows the two graphs, at index 2. It keeps its coordinates as text, hence
    // the conversion back to numbers.
    const PlotItem& point = w_.Inventory[2];
    EXPECT_EQ(point.type, 209);
    EXPECT_NEAR(std::stod(point.texts[0]), 1, 1e-12);
    EXPECT_NEAR(std::stod(point.texts[1]), 1, 1e-12);
}

TEST_F(IntersectDialogTest, WhatCannotBeFoundOrHasNoValueIsSaidNotShownAsANumber) {
    AddGraphs({"0", "sqrt(x)", "x^2+1"});
    // The root has values only from x = 0 on, so both ranges start there and the crossing lies
    // right on their common end.
    w_.Inventory[0].rangeMin1 = w_.Inventory[1].rangeMin1 = 0;
    TInterCCDlg& d = Open();
    // y = 0 and the root meet at 0, where the root has no slope.
    ASSERT_TRUE(testseam::Select(d, kIdlGraph2, 1));
    EXPECT_EQ(Result(d), Crossing("0.00000", "0.00000", "?"));
    ASSERT_TRUE(testseam::Select(d, kIdlStoreWhat, 2));
    // The 5 is a marker: the click is accepted, but an angle without a value must not overwrite
    // the variable.
    w_.SetVar(1, 5);
    ASSERT_TRUE(testseam::Click(d, kIdbStoreValue));
    EXPECT_EQ(w_.GetVar(1), 5);

    ASSERT_TRUE(testseam::Select(d, kIdlGraph2, 2));
    EXPECT_EQ(Result(d), "nicht zu finden");
    // With no crossing found, neither button takes the click, so no message is added here.
    EXPECT_FALSE(testseam::Click(d, kIdbFoundPoint));
    EXPECT_FALSE(testseam::Click(d, kIdbStoreValue));

    // Now both lists name the same graph. The messages come in the order of their causes: first
    // the store without a value, then this search.
    ASSERT_TRUE(testseam::Select(d, kIdlGraph2, 0));
    ASSERT_TRUE(testseam::Click(d, kIdbSearchNext));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"fehlende Daten", "zwei aussuchen"}));
}

TEST_F(IntersectDialogTest, GraphsThatCoincideAreTooMany) {
    AddGraphs({"x", "x"});
    EXPECT_EQ(Result(Open()), "zu viele");
}

TEST_F(IntersectDialogTest, ADeletedGraphLeavesTheDialogWorkingOnWhatIsLeft) {
    AddGraphs({"x^2", "x+2", "2-x^2"});
    TInterCCDlg& d = Open();
    // With three graphs the dialog opens with the last one as its second choice, so the deletion
    // below hits a graph in use.
    ASSERT_EQ(d.Selected2, 2);
    w_.DeleteGraphs(std::vector<int>{2});
    w_.EntriesChanged();
    ASSERT_EQ(w_.ToolDialog(ToolSlot::Inter), &d);
    // The same dialog stays open, but its old crossing no longer counts and its second choice
    // moves to the last remaining entry.
    EXPECT_FALSE(d.Ready);
    EXPECT_EQ(d.Selected2, 1);
    ASSERT_TRUE(testseam::Click(d, kIdbSearchNext));
    // Either crossing of the remaining pair will do, since the test does not fix where the search
    // resumes.
    EXPECT_TRUE(Result(d) == Crossing("-1.00000", "1.00000", "1.89255") ||
                Result(d) == Crossing("2.00000", "4.00000", "0.54042"))
        << Result(d);

    // With no graph left the dialog is closed, so d must not be used after this.
    w_.DeleteGraphs(std::vector<int>{0, 1});
    w_.EntriesChanged();
    EXPECT_EQ(w_.ToolDialog(ToolSlot::Inter), nullptr);
}

} // namespace
