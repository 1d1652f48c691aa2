// The function quiz's main road as a user takes it: a guess typed into its dialog is drawn
// beside the function to guess (the caption says to try again), the answer shown, the window
// closed.
#include <gtest/gtest.h>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
constexpr const char* kQuizWindow = "Rate meine Gleichung";
constexpr const char* kTryAgain = "Nochmal versuchen?"; // the caption after a wrong guess
} // namespace

TEST(QuizRoad, TypedGuessIsDrawnAndAnswered) {
    LiveProgram program;
    program.Start();
    live::UserScript user;
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Funktions-Quiz"})
        .WaitActive(kQuizWindow)
        .Wait("the function to guess is drawn",
              [] { return DrawnPixels(PictureOf(kQuizWindow)) > 500; })
        .Key(VK_F4)
        .Wait("the guess dialog is open", [] { return live::ActiveWindow().modal; })
        .Type("3")
        .Key(VK_RETURN)
        .WaitActive(kTryAgain)
        .Wait("the guess y = 3 is on the screen",
              [] { return !ColouredLineRows(PictureOf(kTryAgain)).empty(); })
        .Key(VK_F5)
        .Wait("the answer is shown", [] { return live::ActiveWindow().modal; })
        .Key(VK_RETURN)
        .WaitActive(kTryAgain)
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitGone(kTryAgain);
    EXPECT_TRUE(user.Run()) << user.Failure();
}
