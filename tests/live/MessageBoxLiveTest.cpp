// Message boxes as a user answers them from the keyboard: the plain letter of a button ("J" for
// "Ja") answers as Alt with the letter does, and the 2-D window's question before "Neu" is
// answered with N.
#include <gtest/gtest.h>

#include <string>

#include "graphcore/PlotWin.h"
#include "platform/Dialog.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

// Each case queues a script of keystrokes and then raises the box from the test itself. MessageBox
// returns only once the box is answered, so the script must be started first and play while the
// call is waiting. The return value shows which button was taken, and Run afterwards reports
// whether the script got through its steps.
TEST(MessageBoxLive, APlainLetterAnswersTheButtonItMarks) {
    struct Case {
        UINT type;
        UINT key;
        UINT modifiers;
        int answer;
    };
    // J stands here plain and with Alt, and both must give IDYES; N must give IDNO with or without
    // a cancel button in the box.
    const Case cases[] = {
        {MB_YESNOCANCEL, 'J', 0, IDYES},      {MB_YESNOCANCEL, 'N', 0, IDNO},
        {MB_YESNOCANCEL, 'J', MK_ALT, IDYES}, {MB_YESNO, 'N', 0, IDNO},
        {MB_RETRYCANCEL, 'W', 0, IDRETRY},    {MB_ABORTRETRYIGNORE, 'I', 0, IDIGNORE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
        live::UserScript user;
        user.WaitActive("Vorsicht!").Settle().Key(c.key, c.modifiers);
        user.Start();
        EXPECT_EQ(::MessageBox(nullptr, "\xC4nderungen speichern?", "Vorsicht!", c.type), c.answer);
        EXPECT_TRUE(user.Run()) << user.Failure();
    }
}

TEST(MessageBoxLive, ALetterThatMarksNoButtonAnswersNothing) {
    live::UserScript user;
    user.WaitActive("Vorsicht!")
        .Settle()
        .Type("x")
        .Settle()
        .Expect("the box is still there",
                [] { return live::ActiveWindow().caption == "Vorsicht!"; })
        .Key(VK_ESCAPE);
    user.Start();
    // IDCANCEL comes from the closing Escape. By itself it could not tell whether x had already
    // cancelled the box, hence the check in between.
    EXPECT_EQ(::MessageBox(nullptr, "\xC4nderungen speichern?", "Vorsicht!", MB_YESNOCANCEL),
              IDCANCEL);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// Control with N asks for the new document, while the later plain N answers the question this
// raises.
TEST(MessageBoxLive, NAnswersTheQuestionBeforeANewDocument) {
    LiveProgram program;
    program.Start();
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kUntitled2D)
        .Settle()
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Key(VK_RETURN)
        .WaitActive(kUntitled2D)
        .Settle()
        .Key('N', MK_CONTROL)
        .WaitActive("Vorsicht!")
        .Settle()
        .Key('N')
        .WaitGone("Vorsicht!")
        .WaitActive("Unbenannt.qv2")
        .Settle()
        .Expect("the new document has no graph", [] {
            // The focus may be in a child window, so the search climbs the parents to the plot
            // window. A LastIndex of -1 passes and 0 fails; finding no plot window fails too.
            for (TWindow* w = TWindow::FromHandle(live::FocusWindow()); w; w = w->GetParent())
                if (auto* plot = dynamic_cast<TPlotWin*>(w))
                    return plot->Inventory.LastIndex < 0;
            return false;
        });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
