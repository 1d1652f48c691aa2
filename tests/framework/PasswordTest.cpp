// Password protection and author information of a document window, through the password
// dialog, the password question and saved documents.
#include <gtest/gtest.h>

#include "resources/Ids.h"
#include "tests/framework/TestDocWindow.h"

namespace {

using testseam::Click;
using testseam::ScriptNextDialog;
using testseam::TextOf;
using testseam::TypeText;

constexpr int kPasswordField = kIde1;
constexpr int kConfirmField = kIde2;
// First of four author fields with consecutive ids; SetProtection counts up from here.
constexpr int kAuthorField = kIde3;

// Runs the password commands with scripted dialogs. The helpers only queue an answer, which is
// used when the command opens its dialog, so they must be called before the command and in the
// order in which the dialogs appear.
class Password : public DocWindowTest {
protected:
    // Fills the password dialog with the given boxes checked and presses "Setzen" (or
    // "Löschen").
    void SetProtection(const std::string& password, const std::string& confirmation,
                       std::vector<int> boxes, bool set = true,
                       std::vector<std::string> author = {}) {
        // Captured by copy, because the script runs after this function has returned and its
        // parameters are gone.
        ScriptNextDialog([=](TDialog& d) {
            EXPECT_EQ(d.TemplateName(), "SETPW");
            TypeText(d, kPasswordField, password);
            TypeText(d, kConfirmField, confirmation);
            // Only "Speichern/Umbenennen verhindern" starts checked.
            if (!testseam::IsChecked(d, kIdx1))
                ADD_FAILURE() << "box 271 not checked at set-up";
            // Unchecks the default box, so that the boxes checked at the end are exactly those
            // listed. A caller that wants this one names it, and the second click checks it again.
            Click(d, kIdx1);
            for (int box : boxes)
                Click(d, box);
            for (std::size_t i = 0; i < author.size(); ++i)
                TypeText(d, kAuthorField + static_cast<int>(i), author[i]);
            // The button that removes the protection carries the id IDCANCEL.
            Click(d, set ? IDOK : IDCANCEL);
        });
    }

    // Answers the password question.
    void AnswerPassword(const std::string& typed, bool ok = true) {
        ScriptNextDialog([=](TDialog& d) {
            EXPECT_EQ(d.TemplateName(), "ASKPW");
            // The question must open empty and not show a password typed earlier.
            EXPECT_EQ(TextOf(d, kIde1), "");
            TypeText(d, kIde1, typed);
            Click(d, ok ? IDOK : IDCANCEL);
        });
    }
};

TEST_F(Password, SettingAndClearingOnAnUnprotectedWindow) {
    SetProtection("geheim", "geheim", {kIdx2, kIdx4}, true, {"Anna", "1.3.2025", "a@b.de", ""});
    ASSERT_TRUE(testseam::ChooseMenuItem(*win_, kCmPassword));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Geschützt"});
    // The second and fourth box set these two flags; the default box was unchecked, so
    // kProtectSave is missing.
    EXPECT_EQ(win_->ProtectionFlags, kProtectInventory | kShowAuthor);
    EXPECT_EQ(win_->Passwords.password, "geheim");
    EXPECT_EQ(win_->Passwords.date, "1.3.2025");
    EXPECT_TRUE(win_->Unlocked);
    EXPECT_TRUE(win_->Modified);
    // The plus sign at the end of the caption marks a protected document; it is gone again once
    // the protection is removed.
    EXPECT_EQ(win_->GetCaption(), "Unbenannt1.qv2+");
    EXPECT_TRUE(testseam::MenuItem(*win_, kCmAuthor).enabled);

    // Saving is not guarded by bits 2 and 0x400, the inventory is.
    win_->Unlocked = false;
    // No answer is queued: access to something unprotected is granted without a question.
    EXPECT_TRUE(win_->CheckAccess(kProtectSave));
    // The password typed is right, but leaving the question with Cancel still refuses access.
    AnswerPassword("geheim", false);
    EXPECT_FALSE(win_->CheckAccess(kProtectInventory));

    // Changing the protection asks; "Löschen" removes it.
    testseam::ClearMessageBoxes();
    // Two dialogs follow each other, as the window is locked here: first the question for the old
    // password, then the dialog that sets or removes the protection.
    AnswerPassword("geheim");
    SetProtection("", "", {}, false);
    ASSERT_TRUE(testseam::ChooseMenuItem(*win_, kCmPassword));
    // Removing the protection gives the same message as leaving the dialog on an unprotected
    // window.
    EXPECT_EQ(Messages(), std::vector<std::string>{"kein Zugriff"});
    EXPECT_EQ(win_->ProtectionFlags, 0);
    EXPECT_EQ(win_->Passwords.author, "");
    EXPECT_EQ(win_->GetCaption(), "Unbenannt1.qv2");
    EXPECT_FALSE(testseam::MenuItem(*win_, kCmAuthor).enabled);
}

TEST_F(Password, DialogRefusesEmptyMismatchedAndBoxlessEntries) {
    struct Case {
        const char* password;
        const char* confirmation;
        bool box; // leave "Speichern/Umbenennen verhindern" checked
        const char* message;
    };
    // An empty confirmation is reported as nothing to do and not as a mismatch. The third row gets
    // that message too, although its two texts differ in case, since no box is checked.
    const Case cases[] = {
        {"", "", true, "nichts zu tun"},
        {"abc", "abd", true, "nicht identisch"},
        {"abc", "ABC", false, "nichts zu tun"},
        {"abc", "", true, "nichts zu tun"},
    };
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        ScriptNextDialog([&](TDialog& d) {
            TypeText(d, kPasswordField, c.password);
            TypeText(d, kConfirmField, c.confirmation);
            if (!c.box)
                Click(d, kIdx1);
            Click(d, IDOK);
            // Still open: the message was shown and the dialog stays.
            if (std::string(c.password) != c.confirmation && !std::string(c.confirmation).empty()) {
                // After two different entries both fields are emptied, so the user has to type the
                // pair anew.
                EXPECT_EQ(TextOf(d, kPasswordField), "");
                EXPECT_EQ(TextOf(d, kConfirmField), "");
            }
            // A refused OK leaves the dialog running, so the script has to close it; this adds
            // "kein Zugriff" as the second message.
            Click(d, IDCANCEL);
        });
        win_->CmPassword();
        const std::vector<std::string> expected = {c.message, "kein Zugriff"};
        EXPECT_EQ(Messages(), expected) << c.password << "/" << c.confirmation;
        EXPECT_EQ(win_->ProtectionFlags, 0);
    }
}

TEST_F(Password, SavedProtectionAsksAtTheFirstSaveOnly) {
    const std::string path = Path("geschuetzt.qv2");
    // The literal is split so that the 1 does not become part of the hexadecimal escape. The two
    // escaped bytes are one UTF-8 character, which becomes the single byte 0xFF in code page 1252,
    // the highest value the scrambling has to carry.
    const std::string password = Utf8ToCp1252("Kühl\xC3\xBF"
                                              "1"); // with bytes above 127
    SetProtection(password, password, {kIdx1}, true, {"Anna"});
    win_->CmPassword();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Geschützt"});
    EXPECT_EQ(win_->Passwords.password, password);
    win_->Content = "geheim";
    testseam::AnswerNextChooser(true, path);
    // No password is asked for here: the window in which the protection was set is already
    // unlocked.
    ASSERT_TRUE(testseam::ChooseMenuItem(*win_, kCmSaveAs));

    // A second window stands for a later opening of the file. Password, author and flags come from
    // the document, but the unlocked state does not, so the reader starts locked.
    TTestDocWin reader;
    ASSERT_TRUE(reader.Create());
    reader.FileData.FileName = path;
    ASSERT_EQ(reader.ReadDocument(), kErrNone);
    EXPECT_EQ(reader.Passwords.password, password);
    EXPECT_EQ(reader.Passwords.author, "Anna");
    EXPECT_EQ(reader.ProtectionFlags, kProtectSave);
    EXPECT_FALSE(reader.Unlocked);

    testseam::ClearMessageBoxes();
    // Modified shows the outcome: a save that goes through clears it, a refused one leaves it set.
    reader.Modified = true;
    AnswerPassword("falsch");
    ASSERT_TRUE(testseam::ChooseMenuItem(reader, kCmSave));
    EXPECT_EQ(Messages(), std::vector<std::string>{"nicht autorisiert"});
    EXPECT_TRUE(reader.Modified); // a named document stays unwritten

    // The right password unlocks the window for as long as it is open, which is why the second
    // save below has no answer queued.
    AnswerPassword(password);
    ASSERT_TRUE(testseam::ChooseMenuItem(reader, kCmSave));
    EXPECT_FALSE(reader.Modified);
    reader.Modified = true;
    ASSERT_TRUE(testseam::ChooseMenuItem(reader, kCmSave)); // no question again
    EXPECT_FALSE(reader.Modified);
}

TEST_F(Password, AuthorBoxShowsFourLines) {
    // The date is empty on purpose: it still takes its own line in the box, so the lines keep
    // their places.
    win_->Passwords = {"pw", "Anna", "", "a@b.de", "quorvil.example"};
    win_->ProtectionFlags = kProtectSave | kShowAuthor;
    ASSERT_TRUE(testseam::ChooseMenuItem(*win_, kCmAuthor));
    const auto& boxes = testseam::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Autor");
    EXPECT_EQ(boxes[0].text, "Anna\r\n\r\na@b.de\r\nquorvil.example");
}

} // namespace
