#pragma once
// A small document window for the tests: its document is one text and the document layer's
// protection and number format. It reads into the parts of a read, as every reader must, so a
// file that cannot be read whole changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "framework/docwin/FontWin.h"
#include "platform/Dialog.h"
#include "platform/Menu.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/support/TestFolder.h"

class TTestDocWin : public TFontWin {
public:
    static constexpr std::uint32_t kMagic = 0x44545651; // "QVTD"
    static constexpr std::size_t kMaxContent = 1000;

    explicit TTestDocWin(const char* title = "Unbenannt1.qv2") : TFontWin(nullptr, title) {
        FileData = TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                 "Plot2D Dateien (*.QV2)|*.qv2", "qv2");
        FileData.FileName = InitialName;
        auto menu = std::make_unique<TMenu>();
        TMenu& file = menu->AppendPopup("&Datei");
        for (UINT id :
             {kCmOpen, kCmSave, kCmSaveAs, kCmPrintArea, kCmPassword, kCmAuthor, kCmNumberFormat})
            file.AppendItem("item", id);
        SetMenu(std::move(menu));
    }

    struct ContentPart {
        std::string text;
    };

    void AddDocumentParts(DocumentParts& parts) override {
        TFontWin::AddDocumentParts(parts);
        parts.Add(ContentPart{}, [this](ContentPart&& read) { Content = std::move(read.text); });
    }

    ErrorCode ReadBody(DocumentParts& parts) override {
        if (!DocFile.BeginRead(FileData.FileName))
            return kErrCannotOpen;
        ByteReader& in = DocFile.In();
        if (in.ReadU32() != kMagic)
            return kErrCannotOpen;
        ReadCountedString(parts.Get<ContentPart>().text, kMaxContent);
        FileDocument& file = parts.Get<FileDocument>();
        file.ProtectionFlags = in.ReadI16();
        ReadPasswordBlock(file);
        file.NumberFormat.decimals = in.ReadI16();
        return in.Ok() && in.AtEnd() ? kErrNone : kErrCannotOpen;
    }

    ErrorCode ReadDocument() override {
        if (const ErrorCode code = ReadWholeDocument(); code > 0)
            return code;
        LastDocumentName = FileData.FileName;
        Named = true;
        Modified = false;
        SetCaption(false);
        return kErrNone;
    }

    bool WriteBody() override {
        captionsWhileWriting.push_back(GetCaption());
        DocFile.BeginWrite(FileData.FileName);
        ByteWriter& out = DocFile.Out();
        out.WriteU32(kMagic);
        WriteCountedString(Content);
        out.WriteI16(ProtectionFlags);
        if (ProtectionFlags != 0)
            WritePasswordBlock();
        out.WriteI16(NumberFormat.decimals);
        return DocFile.CommitWrite();
    }

    bool CanClose() override { return CanDiscard(); }
    void FontChanged(int slot) override { changedFonts.push_back(slot); }
    void NumberFormatChanged() override { ++numberFormatChanges; }

    std::string Content;
    std::vector<int> changedFonts;
    int numberFormatChanges = 0;
    std::vector<std::string> captionsWhileWriting;
};

// A window, a folder of its own and clean scripts for each test.
class DocWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FreshTestFolder("qv_docwin");
        testseam::ClearScripts();
        testseam::ClearMessageBoxes();
        win_ = std::make_unique<TTestDocWin>();
        ASSERT_TRUE(win_->Create());
        win_->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        EXPECT_EQ(testseam::PendingScripts(), 0u) << "a scripted dialog did not appear";
        testseam::ClearScripts();
        win_.reset();
        std::filesystem::remove_all(dir_);
    }

    // A path in the test's folder, as the program keeps it (Windows-1252).
    std::string Path(const std::string& name) const { return Utf8ToCp1252((dir_ / name).string()); }

    // The texts of the standard message boxes shown so far, in UTF-8.
    std::vector<std::string> Messages() const { return MessageBoxTexts(); }

    std::filesystem::path dir_;
    std::unique_ptr<TTestDocWin> win_;
};
