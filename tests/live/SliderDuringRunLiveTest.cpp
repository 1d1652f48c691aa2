// A slider of a window that runs a long drawing, as a user meets it: a click on the slider
// waits for the run, which goes on until A stops it, and moves the parameter once the run has
// stopped, instead of drawing the window anew inside its own drawing.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "resources/Ids.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kSystemInventory = "Inventar f\xFCr Unbenannt1.qv2";
// A stops the run and keeps the count of positions drawn: read again, the system runs as long.
constexpr auto kLongRun = std::chrono::seconds(8);

bool SystemRuns() {
    return !live::WindowsCaptioned(kRunCaption).empty();
}

std::string ValueShown(HWND slider) {
    auto* field = dynamic_cast<TEdit*>(TWindow::FromHandle(live::ControlOf(slider, kIde1)));
    return field ? field->GetText() : std::string{};
}

// A press on the title bar, which the window manager takes: the window comes to the front and
// gets the keyboard, and the program sees no click.
void ClickTitleBar(HWND window) {
    for (const live::ScreenWindow& w : live::TopWindows())
        if (w.handle == window)
            live::Click({w.titleBar.left + 40, (w.titleBar.top + w.titleBar.bottom) / 2});
}

} // namespace

// A planets system without the view's limits runs until A stops it. Saved with the slider of A
// shown, it is read again: its window shows the slider and runs the system. On the X server,
// whose window manager lets the user click the running window's title bar for the keyboard.
TEST(OnX, AClickOnASliderWaitsForTheRunningSystemOfItsWindow) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / "endless.qv2").string();
    HWND planets = nullptr, slider = nullptr;
    std::string before;
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    live::UserScript user(std::chrono::seconds(120));
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunCaption)
        .Do("note the planets window", [&] { planets = live::ActiveWindow().handle; })
        .Key('A')
        .Wait("the first run has stopped", [] { return !SystemRuns(); })
        .Key('I', MK_CONTROL)
        .WaitActive(kSystemInventory)
        .ClickText("Bearbeiten")
        .WaitActive("Planetensystem")
        .ClickText("Grenzen setzen")
        .ClickText("Viele")
        .ClickText("Zeichnen")
        .Wait("the system runs without limits", SystemRuns)
        .Do("note the time", [since] { *since = std::chrono::steady_clock::now(); })
        .Wait("it runs for some seconds",
              [since] { return std::chrono::steady_clock::now() - *since > kLongRun; })
        .Key('A')
        .Wait("it has stopped", [] { return !SystemRuns(); })
        .Do("back to the planets window", [&] { ClickTitleBar(planets); })
        .WaitActive(kUntitled2D)
        .ChooseMenu({"&Anim", "A ..."})
        .WaitActive(kSliderA)
        .Do("note the slider", [&] { slider = live::ActiveWindow().handle; })
        .Do("back to the planets window", [&] { ClickTitleBar(planets); })
        .WaitActive(kUntitled2D)
        .Key('S', MK_CONTROL)
        .WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("endless.qv2")
        .Key('O', MK_CONTROL)
        .WaitActive("\xD6"
                    "ffnen")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .Wait("the read system runs", SystemRuns)
        .Wait("its slider is shown",
              [&] {
                  const auto shown = live::WindowsCaptioned(kSliderA);
                  if (shown.empty())
                      return false;
                  slider = shown.front().handle;
                  before = ValueShown(slider);
                  return true;
              })
        // Read, the slider is shown again and brought to the front: the window manager frames
        // and places it before it makes it active, and the click aims at where it then lies.
        .WaitActive(kSliderA)
        .Do("click the right end of the slider",
            [&] {
                const TRect bar = live::ScreenRectOf(live::ControlOf(slider, kIdsParamSlider));
                live::Click({bar.right - 20, (bar.top + bar.bottom) / 2});
            })
        .Settle()
        .Expect("the system still runs", SystemRuns)
        .Expect("the slider's value waits for it", [&] { return ValueShown(slider) == before; })
        .Do("click the planets window's title bar", [&] { ClickTitleBar(planets); })
        .Key('A')
        .Wait("the run has stopped", [] { return !SystemRuns(); })
        .Wait("then the click moves the parameter", [&] { return ValueShown(slider) != before; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
