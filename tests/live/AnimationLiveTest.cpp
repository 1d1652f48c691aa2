// A parameter animation as a user runs it from the slider: once A stops it, the window shows the
// picture of the value it stopped at, and nothing of the frames before.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kAnimating = "A=Abbruch P=Pause S=Schneller L=Langsamer";

// y = A sin(x) cycled with "Autozyk" and stopped with A; then the picture is drawn anew from
// scratch (the axes switched off and on): it is the picture the stop left.
void AStoppedCycleShowsThePictureOfItsLastValue() {
    LiveProgram program;
    program.Start();
    live::Pixels first, stopped, redrawn, axesOff;
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    live::UserScript user(std::chrono::seconds(90));
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Settle();
    user.Key(VK_F1).WaitActive("y = f(x)").Type("Asin(x)").Key(VK_RETURN);
    user.WaitActive(kUntitled2D);
    WaitDrawn(user, kUntitled2D, first);
    user.ChooseMenu({"&Anim", "A ..."})
        .WaitActive(kSliderA)
        .ClickText("Autozyk")
        .Wait("the cycle runs", [] { return !live::WindowsCaptioned(kAnimating).empty(); })
        .Do("note the time", [since] { *since = std::chrono::steady_clock::now(); })
        .Wait(
            "it runs a while",
            [since] { return std::chrono::steady_clock::now() - *since > std::chrono::seconds(2); })
        .Key('A')
        .Wait("the cycle has stopped", [] { return live::WindowsCaptioned(kAnimating).empty(); });
    WaitDrawn(user, kUntitled2D, stopped);
    user.Do("to the window", [] { ClickWindowCaptioned(kUntitled2D); })
        .WaitActive(kUntitled2D)
        .Key('A', MK_CONTROL);
    user.Wait("the axes are off",
              [&] { return PixelsChanged(PictureOf(kUntitled2D), stopped) > 100; });
    WaitDrawn(user, kUntitled2D, axesOff);
    user.Key('A', MK_CONTROL);
    user.Wait("the axes are on",
              [&] { return PixelsChanged(PictureOf(kUntitled2D), axesOff) > 100; });
    WaitDrawn(user, kUntitled2D, redrawn);
    user.Expect("the stopped picture is the picture of its value",
                [&] { return PixelsChanged(stopped, redrawn) == 0; });
    EXPECT_TRUE(user.Run()) << user.Failure() << " (" << PixelsChanged(stopped, redrawn)
                            << " pixels differ)";
}

} // namespace

TEST(OnX, AStoppedParameterCycleShowsThePictureOfItsLastValue) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    AStoppedCycleShowsThePictureOfItsLastValue();
}
