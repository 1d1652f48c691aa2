// Graph documents open with the settings header, carry their notes, and a document that cannot
// be read leaves the window as it was.
#include "base/FileIO.h"
#include "framework/textwin/NoteWin.h"
#include "framework/textwin/TextWin.h"
#include "platform/Clipboard.h"
#include "platform/Dialog.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

namespace fs = std::filesystem;

// Passes graph documents from one window to another: a writer saves header values, content and
// notes, and a second window opens the file and is compared with what was written. Files of
// another kind, of a newer version or cut short must leave the opening window untouched. Further
// tests cover the questions before closing or starting a new document, and the help, clipboard and
// menu commands. Answers to dialogs and file choosers are queued before the call that shows them,
// because that call runs the dialog to its end.
class GraphDocuments : public GraphWindowTest {
protected:
    // Writes a document of the given kind and version with a content text and notes.
    void WriteDocument(const std::string& path, const std::string& content,
                       const std::string& notes, std::int32_t kind = kKind2D,
                       std::uint32_t version = kGraphWindowVersion,
                       WindowPlacement placement = {20, 60, 600, 400, 0}) {
        TTestGraphWin writer(kind);
        // The writer's own version goes into the file, which is how a test makes a document that
        // is too new.
        writer.Version = version;
        writer.Placement = placement;
        writer.ColourSlots[3] = 33;
        writer.Content = content;
        writer.WriteSettingsFlag = false;
        // A failed assertion leaves only this helper; the calling test goes on and fails later at
        // the missing file.
        ASSERT_TRUE(writer.Create());
        writer.NotesWindow->SetNotes(notes);
        writer.FileData.FileName = path;
        ASSERT_TRUE(writer.WriteBody());
        writer.Destroy();
    }

    void Open(TTestGraphWin& window, const std::string& path) {
        // The answer has to be waiting before OpenFile asks for a path.
        testseam::AnswerNextChooser(true, path);
        window.OpenFile();
    }
};

TEST_F(GraphDocuments, DocumentBringsHeaderContentAndNotes) {
    const std::string path = Path("kurve.qv2");
    WriteDocument(path, "x^2", "Notiz\r\nzwei");
    auto window = MakeWindow();
    Open(*window, path);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(window->Content, "x^2");
    // 33 is the value WriteDocument puts in this slot, so it can only have come from the file.
    EXPECT_EQ(window->ColourSlots[3], 33);
    EXPECT_EQ(window->Placement, (WindowPlacement{20, 60, 600, 400, 0}));
    EXPECT_TRUE(window->Named);
    EXPECT_EQ(window->LastDocumentName, path);
    EXPECT_EQ(window->NotesWindow->TextBuffer, "Notiz\r\nzwei");
    EXPECT_EQ(window->NotesWindow->GetCaption(), "Notizen [kurve.qv2]");
    // Notes that came with the document count as saved, not as typed.
    EXPECT_FALSE(window->NotesWindow->IsTextModified());
}

TEST_F(GraphDocuments, UnreadableDocumentsLeaveTheWindowAsItWas) {
    const std::string threeD = Path("raum.qv3");
    WriteDocument(threeD, "z", "fremd", kKind3D);
    const std::string newer = Path("neu.qv2");
    WriteDocument(newer, "y", "neuer", kKind2D, kGraphWindowVersion + 1);
    const std::string cut = Path("kurz.qv2");
    WriteDocument(cut, "lang genug", "Notizen");
    auto bytes = ReadFileBytes(PathFromText(cut)).value();
    // Losing the last three bytes leaves the beginning readable. A window that took over each part
    // as it was read would already have changed when the end turned out to be missing.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(WriteFileReplacing(PathFromText(cut), bytes));

    auto window = MakeWindow();
    // These values differ from those in the files (slot 3 holds 7 here and 33 there), so even a
    // partial takeover shows.
    window->Content = "meins";
    window->ColourSlots[3] = 7;
    window->NotesWindow->SetNotes("meine");
    struct Case {
        std::string path;
        std::string message;
    };
    for (const Case& c :
         {Case{threeD, "Datei ist nicht zu öffnen"}, Case{newer, "Versionen nicht kompatibel!"},
          Case{cut, "Datei ist nicht zu öffnen"}}) {
        // Clearing the boxes lets each case expect exactly one message of its own.
        testseam::ClearMessageBoxes();
        Open(*window, c.path);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.path;
        EXPECT_EQ(window->Content, "meins") << c.path;
        EXPECT_EQ(window->ColourSlots[3], 7) << c.path;
        EXPECT_EQ(window->NotesWindow->TextBuffer, "meine") << c.path;
        EXPECT_FALSE(window->Named) << c.path;
    }
}

TEST_F(GraphDocuments, PlacementThatDoesNotFitGivesTheDefaultSquare) {
    const std::string path = Path("schmal.qv2");
    // A width of 100 is too narrow. The height of 400 is given up with it: the whole placement is
    // replaced, not just the width.
    WriteDocument(path, "x", "", kKind2D, kGraphWindowVersion, {10, 10, 100, 400, 0});
    auto window = MakeWindow();
    Open(*window, path);
    EXPECT_EQ(window->Placement.width, 960);
    EXPECT_EQ(window->Placement.height, 960);
    EXPECT_LT(window->Placement.x, 80);
}

TEST_F(GraphDocuments, NotesSavedWithTheDocumentCountAsUnchanged) {
    auto window = MakeWindow();
    window->NotesWindow->Edit->ReplaceSelection("getippt"); // as if typed
    EXPECT_TRUE(window->NotesWindow->IsTextModified());
    window->FileData.FileName = Path("n.qv2");
    // With a name already given, SaveAs writes to that file without a chooser, so no answer is
    // queued.
    window->Named = true;
    ASSERT_TRUE(window->SaveAs());
    EXPECT_FALSE(window->NotesWindow->IsTextModified());
    // No script is queued here either: closing must not ask, since the save has covered the notes.
    EXPECT_TRUE(window->CanClose());
    EXPECT_TRUE(testseam::MessageBoxes().empty());

    // Modified notes make the close ask; "Abbruch" keeps the window.
    window->NotesWindow->Edit->ReplaceSelection("mehr");
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDCANCEL); });
    EXPECT_FALSE(window->CanClose());
    // The change in the notes has become a change of the document itself.
    EXPECT_TRUE(window->Modified);
}

// A save whose file cannot be put in place leaves the typed notes unsaved: closing still asks.
TEST_F(GraphDocuments, NotesOfAFailedSaveStayUnsaved) {
    auto window = MakeWindow();
    window->NotesWindow->Edit->ReplaceSelection("getippt");
    // The target name is taken by a folder that is not empty.
    fs::create_directories(dir_ / "n.qv2" / "voll"); // a folder cannot be replaced
    window->FileData.FileName = Path("n.qv2");
    window->Named = true;
    EXPECT_FALSE(window->SaveAs());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu speichern"});
    EXPECT_TRUE(window->NotesWindow->IsTextModified());
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDCANCEL); });
    EXPECT_FALSE(window->CanClose());
    // The script was used up, so the question really appeared and CanClose did not refuse for
    // another reason.
    EXPECT_EQ(testseam::PendingScripts(), 0u);
}

TEST_F(GraphDocuments, NewDocumentAsksFirstWhenModified) {
    auto window = MakeWindow();
    window->CmFileNew();
    // An unmodified window starts the new document without asking.
    EXPECT_EQ(window->newDocuments, 1);
    window->Modified = true;
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDCANCEL); });
    window->CmFileNew();
    EXPECT_EQ(window->newDocuments, 1);
    EXPECT_TRUE(window->Modified);
    // The window is still modified after the cancelled attempt, so the question comes again; "no"
    // drops the changes and lets the count rise to 2.
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, kIdbNo); });
    window->CmFileNew();
    EXPECT_EQ(window->newDocuments, 2);
}

TEST_F(GraphDocuments, ReadingADocumentRemovesTheBackgroundPicture) {
    const std::string path = Path("bild.qv2");
    WriteDocument(path, "x", "");
    auto window = MakeWindow();
    window->Picture = std::make_unique<TBitmap>(20, 10);
    Open(*window, Path("fehlt.qv2")); // not read: the picture stays
    EXPECT_TRUE(window->HasPicture());
    Open(*window, path);
    EXPECT_FALSE(window->HasPicture());
}

TEST_F(GraphDocuments, HelpTextsAndTheirErrors) {
    auto window = MakeWindow();
    window->GeneralHelpName = "PROGHELP";
    window->CmHelp();
    const RawResource* help = FindRawResource("PROGHELP");
    ASSERT_NE(help, nullptr);
    const std::string shown = window->HelpWindow->Edit->GetText();
    EXPECT_EQ(shown, std::string(help->bytes.substr(0, help->bytes.find("???"))));
    EXPECT_EQ(shown.find("???"), std::string::npos);
    EXPECT_FALSE(window->HelpWindow->Hidden);
    EXPECT_TRUE(window->HelpWindow->IsWindowVisible());
    window->HelpWindow->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(window->HelpWindow->IsIconic());
    window->CmHelp(); // a minimised help window comes back
    EXPECT_FALSE(window->HelpWindow->IsIconic());

    // The index is the distance from the first menu help command, so entry 9 belongs to the
    // command sent next.
    window->MenuHelpNames[9] = "QV3MAPH"; // command 339: no such resource
    window->CmMenuHelp(kCmMenuHelpFirst + 9);
    window->CmMenuHelp(kCmMenuHelpFirst + 12); // no name at all
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Datei ist nicht zu öffnen", "Datei ist nicht zu öffnen"}));
    // Both failed requests leave the earlier help text standing.
    EXPECT_EQ(window->HelpWindow->Edit->GetText(), shown);
}

TEST_F(GraphDocuments, ClipboardTextUpToTheGivenLength) {
    auto window = MakeWindow();
    TClipboard clipboard(window->GetHandle());
    clipboard.SetText(std::string(32000, 'k'));
    // The old text shows whether the call wrote to the buffer: 32000 characters just fit and
    // replace it, while one more gives an error and leaves it alone.
    std::string buffer = "alt";
    EXPECT_EQ(window->GetClipboardText(buffer, 32000), kErrNone);
    EXPECT_EQ(buffer.size(), 32000u);
    clipboard.SetText(std::string(32001, 'k'));
    buffer = "alt";
    EXPECT_EQ(window->GetClipboardText(buffer, 32000), kErrTooLarge);
    EXPECT_EQ(buffer, "alt");
}

TEST_F(GraphDocuments, MouseModeAndMenuChecks) {
    auto window = MakeWindow();
    window->SetMouseMode(125);
    EXPECT_EQ(window->MouseMode, 125);
    window->CmCopyWithBackground();
    EXPECT_TRUE(window->CopyWithBackground);
    window->CmToggleColoursInDocument();
    // The setting is on in a new window, so one toggle turns it off.
    EXPECT_FALSE(window->ColoursInDocument);
    EXPECT_EQ(window->FormatValue(3.14159265L), "3.14159");
}

} // namespace
