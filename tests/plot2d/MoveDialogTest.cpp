// The reflection, turn and shift dialogs and the combinations dialog driven as a user drives
// them: the entries they add, "Zurück" taking them back one by one, the buttons each pair of
// graphs allows, and the messages for what cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Cp1252.h"
#include "formula/VarTable.h"
#include "graphcore/SharedToolDialogs.h"
#include "plot2d/ToolClasses2D.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

// Fixture for the tool dialogs. A test adds its source entries, opens a dialog through its menu
// command, works the controls, and then reads the inventory, whose new entries follow the sources
// in the order they were made.
class MoveDialogTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolClasses2D();
        // Message boxes recorded by an earlier test would otherwise be found by LastMessage.
        testseam::ClearMessageBoxes();
    }
    void TearDown() override {
        // The combinations tool is registered apart from the window, so an empty registration
        // takes it out again before the base class tears down.
        RegisterSharedTool(SharedTool::Combinations, {});
        Plot2DWindowTest::TearDown();
    }
    // The command creates the dialog, and the window then hands it out by its slot, so the command
    // and the slot passed in must belong together.
    TDlg& Open(UINT command, ToolSlot slot) {
        w_->RouteCommand(command);
        TDlg* d = w_->ToolDialog(slot);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    TDialog& OpenCombinations() {
        w_->RouteCommand(kCmCombinations);
        auto* d = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::Combinations));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    bool Enabled(TDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    std::string LastMessage() const {
        const auto& boxes = testseam::MessageBoxes();
        return boxes.empty() ? std::string() : Cp1252ToUtf8(boxes.back().text);
    }
    // Evaluates the y tree, trees[1], of entry i with the variable x set to the given value. A
    // failed evaluation fails the test, so a returned 0 is not mistaken for a result.
    Real YAt(int i, Real x) {
        Real y = 0;
        EXPECT_TRUE(w_->EvaluateAt(w_->Inventory[i].trees[1].get(), VarTable::kX, x, y));
        return y;
    }
};

TEST_F(MoveDialogTest, AReflectionWithItsLineIsTakenBackOneEntryAtATime) {
    Add(209, {"3", "4"});
    TDlg& d = Open(kCmReflect, ToolSlot::Reflect);
    EXPECT_EQ(TextOf(d, kIde1), "1.0");
    EXPECT_TRUE(testseam::IsChecked(d, kIdr1));
    EXPECT_FALSE(Enabled(d, kIdbUndoLast));
    // The fourth choice takes a line by three coefficients. With 1, 1, 1 it is x + y = 1. The
    // point (3, 4) exceeds that by 6, so the reflection takes 6 off each coordinate and gives (-3,
    // -2), whose x is checked below.
    Click(d, kIdr4);
    for (int id : {kIde1, kIde2, kIde3})
        TypeText(d, id, "1");
    Click(d, kIdx1); // "Gerade sichtbar"
    ASSERT_TRUE(Click(d, kIdbApply));
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    // One click on the apply button adds two entries: the reflected point first, then the line,
    // because the line was asked to be visible.
    EXPECT_EQ(w_->Inventory[1].derivedKind, 104);
    EXPECT_EQ(w_->Inventory[2].derivedKind, 100);
    EXPECT_EQ(ValueOf(w_->Inventory[1].trees[0].get()), -3);

    ASSERT_TRUE(Click(d, kIdbUndoLast));
    EXPECT_EQ(w_->Inventory.LastIndex, 1); // the line went first
    ASSERT_TRUE(Click(d, kIdbUndoLast));
    EXPECT_EQ(w_->Inventory.LastIndex, 0);
    // Both entries are gone, so nothing is left to take back and the button is disabled again, as
    // it was before the first reflection.
    EXPECT_FALSE(Enabled(d, kIdbUndoLast));
}

TEST_F(MoveDialogTest, TurnAndShiftDialogsMakeTheirEntriesOrSayWhyNot) {
    Add(209, {"1", "0"});
    TDlg& turn = Open(kCmRotate, ToolSlot::Rotate);
    EXPECT_EQ(TextOf(turn, kIde1), "pi/3");
    Click(turn, kIdr2); // "Winkel"
    TypeText(turn, kIde1, "pi/2");
    ASSERT_TRUE(Click(turn, kIdbApply));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    EXPECT_EQ(w_->Inventory[1].derivedKind, 106);
    // A quarter turn takes (1, 0) to (0, 1), so y is 1. The comparison leaves room for rounding in
    // pi and the sine.
    EXPECT_NEAR(double(ValueOf(w_->Inventory[1].trees[1].get())), 1, 1e-15);

    TDlg& shift = Open(kCmTranslate, ToolSlot::Translate);
    EXPECT_EQ(Cp1252ToUtf8(shift.GetCaption()), "Verschieben um [a;b]");
    EXPECT_FALSE(testseam::IsVisible(shift, kIde3));
    // A shift must be a constant. The variable x is refused with a message, and the inventory
    // stays as it was.
    TypeText(shift, kIde1, "x");
    Click(shift, kIdbApply);
    EXPECT_EQ(LastMessage(), "widersprüchliche Daten");
    EXPECT_EQ(w_->Inventory.LastIndex, 1);
    TypeText(shift, kIde1, "2");
    Click(shift, kIdbApply);
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    // The shift works on the original point, not on the turned one: 1 + 2 = 3, whereas the turned
    // point with x near 0 would give about 2.
    EXPECT_EQ(ValueOf(w_->Inventory[2].trees[0].get()), 3);
}

TEST_F(MoveDialogTest, CombinationsFollowTheirSourcesAndOfferWhatThePairAllows) {
    Add(201, {"", "x^2"});
    Add(201, {"", "x+1"});
    TDialog& d = OpenCombinations();
    EXPECT_EQ(TextOf(d, kIdbCombineCompose), "f <-- g");
    ASSERT_TRUE(Click(d, kIdbCombineCompose));
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    // The label "f <-- g" means that g is put into f, so x^2 and x+1 give (x+1)^2. The other order
    // would give x^2+1, which already differs at x = 2: 5 instead of 9.
    for (Real x : {-3.0L, 0.0L, 0.5L, 2.0L})
        EXPECT_EQ(YAt(2, x), (x + 1) * (x + 1)) << x;
    ASSERT_TRUE(Click(d, kIdbCombinePlus));
    // At x = 2 the sum is 4 + 3 = 7.
    EXPECT_EQ(YAt(3, 2), 7);
    EXPECT_EQ(w_->Inventory[3].texts[1], "(x^2)+(x+1)");

    w_->Inventory[1].SetText(1, "x-1"); // g changes: both follow
    // The order matters: the source needs trees for its new text before the entries derived from
    // it are rebuilt. With g = x-1, at x = 3 the composition gives 2^2 = 4 and the sum 9 + 2 = 11.
    w_->CompileEntry(1);
    w_->RebuildDerived(1);
    EXPECT_EQ(YAt(2, 3), 4);
    EXPECT_EQ(YAt(3, 3), 11);

    // Setting LastIndex to -1 empties the inventory while the dialog stays open. The dialog must
    // be refilled after the new pair is added, or its buttons would still reflect the old pair.
    w_->Inventory.LastIndex = -1;
    Add(203, {"cos(t)", "sin(t)"});
    Add(203, {"t", "t"});
    w_->RefillSharedTool(SharedTool::Combinations);
    // Two parametric curves can be added, but not divided, raised to a power or composed.
    EXPECT_TRUE(Enabled(d, kIdbCombinePlus));
    EXPECT_FALSE(Enabled(d, kIdbCombineDivide));
    EXPECT_FALSE(Enabled(d, kIdbCombinePower));
    EXPECT_FALSE(Enabled(d, kIdbCombineCompose));

    w_->Inventory.LastIndex = -1;
    Add(210, {"1", "1"});
    Add(210, {"1", "0"});
    w_->RefillSharedTool(SharedTool::Combinations);
    // For two vector fields the divide and power buttons change their meaning: they split f into
    // its parts parallel and perpendicular to g.
    EXPECT_EQ(TextOf(d, kIdbCombineDivide), "f paral g");
    EXPECT_EQ(TextOf(d, kIdbCombinePower), "f senk g");
    ASSERT_TRUE(Click(d, kIdbCombineDivide));
    ASSERT_TRUE(Click(d, kIdbCombinePower));
    w_->SetVar(VarTable::kX, 0);
    w_->SetVar(VarTable::kY, 0);
    // With f = (1, 1) and g = (1, 0) the projection factor is 1/1 = 1, so the parallel part is g
    // itself and the remainder is (0, 1). Entry 2 is the parallel part because its button was
    // clicked first.
    EXPECT_EQ(ValueOf(w_->Inventory[2].trees[0].get()), 1); // parallel (1, 0)
    EXPECT_EQ(ValueOf(w_->Inventory[2].trees[1].get()), 0);
    EXPECT_EQ(ValueOf(w_->Inventory[3].trees[0].get()), 0); // perpendicular (0, 1)
    EXPECT_EQ(ValueOf(w_->Inventory[3].trees[1].get()), 1);
}

TEST_F(MoveDialogTest, ACompositionReplacesTheVariableOnlyNeverLettersInNames) {
    // The name exp holds an x: only the variable x takes g.
    Add(201, {"", "exp(x)+x"});
    Add(201, {"", "x+1"});
    TDialog& d = OpenCombinations();
    ASSERT_TRUE(Click(d, kIdbCombineCompose));
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    // The expected value puts x+1 both into the argument of exp and into the separate x. The
    // tolerance covers rounding, since the exponential is computed separately here.
    for (Real x : {-3.0L, 0.0L, 2.0L})
        EXPECT_NEAR(static_cast<double>(YAt(2, x)), static_cast<double>(std::exp(x + 1) + (x + 1)),
                    1e-12)
            << x;
}

TEST_F(MoveDialogTest, EveryErrorTheseToolsGiveHasItsText) {
    // The text of an error is the string resource at the error base plus its code; an empty string
    // would leave the user with a blank message.
    for (int code : {1, 4, 6, 9, 17, 108, 110, 114})
        EXPECT_FALSE(std::string(LoadStringRes(kStrErrorBase + code)).empty()) << code;
}

} // namespace
