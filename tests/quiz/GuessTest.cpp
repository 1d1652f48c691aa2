// Guesses typed into the input dialog: a formula with the problem's values is right, one that
// differs by 0.001 somewhere is wrong and drawn beside the problem, one without values where the
// problem has them is refused with a message; "Antwort" shows the formula.
#include <gtest/gtest.h>

#include "quiz/GuessCheck.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/quiz/QuizWindow.h"

namespace {

class QuizGuess : public QuizWindowTest {
protected:
    // "Rate ..." with the text typed into the dialog and OK (or Cancel); what the field
    // offered first.
    std::string Guess(const std::string& text, int button = IDOK) {
        std::string offered, caption;
        testseam::ScriptNextDialog([&](TDialog& d) {
            caption = d.GetCaption();
            offered = testseam::TextOf(d, kIde1);
            testseam::TypeText(d, kIde1, text);
            testseam::Click(d, button);
        });
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmGuess));
        EXPECT_EQ(caption, "Rate meine Gleichung");
        return offered;
    }
    std::string Status() { return Cp1252ToUtf8(w_->GetCaption()); }
    bool GuessShown() const { return w_->Inventory.LastIndex == 1; }
};

TEST_F(QuizGuess, AGuessIsJudgedByItsValuesAtPointsOfTheView) {
    struct Case {
        const char* guess;
        const char* status;
        bool drawn;
    };
    const Case cases[] = {
        {"x^2-4", "Perfekt!", false},
        {"(x+2)(x-2)+0.0005", "Perfekt!", false},
        {"x^2-4-0.0005", "Perfekt!", false},
        {"x^2-4+0.001", "Nochmal versuchen?", true},
        {"x^2-4+0.001(1+sgn(x))/2", "Nochmal versuchen?", true}, // off on half the view
        {"x^2", "Nochmal versuchen?", true},
        {"x^2-4+", "widersprüchliche Daten", false},
        {"log(x-100)", "zu wenige Vergleichsstellen -- nochmal versuchen?", true},
        // Values only right of x = 4, a tenth of the view.
        {"x^2-5+sgn(root(2,x-4)+1)", "zu wenige Vergleichsstellen -- nochmal versuchen?", true},
    };
    SetProblem("(x-2)(x+2)");
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        ProgramRandom().Seed(seed);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.guess);
            Guess(k.guess);
            EXPECT_EQ(Status(), k.status);
            EXPECT_EQ(GuessShown(), k.drawn);
            if (k.drawn) {
                EXPECT_EQ(w_->Inventory[1].texts[1], k.guess);
            }
        }
    }
}

TEST_F(QuizGuess, AWrongGuessIsDrawnInTheAnswerColourAndOfferedAgain) {
    SetProblem("(x-2)(x+2)");
    EXPECT_EQ(Guess("x"), "") << "no wrong guess shown yet";
    ASSERT_TRUE(GuessShown());
    Repaint();
    const COLORREF guessColour = w_->GetColour(w_->ColourSlots[kSlotGuess]);
    ASSERT_NE(guessColour, w_->GetColour(w_->ColourSlots[kSlotProblem]));
    for (Real x : {-3.0L, 1.0L, 2.5L})
        EXPECT_TRUE(ClientPixelNear(w_->XToPixel(x), w_->YToPixel(x), guessColour)) << x;

    // The next guess starts from the last one; cancelling keeps it on screen.
    EXPECT_EQ(Guess("x+1", IDCANCEL), "x");
    EXPECT_TRUE(GuessShown());
    EXPECT_EQ(Status(), "Nochmal versuchen?");
    // A formula error takes it away.
    EXPECT_EQ(Guess("(x"), "x");
    EXPECT_FALSE(GuessShown());
    EXPECT_EQ(Status(), "Klammern nicht paarweise");
    // A new problem takes a wrong guess away too.
    Guess("x");
    ASSERT_TRUE(GuessShown());
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmNewProblem));
    EXPECT_FALSE(GuessShown());
    EXPECT_EQ(Status(), "Rate meine Gleichung");
}

TEST_F(QuizGuess, TheSamplePointsLieInTheCurrentView) {
    // The guess agrees with the problem on the right half-plane only.
    SetProblem("abs(x)");
    w_->SetViewBox(10, 0, 5, 0, false);
    Guess("x");
    EXPECT_EQ(Status(), "Perfekt!");
    w_->SetViewBox(0, 0, 5, 0, false);
    Guess("x");
    EXPECT_EQ(Status(), "Nochmal versuchen?");
}

TEST_F(QuizGuess, AnswerShowsTheFormulaAndChangesNothing) {
    SetProblem("2sin(3x)+1");
    testseam::ClearMessageBoxes();
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmAnswer));
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    EXPECT_EQ(testseam::MessageBoxes()[0].caption, "Antwort");
    EXPECT_EQ(testseam::MessageBoxes()[0].text, "y = 2sin(3x)+1");
    EXPECT_EQ(w_->Inventory[0].texts[1], "2sin(3x)+1");
    Guess("1+2sin(3x)");
    EXPECT_EQ(Status(), "Perfekt!");
}

TEST(QuizGuessComparison, PointsWithoutValuesAreSkippedButAGuessMustHaveValuesWhereTheProblemHas) {
    struct Case {
        int both, problemOnly, guessOnly;
        Real difference;
        GuessVerdict verdict;
    };
    const Case cases[] = {
        {25, 0, 0, 0, GuessVerdict::Right},         {13, 12, 0, 0, GuessVerdict::Right},
        {12, 13, 0, 0, GuessVerdict::TooFewPoints}, {0, 25, 0, 0, GuessVerdict::TooFewPoints},
        {0, 0, 25, 0, GuessVerdict::TooFewPoints},  {5, 0, 20, 0.0009L, GuessVerdict::Right},
        {5, 20, 0, 0.001L, GuessVerdict::Wrong},
    };
    for (const Case& k : cases) {
        GuessComparison c;
        for (int i = 0; i < k.both; ++i)
            c.Add(Real(i), Real(i) + (i == 2 ? k.difference : 0));
        for (int i = 0; i < k.problemOnly; ++i)
            c.Add(Real(i), std::nullopt);
        for (int i = 0; i < k.guessOnly; ++i)
            c.Add(std::nullopt, Real(i));
        EXPECT_EQ(c.Verdict(), k.verdict) << k.both << " " << k.problemOnly << " " << k.guessOnly;
    }
}

} // namespace
