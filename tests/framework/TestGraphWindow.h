/*
 * Gives tests a graph window that can be saved, read and printed, and a fixture that isolates its
 * surroundings. Writing and reading follow the same order: header, content string, a marker byte,
 * then notes if the marker says so. What is read reaches Content only when the parts are applied.
 * Colour changes, new documents and printed pictures are recorded in public members for a test to
 * check afterwards. The fixture redirects the settings folder and fixes the screen size before a
 * test creates its window.
 */
#pragma once
// A small graph window for the tests: the 2-D kind with its settings file "qv2.ini" and notes.
// Its document is the header, its own content (one counted string) and the notes; it reads
// them into the parts of a read, like the window kinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Cp1252.h"
#include "framework/graphbase/ZEBWin.h"
#include "platform/System.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/support/TestFolder.h"

class TTestGraphWin : public TZEBWin {
public:
    explicit TTestGraphWin(std::int32_t kind = kKind2D, const char* settingsFile = "qv2.ini",
                           bool hasNotes = true)
        : TZEBWin(nullptr, "Unbenannt1.qv2") {
        KindId = kind;
        Version = kGraphWindowVersion;
        SettingsFileName = settingsFile;
        HasNotes = hasNotes;
        PictureLayer = 1;
        FileData = TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                 "Plot2D Dateien (*.QV2)|*.qv2", "qv2");
        FileData.FileName = InitialName;
    }

    struct ContentPart {
        std::string text;
    };

    // The base class adds its own parts first. The function given with the content part moves the
    // text into Content and captures this, so the parts must not be applied after the window is
    // gone.
    void AddDocumentParts(DocumentParts& parts) override {
        TZEBWin::AddDocumentParts(parts);
        parts.Add(ContentPart{}, [this](ContentPart&& read) { Content = std::move(read.text); });
    }

    ErrorCode ReadBody(DocumentParts& parts) override {
        // Only codes above zero stop the read.
        if (const ErrorCode code = BeginReadBody(parts); code > 0)
            return code;
        ByteReader& in = DocFile.In();
        in.ReadCountedString(parts.Get<ContentPart>().text, 255);
        // The byte from the file decides whether notes follow, not this window's HasNotes, so a
        // window without notes can meet a file that has them.
        if (in.ReadU8() != 0)
            ReadNotes(parts);
        return in.Ok() ? kErrNone : kErrCannotOpen;
    }

    bool WriteBody() override {
        if (!BeginWriteDocument(FileData.FileName, 0))
            return false;
        ByteWriter& out = DocFile.Out();
        out.WriteCountedString(Content);
        // The marker must agree with the branch below, because ReadBody relies on it to know
        // whether to read notes.
        out.WriteU8(HasNotes ? 1 : 0);
        if (HasNotes)
            WriteNotes();
        return DocFile.CommitWrite();
    }

    void ColourChanged(int changeCode) override { colourChanges.push_back(changeCode); }
    void FileNew() override { ++newDocuments; }
    bool PrintPicture(TDC& dc) override {
        // The values are copied before the base class draws, so the entry shows the state in which
        // the picture was asked for.
        printed.push_back({PlotArea, Content, Printing, ColourSlots[0]});
        return TZEBWin::PrintPicture(dc);
    }

    struct Printed {
        PixelArea area;
        std::string content;
        bool printing;
        std::int16_t background;
    };
    std::vector<Printed> printed;

    std::string Content;
    int newDocuments = 0;
    std::vector<int> colourChanges;
};

// A settings folder of its own, a fixed screen and clean scripts for each test.
// The window's place and size as it stands become the placement its documents keep.
inline void KeepWindowPlacement(TZEBWin& w) {
    const TRect r = w.GetWindowRect();
    // SetPlacement gets width and height, not the far corner: a window from 100 to 500 passes 100
    // and 400.
    w.SetPlacement(r.left, r.top, r.Width(), r.Height(), false);
}

class GraphWindowTest : public ::testing::Test {
protected:
    // No window is created here, so a test can first put a settings file in the folder or choose
    // another kind.
    void SetUp() override {
        dir_ = FreshTestFolder("qv_zebwin");
        SetSettingsFolderForTest(dir_.string() + "/");
        SetScreenSizeForTest(1920, 1080);
        testseam::ClearScripts();
        testseam::ClearMessageBoxes();
    }
    void TearDown() override {
        EXPECT_EQ(testseam::PendingScripts(), 0u) << "a scripted dialog did not appear";
        testseam::ClearScripts();
        // The folder and screen settings outlive the fixture, so they are put back before the
        // folder is deleted.
        SetSettingsFolderForTest("");
        SetScreenSizeForTest(0, 0);
        std::filesystem::remove_all(dir_);
    }

    std::unique_ptr<TTestGraphWin> MakeWindow(std::int32_t kind = kKind2D,
                                              const char* settingsFile = "qv2.ini",
                                              bool hasNotes = true) {
        auto window = std::make_unique<TTestGraphWin>(kind, settingsFile, hasNotes);
        // EXPECT_TRUE is used because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one. The caller owns the window; one held in a local
        // variable is destroyed before TearDown removes the folder.
        EXPECT_TRUE(window->Create());
        return window;
    }

    std::string Path(const std::string& name) const { return Utf8ToCp1252((dir_ / name).string()); }
    // The name is fixed, so this does not follow a different settingsFile given to MakeWindow.
    std::filesystem::path SettingsFile() const { return dir_ / "qv2.ini"; }

    std::vector<std::string> Messages() const { return MessageBoxTexts(); }

    std::filesystem::path dir_;
};
