// "&Fenster ...": the linked 2-D window starts empty with the owner's parameter values, takes
// every value the owner changes, passes nothing back, and may be closed and opened anew.
#include "platform/Menu.h"
#include "plot2d/PlotDWin.h"
#include "resources/Ids.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

constexpr int kSlotE = 5;

class LinkedWindowTest : public Plot2DWindowTest {
protected:
    TPlotDWin& Open() {
        w_->CmLinkedWindow();
        EXPECT_NE(w_->LinkedWindow, nullptr);
        PumpWaitingMessages();
        return *w_->LinkedWindow;
    }
};

TEST_F(LinkedWindowTest, OpensOnceEmptyWithTheOwnersValuesAndWithoutParameterMenu) {
    Add(201, {"", "A*x"});
    w_->SetVar(kSlotA, 3);
    w_->SetVar(kSlotE, 2);
    TPlotDWin& linked = Open();
    EXPECT_EQ(linked.GetCaption().find("Fenster.qv2") != std::string::npos, true);
    EXPECT_TRUE(linked.Inventory.Empty());
    EXPECT_EQ(linked.GetVar(kSlotA), 3);
    EXPECT_EQ(linked.GetVar(kSlotE), 2); // not the e that its reset gives E
    EXPECT_TRUE(linked.IsWindowVisible());
    if (const TMenu* menu = linked.GetMenu()) {
        EXPECT_EQ(menu->FindItem(kCmLinkedWindow), nullptr);
    }

    w_->CmLinkedWindow(); // a second command opens no second window
    EXPECT_EQ(w_->LinkedWindow, &linked);
}

TEST_F(LinkedWindowTest, TheLinkedWindowFollowsTheOwnersParametersButNotTheOtherWay) {
    Add(201, {"", "A*x"});
    TPlotDWin& linked = Open();
    linked.Inventory[0].Init(201, kDarkColourIndex, 50);
    linked.Inventory[0].SetText(1, "A*x");
    linked.Inventory.LastIndex = 0;
    linked.CompileEntry(0);

    w_->SetVar(kSlotA, 4);
    w_->ParameterChanged(kSlotA);
    EXPECT_EQ(linked.GetVar(kSlotA), 4);
    Real y = 0;
    ASSERT_TRUE(linked.EvaluateAt(linked.Inventory[0].trees[1].get(), VarTable::kX, 2, y));
    EXPECT_EQ(y, 8);

    linked.SetVar(kSlotA, 9); // a value put into the linked window by one of its tools
    linked.ParameterChanged(kSlotA);
    EXPECT_EQ(w_->GetVar(kSlotA), 4);
}

TEST_F(LinkedWindowTest, AClosedLinkedWindowIsForgottenAndOpensAnewWithTheCurrentValues) {
    TPlotDWin& first = Open();
    first.Inventory[0].Init(209, kDarkColourIndex, 50);
    first.Inventory.LastIndex = 0;
    first.CloseWindow();
    PumpWaitingMessages();
    EXPECT_EQ(w_->LinkedWindow, nullptr);

    w_->SetVar(kSlotE, 6);
    TPlotDWin& second = Open();
    EXPECT_TRUE(second.Inventory.Empty());
    EXPECT_EQ(second.GetVar(kSlotE), 6);
}

TEST_F(LinkedWindowTest, ReadsTheStoredSettingsOnlyWhenTheOwnerDoesNotUseTheDefaults) {
    for (bool useDefaults : {false, true}) {
        SCOPED_TRACE(useDefaults);
        w_->UseStoredDefaults = useDefaults;
        TPlotDWin& linked = Open();
        EXPECT_EQ(linked.ReadSettingsFlag, !useDefaults);
        EXPECT_TRUE(linked.HasNotes);
        EXPECT_FALSE(linked.OpenLast);
        linked.CloseWindow();
        PumpWaitingMessages();
    }
}

} // namespace
