// The generic dialogs through the real widgets: results of the question boxes with buttons,
// Enter and Escape; caller buffers filled at set-up and written back only on OK; field
// limits; remembered positions; the number questions.
#include <gtest/gtest.h>

#include "base/Random.h"
#include "framework/dialogs/GenDlg.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/dialogs/MsgDlg.h"
#include "framework/docwin/AskValue.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"

namespace {

using testseam::Click;
using testseam::PressKey;
using testseam::ScriptNextDialog;
using testseam::TextOf;
using testseam::TypeText;

// Each test queues its script before the call that opens the dialog, because Execute and the Ask
// functions return only after the dialog has closed. The checks inside a script therefore run in
// the middle of that call, and those after it see the final result and buffers.
class SimpleDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        testseam::ClearScripts();
        // Placements draw random shifts: the same ones whichever tests ran before.
        ProgramRandom().Seed(3);
        parent_.Attr.Style = WS_OVERLAPPEDWINDOW;
        parent_.Attr.X = 100;
        parent_.Attr.Y = 100;
        parent_.Attr.W = 400;
        parent_.Attr.H = 300;
        // A fatal failure here makes gtest skip the test body, so no dialog is opened on a parent
        // that was never created. TearDown still runs.
        ASSERT_TRUE(parent_.Create());
        parent_.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The checks inside a script that never ran would be missed silently, so a leftover script
        // has to fail the test. The count must be taken before the scripts are cleared.
        EXPECT_EQ(testseam::PendingScripts(), 0u) << "a scripted dialog did not appear";
        testseam::ClearScripts();
    }

    TWindow parent_{nullptr, "Eltern"};
};

TEST_F(SimpleDialogs, MessageDialogButtonsAndKeys) {
    // One row is one dialog run. A nonzero button is clicked and the key is then ignored.
    struct Case {
        const char* templateName;
        int button; // 0: press the key instead
        UINT key;
        int result;
    };
    // Escape ends with IDCANCEL in all three templates, even where the row's other answers are
    // only Yes and No. Enter gives the box's own answer: IDOK for OKMBOX, IDYES for YNMBOX.
    const Case cases[] = {
        {"OKMBOX", IDOK, 0, IDOK},          {"OKMBOX", 0, VK_RETURN, IDOK},
        {"OKMBOX", 0, VK_ESCAPE, IDCANCEL}, {"YNMBOX", kIdbYes, 0, IDYES},
        {"YNMBOX", kIdbNo, 0, IDNO},        {"YNMBOX", 0, VK_ESCAPE, IDCANCEL},
        {"YNMBOX", 0, VK_RETURN, IDYES},    {"YNCMBOX", IDCANCEL, 0, IDCANCEL},
        {"YNCMBOX", kIdbNo, 0, IDNO},       {"YNCMBOX", 0, VK_ESCAPE, IDCANCEL},
    };
    for (const Case& c : cases) {
        TMsgDlg dlg(&parent_, c.templateName, "Vorsicht!", "Weiter?");
        // The script may capture the row by reference because Execute runs it before the loop
        // moves on.
        ScriptNextDialog([&](TDialog& d) {
            EXPECT_EQ(d.GetCaption(), "Vorsicht!");
            EXPECT_EQ(TextOf(d, kIdt1), "Weiter?");
            if (c.button)
                EXPECT_TRUE(Click(d, c.button));
            else
                PressKey(d, c.key);
        });
        EXPECT_EQ(dlg.Execute(), c.result) << c.templateName << " " << c.button << " " << c.key;
    }
}

TEST_F(SimpleDialogs, GenDlgBindsOnlyTheGivenBuffersAndWritesThemBackOnOk) {
    std::string a = "1", b = "2", c = "3";
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(TextOf(d, kIde1), "1");
        EXPECT_EQ(TextOf(d, kIde2), "2");
        TypeText(d, kIde1, "abcdefghijkl"); // capacity 10: nine characters fit
        TypeText(d, kIde2, "y");
        PressKey(d, VK_ESCAPE);
    });
    // All three strings are bound here, yet Escape leaves them as they were, so the second round
    // starts again from "1" and "2".
    EXPECT_EQ(TGenDlg(&parent_, "TABLELOHI", 10, &a, &b, &c).Execute(), IDCANCEL);
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "2");

    ScriptNextDialog([](TDialog& d) {
        TypeText(d, kIde1, "abcdefghijkl");
        TypeText(d, kIde2, "y");
        TypeText(d, kIde3, "unbound");
        PressKey(d, VK_RETURN);
    });
    // This time c is not passed. The third field can still be typed into, but its text has nowhere
    // to go and c stays "3".
    EXPECT_EQ(TGenDlg(&parent_, "TABLELOHI", 10, &a, &b).Execute(), IDOK);
    EXPECT_EQ(a, "abcdefghi");
    EXPECT_EQ(b, "y");
    EXPECT_EQ(c, "3");
}

TEST_F(SimpleDialogs, GenBoolDlgBindsTheCheckBoxes) {
    std::string fields[6] = {"1", "2", "3", "4", "5", "6"};
    // The two flags start out different, so boxes bound in the wrong order would fail the first
    // checks in the script.
    bool first = true, second = false;
    ScriptNextDialog([](TDialog& d) {
        EXPECT_TRUE(testseam::IsChecked(d, kIdx1));
        EXPECT_FALSE(testseam::IsChecked(d, kIdx2));
        EXPECT_EQ(TextOf(d, kIde6), "6");
        // A click toggles the box: first goes from true to false and second from false to true,
        // visible to the caller only after OK.
        Click(d, kIdx1);
        Click(d, kIdx2);
        TypeText(d, kIde6, "-6");
        Click(d, IDOK);
    });
    EXPECT_EQ(TGenBoolDlg(&parent_, "AUTOBOXA", &first, &second, 20, &fields[0], &fields[1],
                          &fields[2], &fields[3], &fields[4], &fields[5])
                  .Execute(),
              IDOK);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(fields[5], "-6");

    // first is false by now. The click ticks its box, but Cancel drops the change, so a true
    // afterwards would mean a write-back without OK.
    ScriptNextDialog([](TDialog& d) {
        Click(d, kIdx1);
        Click(d, IDCANCEL);
    });
    TGenBoolDlg(&parent_, "AUTOBOXA", &first, &second, 20, &fields[0]).Execute();
    EXPECT_FALSE(first);
}

TEST_F(SimpleDialogs, InputDialogsTakeBufferSizeMinusTwoCharacters) {
    std::string text = "alt";
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Eingabe");
        EXPECT_EQ(TextOf(d, kIdt1), "Suche nach");
        EXPECT_EQ(TextOf(d, kIde1), "alt");
        TypeText(d, kIde1, "123456789");
        PressKey(d, VK_RETURN);
    });
    // With a size of 7 the field takes 5 characters, so "123456789" is cut to "12345". TGenDlg
    // counts differently: its capacity of 10 leaves room for nine.
    EXPECT_EQ(TInpDlg(&parent_, "Eingabe", "Suche nach", text, 7).Execute(), IDOK);
    EXPECT_EQ(text, "12345");

    std::string x = "1", y = "2", z = "3";
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(TextOf(d, kIdt2), "y");
        TypeText(d, kIde2, "22");
        PressKey(d, VK_RETURN);
    });
    // Only two label and buffer pairs are given here; the later call adds "z" as an optional third
    // pair after the size.
    EXPECT_EQ(TInp2Dlg(&parent_, "Zwei", "TWOINPUT", "x", "y", &x, &y, 10).Execute(), IDOK);
    EXPECT_EQ(y, "22");
    ScriptNextDialog([](TDialog& d) {
        TypeText(d, kIde1, "11");
        PressKey(d, VK_ESCAPE);
    });
    // Escape discards the "11" typed into the first field, so x keeps its "1".
    TInp2Dlg(&parent_, "Zwei", "TWOINPUT", "x", "y", &x, &y, 10, "z", &z).Execute();
    EXPECT_EQ(x, "1");
}

TEST_F(SimpleDialogs, AskIntInRangeStoresWhatWasTypedAndReportsTheRange) {
    // The value column is what the caller's variable holds afterwards, starting from 7.
    struct Case {
        const char* typed;
        bool ok;
        ErrorCode code;
        int value;
    };
    // An answer out of range is still stored: "-5" gives kErrOutOfRange and leaves -5 in the
    // variable, so a caller must look at the code before using the value. Text without a number
    // reads as 0, which lies in the range and gives kErrNone. Cancel keeps the 7 although "99" was
    // typed.
    const Case cases[] = {
        {"-5", true, kErrOutOfRange, -5},
        {"250", true, kErrNone, 250},
        {"abc", true, kErrNone, 0},
        {"99", false, kErrAnswerCancelled, 7},
    };
    for (const Case& c : cases) {
        int value = 7;
        ScriptNextDialog([&](TDialog& d) {
            EXPECT_EQ(TextOf(d, kIde1), "7");
            TypeText(d, kIde1, c.typed);
            Click(d, c.ok ? IDOK : IDCANCEL);
        });
        // The upper bound is the largest 32-bit int, so the rows can only leave the range at its
        // lower end.
        EXPECT_EQ(AskIntInRange(&parent_, "Eingabe", "Millisekunden", 0, 2147483647, value), c.code)
            << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
    }
}

TEST_F(SimpleDialogs, AskLongDoubleShowsTheFormattedValue) {
    Real value = 2.5L;
    ScriptNextDialog([](TDialog& d) {
        // Width 6 with 3 decimals: "2.500" has five characters, so one blank is put in front.
        EXPECT_EQ(TextOf(d, kIde1), " 2.500");
        TypeText(d, kIde1, std::string(60, '1')); // the field takes 48 characters
        EXPECT_EQ(TextOf(d, kIde1).size(), 48u);
        // Typing replaces the long row of ones. The number is read up to the "x", so 1.25e2 gives
        // 125, which floating point holds exactly and EXPECT_EQ can compare.
        TypeText(d, kIde1, "1.25e2x");
        Click(d, IDOK);
    });
    EXPECT_EQ(AskLongDouble(&parent_, "Eingabe", "Wert", 6, 3, value), kErrNone);
    EXPECT_EQ(value, 125.0L);
    ScriptNextDialog([](TDialog& d) { PressKey(d, VK_ESCAPE); });
    EXPECT_EQ(AskLongDouble(&parent_, "Eingabe", "Wert", 6, 3, value), kErrAnswerCancelled);
    EXPECT_EQ(value, 125.0L);
}

TEST_F(SimpleDialogs, RememberedPositionIsUsedExactlyOnceKnown) {
    // The pair -1, -1 stands for a position not yet known; the first run replaces it with the
    // place where the dialog was closed.
    TPoint position{-1, -1};
    TPoint firstCorner;
    ScriptNextDialog([&](TDialog& d) {
        firstCorner = d.GetWindowRect().TopLeft();
        // SWP_NOSIZE makes the call ignore the two zeros for width and height, so only the corner
        // moves.
        d.SetWindowPos(nullptr, 123, 87, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Click(d, IDOK);
    });
    TDlg(&parent_, "OKMBOX", &position).Execute();
    EXPECT_EQ(position, TPoint(123, 87));
    // Two more runs, because a shift added on opening would be stored on closing and show up in
    // the next one.
    for (int i = 0; i < 2; ++i) {
        ScriptNextDialog([&](TDialog& d) {
            EXPECT_EQ(d.GetWindowRect().TopLeft(), TPoint(123, 87));
            Click(d, IDOK);
        });
        TDlg(&parent_, "OKMBOX", &position).Execute();
    }
}

TEST_F(SimpleDialogs, DialogOpensBesideItsParent) {
    // The screen must be wide enough to leave room beside the parent. If the parent ends at 500
    // and the dialog is 300 wide, the centred left edge is 500 + (1600 - 500 - 300) / 2 = 900, and
    // 890 to 910 passes.
    SetScreenSizeForTest(1600, 1200);
    ScriptNextDialog([&](TDialog& d) {
        const TRect own = d.GetWindowRect();
        const TRect parent = parent_.GetWindowRect();
        // The screen has room right of the parent: centred there, shifted by at most 10.
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int centred = parent.right + (screenWidth - parent.right - own.Width()) / 2;
        EXPECT_LE(std::abs(own.left - centred), 10);
        EXPECT_GE(own.top, 40 - 9);
        Click(d, IDOK);
    });
    TDlg(&parent_, "OKMBOX").Execute();
    // Done after Execute, so that the fixed size holds while the dialog is placed but does not
    // carry over to later tests.
    SetScreenSizeForTest(0, 0);
}

} // namespace
