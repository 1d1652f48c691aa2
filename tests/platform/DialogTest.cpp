// Dialogs from templates and by code, driven through the real widgets: results of modal runs,
// Enter and Escape, field limits, masked fields, scripted message boxes and the controls.
#include <gtest/gtest.h>

#include <string>

#include "platform/Dialog.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"

namespace {

// A question dialog as the program's message dialogs are: "Ja" ends with 6, "Nein" with 7.
class QuestionDlg : public TDialog {
public:
    // The text is copied into a string of the dialog's own, because it is shown later, in
    // SetupWindow, when the caller's view may have ended.
    QuestionDlg(std::string_view tmpl, std::string_view text)
        : TDialog(nullptr, tmpl), text_(text) {}
    void SetupWindow() override {
        TDialog::SetupWindow();
        SetDlgItemText(kIdt1, text_);
    }
    // Commands of the two answer buttons are looked up here first. The base class is asked when
    // neither entry matches, so OK and Cancel keep their usual handling.
    bool Find(TEventInfo& ev) override {
        using T = TResponseTable<QuestionDlg>;
        // Built on the first call and shared by all dialogs of this class. That works because the
        // entries name member functions and no object; the object comes in with *this at each
        // lookup.
        static const T table{T::Command(kIdbYes, &QuestionDlg::CmYes),
                             T::Command(kIdbNo, &QuestionDlg::CmNo)};
        return table.Find(*this, ev) || TDialog::Find(ev);
    }
    // The argument of Destroy becomes the result of Execute: Return in YNMBOX gives 6 by this way,
    // a click on "Nein" gives 7.
    void CmYes() { Destroy(6); }
    void CmNo() { Destroy(7); }

private:
    std::string text_;
};

// A one-line input with a caller's buffer of k bytes: the field takes k - 1 characters, and
// the text goes back only when the dialog closes with OK.
class InputDlg : public TDialog {
public:
    // The edit takes the dialog as its parent and the id of the template's field, so it stands for
    // that field instead of adding a second one. A size of 5 lets four characters in.
    InputDlg(std::string& buffer, unsigned size)
        : TDialog(nullptr, "ONEINPUT"), buffer_(buffer), edit_(this, kIde1, size) {}
    void SetupWindow() override {
        TDialog::SetupWindow();
        SetDlgItemText(kIdt1, "Suche nach");
        edit_.SetText(buffer_);
    }
    // Asked when the dialog is to close with OK. Returning false keeps it open, and Cancel leaves
    // the buffer as it was, which the test of the limit checks with "bleibt".
    bool CanClose() override {
        // The one refused answer. The message box runs its own modal loop inside this call, so it
        // has been answered before the dialog learns that it stays open.
        if (edit_.GetText() == "nein") {
            ::MessageBox(GetHandle(), "unverständlich", "hmm ...", MB_OK);
            return false;
        }
        buffer_ = edit_.GetText();
        return TDialog::CanClose();
    }
    TEdit& Edit() { return edit_; }

private:
    // A reference, not a copy: the caller's string must live at least as long as the dialog.
    std::string& buffer_;
    TEdit edit_;
};

TEST(Dialog, EnterAndEscapeEndWithTheButtonIdsEvenWhenTheButtonIsHidden) {
    // Results 1 and 2 are IDOK and IDCANCEL. The 6 for Return in YNMBOX comes from CmYes, so that
    // key reaches the "Ja" button; Escape gives 2 there although the Cancel button is hidden.
    struct Case {
        const char* tmpl;
        UINT key;
        int result;
    } cases[] = {{"OKMBOX", VK_RETURN, 1}, {"OKMBOX", VK_ESCAPE, 2},  {"YNMBOX", VK_ESCAPE, 2},
                 {"YNMBOX", VK_RETURN, 6}, {"YNCMBOX", VK_ESCAPE, 2}, {"ONEINPUT", VK_RETURN, 1}};
    for (const Case& c : cases) {
        QuestionDlg dlg(c.tmpl, "Änderungen speichern?");
        // The script has to be registered before Execute, which does not return until the dialog
        // has ended. It runs inside that call, so capturing the loop's case by reference is sound.
        testseam::ScriptNextDialog([&](TDialog& d) {
            EXPECT_EQ(testseam::TextOf(d, kIdt1), "Änderungen speichern?");
            testseam::PressKey(d, c.key);
        });
        EXPECT_EQ(dlg.Execute(), c.result) << c.tmpl << " key " << c.key;
    }
    // The counterpart to the Escape case above: the key works through the hidden Cancel button, a
    // click does not. The refused click must leave the dialog open, or the following click on
    // "Nein" could not end it with 7.
    QuestionDlg yn("YNMBOX", "?");
    testseam::ScriptNextDialog([](TDialog& d) {
        EXPECT_FALSE(testseam::IsVisible(d, IDCANCEL));
        EXPECT_FALSE(testseam::Click(d, IDCANCEL)) << "a hidden button cannot be clicked";
        EXPECT_TRUE(testseam::Click(d, kIdbNo));
    });
    EXPECT_EQ(yn.Execute(), 7);
}

TEST(Dialog, EscapeGivesCancelWithoutAnyCancelButton) {
    // Built by code with an OK button as its one control, so the IDCANCEL expected below must come
    // from the dialog's own treatment of Escape and from no button.
    class Bare : public TDialog {
    public:
        Bare()
            : TDialog(nullptr, "Eingabe", 200, 80), ok_(this, IDOK, "OK", 60, 40, 80, 24, true) {}
        TButton ok_;
    } dlg;
    testseam::ScriptNextDialog([](TDialog& d) { testseam::PressKey(d, VK_ESCAPE); });
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
}

TEST(Dialog, EditWithLimitKTakesKMinusOneCharacters) {
    std::string buffer = "alt";
    InputDlg dlg(buffer, 5);
    testseam::ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(testseam::TextOf(d, kIde1), "alt");
        // Typing replaces what the field held: were the letters added to "alt", the four that fit
        // would read "alta" and not "abcd".
        testseam::TypeText(d, kIde1, "abcdefgh");
        EXPECT_EQ(testseam::TextOf(d, kIde1), "abcd");
        testseam::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(buffer, "abcd");

    std::string kept = "bleibt";
    // The limit of 20 leaves ample room for "anders", so the unchanged string below is owed to
    // Cancel and not to a cut.
    InputDlg cancelled(kept, 20);
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIde1, "anders");
        testseam::Click(d, IDCANCEL);
    });
    EXPECT_EQ(cancelled.Execute(), IDCANCEL);
    EXPECT_EQ(kept, "bleibt") << "cancel leaves the caller's buffer";
}

TEST(Dialog, RefusedCloseShowsItsMessageAndTheDialogStaysOpen) {
    // The record of message boxes is shared by the tests of the program, so it is emptied before
    // the count of exactly one is checked.
    testseam::ClearMessageBoxes();
    std::string buffer;
    InputDlg dlg(buffer, 20);
    // Two dialog scripts serve a single Execute. The first has its OK refused by CanClose, the
    // message box takes the scripted IDOK, and the dialog, still open, then goes on to the second
    // script, whose text is accepted.
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIde1, "nein");
        testseam::Click(d, IDOK);
    });
    testseam::ScriptNextMessageBox(IDOK);
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIde1, "pi/3");
        testseam::PressKey(d, VK_RETURN);
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(buffer, "pi/3");
    // An ASSERT, because the lines after it index the first entry and must not run on an empty
    // record.
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    EXPECT_EQ(testseam::MessageBoxes()[0].caption, "hmm ...");
    EXPECT_EQ(testseam::MessageBoxes()[0].text, "unverständlich");
    // Nothing is left over: the one dialog used up both of its scripts and the box used its
    // answer. A leftover would otherwise act on a dialog of a later test.
    EXPECT_EQ(testseam::PendingScripts(), 0u);
}

// The password field of its template shows bullets and holds what was typed.
TEST(Dialog, MaskedFieldShowsBullets) {
    TDialog dlg(nullptr, "ASKPW");
    // Declared after the dialog that is its parent, so it is destroyed before it.
    TEdit edit(&dlg, kIde1, 20);
    testseam::ScriptNextDialog([&](TDialog& d) {
        testseam::TypeText(d, kIde1, "geheim");
        // TextOf gives the field's content, DisplayedText what the user sees. The search below is
        // stricter than the comparison before it, as it also rules out the word standing among
        // other characters.
        EXPECT_EQ(testseam::TextOf(d, kIde1), "geheim");
        EXPECT_NE(testseam::DisplayedText(d, kIde1), "geheim");
        EXPECT_EQ(testseam::DisplayedText(d, kIde1).find("geheim"), std::string::npos);
        testseam::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
}

TEST(Dialog, MessageBoxButtonsAndEscape) {
    testseam::ClearMessageBoxes();
    testseam::ScriptNextMessageBox(IDOK);
    EXPECT_EQ(::MessageBox(nullptr, "Datei ist nicht zu öffnen", "hmm ...", MB_OK), IDOK);
    testseam::ScriptNextMessageBox(IDNO);
    EXPECT_EQ(::MessageBox(nullptr, "Existierende Datei ersetzen?", "Vorsicht!", MB_YESNOCANCEL),
              IDNO);
    // This box is driven by a key as a dialog is, instead of being given its answer, so the
    // meaning of Escape itself is tested: IDOK where OK is the one button, IDCANCEL where the box
    // has a Cancel button.
    testseam::ScriptNextDialog([](TDialog& d) { testseam::PressKey(d, VK_ESCAPE); });
    EXPECT_EQ(::MessageBox(nullptr, "Nur OK", "Info", MB_OK), IDOK) << "Escape in an OK box is OK";
    testseam::ScriptNextDialog([](TDialog& d) { testseam::PressKey(d, VK_ESCAPE); });
    EXPECT_EQ(::MessageBox(nullptr, "Ja oder nein", "Frage", MB_YESNOCANCEL), IDCANCEL);
    // Boxes answered by a key are recorded as well as those with a scripted answer, which makes
    // four.
    ASSERT_EQ(testseam::MessageBoxes().size(), 4u);
    EXPECT_EQ(testseam::MessageBoxes()[1].text, "Existierende Datei ersetzen?");
    EXPECT_EQ(testseam::MessageBoxes()[1].caption, "Vorsicht!");
    EXPECT_EQ(testseam::MessageBoxes()[1].result, IDNO);

    // The counter runs on through the tests, so the difference is checked and not the value. A box
    // without a script returns IDCANCEL even with MB_OK, which tells it from one closed by Escape.
    int before = testseam::UnscriptedModalCount();
    EXPECT_EQ(::MessageBox(nullptr, "niemand antwortet", "", MB_OK), IDCANCEL);
    EXPECT_EQ(testseam::UnscriptedModalCount(), before + 1);
}

TEST(Dialog, RadioButtonsOfOneGroupExcludeEachOther) {
    TDialog dlg(nullptr, "FWDPTAB");
    testseam::ScriptNextDialog([](TDialog& d) {
        EXPECT_TRUE(testseam::Click(d, kIdr1));
        EXPECT_TRUE(testseam::IsChecked(d, kIdr1));
        EXPECT_TRUE(testseam::Click(d, kIdr2));
        EXPECT_TRUE(testseam::IsChecked(d, kIdr2));
        EXPECT_FALSE(testseam::IsChecked(d, kIdr1));
        EXPECT_EQ(testseam::TextOf(d, kIdr1), "Feldbreite");
        // The program can clear a group and still check one button exclusively.
        auto* second = dynamic_cast<TCheckBox*>(d.ChildWithId(kIdr2));
        auto* first = dynamic_cast<TCheckBox*>(d.ChildWithId(kIdr1));
        ASSERT_TRUE(first && second);
        // An exclusive group in Qt does not let its checked button be unchecked directly, so
        // clearing it from the program is a case of its own. Checking the first and then the
        // second button afterwards shows that the group still excludes.
        second->SetCheck(BF_UNCHECKED);
        EXPECT_FALSE(testseam::IsChecked(d, kIdr2));
        first->SetCheck(BF_CHECKED);
        second->SetCheck(BF_CHECKED);
        EXPECT_TRUE(testseam::IsChecked(d, kIdr2));
        EXPECT_FALSE(testseam::IsChecked(d, kIdr1));
        testseam::Click(d, IDCANCEL);
    });
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
    EXPECT_EQ(dlg.GetCaption(), "Format");
}

TEST(Dialog, ModelessShowsAndHides) {
    TDialog dlg(nullptr, "ONEINPUT");
    // Create returns at once and starts no modal loop, so no script is needed and the test itself
    // drives the dialog.
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(dlg.IsModal());
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.ShowWindow(SW_HIDE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_NE(dlg.GetHandle(), nullptr) << "hidden, not destroyed";
    // Cancelling a modeless dialog destroys its window, whereas hiding it above left the handle
    // valid.
    dlg.CmCancel();
    EXPECT_EQ(dlg.GetHandle(), nullptr);
}

// ---- controls built by code ----

class ControlsDlg : public TDialog {
public:
    ControlsDlg()
        : TDialog(nullptr, "Steuerelemente", 400, 300), list(this, 301, 10, 10, 120, 100),
          multi(this, 302, 140, 10, 120, 100), combo(this, 303, 10, 120, 120, 24),
          check(this, 304, "&Rahmen", 140, 120, 120, 20), bar(this, 305, 10, 160, 200, 16, true) {
        // Set in the constructor, before Create makes the control, so that the list is made with
        // extended selection.
        multi.Attr.Style |= LBS_EXTENDEDSEL;
    }
    void EvChildNotify(UINT id, UINT code) override {
        notes.push_back(std::to_string(id) + ":" + std::to_string(code));
    }
    // Keeps code and position as "code@position": a line down that ends at 2 is noted as "1@2".
    void EvHScroll(UINT code, UINT pos, HWND) override {
        scrolls.push_back(std::to_string(code) + "@" + std::to_string(pos));
    }

    // A scroll bar that only stops at even positions.
    class EvenBar : public TScrollBar {
    public:
        using TScrollBar::TScrollBar;
        // Rounds towards zero to an even number: 3 becomes 2, 57 becomes 56, and 100 stays. As the
        // function is virtual, moves made by Scroll pass through it too.
        void SetPosition(int p) override { TScrollBar::SetPosition(p - p % 2); }
    };

    TListBox list;
    TListBox multi;
    TComboBox combo;
    TCheckBox check;
    EvenBar bar;
    std::vector<std::string> notes;
    std::vector<std::string> scrolls;
};

TEST(Controls, ListComboCheckAndScrollBar) {
    ControlsDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);

    for (const char* s : {"Gerade", "Parabel", "Kreis"})
        dlg.list.AddString(s);
    EXPECT_EQ(dlg.list.GetCount(), 3);
    EXPECT_EQ(dlg.list.GetSelIndex(), LB_ERR);
    dlg.list.SetSelIndex(2);
    EXPECT_EQ(dlg.list.GetSelIndex(), 2);
    EXPECT_EQ(dlg.list.GetString(2), "Kreis");
    // The search ignores case and compares the beginning: "par" finds "Parabel" at index 1.
    EXPECT_EQ(dlg.list.FindString("par"), 1);
    dlg.list.SetHorizontalExtent(500);
    EXPECT_EQ(dlg.list.GetHorizontalExtent(), 500);

    for (int i = 0; i < 5; ++i)
        dlg.multi.AddString("Eintrag " + std::to_string(i));
    dlg.multi.SetSel(1, true);
    dlg.multi.SetSel(3, true);
    EXPECT_EQ(dlg.multi.GetSelIndexes(), (std::vector<int>{1, 3}));
    // The index -1 stands for all items, so this clears the whole selection.
    dlg.multi.SetSel(-1, false);
    EXPECT_EQ(dlg.multi.GetSelIndexes(), std::vector<int>{});
    EXPECT_EQ(dlg.list.SetSel(0, true), LB_ERR) << "single-selection list";

    dlg.combo.AddString("Euler");
    dlg.combo.AddString("Runge-Kutta");
    dlg.combo.SetSelIndex(1);
    EXPECT_EQ(dlg.combo.GetSelIndex(), 1);
    EXPECT_EQ(dlg.combo.GetText(), "Runge-Kutta");

    EXPECT_EQ(dlg.check.GetCheck(), BF_UNCHECKED);
    EXPECT_TRUE(testseam::Click(dlg, 304));
    EXPECT_EQ(dlg.check.GetCheck(), BF_CHECKED);
    dlg.check.Toggle();
    EXPECT_EQ(dlg.check.GetCheck(), BF_UNCHECKED);

    dlg.bar.SetRange(0, 100);
    dlg.bar.SetPageMagnitude(10);
    dlg.bar.SetLineMagnitude(3);
    // From 0 a line of 3 asks for 3 and stops at 2; the page of 10 then leads to 12, which is even
    // already.
    dlg.bar.Scroll(SB_LINEDOWN);
    EXPECT_EQ(dlg.bar.GetPosition(), 2) << "the overriding slot bounds the move";
    dlg.bar.Scroll(SB_PAGEDOWN);
    EXPECT_EQ(dlg.bar.GetPosition(), 12);
    dlg.bar.Scroll(SB_BOTTOM);
    EXPECT_EQ(dlg.bar.GetPosition(), 100);
    dlg.bar.Scroll(SB_THUMBTRACK, 57);
    EXPECT_EQ(dlg.bar.GetPosition(), 56);
    // The notices carry the position the bar really took, not the one asked for: the thumb dragged
    // to 57 reports 56.
    EXPECT_EQ(dlg.scrolls, (std::vector<std::string>{"1@2", "3@12", "7@100", "5@56"}));
    dlg.CmCancel();
}

} // namespace

#include "platform/FrameWindow.h"
#include "platform/RichEdit.h"

namespace {

TEST(Controls, RichEditKeepsTheProgramsLineEndsAndPositions) {
    TFrameWindow frame(nullptr, "Notizen");
    TRichEdit edit(nullptr, 30, "", 0, 0, 123, 123);
    // The client is set before Create, so that frame and edit are made together.
    frame.SetClientWindow(&edit);
    ASSERT_TRUE(frame.Create());
    edit.SetText("xx\r\nABC\r\nxx");
    EXPECT_EQ(edit.GetText(), "xx\r\nABC\r\nxx");
    EXPECT_EQ(edit.GetNumLines(), 3);
    // Cleared so that the check after ReplaceSelection proves that the replacement sets the mark.
    edit.ClearModify();
    EXPECT_FALSE(edit.IsModified());
    // Positions count "\r\n" as two characters: "xx\r\n" takes 0 to 3, so "ABC" runs from 4 up to,
    // not including, 7. Position 5 is the "B" on the line with index 1.
    edit.SetSelection(4, 7);
    EXPECT_EQ(edit.GetSelectedText(), "ABC");
    int s = 0, e = 0;
    edit.GetSelection(s, e);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 7);
    EXPECT_EQ(edit.GetLineFromPos(5), 1);
    edit.ReplaceSelection("abc");
    EXPECT_TRUE(edit.IsModified());
    EXPECT_EQ(edit.GetText(), "xx\r\nabc\r\nxx");

    edit.LimitText(5);
    edit.SetText("");
    edit.ReplaceSelection("123456789");
    EXPECT_EQ(edit.GetText(), "12345") << "typing stops at the limit";
    EXPECT_EQ(frame.GetClientRect().Width(), edit.GetWindowRect().Width())
        << "the client fills the frame";
    frame.SetIconResource("PLOTICON");
    // The edit goes out of scope before the frame, so the frame gives it up first.
    frame.SetClientWindow(nullptr);
}

} // namespace
