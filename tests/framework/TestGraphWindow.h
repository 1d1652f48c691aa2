#pragma once
// A small graph window for the tests: the 2-D kind with its settings file "qv2.ini" and notes.
// Its document is the header, one counted string and the notes.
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
#include "platform/TestSeam.h"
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

    ErrorCode ReadBody() override {
        const std::uint32_t version = BeginReadDocument();
        if (version == 0)
            return kErrCannotOpen;
        if (version > Version) {
            DocFile.Close();
            return kErrVersion;
        }
        ByteReader& in = DocFile.In();
        std::string text;
        in.ReadCountedString(text, 255);
        if (in.ReadU8() != 0)
            ReadNotes();
        const bool ok = in.Ok();
        DocFile.Close();
        if (!ok)
            return kErrCannotOpen;
        Content = text;
        return kErrNone;
    }

    bool WriteBody() override {
        if (!BeginWriteDocument(FileData.FileName, 0))
            return false;
        ByteWriter& out = DocFile.Out();
        out.WriteCountedString(Content);
        out.WriteU8(HasNotes ? 1 : 0);
        if (HasNotes)
            WriteNotes();
        return DocFile.CommitWrite();
    }

    void ResetDocument() override {
        Content.clear();
        ++resets;
    }
    void ColourChanged(int changeCode) override { colourChanges.push_back(changeCode); }
    void FileNew() override { ++newDocuments; }
    bool PrintPicture(TDC& dc) override {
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
    int resets = 0;
    int newDocuments = 0;
    std::vector<int> colourChanges;
};

// A settings folder of its own, a fixed screen and clean scripts for each test.
class GraphWindowTest : public ::testing::Test {
protected:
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
        SetSettingsFolderForTest("");
        SetScreenSizeForTest(0, 0);
        std::filesystem::remove_all(dir_);
    }

    std::unique_ptr<TTestGraphWin> MakeWindow(std::int32_t kind = kKind2D,
                                              const char* settingsFile = "qv2.ini",
                                              bool hasNotes = true) {
        auto window = std::make_unique<TTestGraphWin>(kind, settingsFile, hasNotes);
        EXPECT_TRUE(window->Create());
        return window;
    }

    std::string Path(const std::string& name) const { return Utf8ToCp1252((dir_ / name).string()); }
    std::filesystem::path SettingsFile() const { return dir_ / "qv2.ini"; }

    std::vector<std::string> Messages() const { return MessageBoxTexts(); }

    std::filesystem::path dir_;
};
