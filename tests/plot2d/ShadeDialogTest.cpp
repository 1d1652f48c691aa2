// The shading dialog driven as a user would: shadings made with consecutive hatches and listed
// newest first, bounds tied to parameters, its messages, loading and deleting shadings, and
// "Schnitt".
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "framework/graphbase/ColWin.h"
#include "plot2d/ShadeDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CommandWindow.h"

namespace {

class ShadeDialogTest : public CommandWindowTest {
protected:
    void SetUp() override {
        CommandWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Shade, ShadeDialogClass());
        testseam::ClearMessageBoxes();
        Add(201, 1, "x^2");
        Add(201, 1, "x");
    }
    void TearDown() override {
        // An empty class undoes the registration, so it does not outlast the test.
        RegisterToolDialog(ToolSlot::Shade, {});
        CommandWindowTest::TearDown();
    }
    TShadeDlg& Open() {
        w_.RouteCommand(kCmShade);
        // The static_cast holds because SetUp registered the shading dialog for this slot.
        auto* d = static_cast<TShadeDlg*>(w_.ToolDialog(ToolSlot::Shade));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    std::string Shown(int i) const { return w_.Inventory[i].texts[kDisplayText]; }
    // The texts stay in Cp1252, so expected messages with umlauts are converted before the
    // comparison.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : testseam::MessageBoxes())
            texts.push_back(m.text);
        return texts;
    }
};

TEST_F(ShadeDialogTest, ShadingsGetConsecutiveHatchesAndAreListedNewestFirst) {
    TShadeDlg& d = Open();
    EXPECT_TRUE(testseam::IsChecked(d, kIdr1)); // "Über" without shadings
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    ASSERT_EQ(w_.Shadings.size(), 2u);
    // The first shading took hatch 0 and moved back to index 1 when the second, with hatch 1, went
    // in front.
    EXPECT_EQ(w_.Shadings[0].pattern, 1);
    EXPECT_EQ(w_.Shadings[1].pattern, 0);
    EXPECT_EQ(w_.Shadings[0].second, kShadeAbove);
    EXPECT_EQ(testseam::DisplayedText(d, kIdlShades), Utf8ToCp1252("über {") + Shown(0) + "}");
    EXPECT_TRUE(w_.Modified);

    ASSERT_TRUE(testseam::Click(d, kIdr3)); // "Zwischen" x^2 and x
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    ASSERT_EQ(w_.Shadings.size(), 3u);
    // Graphs 0 and 1, hatch 2 as the third in a row, no interval, and the colour of slot 6.
    EXPECT_EQ(w_.Shadings[0], (ShadeRecord{0, 1, 2, 0, 0, 0, w_.ColourSlots[6]}));
    EXPECT_EQ(testseam::DisplayedText(d, kIdlShades),
              "zwischen {" + Shown(0) + " ; " + Shown(1) + "}");

    ASSERT_TRUE(testseam::Click(d, kIdr2)); // "Unter"
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    EXPECT_EQ(testseam::DisplayedText(d, kIdlShades), "unter {" + Shown(0) + "}");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShadeDialogTest, AnOpenColourWindowTurnsToTheShadingColour) {
    w_.CmColour(7);
    ASSERT_TRUE(w_.ColourWindowOpen());
    Open();
    // Compares addresses, so the colour window must edit the very slot from which new shadings
    // take their colour.
    EXPECT_EQ(w_.ColourWindow->Slot, &w_.ColourSlots[6]);
}

TEST_F(ShadeDialogTest, BadInputShowsItsMessageAndMakesNothing) {
    TShadeDlg& d = Open();
    struct Case {
        const char* what;
        const char* lower;
        int second; // the line of g
        const char* message;
    };
    const Case cases[] = {
        {"f twice between", "0", 0, "zwei aussuchen"},
        {"a letter after @ that is no parameter", "1@Z", 1, "unverständlich"},
    };
    // Both settings stay on through the loop; the cases change just the lower bound and the second
    // graph.
    ASSERT_TRUE(testseam::Click(d, kIdx1)); // "Intervall unten setzen"
    ASSERT_TRUE(testseam::Click(d, kIdr3));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        testseam::ClearMessageBoxes();
        testseam::TypeText(d, kIde1, k.lower);
        ASSERT_TRUE(testseam::Select(d, kIdlGraph2, k.second));
        ASSERT_TRUE(testseam::Click(d, kIdbApply));
        // Comparing the whole list also rules out a second message box.
        EXPECT_EQ(Messages(), std::vector<std::string>{Utf8ToCp1252(k.message)});
        EXPECT_TRUE(w_.Shadings.empty());
    }
}

TEST_F(ShadeDialogTest, BoundsFollowTheirParametersAndALoadedShadingShowsThem) {
    TShadeDlg& d = Open();
    ASSERT_TRUE(testseam::Click(d, kIdx1));
    // A bound may name a parameter after @: here the lower bound is 1 and tied to A, while 2*2 is
    // a plain expression worth 4.
    testseam::TypeText(d, kIde1, "1@A");
    testseam::TypeText(d, kIde2, "2*2");
    ASSERT_TRUE(testseam::Click(d, kIdr2));
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    ASSERT_EQ(w_.Shadings.size(), 1u);
    // The reference is read before the next Apply, which inserts a record and may move the
    // vector's storage.
    const ShadeRecord& s = w_.Shadings[0];
    EXPECT_EQ(s.bounded, 1);
    EXPECT_EQ(s.lowerBound, 1);
    EXPECT_EQ(s.upperBound, 4);
    EXPECT_EQ(s.pattern, 9 * 1); // hatch 0, lower letter A
    // Applying the bound also sets the parameter: A, variable 1, now has the value 1.
    EXPECT_EQ(w_.GetVar(1), 1);

    // A second shading over the view, then the first loaded back into the controls.
    ASSERT_TRUE(testseam::Click(d, kIdx1));
    ASSERT_TRUE(testseam::Click(d, kIdr1));
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    ASSERT_TRUE(testseam::Select(d, kIdlShades, 1));
    EXPECT_TRUE(testseam::IsChecked(d, kIdx1));
    EXPECT_TRUE(testseam::IsChecked(d, kIdr2));
    EXPECT_FALSE(testseam::IsChecked(d, kIdr1));
    // Just the first and last characters are checked, which leaves the spacing around @ open.
    EXPECT_EQ(testseam::TextOf(d, kIde1).substr(0, 1), "1");
    EXPECT_EQ(testseam::TextOf(d, kIde1).back(), 'A');
    EXPECT_EQ(testseam::TextOf(d, kIde2).find('@'), std::string::npos);
}

TEST_F(ShadeDialogTest, DeletingOneOrAllAndTheIntersectionSwitch) {
    TShadeDlg& d = Open();
    EXPECT_FALSE(d.QueryCommand(kIdbDelete).IsEnabled());
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(testseam::Click(d, kIdbApply));
    EXPECT_TRUE(d.QueryCommand(kIdbDeleteAll).IsEnabled());
    ASSERT_TRUE(testseam::Select(d, kIdlShades, 1));
    ASSERT_TRUE(testseam::Click(d, kIdbDelete));
    ASSERT_EQ(w_.Shadings.size(), 2u);
    EXPECT_EQ(w_.Shadings[0].pattern, 2);
    EXPECT_EQ(w_.Shadings[1].pattern, 0);

    ASSERT_TRUE(testseam::Click(d, kIdx2)); // "Schnitt"
    EXPECT_EQ(w_.ShadeOption, 1);
    ASSERT_TRUE(testseam::Click(d, kIdbDeleteAll));
    EXPECT_TRUE(w_.Shadings.empty());
    EXPECT_EQ(testseam::DisplayedText(d, kIdlShades), "");
    // With nothing left to delete, both buttons go back to disabled.
    EXPECT_FALSE(d.QueryCommand(kIdbDelete).IsEnabled());
    EXPECT_FALSE(d.QueryCommand(kIdbDeleteAll).IsEnabled());
}

} // namespace
