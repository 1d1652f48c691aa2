// The window as an enhanced metafile: "Speichern als EMF ..." and "In Ablage kopieren" record
// what the window shows (played back here it gives the same pixels), with the description of
// the window kind and document; "Hohe Auflösung" records nine times as finely; an office suite
// reads the file.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "tests/framework/TestPictureWindow.h"
#include "tests/platform/Canvas.h"
#include "tests/support/OutsideReaders.h"
#include "tests/support/TestColours.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The picture's frame in 0.01 mm, to within rounding.
void ExpectFrame(const TEnhMetaFile& picture, const TRect& frame, int tolerance) {
    const TRect seen = picture.Frame();
    EXPECT_EQ(seen.left, frame.left);
    EXPECT_EQ(seen.top, frame.top);
    EXPECT_NEAR(seen.right, frame.right, tolerance);
    EXPECT_NEAR(seen.bottom, frame.bottom, tolerance);
}

class MetafileOutput : public PictureWindowTest {
protected:
    // The window with red axes, scale numbers, an opaque pasted picture across the y axis and a
    // green text in an 18-point font.
    void SetUp() override {
        PictureWindowTest::SetUp();
        PutOnClipboard(RedPicture(60, 40));
        window_->EditPicture(window_->XToPixel(0) - 30, 20);
        ASSERT_EQ(window_->Pictures.size(), 1u);
        window_->Pictures[0].transparent = false;
        TextRecord& text = window_->Texts.emplace_back();
        text.text = "Kurve";
        text.colour = RGB(0, 160, 0);
        text.font = TFont("DejaVu Sans", -24, 0, 0).GetObject();
        text.pointSize = 18;
        text.x = window_->PixelToX(20);
        text.y = window_->PixelToY(150);
        window_->TextToRelative(text);
        window_->Invalidate(false);
        window_->UpdateWindow();
        TClipboard().EmptyClipboard();
        window_->Modified = false;
    }

    std::optional<TEnhMetaFile> SaveEmf(const std::string& name) {
        testseam::AnswerNextChooser(true, Path(name));
        EXPECT_TRUE(testseam::ChooseMenuItem(*window_, kCmSaveEmf));
        return TEnhMetaFile::LoadFile((dir_ / name).string());
    }

    // Client pixels where the playback differs from the window.
    int DifferingPixels(const TEnhMetaFile& picture) {
        Canvas played(300, 200);
        picture.Play(played.dc, {0, 0, 300, 200});
        int differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                differing += played.dc.GetPixel(x, y) != window_->PixelAt(x, y);
        return differing;
    }
};

TEST_F(MetafileOutput, TheSavedFileShowsWhatTheWindowShows) {
    EXPECT_EQ(window_->EmfFileData.FileName, "kurve.emf");
    const std::optional<TEnhMetaFile> picture = SaveEmf("bild.emf");
    ASSERT_TRUE(picture);
    EXPECT_EQ(DifferingPixels(*picture), 0);
    EXPECT_EQ(picture->Description(), "quorvil2\0kurve.qv2\0\0"s);
    ExpectFrame(*picture, FrameOf(300, 200), 1);
    // Written through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    EXPECT_FALSE(window_->Modified);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MetafileOutput, TheClipboardGetsTheSamePicture) {
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmMetafileToClipboard));
    const std::optional<TEnhMetaFile> copied = TClipboard().GetMetaFile();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->Bits(), SaveEmf("bild.emf")->Bits());
    EXPECT_FALSE(window_->Modified);
}

TEST_F(MetafileOutput, HighResolutionRecordsNineTimesAsFinely) {
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmHighResolution));
    EXPECT_TRUE(testseam::MenuItem(*window_, kCmHighResolution).checked);
    const std::optional<TEnhMetaFile> fine = SaveEmf("fein.emf");
    ASSERT_TRUE(fine);
    const TRect frame = FrameOf(300, 200);
    ExpectFrame(*fine, {0, 0, 9 * frame.right, 9 * frame.bottom}, 9);

    // Played at its own size everything stands nine times as far out, and the axes are nine
    // times as wide.
    Canvas played(2700, 1800);
    fine->Play(played.dc, {0, 0, 2700, 1800});
    const TRect r = window_->PixelsOf(window_->Pictures[0]);
    EXPECT_EQ(played.dc.GetPixel(9 * r.left + 4, 9 * r.top + 4), kRed);
    EXPECT_EQ(played.dc.GetPixel(9 * r.right - 5, 9 * r.bottom - 5), kBlue);
    auto redRun = [](const TDC& dc, int y, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += dc.GetPixel(x, y) == kRed;
        return n;
    };
    const int axis = window_->XToPixel(0);
    const int screenWidth = redRun(TClientDC(*window_), 150, axis - 3, axis + 4);
    ASSERT_GT(screenWidth, 0);
    EXPECT_EQ(redRun(played.dc, 9 * 150, 9 * axis - 30, 9 * axis + 40), 9 * screenWidth);

    // Off again: back to the screen's resolution.
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmHighResolution));
    EXPECT_FALSE(testseam::MenuItem(*window_, kCmHighResolution).checked);
    ExpectFrame(*SaveEmf("grob.emf"), frame, 1);
    // The window itself is drawn as before.
    window_->Invalidate(false);
    EXPECT_EQ(window_->PixelsOf(window_->Pictures[0]), r);
}

TEST_F(MetafileOutput, NothingIsWrittenWhenTheUserDeclinesOrTheFolderIsMissing) {
    const std::string path = Path("alt.emf");
    ASSERT_TRUE(WriteFileReplacing(PathFromText(path), std::vector<std::uint8_t>{1, 2, 3}));
    testseam::AnswerNextChooser(true, path);
    testseam::ScriptNextMessageBox(kIdbNo); // "Existierende Datei ersetzen?"
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmSaveEmf));
    EXPECT_EQ(ReadFileBytes(PathFromText(path)), (std::vector<std::uint8_t>{1, 2, 3}));

    testseam::AnswerNextChooser(false);
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmSaveEmf));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    testseam::ClearMessageBoxes();
    testseam::AnswerNextChooser(true, Path("fehlt/bild.emf"));
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmSaveEmf));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu speichern"});
}

TEST_F(MetafileOutput, WindowsWithoutAPictureOfferNoOutput) {
    window_->exportable = false;
    for (UINT id : {kCmMetafileToClipboard, kCmSaveEmf, kCmHighResolution})
        EXPECT_FALSE(testseam::MenuItem(*window_, id).enabled) << id;
}

// The colour of an image pixel near the colour, as other programs render with smoothing.
bool Near(COLORREF p, COLORREF c) {
    return std::abs(GetRValue(p) - GetRValue(c)) < 40 &&
           std::abs(GetGValue(p) - GetGValue(c)) < 40 && std::abs(GetBValue(p) - GetBValue(c)) < 40;
}

TEST_F(MetafileOutput, AnOfficeSuiteReadsTheFile) {
    QV_NEED_READER(ProgramInstalled("soffice"), "an office suite (soffice)");
    ASSERT_TRUE(SaveEmf("bild.emf"));
    const std::string command = "cd '" + dir_.string() + "' && timeout 180 soffice " +
                                "-env:UserInstallation=file://" + (dir_ / "profile").string() +
                                " --headless --convert-to png bild.emf > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::unique_ptr<TBitmap> png = TBitmap::LoadImageFile((dir_ / "bild.png").string());
    ASSERT_TRUE(png);
    TMemoryDC image;
    image.SelectObject(*png);
    // The suite puts the picture on a page of its own size: the blue corner of the pasted
    // picture is the only blue, the red axes and picture the only red.
    TRect blue{png->Width(), png->Height(), -1, -1}, red = blue;
    for (int y = 0; y < png->Height(); ++y)
        for (int x = 0; x < png->Width(); ++x) {
            const COLORREF p = image.GetPixel(x, y);
            TRect* box = Near(p, kBlue) ? &blue : Near(p, kRed) ? &red : nullptr;
            if (box)
                *box = {std::min(box->left, x), std::min(box->top, y), std::max(box->right, x + 1),
                        std::max(box->bottom, y + 1)};
        }
    ASSERT_GT(red.Width(), 0);
    ASSERT_GT(blue.Width(), 0);
    // The red spans the picture from the y axis' top to its bottom and the x axis' left to its
    // right: the whole window, scaled.
    const double scale = red.Width() / 300.0;
    EXPECT_NEAR(red.Height() / scale, 200, 4);
    const TRect r = window_->PixelsOf(window_->Pictures[0]);
    EXPECT_NEAR((blue.right - red.left) / scale, r.right, 3);
    EXPECT_NEAR((blue.bottom - red.top) / scale, r.bottom, 3);
    EXPECT_TRUE(Near(image.GetPixel(red.left + static_cast<int>((r.left + 10) * scale),
                                    red.top + static_cast<int>((r.top + 10) * scale)),
                     kRed));
    EXPECT_TRUE(Near(image.GetPixel(red.left + static_cast<int>(20 * scale),
                                    red.top + static_cast<int>(20 * scale)),
                     kWhite));
    image.RestoreBitmap();
}

} // namespace
