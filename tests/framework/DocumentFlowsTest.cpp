// The open, save, save-as and close flows of a document window, driven through its menu and
// the real dialogs: scripted file dialogs and question boxes, what the caption and the
// message boxes say, and the bytes on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/FileIO.h"
#include "resources/Ids.h"
#include "tests/framework/TestDocWindow.h"

namespace {

namespace fs = std::filesystem;
using testseam::AnswerNextChooser;
using testseam::ChooseMenuItem;

const std::string kSaveQuestionCaption = "Vorsicht!";

// Answers the next question box with a button, keeping what it showed.
struct Question {
    std::string caption;
    std::string text;
    std::string templateName;
};

// Must be called before the action that opens the question, since the dialog runs inside that
// action. `seen` has to outlive the dialog, because the script fills it through the pointer when
// the question appears. The texts are copied before the click, while the dialog is still up.
void AnswerQuestion(int button, Question* seen = nullptr) {
    testseam::ScriptNextDialog([button, seen](TDialog& d) {
        if (seen)
            *seen = {Cp1252ToUtf8(d.GetCaption()), Cp1252ToUtf8(testseam::TextOf(d, kIdt1)),
                     d.TemplateName()};
        testseam::Click(d, button);
    });
}

std::string Utf8(const std::string& text) {
    return Cp1252ToUtf8(text);
}

class DocumentFlows : public DocWindowTest {
protected:
    // Saves the window's document under a new name through "Speichern unter ...", answering
    // the overwrite question with `answer` when one is given.
    void SaveUnder(const std::string& path, int answer = 0, Question* seen = nullptr) {
        // The scripts are queued in the order the dialogs appear: first the file dialog, then the
        // overwrite question.
        AnswerNextChooser(true, path);
        if (answer)
            AnswerQuestion(answer, seen);
        ASSERT_TRUE(ChooseMenuItem(*win_, kCmSaveAs));
    }

    // Writes a test document with the given content straight to disk.
    void WriteDocument(const std::string& path, const std::string& content) {
        // A separate window does the writing, so the window under test keeps its name, content and
        // flags.
        TTestDocWin other;
        other.Content = content;
        other.FileData.FileName = path;
        ASSERT_TRUE(other.WriteBody());
    }

    std::vector<std::uint8_t> Bytes(const std::string& path) {
        // A file that can't be read gives an empty vector, the same as an empty file. Tests that
        // compare with saved bytes rely on the save before having worked.
        return ReadFileBytes(PathFromText(path)).value_or(std::vector<std::uint8_t>{});
    }
};

TEST_F(DocumentFlows, NewWindowSaveAsksForANameAndCancelWritesNothing) {
    EXPECT_EQ(win_->GetCaption(), "Unbenannt1.qv2");
    win_->Modified = true;
    AnswerNextChooser(false);
    ASSERT_TRUE(ChooseMenuItem(*win_, kCmSave));
    EXPECT_TRUE(win_->Modified);
    EXPECT_FALSE(win_->Named);
    // Each write records the caption shown during it, so an empty list means that no write was
    // even started.
    EXPECT_TRUE(win_->captionsWhileWriting.empty());
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(DocumentFlows, SavingShowsTheSavingCaptionThenThePlainName) {
    win_->Content = "x^2";
    win_->Modified = true;
    const std::string path = Path("erste.qv2");
    AnswerNextChooser(true, path);
    ASSERT_TRUE(ChooseMenuItem(*win_, kCmSave));
    EXPECT_TRUE(win_->Named);
    EXPECT_FALSE(win_->Modified);
    EXPECT_EQ(win_->LastDocumentName, path);
    EXPECT_EQ(Utf8(win_->GetCaption()), "erste.qv2");
    // The list doubles as a count of writes: one after the first save, two after the second.
    ASSERT_EQ(win_->captionsWhileWriting.size(), 1u);
    EXPECT_EQ(Utf8(win_->captionsWhileWriting[0]), "Änderungen speichern unter  erste.qv2");

    // A named document is written at once, without a dialog.
    win_->Content = "y^3";
    // No file dialog is scripted for this save, as the name is known from the first one.
    ASSERT_TRUE(ChooseMenuItem(*win_, kCmSave));
    EXPECT_EQ(win_->captionsWhileWriting.size(), 2u);
    TTestDocWin reader;
    reader.FileData.FileName = path;
    ASSERT_EQ(reader.ReadDocument(), kErrNone);
    EXPECT_EQ(reader.Content, "y^3");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DocumentFlows, SaveAsOverAnExistingFileAsksFirst) {
    const std::string path = Path("alt.qv2");
    WriteDocument(path, "alt");
    win_->Content = "neu";
    // Both refusals must leave the window unnamed with its default name, so the second round
    // starts from the same state as the first.
    for (int answer : {kIdbNo, IDCANCEL}) {
        Question q;
        SaveUnder(path, answer, &q);
        EXPECT_EQ(q.templateName, "YNCMBOX");
        EXPECT_EQ(q.caption, kSaveQuestionCaption);
        EXPECT_EQ(q.text, "Existierende Datei ersetzen?");
        EXPECT_FALSE(win_->Named);
        EXPECT_EQ(win_->FileData.FileName, "Unbenannt1.qv2");
    }
    TTestDocWin reader;
    reader.FileData.FileName = path;
    ASSERT_EQ(reader.ReadDocument(), kErrNone);
    EXPECT_EQ(reader.Content, "alt");

    SaveUnder(path, kIdbYes);
    EXPECT_TRUE(win_->Named);
    // The same reader reads the file again from disk, so its content changes from "alt" to "neu"
    // without a new window.
    ASSERT_EQ(reader.ReadDocument(), kErrNone);
    EXPECT_EQ(reader.Content, "neu");
}

TEST_F(DocumentFlows, SaveQuestionOnClose) {
    win_->Modified = true;
    Question q;
    AnswerQuestion(IDCANCEL, &q);
    // The three closes act on one window. The first two must keep it alive with its changes still
    // marked, or the later ones would have no question to answer.
    win_->CloseWindow();
    EXPECT_EQ(q.templateName, "YNCMBOX");
    EXPECT_EQ(q.caption, kSaveQuestionCaption);
    EXPECT_EQ(q.text, "Änderungen speichern unter Unbenannt1.qv2?");
    EXPECT_NE(win_->GetHandle(), nullptr); // "Abbruch" keeps the window
    EXPECT_TRUE(win_->Modified);

    // Escape answers like "Abbruch".
    testseam::ScriptNextDialog([](TDialog& d) { testseam::PressKey(d, VK_ESCAPE); });
    win_->CloseWindow();
    EXPECT_NE(win_->GetHandle(), nullptr);

    // "Ja" saves under a new name first.
    win_->Content = "gerettet";
    // Here the order is the reverse of an overwrite: the save question comes first and its "Ja"
    // leads to the file dialog. No overwrite question follows, because the file doesn't exist yet.
    AnswerQuestion(kIdbYes);
    AnswerNextChooser(true, Path("gerettet.qv2"));
    win_->CloseWindow();
    // The handle is gone but the window object still belongs to the fixture, so it can be
    // inspected after the close.
    EXPECT_EQ(win_->GetHandle(), nullptr);
    TTestDocWin reader;
    reader.FileData.FileName = Path("gerettet.qv2");
    ASSERT_EQ(reader.ReadDocument(), kErrNone);
    EXPECT_EQ(reader.Content, "gerettet");
}

TEST_F(DocumentFlows, NoInTheSaveQuestionGivesTheDocumentUp) {
    win_->Modified = true;
    AnswerQuestion(kIdbNo);
    win_->CloseWindow();
    EXPECT_EQ(win_->GetHandle(), nullptr);
    // Giving the document up clears the modified flag, and the empty folder shows that nothing was
    // saved on the way.
    EXPECT_FALSE(win_->Modified);
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(DocumentFlows, CloseCommandHidesWithoutAQuestionAndCloseQueryAsks) {
    win_->Modified = true;
    win_->Content = "bleibt";
    // Hiding loses nothing, so this command needs no question: the content and the modified flag
    // stay for when the window is shown again.
    win_->RouteCommand(kCmClose);
    EXPECT_TRUE(win_->Hidden);
    EXPECT_FALSE(win_->IsWindowVisible());
    EXPECT_TRUE(win_->Modified);
    EXPECT_EQ(win_->Content, "bleibt");

    // Showing the window and resetting the flag are done separately here, to bring back the state
    // before the hide for the second command.
    win_->ShowWindow(SW_SHOW);
    win_->Hidden = false;
    AnswerQuestion(IDCANCEL);
    win_->RouteCommand(kCmCloseQuery);
    EXPECT_FALSE(win_->Hidden);
    AnswerQuestion(kIdbNo);
    win_->RouteCommand(kCmCloseQuery);
    EXPECT_TRUE(win_->Hidden);
    EXPECT_FALSE(win_->Modified);
}

TEST_F(DocumentFlows, OpenReadsTheChosenFile) {
    const std::string path = Path("gespeichert.qv2");
    WriteDocument(path, "sin(x)");
    AnswerNextChooser(true, path);
    ASSERT_TRUE(ChooseMenuItem(*win_, kCmOpen));
    EXPECT_EQ(win_->Content, "sin(x)");
    EXPECT_TRUE(win_->Named);
    EXPECT_EQ(win_->FileData.FileName, path);
    EXPECT_EQ(Utf8(win_->GetCaption()), "gespeichert.qv2");

    // Opening asks about unsaved changes first; "Abbruch" stops before the file dialog.
    win_->Modified = true;
    // Just the question is scripted, no file dialog, since "Abbruch" has to end the command before
    // one opens.
    AnswerQuestion(IDCANCEL);
    ASSERT_TRUE(ChooseMenuItem(*win_, kCmOpen));
    EXPECT_EQ(win_->Content, "sin(x)");
}

// Files that the reader must refuse: the window keeps its document, name and caption.
TEST_F(DocumentFlows, FailedOpenLeavesTheWindowAsItWas) {
    const std::string good = Path("gut.qv2");
    WriteDocument(good, "cos(x)");
    AnswerNextChooser(true, good);
    ASSERT_TRUE(ChooseMenuItem(*win_, kCmOpen));
    // Set after the open, so it differs from what any of the files holds. A refused file that had
    // already replaced the passwords would show as another author, such as "Bert" from the cut
    // protected document.
    win_->Passwords.author = "Anna";
    const std::vector<std::uint8_t> valid = Bytes(good);

    // A protected document whose password block is sound but whose end is missing.
    TTestDocWin protectedDoc;
    protectedDoc.Content = "geheim";
    protectedDoc.ProtectionFlags = kProtectSave;
    protectedDoc.Passwords = {"pw", "Bert", "", "", ""};
    protectedDoc.FileData.FileName = Path("geschuetzt.qv2");
    ASSERT_TRUE(protectedDoc.WriteBody());
    std::vector<std::uint8_t> cutProtected = Bytes(Path("geschuetzt.qv2"));
    cutProtected.pop_back();

    // The first four bytes are kept from the sound file, so the reader gets past them and meets
    // the bad length that follows.
    std::vector<std::uint8_t> oversized(valid.begin(), valid.begin() + 4);
    oversized.insert(oversized.end(), {0xFF, 0xFF, 'a', 'b'}); // a length of 65535 in a short file
    std::vector<std::uint8_t> tooLong(valid.begin(), valid.begin() + 4);
    // Two more than the longest content allowed, stored low byte first. The file then supplies
    // length + 4 characters, so it isn't short of data and the limit itself has to refuse it.
    const std::uint16_t length = TTestDocWin::kMaxContent + 2;
    tooLong.insert(tooLong.end(), {static_cast<std::uint8_t>(length & 0xFF),
                                   static_cast<std::uint8_t>(length >> 8)});
    tooLong.insert(tooLong.end(), length + 4, 'x');

    const std::pair<const char*, std::vector<std::uint8_t>> files[] = {
        {"leer.qv2", {}},
        {"abgeschnitten.qv2", std::vector<std::uint8_t>(valid.begin(), valid.end() - 3)},
        {"ueberlang.qv2", oversized},
        {"zulang.qv2", tooLong},
        {"geschuetzt_kurz.qv2", cutProtected},
        {"fremd.qv2", {'M', 'Z', 0, 0, 1, 0, 0}},
    };
    // All files are opened in the same window, one after another. Damage left by one refusal would
    // therefore also show in the rounds after it.
    for (const auto& [name, bytes] : files) {
        const std::string path = Path(name);
        ASSERT_TRUE(WriteFileReplacing(PathFromText(path), bytes));
        // Earlier messages must go, because each round expects exactly one.
        testseam::ClearMessageBoxes();
        AnswerNextChooser(true, path);
        ASSERT_TRUE(ChooseMenuItem(*win_, kCmOpen)) << name;
        EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu öffnen"}) << name;
        EXPECT_EQ(testseam::MessageBoxes().at(0).caption, "hmm ...");
        EXPECT_EQ(win_->Content, "cos(x)") << name;
        EXPECT_EQ(win_->FileData.FileName, good) << name;
        EXPECT_EQ(Utf8(win_->GetCaption()), "gut.qv2") << name;
        EXPECT_EQ(win_->ProtectionFlags, 0) << name;
        EXPECT_EQ(win_->Passwords.author, "Anna") << name;
        EXPECT_TRUE(win_->Named) << name;
    }
    // A missing file too.
    testseam::ClearMessageBoxes();
    AnswerNextChooser(true, Path("fehlt.qv2"));
    ChooseMenuItem(*win_, kCmOpen);
    EXPECT_EQ(win_->FileData.FileName, good);
}

TEST_F(DocumentFlows, FailedSaveKeepsTheOldFileAndTheWindowsState) {
    const std::string path = Path("dokument.qv2");
    win_->Content = "erste Fassung";
    // The path is new, so no overwrite question comes up and none is scripted.
    SaveUnder(path);
    const std::vector<std::uint8_t> saved = Bytes(path);

    // "Speichern unter" into a folder that does not exist.
    win_->Content = "zweite Fassung";
    win_->Modified = true;
    testseam::ClearMessageBoxes();
    SaveUnder(Path("fehlt/neu.qv2"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu speichern"});
    EXPECT_TRUE(win_->Modified);
    // The window must fall back to the old name, flag and caption after the failed attempt.
    // Otherwise the next plain save would go to the folder that doesn't exist.
    EXPECT_EQ(win_->FileData.FileName, path);
    EXPECT_TRUE(win_->Named);
    EXPECT_EQ(Utf8(win_->GetCaption()), "dokument.qv2");
    EXPECT_EQ(Bytes(path), saved);
    // The single entry is the old document, so the failed save left no partial or temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DocumentFlows, FailedWriteInTheMiddleKeepsTheOldFile) {
    const std::string path = Path("dokument.qv2");
    win_->Content = "gut";
    SaveUnder(path);
    const std::vector<std::uint8_t> saved = Bytes(path);

    // A text too long for a counted string fails the writer halfway through the document.
    win_->Content = std::string(70000, 'x');
    win_->Modified = true;
    testseam::ClearMessageBoxes();
    // The document is named by now, so this save goes straight to writing, without a dialog.
    ASSERT_TRUE(ChooseMenuItem(*win_, kCmSave));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu speichern"});
    EXPECT_TRUE(win_->Modified);
    EXPECT_EQ(Bytes(path), saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DocumentFlows, StartFileAndLastDocument) {
    const std::string last = Path("zuletzt.qv2");
    WriteDocument(last, "zuletzt");
    win_->LastDocumentName = last;
    // The start file is missing on purpose, so both calls begin with a failure. What differs is
    // whether the last document is tried after it.
    win_->StartFileName = Path("fehlt.qv2");
    EXPECT_EQ(win_->OpenStartFile(), kErrCannotOpen); // without OpenLast only the start file
    EXPECT_EQ(win_->FileData.FileName, "Unbenannt1.qv2");
    win_->OpenLast = true;
    EXPECT_EQ(win_->OpenStartFile(), kErrNone);
    EXPECT_EQ(win_->Content, "zuletzt");
    EXPECT_TRUE(Messages().empty()); // nothing shown by this layer
}

TEST_F(DocumentFlows, ProtectedDocumentShowsAPlusAndProgressCaptions) {
    win_->ProtectionFlags = kProtectInventory;
    // Setting the flags directly doesn't redraw the title, so the caption is rebuilt here before
    // the plus can be checked.
    win_->SetCaption(false);
    EXPECT_EQ(win_->GetCaption(), "Unbenannt1.qv2+");
    win_->SetProgressCaption(kProgressBusy);
    EXPECT_EQ(Utf8(win_->GetCaption()), "beschäftigt -- bitte warten");
    win_->SetProgressCaption(8);
    EXPECT_EQ(Utf8(win_->GetCaption()), "Taste drücken");
}

} // namespace
