// "Typen zulassen": the check marks and the degree range of the quiz, with the refusals of
// its OK.
#include <gtest/gtest.h>

#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/quiz/QuizWindow.h"

namespace {

// Drives the modal dialog for the allowed types through scripts and compares the window's Choice
// before and after. Select queues a script and picks the menu command; the script then runs inside
// that command, reads or sets boxes and ends the dialog with OK or Esc. The tests share the
// fixture's Choice, which Allow sets at the start. Together they show what OK takes over, what it
// refuses or replaces, and what Esc leaves alone.
class QuizSwitchDialog : public QuizWindowTest {
protected:
    // "Auswählen ..." with the script acting on the dialog.
    void Select(const testseam::DialogScript& script) {
        // Drops boxes recorded earlier, so the texts read afterwards are those of this dialog.
        testseam::ClearMessageBoxes();
        // Has to come before the menu command, which does not return until the modal dialog has
        // closed.
        testseam::ScriptNextDialog(script);
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmSelectTypes));
    }
    // A click toggles the box, so it is made only when the state differs from the one wanted.
    static void SetBox(TDialog& d, int flag, bool on) {
        if (testseam::IsChecked(d, kIdxFamilyFirst + flag) != on)
            testseam::Click(d, kIdxFamilyFirst + flag);
    }
};

TEST_F(QuizSwitchDialog, ShowsTheChoiceAndTakesDegreesInRange) {
    Allow({kFamilyPolynomial, kFamilyTan}, 2, 4);
    struct Case {
        const char* minimum;
        const char* maximum;
        bool taken;
    };
    // The limits 1 and 8 are accepted themselves, 0 and 9 lie just outside, 4..3 is within the
    // limits but reversed, and a word is no number.
    const Case cases[] = {{"3", "3", true},  {"1", "8", true},  {"0", "3", false},
                          {"4", "3", false}, {"2", "9", false}, {"zwei", "3", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.minimum) + ".." + k.maximum);
        // Accepted degrees carry over to the next case: the second shows 3..3 from the first, and
        // all later ones show 1..8, since refused entries change nothing.
        const FamilyChoice before = w_->Choice;
        std::vector<std::string> shown;
        bool stayedOpen = false;
        const int unscripted = testseam::UnscriptedModalCount();
        Select([&](TDialog& d) {
            // Read before the script changes anything, so it records what the dialog took from the
            // choice.
            for (int i = 0; i < kFamilyCount; ++i)
                shown.push_back(testseam::IsChecked(d, kIdxFamilyFirst + i) ? "x" : "-");
            shown.push_back(testseam::TextOf(d, kIde1) + ".." + testseam::TextOf(d, kIde2));
            SetBox(d, kFamilySin, true);
            testseam::TypeText(d, kIde1, k.minimum);
            testseam::TypeText(d, kIde2, k.maximum);
            if (!k.taken) {
                // The refusal's box, then the dialog, which stays open, takes the next script.
                testseam::ScriptNextMessageBox(IDOK);
                // Queued before OK is clicked, because the refusal runs inside that click. If the
                // dialog closed instead, this script would not run and stayedOpen would remain
                // false.
                testseam::ScriptNextDialog([&](TDialog& still) {
                    stayedOpen = true;
                    testseam::PressKey(still, VK_ESCAPE);
                });
            }
            testseam::Click(d, IDOK);
        });
        EXPECT_EQ(testseam::UnscriptedModalCount(), unscripted) << "an unexpected modal";
        EXPECT_EQ(stayedOpen, !k.taken);
        std::vector<std::string> expected(kFamilyCount, "-");
        for (int f = 0; f < kFamilyCount; ++f)
            if (before.Allows(f))
                expected[static_cast<std::size_t>(f)] = "x";
        expected.push_back(std::to_string(before.minDegree) + ".." +
                           std::to_string(before.maxDegree));
        EXPECT_EQ(shown, expected);
        // The check marks count at once, even when the degrees are refused and Esc ends it.
        EXPECT_TRUE(w_->Choice.Allows(kFamilySin));
        EXPECT_EQ(MessageBoxTexts(), k.taken ? std::vector<std::string>{}
                                             : std::vector<std::string>{"jenseits der Grenzen"});
        const std::int16_t minimum =
            k.taken ? std::int16_t(std::stoi(k.minimum)) : before.minDegree;
        const std::int16_t maximum =
            k.taken ? std::int16_t(std::stoi(k.maximum)) : before.maxDegree;
        EXPECT_EQ(w_->Choice.minDegree, minimum);
        EXPECT_EQ(w_->Choice.maxDegree, maximum);
        // Cleared so that the next case finds this box unmarked again and its click is a real
        // change.
        w_->Choice.flags[kFamilySin] = 0;
    }
}

TEST_F(QuizSwitchDialog, NoFamilyLeavesTheSpecialParabolaAlone) {
    for (const bool absoluteValues : {false, true}) {
        Allow({kFamilyPolynomial, kFamilyExponential});
        Select([&](TDialog& d) {
            // The loop clears the mark for absolute values too, as it has a slot among the flags;
            // the next line sets it as the case asks. Alone it does not count as a family, so the
            // message is expected both times.
            for (int i = 0; i < kFamilyCount; ++i)
                SetBox(d, i, false);
            SetBox(d, kAbsoluteValues, absoluteValues);
            testseam::Click(d, IDOK);
        });
        FamilyChoice expected;
        expected.flags.fill(0);
        expected.flags[kFamilyParabola] = 1;
        expected.flags[kAbsoluteValues] = absoluteValues;
        EXPECT_EQ(w_->Choice.flags, expected.flags);
        EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"brauche mindestens eine"});
        EXPECT_EQ(testseam::MessageBoxes().at(0).caption, "hmm ...");
    }
}

TEST_F(QuizSwitchDialog, EscapeKeepsTheChoiceAndTheProblemStays) {
    Allow({kFamilyPolynomial}, 2, 2);
    const std::string problem = w_->Inventory[0].texts[1];
    Select([&](TDialog& d) {
        SetBox(d, kFamilyCot, true);
        testseam::TypeText(d, kIde2, "5");
        testseam::PressKey(d, VK_ESCAPE);
    });
    // Esc without OK discards the new mark. In the degree test the marks survive Esc because OK
    // had already taken them before refusing the numbers.
    EXPECT_FALSE(w_->Choice.Allows(kFamilyCot));
    EXPECT_EQ(w_->Choice.maxDegree, 2);
    EXPECT_EQ(w_->Inventory[0].texts[1], problem);
}

} // namespace
