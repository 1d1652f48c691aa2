// A graph document is read whole or not at all: a damaged file leaves every layer of the window
// as it was (content, user functions, notes, view, fonts, colours, protection, name, caption,
// modified flags) and says why; a sound file replaces all of it.
#include <cstring>
#include <utility>

#include "base/FileIO.h"
#include "formula/FormulaEngine.h"
#include "formula/UserFunctionBlock.h"
#include "framework/framewin/ZEBWing.h"
#include "framework/funcwin/FuncDlg.h"
#include "framework/textwin/NoteWin.h"
#include "platform/Controls.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

// A graph window of the 2-D frame with a layer of its own above it, as the window kinds have:
// a content text and a formula engine's user functions. Its document: the header, the content,
// the view, the protection flags with the password block, the user functions and the notes.
class TDocumentWin : public TZEBWing {
public:
    struct ContentPart {
        std::string text;
    };

    TDocumentWin() : TZEBWing(nullptr, "Unbenannt1.qv2") {
        KindId = kKind2D;
        Version = kGraphWindowVersion;
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
        HasNotes = true;
        PictureLayer = 1;
    }

    // A new document has no content and no functions: the parts of this layer start empty.
    void AddDocumentParts(DocumentParts& parts) override {
        TZEBWing::AddDocumentParts(parts);
        parts.Add(UserFunctionBlock{}, [this](UserFunctionBlock&& read) {
            AdoptUserFunctions(Engine, std::move(read));
        });
        parts.Add(ContentPart{}, [this](ContentPart&& read) {
            Content = std::move(read.text);
            SetupView();
        });
    }

    ErrorCode ReadBody(DocumentParts& parts) override {
        if (const ErrorCode code = BeginReadBody(parts); code > 0)
            return code;
        ByteReader& in = DocFile.In();
        in.ReadCountedString(parts.Get<ContentPart>().text, 255);
        ViewFrame& view = parts.Get<FrameDocument>().View;
        view.viewCentre.x = in.ReadReal();
        view.viewCentre.y = in.ReadReal();
        view.halfWidth = in.ReadReal();
        FileDocument& file = parts.Get<FileDocument>();
        file.ProtectionFlags = in.ReadI16();
        ReadPasswordBlock(file);
        ReadUserFunctions(in, parts.Get<UserFunctionBlock>());
        if (in.ReadU8() != 0)
            ReadNotes(parts);
        return in.Ok() ? kErrNone : kErrCannotOpen;
    }

    // Writes the document and notes where each block ends.
    bool WriteBody() override {
        blockEnds.clear();
        if (!BeginWriteDocument(FileData.FileName, 0))
            return false;
        ByteWriter& out = DocFile.Out();
        blockEnds.push_back(out.Size());
        out.WriteCountedString(Content);
        blockEnds.push_back(out.Size());
        for (Real value : {View.viewCentre.x, View.viewCentre.y, View.halfWidth})
            out.WriteReal(value);
        blockEnds.push_back(out.Size());
        out.WriteI16(ProtectionFlags);
        if (ProtectionFlags != 0)
            WritePasswordBlock();
        blockEnds.push_back(out.Size());
        WriteUserFunctions(Engine, out);
        blockEnds.push_back(out.Size());
        out.WriteU8(1);
        WriteNotes();
        blockEnds.push_back(out.Size());
        return DocFile.CommitWrite();
    }

    std::string Content;
    FormulaEngine Engine;
    std::vector<std::size_t> blockEnds;
};

// What the user sees of a window's document.
struct Seen {
    std::string content;
    std::vector<std::string> functions; // the lines of "Eigene Funktionen"
    std::string notes;
    bool notesTyped;
    std::string notesCaption;
    Point2 centre;
    Real halfWidth;
    std::uint32_t scaleFontSize;
    std::string scaleFontFace;
    std::int16_t axisColour;
    std::int16_t protection;
    std::string author;
    std::string caption;
    std::string fileName;
    bool named;
    bool modified;

    friend bool operator==(const Seen&, const Seen&) = default;
};

class DocumentRead : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        window_ = std::make_unique<TDocumentWin>();
        ASSERT_TRUE(window_->Create());
        window_->SetupView();
    }
    void TearDown() override {
        window_.reset();
        GraphWindowTest::TearDown();
    }

    // A document of every block: protected, two functions, notes, its own view and fonts.
    std::vector<std::uint8_t> WriteDocument(const std::string& path,
                                            std::vector<std::size_t>* blockEnds = nullptr) {
        TDocumentWin writer;
        EXPECT_TRUE(writer.Create());
        writer.Content = "aus der Datei";
        writer.Engine.userFunctions.Append("F", "X^2", 1);
        writer.Engine.userFunctions.Append("G", "X*Y", 2);
        writer.NotesWindow->SetNotes("Notiz der Datei");
        writer.View.viewCentre = {7, -3};
        writer.View.halfWidth = 12;
        writer.Fonts.sizes[kFontScale] = 21;
        std::strcpy(writer.Fonts.fonts[kFontScale].lfFaceName, "Arial");
        writer.ColourSlots[kSlotAxes] = 44;
        writer.ProtectionFlags = kProtectSave;
        writer.Passwords = {"pw", "Bert", "", "", ""};
        writer.FileData.FileName = path;
        EXPECT_TRUE(writer.WriteBody());
        if (blockEnds)
            *blockEnds = writer.blockEnds;
        return ReadFileBytes(PathFromText(path)).value();
    }

    // The window's own document, named and with typed notes that are not saved yet.
    void GiveTheWindowADocument() {
        TDocumentWin& w = *window_;
        w.Content = "meins";
        w.Engine.userFunctions.Append("H", "SIN(X)", 1);
        w.NotesWindow->SetNotes("meine Notizen");
        w.NotesWindow->Edit->ReplaceSelection("getippt ");
        w.View.viewCentre = {1, 2};
        w.View.halfWidth = 3;
        w.SetupView();
        w.Fonts.sizes[kFontScale] = 9;
        w.ColourSlots[kSlotAxes] = 5;
        w.Passwords.author = "Anna";
        w.FileData.FileName = Path("meins.qv2");
        w.Named = true;
        w.SetCaption(false);
    }

    std::vector<std::string> ListedFunctions() {
        TFuncDlg dialog(*window_, window_->Engine);
        EXPECT_TRUE(dialog.Create());
        auto* list = dynamic_cast<TListBox*>(dialog.GetDlgItem(kIdlFunctions));
        std::vector<std::string> lines;
        for (int i = 0; list && i < list->GetCount(); ++i)
            lines.push_back(list->GetString(i));
        return lines;
    }

    Seen WhatTheUserSees() {
        TDocumentWin& w = *window_;
        return {w.Content,
                ListedFunctions(),
                w.NotesWindow->Edit->GetText(),
                w.NotesWindow->IsTextModified(),
                w.NotesWindow->GetCaption(),
                w.View.viewCentre,
                w.View.halfWidth,
                w.Fonts.sizes[kFontScale],
                w.Fonts.fonts[kFontScale].lfFaceName,
                w.ColourSlots[kSlotAxes],
                w.ProtectionFlags,
                w.Passwords.author,
                w.GetCaption(),
                w.FileData.FileName,
                w.Named,
                w.Modified};
    }

    void Open(const std::string& path) {
        testseam::AnswerNextChooser(true, path);
        window_->OpenFile();
    }

    std::unique_ptr<TDocumentWin> window_;
};

TEST_F(DocumentRead, SoundDocumentReplacesEveryLayer) {
    const std::string path = Path("datei.qv2");
    WriteDocument(path);
    GiveTheWindowADocument();
    Open(path);
    EXPECT_TRUE(Messages().empty());
    const Seen seen = WhatTheUserSees();
    EXPECT_EQ(seen.content, "aus der Datei");
    EXPECT_EQ(seen.functions, (std::vector<std::string>{"F(X) = X^2", "G(X,Y) = X*Y"}));
    EXPECT_EQ(seen.notes, "Notiz der Datei");
    EXPECT_FALSE(seen.notesTyped);
    EXPECT_EQ(seen.notesCaption, "Notizen [datei.qv2]");
    EXPECT_EQ(seen.centre.x, 7);
    EXPECT_EQ(seen.centre.y, -3);
    EXPECT_EQ(seen.halfWidth, 12);
    EXPECT_EQ(seen.scaleFontSize, 21u);
    EXPECT_EQ(seen.scaleFontFace, "Arial");
    EXPECT_EQ(seen.axisColour, 44);
    EXPECT_EQ(seen.protection, kProtectSave);
    EXPECT_EQ(seen.author, "Bert");
    EXPECT_FALSE(window_->Unlocked);
    EXPECT_EQ(seen.fileName, path);
    EXPECT_TRUE(seen.named);
    EXPECT_EQ(window_->LastDocumentName, path);

    // Written again, the document is the same bytes.
    const std::vector<std::uint8_t> original = ReadFileBytes(PathFromText(path)).value();
    window_->FileData.FileName = Path("wieder.qv2");
    ASSERT_TRUE(window_->WriteBody());
    EXPECT_EQ(ReadFileBytes(PathFromText(Path("wieder.qv2"))).value(), original);
}

TEST_F(DocumentRead, DamagedDocumentsChangeNothing) {
    std::vector<std::size_t> ends;
    const std::vector<std::uint8_t> good = WriteDocument(Path("gut.qv2"), &ends);
    ASSERT_EQ(ends.size(), 6u);
    ASSERT_EQ(ends.back(), good.size());

    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<Case> cases;
    auto cut = [&](std::size_t size) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + size);
    };
    std::size_t start = 0;
    for (std::size_t end : ends) {
        // Cut where the block starts and in its middle.
        cases.push_back({"bis" + std::to_string(start), cut(start), "Datei ist nicht zu öffnen"});
        cases.push_back({"bis" + std::to_string((start + end) / 2), cut((start + end) / 2),
                         "Datei ist nicht zu öffnen"});
        start = end;
    }
    // A count of user functions far beyond the file.
    std::vector<std::uint8_t> count = good;
    count[ends[3]] = 0xFF;
    count[ends[3] + 1] = 0x7F;
    cases.push_back({"Anzahl", count, "Datei ist nicht zu öffnen"});
    // A newer version.
    std::vector<std::uint8_t> newer = good;
    newer[4] = static_cast<std::uint8_t>(kGraphWindowVersion + 1);
    cases.push_back({"neuer", newer, "Versionen nicht kompatibel!"});

    GiveTheWindowADocument();
    const Seen before = WhatTheUserSees();
    ASSERT_TRUE(before.notesTyped);
    for (const Case& c : cases) {
        const std::string path = Path(c.name + ".qv2");
        ASSERT_TRUE(WriteFileReplacing(PathFromText(path), c.bytes));
        testseam::ClearMessageBoxes();
        Open(path);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(WhatTheUserSees(), before) << c.name;
    }
}

} // namespace
