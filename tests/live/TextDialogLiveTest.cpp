// A free text of the 2-D window as a user places and edits it: in mouse mode "Text" a right
// click opens "Text bearbeiten", Return places the typed text, and a right click on the text
// opens the dialog again for it, with OK and Abbruch whole on the screen; a click on OK closes it.
#include <gtest/gtest.h>

#include "framework/textanno/ZEBWint.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kTextDialog = "Text bearbeiten";

// The 2-D window of that caption, or null.
TZEBWint* TextWindow() {
    const auto shown = live::WindowsCaptioned(kUntitled2D);
    return shown.empty() ? nullptr
                         : dynamic_cast<TZEBWint*>(TWindow::FromHandle(shown.front().handle));
}

void EditAPlacedText() {
    LiveProgram program;
    program.Start();
    const double ratio = ScreenRatio();
    TPoint at;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kUntitled2D)
        .Settle()
        .ChooseMenu({"Maus", "Text"})
        .Settle()
        .Do("right-click into the window",
            [&] {
                const TRect client = live::ActiveWindow().client;
                at = {client.left + client.Width() / 3, client.top + client.Height() / 3};
                live::Click(at, MK_RBUTTON);
            })
        .WaitActive(kTextDialog)
        .Settle()
        .Type("Hallo")
        .Key(VK_RETURN)
        .WaitActive(kUntitled2D)
        .Settle()
        .Expect("the text is placed",
                [] { return TextWindow() && TextWindow()->Texts.size() == 1; })
        .Do("right-click on the text",
            [&] {
                live::Click({at.x + 4, at.y + 4}, MK_RBUTTON);
            })
        .WaitActive(kTextDialog)
        .Settle()
        .Expect("the dialog shows the text",
                [] { return live::ControlRectWithText(live::ActiveWindow(), "Hallo").Width() > 0; })
        .Expect("OK is whole inside the dialog on the screen",
                [ratio] { return ShownWholeAt(ratio, "OK"); })
        .Expect("Abbruch is whole inside the dialog on the screen",
                [ratio] { return ShownWholeAt(ratio, "Abbruch"); })
        .ClickText("OK")
        .WaitGone(kTextDialog)
        .WaitActive(kUntitled2D)
        .Expect("the text was edited, not another one placed",
                [] { return TextWindow() && TextWindow()->Texts.size() == 1; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

// Run at ratio 1 (LiveOnX) and 1.5 (LiveOnXAtRatio1_5).
TEST(OnX, ARightClickOnATextEditsItAndOKClosesTheDialogAtEveryRatio) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    EditAPlacedText();
}
