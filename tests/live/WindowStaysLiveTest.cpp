// A 2-D window stays live after its long runs: once a formula whose every value is a long loop
// is drawn, the window takes its menu commands by key and by mouse, repaints when it is resized,
// asks before it closes with unsaved work and takes the answer; a box that a command opens takes
// its answer by key and by click.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

// Opens a 2-D window from the launcher and draws the formula typed into the dialog of F1.
live::UserScript& DrawTyped(live::UserScript& user, const std::string& formula,
                            live::Pixels& drawn) {
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kUntitled2D)
        .Settle()
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Type(formula)
        .Key(VK_RETURN)
        .WaitActive(kUntitled2D);
    return WaitDrawn(user, kUntitled2D, drawn);
}

// The columns at the right edge of a picture show something drawn (the x-axis crosses them).
bool RightEdgeDrawn(const live::Pixels& p, int columns) {
    live::Pixels edge;
    edge.width = columns;
    edge.height = p.height;
    for (int y = 0; y < p.height; ++y)
        for (int x = p.width - columns; x < p.width; ++x)
            edge.colours.push_back(p.At(x, y));
    return DrawnPixels(edge) > 0;
}

// After y = sum(k*x,k,1,50) is drawn: Strg+I opens the inventory and a click on the menu the
// formula dialog, a larger window is drawn anew to its new edge, and the close box asks
// "Vorsicht!", which Escape answers with "Abbrechen" (the window stays) and a click on "Nein"
// with closing.
void TakesCommandsRepaintsAndAsksBeforeClosing() {
    LiveProgram program;
    program.Start();
    live::Pixels drawn;
    live::ScreenWindow before;
    constexpr int kGrowth = 160;
    live::UserScript user(std::chrono::seconds(90));
    DrawTyped(user, "sum(k*x,k,1,50)", drawn)
        .Key('I', MK_CONTROL)
        .WaitActivePrefix("Inventar")
        .Key(VK_ESCAPE)
        .WaitActive(kUntitled2D)
        .ChooseMenu({"Gleichung", "1. y = f(x) ..."})
        .WaitActive("y = f(x)")
        .Key(VK_ESCAPE)
        .WaitActive(kUntitled2D)
        .Do("drag the frame larger",
            [&] {
                before = live::ActiveWindow();
                live::ResizeBy(before, kGrowth, 60);
            })
        .Wait("the larger window is drawn to its new right edge",
              [&] {
                  live::Pixels now = PictureOf(kUntitled2D);
                  return now.width >= before.client.Width() + kGrowth &&
                         RightEdgeDrawn(now, kGrowth / 2);
              })
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive("Vorsicht!")
        .Key(VK_ESCAPE)
        .WaitActive(kUntitled2D)
        .Do("close the window again", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive("Vorsicht!")
        .ClickText("Nein")
        .WaitGone(kUntitled2D);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// "PiCTeX Datei ..." writes the file named by typing into the file dialog and reports it in the
// box "Erfolg", which Return closes the first time and a click on OK the second.
void PictexBoxTakesReturnAndAClick() {
    LiveProgram program;
    program.Start();
    live::Pixels drawn;
    live::UserScript user(std::chrono::seconds(90));
    DrawTyped(user, "sum(1/k^2,k,1,50)", drawn);
    struct Answer {
        const char* file;
        bool click;
    };
    for (const Answer answer : {Answer{"first.tex", false}, Answer{"second.tex", true}}) {
        const std::string file = (program.Folder() / answer.file).string();
        user.ChooseMenu({"Datei", "PiCTeX Datei ..."})
            .WaitActive("Speichern unter")
            .Key('A', MK_CONTROL)
            .Type(file)
            .Key(VK_RETURN)
            .WaitActive("PiCTeX Setup")
            .Key(VK_RETURN)
            .WaitActive("Erfolg")
            .Expect("the file was written",
                    [file] { return std::filesystem::file_size(file) > 0; });
        if (answer.click)
            user.ClickText("OK");
        else
            user.Key(VK_RETURN);
        user.WaitGone("Erfolg").WaitActive(kUntitled2D);
    }
    user.Key('I', MK_CONTROL).WaitActivePrefix("Inventar").Key(VK_ESCAPE).WaitActive(kUntitled2D);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(WindowStaysLive, AfterALongFormulaItTakesCommandsRepaintsAndAsksBeforeClosing) {
    TakesCommandsRepaintsAndAsksBeforeClosing();
}

TEST(WindowStaysLive, TheBoxAfterAPictexExportTakesReturnAndAClick) {
    PictexBoxTakesReturnAndAClick();
}

TEST(OnX, AfterALongFormulaTheWindowTakesCommandsRepaintsAndAsksBeforeClosing) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TakesCommandsRepaintsAndAsksBeforeClosing();
}

TEST(OnX, TheBoxAfterAPictexExportTakesReturnAndAClick) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    PictexBoxTakesReturnAndAClick();
}
