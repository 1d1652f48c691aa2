// The dialog of the user-defined functions, driven as a user would: typing, the radio buttons,
// "Eingabe", "Bearbeiten", "Kopieren" and "Löschen".
#include "framework/funcwin/FuncDlg.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

// Drives the dialog through its controls and checks the effects in the list lines, the message
// boxes, the engine and the count of change notices. The fixture builds a fresh engine, window and
// dialog for each test; Enter fills in the fields and applies them, and Lines reads the list back.
// The listener merely counts, so a test can tell a stored function from a refused one.
class Listener : public UserFunctionsListener {
public:
    void UserFunctionsChanged() override { ++changes; }
    int changes = 0;
};

class FuncDialog : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        BuildKeywordTable(engine_);
        engine_.userFunctions.listener = &listener_;
        window_ = MakeWindow();
        window_->WriteSettingsFlag = false;
        dialog_ = std::make_unique<TFuncDlg>(*window_, engine_);
        ASSERT_TRUE(dialog_->Create());
        dialog_->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The dialog was built on a reference to the window, so it goes first. Both have to be
        // reset here, because the members are destroyed only after the base TearDown has run.
        dialog_.reset();
        window_.reset();
        GraphWindowTest::TearDown();
    }

    void Enter(const char* name, const char* formula, bool twoArguments = false) {
        // The one-argument button is not clicked, so a one-argument call relies on that choice
        // still being active.
        if (twoArguments)
            testseam::Click(*dialog_, kIdr2);
        testseam::TypeText(*dialog_, kIde1, name);
        testseam::TypeText(*dialog_, twoArguments ? kIde3 : kIde2, formula);
        testseam::Click(*dialog_, kIdbApply);
    }

    std::vector<std::string> Lines() const {
        auto* list = dynamic_cast<TListBox*>(dialog_->GetDlgItem(kIdlFunctions));
        std::vector<std::string> lines;
        // Without a list box the result is empty, and the comparison in the test fails instead of
        // the program crashing.
        for (int i = 0; list && i < list->GetCount(); ++i)
            lines.push_back(list->GetString(i));
        return lines;
    }

    FormulaEngine engine_;
    Listener listener_;
    std::unique_ptr<TTestGraphWin> window_;
    std::unique_ptr<TFuncDlg> dialog_;
};

TEST_F(FuncDialog, EnteredFunctionsAppearInTheList) {
    Enter("k", "x^3-x");
    Enter("g", "x*y", true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"K(X) = X^3-X", "G(X,Y) = X*Y"}));
    EXPECT_EQ(listener_.changes, 2);
    EXPECT_EQ(testseam::TextOf(*dialog_, kIde1), "");
    EXPECT_EQ(testseam::TextOf(*dialog_, kIde3), "");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FuncDialog, ErrorsAndWarnings) {
    Enter("sin", "x+1");
    Enter("f", "2*a"); // stored, with a warning
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Bezeichnung schon vorhanden", "X kommt nicht vor"}));
    EXPECT_EQ(Lines(), std::vector<std::string>{"F(X) = 2*A"});
    // The refused "sin" sends no notice, while the function stored with a warning does.
    EXPECT_EQ(listener_.changes, 1);
}

TEST_F(FuncDialog, EditReplacesAndCopyAddsANewFunction) {
    Enter("f", "x^2");
    // With one line and none selected "Bearbeiten" takes that line.
    testseam::Click(*dialog_, kIdbEdit);
    EXPECT_EQ(testseam::TextOf(*dialog_, kIde1), "F");
    EXPECT_EQ(testseam::TextOf(*dialog_, kIde2), "X^2");
    testseam::TypeText(*dialog_, kIde1, "sin"); // editing may rename freely
    testseam::TypeText(*dialog_, kIde2, "x^4");
    testseam::Click(*dialog_, kIdbApply);
    EXPECT_EQ(Lines(), std::vector<std::string>{"SIN(X) = X^4"});
    // Applying ends the edit. Otherwise the next entry would replace SIN instead of adding H.
    EXPECT_EQ(dialog_->EditTarget(), kNoUserFunction);

    Enter("h", "x+y", true);
    ASSERT_TRUE(testseam::Select(*dialog_, kIdlFunctions, 1));
    testseam::Click(*dialog_, kIdbCopy);
    // The copy brings the number of arguments and the formula along, so typing a new name is
    // enough.
    EXPECT_TRUE(testseam::IsChecked(*dialog_, kIdr2));
    testseam::TypeText(*dialog_, kIde1, "hh");
    testseam::Click(*dialog_, kIdbApply);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"SIN(X) = X^4", "H(X,Y) = X+Y", "HH(X,Y) = X+Y"}));
}

TEST_F(FuncDialog, DeleteNeedsAChoiceAmongSeveral) {
    Enter("a", "x");
    Enter("b", "x");
    testseam::Click(*dialog_, kIdbDelete);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Auswahl treffen"});
    ASSERT_TRUE(testseam::Select(*dialog_, kIdlFunctions, 0));
    testseam::Click(*dialog_, kIdbDelete);
    EXPECT_EQ(Lines(), std::vector<std::string>{"B(X) = X"});
    // The engine is checked too, since a shorter list alone would not prove the deletion.
    EXPECT_EQ(engine_.userFunctions.size(), 1u);
}

TEST_F(FuncDialog, CloseOnlyHides) {
    testseam::Click(*dialog_, IDCANCEL);
    EXPECT_FALSE(dialog_->IsWindowVisible());
    EXPECT_NE(dialog_->GetHandle(), nullptr);
}

} // namespace
