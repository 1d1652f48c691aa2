#pragma once
// A graph window down to the picture layer for the tests: white background, red axes and the
// pasted pictures on every repaint, and the same drawing into a metafile. Its document is the
// header and the picture block. Pictures may follow the points of `anchors`.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/picwin/ZEBWinm.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/MetaFile.h"
#include "tests/framework/TestGraphWindow.h"

class TTestPictureWin : public TZEBWinm {
public:
    TTestPictureWin() : TZEBWinm(nullptr, "kurve.qv2") {
        KindId = kKind2D;
        Version = kGraphWindowVersion;
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
        PictureLayer = 1;
        WindowKindName = "quorvil2";
        FileData = TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                 "Plot2D Dateien (*.QV2)|*.qv2", "qv2");
        FileData.FileName = "kurve.qv2";
        auto menu = std::make_unique<TMenu>();
        TMenu& items = menu->AppendPopup("&Datei");
        for (UINT id : {kCmOpen, kCmMetafileToClipboard, kCmSaveEmf, kCmHighResolution})
            items.AppendItem("item", id);
        SetMenu(std::move(menu));
    }

    bool CanExportPicture() override { return exportable; }
    Point2 AnchorPoint(int object) override {
        return object >= 0 && object < static_cast<int>(anchors.size()) ? anchors[object]
                                                                        : Point2{0, 0};
    }

    // One line "P k" for each point.
    void FillAnchorList(TListBox& list, int current) override {
        ClearAnchorTable();
        for (std::size_t k = 0; k < anchors.size(); ++k) {
            AddAnchorLine(static_cast<std::int16_t>(k));
            list.AddString("P" + std::to_string(k));
            if (static_cast<int>(k) == current)
                list.SetSelIndex(static_cast<int>(k));
        }
    }

    void Paint(TDC& dc, bool, TRect&) override { DrawScene(dc); }
    void DrawToMetafile(TDC& dc) override {
        DeviceOutput output(*this);
        DrawScene(dc);
    }

    bool WriteBody() override {
        if (!BeginWriteDocument(FileData.FileName, 0))
            return false;
        WritePictures(DocFile.Out());
        return DocFile.CommitWrite();
    }
    ErrorCode ReadBody(DocumentParts& parts) override {
        if (const ErrorCode code = BeginReadBody(parts); code > 0)
            return code;
        ByteReader& in = DocFile.In();
        return ReadPictures(in, parts) && in.AtEnd() ? kErrNone : kErrCannotOpen;
    }

    // The colour of a client pixel after the window repainted what it invalidated.
    COLORREF PixelAt(int x, int y) {
        UpdateWindow();
        return TClientDC(*this).GetPixel(x, y);
    }
    TRect PixelsOf(const PictureRecord& picture) {
        TRect r;
        WorldRectToPixels(AbsoluteBounds(picture), r);
        return r;
    }

    std::vector<Point2> anchors;
    bool exportable = true;

private:
    void DrawScene(TDC& dc) {
        if (!ScaledOutput || CopyWithBackground)
            dc.FillRect({0, 0, PlotArea.width, PlotArea.height},
                        TBrush(GetColour(ColourSlots[kSlotBackground])));
        DrawAxes(dc);
        DrawPictures(dc);
        DrawTexts(dc, Texts, kSlotBackground);
    }
};

// The frame of a picture of `width` x `height` screen pixels, in 0.01 mm.
inline TRect FrameOf(int width, int height) {
    TScreenDC screen;
    const double sx = screen.GetDeviceCaps(HORZSIZE) * 100.0 / screen.GetDeviceCaps(HORZRES);
    const double sy = screen.GetDeviceCaps(VERTSIZE) * 100.0 / screen.GetDeviceCaps(VERTRES);
    return {0, 0, static_cast<int>(std::lround(width * sx)),
            static_cast<int>(std::lround(height * sy))};
}

// A metafile of `width` x `height` screen pixels: red, with a blue pixel block in its
// bottom-right corner.
inline TEnhMetaFile RedPicture(int width, int height) {
    TScreenDC screen;
    TMetaFileDC dc(screen, FrameOf(width, height), "");
    dc.FillRect({0, 0, width, height}, TBrush(RGB(255, 0, 0)));
    dc.FillRect({width - 4, height - 4, width, height}, TBrush(RGB(0, 0, 255)));
    return dc.Close();
}

inline void PutOnClipboard(const TEnhMetaFile& picture) {
    TClipboard clipboard;
    clipboard.EmptyClipboard();
    clipboard.SetMetaFile(picture);
}

// One window of 300 x 200 client pixels, white with red axes and scale numbers, for each test.
class PictureWindowTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        window_ = std::make_unique<TTestPictureWin>();
        ASSERT_TRUE(window_->Create());
        window_->ColourSlots[kSlotBackground] = kPaletteWhite;
        window_->ColourSlots[kSlotAxes] = 4;
        window_->Axes.axesShown = true;
        window_->ShowWindow(SW_SHOW);
        const TRect outer = window_->GetWindowRect(), client = window_->GetClientRect();
        window_->MoveWindow(outer.left, outer.top, 300 + outer.Width() - client.Width(),
                            200 + outer.Height() - client.Height());
        window_->SetupView();
        TClipboard().EmptyClipboard();
    }
    void TearDown() override {
        window_.reset();
        TClipboard().EmptyClipboard();
        GraphWindowTest::TearDown();
    }

    std::unique_ptr<TTestPictureWin> window_;
};
