// Cached picture layers and the background picture: from a BMP file or the clipboard, written
// beside the document when the user agrees.
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "platform/Clipboard.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/HangGuard.h"

namespace {

namespace fs = std::filesystem;

TBitmap FilledBitmap(int width, int height, COLORREF colour) {
    TBitmap bitmap(width, height);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    dc.FillRect({0, 0, width, height}, TBrush(colour));
    dc.RestoreBitmap();
    return bitmap;
}

COLORREF PixelOf(const TBitmap& bitmap, int x, int y) {
    TMemoryDC dc;
    dc.SelectObject(const_cast<TBitmap&>(bitmap));
    const COLORREF colour = dc.GetPixel(x, y);
    dc.RestoreBitmap();
    return colour;
}

class PictureLayers : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        window_ = MakeWindow();
        window_->WriteSettingsFlag = false;
    }

    void LoadFrom(const std::string& path) { window_->PictureFileData->FileName = path; }

    // Answers the next question box, keeping its text.
    void AnswerQuestion(int button, std::vector<std::string>* texts = nullptr) {
        testseam::ScriptNextDialog([button, texts](TDialog& d) {
            if (texts)
                texts->push_back(Cp1252ToUtf8(testseam::TextOf(d, kIdt1)));
            testseam::Click(d, button);
        });
    }

    // Saves the document under the path without asking for a name.
    bool SaveUnder(const std::string& path) {
        window_->FileData.FileName = path;
        window_->Named = true;
        return window_->SaveAs();
    }

    std::unique_ptr<TTestGraphWin> window_;
};

TEST_F(PictureLayers, LayersStartWithTheBackgroundColour) {
    window_->ColourSlots[0] = 6; // blue
    window_->UpdateClientSize();
    {
        TClientDC dc(*window_);
        window_->RebuildLayers(1, dc);
    }
    ASSERT_NE(window_->Layer(1), nullptr);
    ASSERT_NE(window_->Layer(0), nullptr);
    EXPECT_EQ(window_->Layer(2), nullptr);
    EXPECT_FALSE(window_->LayerValid(1));
    EXPECT_EQ(PixelOf(*window_->Layer(1), 7, 7), RGB(0, 0, 255));
    EXPECT_EQ(window_->RenderedBackground, RGB(0, 0, 255));
    {
        TClientDC dc(*window_);
        window_->BlitLayer(1, dc);
        EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 255));
    }
    window_->InvalidateLayer(-1);
    window_->InvalidateLayer(7);
    EXPECT_FALSE(window_->LayerValid(2));
}

TEST_F(PictureLayers, PictureFromAFile) {
    LoadFrom(Path("fehlt.bmp"));
    EXPECT_EQ(window_->LoadPicture(), kErrNotFound);
    const std::string junk = Path("kaputt.bmp");
    std::ofstream(PathFromText(junk)) << "kein Bild";
    LoadFrom(junk);
    EXPECT_EQ(window_->LoadPicture(), kErrCannotOpen);
    EXPECT_FALSE(window_->HasPicture());

    const std::string path = Path("rot.bmp");
    ASSERT_TRUE(FilledBitmap(30, 20, RGB(255, 0, 0)).SaveBmpFile(path));
    LoadFrom(path);
    ASSERT_EQ(window_->LoadPicture(), kErrNone);
    EXPECT_TRUE(window_->PictureFromFile);
    EXPECT_EQ(window_->PictureWidth, 30);
    EXPECT_EQ(window_->PictureHeight, 20);
    window_->PlotArea = {0, 0, 60, 60};
    TBitmap layer = FilledBitmap(60, 60, RGB(0, 0, 0));
    TMemoryDC dc;
    dc.SelectObject(layer);
    window_->PaintPicture(dc);
    dc.RestoreBitmap();
    EXPECT_EQ(PixelOf(layer, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(layer, 40, 40), window_->GetColour(window_->ColourSlots[0]));

    // Larger than the screen: shown all the same, with a message.
    const std::string big = Path("gross.bmp");
    ASSERT_TRUE(FilledBitmap(2000, 1500, RGB(0, 255, 0)).SaveBmpFile(big));
    LoadFrom(big);
    EXPECT_EQ(window_->LoadPicture(), kErrNone);
    EXPECT_EQ(Messages(), std::vector<std::string>{"zu groß"});
    EXPECT_EQ(window_->PictureWidth, 2000);
}

TEST_F(PictureLayers, PastedPictureIsOfferedBesideTheDocument) {
    TClipboard(window_->GetHandle()).SetBitmap(FilledBitmap(16, 8, RGB(255, 0, 0)));
    window_->CmPastePicture();
    ASSERT_TRUE(window_->HasPicture());
    EXPECT_FALSE(window_->PictureFromFile);

    fs::create_directories(dir_ / "da.ten");
    std::vector<std::string> questions;
    AnswerQuestion(kIdbYes, &questions);
    ASSERT_TRUE(SaveUnder(Path("da.ten/kurve.qv2")));
    EXPECT_EQ(questions, std::vector<std::string>{"Bitmap speichern unter kurve1.bmp?"});
    EXPECT_TRUE(fs::exists(dir_ / "da.ten" / "kurve1.bmp"));
    EXPECT_EQ(window_->PictureFileData->FileName, Path("da.ten/kurve1.bmp"));
    EXPECT_FALSE(window_->PictureFromFile); // asked again at the next save under a name

    // An existing picture file is replaced only when the user agrees.
    const auto before = fs::file_size(dir_ / "da.ten" / "kurve1.bmp");
    window_->Picture = std::make_unique<TBitmap>(FilledBitmap(64, 64, RGB(0, 0, 255)));
    questions.clear();
    AnswerQuestion(kIdbYes, &questions);
    AnswerQuestion(kIdbNo, &questions);
    ASSERT_TRUE(SaveUnder(Path("da.ten/kurve.qv2")));
    EXPECT_EQ(questions, (std::vector<std::string>{"Bitmap speichern unter kurve1.bmp?",
                                                   "Existierende Datei ersetzen?"}));
    EXPECT_EQ(fs::file_size(dir_ / "da.ten" / "kurve1.bmp"), before);

    // A name without an extension of its own is not offered, even in a folder with a dot.
    ASSERT_TRUE(SaveUnder(Path("da.ten/kurve")));
    EXPECT_FALSE(fs::exists(dir_ / "da1.bmp"));
}

TEST_F(PictureLayers, PictureNamesRecordedInDocuments) {
    EXPECT_EQ(window_->StoredPictureName(Path("kurve.qv2")), "");
    fs::create_directories(dir_ / "bilder");
    ASSERT_TRUE(FilledBitmap(12, 9, RGB(255, 0, 0)).SaveBmpFile(Path("bilder/rot.bmp")));
    // A document moved from another system records a drive path with backslashes.
    PaletteDocument part;
    EXPECT_EQ(
        window_->LoadStoredPicture("C:\\Daten\\bilder\\rot.bmp", Path("bilder/kurve.qv2"), part),
        kErrNone);
    EXPECT_EQ(part.PictureWidth, 12);
    static_cast<PaletteDocument&>(*window_) = std::move(part);
    EXPECT_EQ(window_->StoredPictureName(Path("x.qv2")), Path("bilder/rot.bmp"));
    EXPECT_EQ(window_->LoadStoredPicture("bilder\\rot.bmp", Path("kurve.qv2"), part), kErrNone);
    EXPECT_EQ(window_->LoadStoredPicture("bilder\\fehlt.bmp", Path("kurve.qv2"), part),
              kErrNotFound);
    EXPECT_EQ(part.PictureFile, Path("bilder/rot.bmp")); // a missing picture leaves the part

    window_->PictureFromFile = false; // as if pasted
    EXPECT_EQ(window_->StoredPictureName(Path("kurve.qv2")), Path("kurve1.bmp"));
}

// A stored picture name or a chosen file that names a FIFO or a device reads nothing and
// does not wait.
TEST_F(PictureLayers, PictureThatIsNoRegularFileIsNotRead) {
    ASSERT_EQ(::mkfifo(PathFromText(Path("rohr.bmp")).c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", PathFromText(Path("null.bmp")));
    const HangGuard guard(20);
    PaletteDocument part;
    for (const char* stored : {"rohr.bmp", "null.bmp", "/dev/stdin", "/dev/zero"}) {
        EXPECT_EQ(window_->LoadStoredPicture(stored, Path("kurve.qv2"), part), kErrNotFound)
            << stored;
        EXPECT_EQ(part.Picture, nullptr) << stored;
    }
    LoadFrom(Path("rohr.bmp"));
    EXPECT_EQ(window_->LoadPicture(), kErrNotFound);
    EXPECT_FALSE(window_->HasPicture());
}

// "Bild einfügen" reads a picture another program offers as a picture file is read: a BMP whose
// pixel data is cut short is no picture (its missing rows would be saved as whatever memory
// held), says so and leaves the picture the window has.
TEST_F(PictureLayers, APastedBmpCutShortIsRefusedAndTheOldPictureStays) {
    TClipboard(window_->GetHandle()).SetBitmap(FilledBitmap(16, 8, RGB(255, 0, 0)));
    window_->CmPastePicture();
    ASSERT_TRUE(window_->HasPicture());

    const std::string path = Path("gruen.bmp");
    ASSERT_TRUE(FilledBitmap(20, 10, RGB(0, 255, 0)).SaveBmpFile(path));
    const std::vector<std::uint8_t> whole = *ReadFileBytes(PathFromText(path));
    testseam::OfferOnClipboard("image/bmp", {whole.begin(), whole.end() - 60});
    window_->CmPastePicture();
    EXPECT_EQ(Messages(), std::vector<std::string>{"keine Grafik in der Ablage"});
    EXPECT_EQ(window_->PictureWidth, 16);
    EXPECT_EQ(PixelOf(*window_->Picture, 15, 7), RGB(255, 0, 0));

    testseam::OfferOnClipboard("image/bmp", whole);
    window_->CmPastePicture();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(window_->PictureWidth, 20);
    EXPECT_EQ(window_->PictureHeight, 10);
    EXPECT_EQ(PixelOf(*window_->Picture, 19, 9), RGB(0, 255, 0));
}

// The highest resident memory of the process so far, in MiB.
long PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A run-coded BMP of 1,080 bytes whose header claims 16,384 x 16,384 pixels (256 MiB of colour
// indices, over the image reader's limit) is refused from its header, from a file and from the
// clipboard alike, with the messages of any picture that cannot be read: its pixels are never
// written out, so the process grows by far less than the picture would take.
TEST_F(PictureLayers, APictureLargerThanTheReaderTakesIsRefusedBeforeItIsExpanded) {
    const std::vector<std::uint8_t> huge = BmpFixture(16384, 16384, 8, 1, {0, 1});
    ASSERT_EQ(huge.size(), 1080u);
    const std::string path = Path("riesig.bmp");
    ASSERT_TRUE(WriteFileReplacing(PathFromText(path), huge));
    const long before = PeakMiB();

    testseam::AnswerNextChooser(true, path);
    window_->CmOpenPicture();
    EXPECT_FALSE(window_->HasPicture());
    testseam::OfferOnClipboard("image/bmp", huge);
    window_->CmPastePicture();
    EXPECT_FALSE(window_->HasPicture());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Datei ist nicht zu öffnen",
                                                    "keine Grafik in der Ablage"}));
    EXPECT_LT(PeakMiB() - before, 64);
}

// The picture is written through a temporary file of its own (an unrelated "<name>.tmp" stays
// as it was); a picture that cannot be written says so and keeps the file name it had.
TEST_F(PictureLayers, PictureSaveUsesItsOwnTemporaryFileAndReportsFailure) {
    TClipboard(window_->GetHandle()).SetBitmap(FilledBitmap(16, 8, RGB(255, 0, 0)));
    window_->CmPastePicture();
    std::ofstream(PathFromText(Path("kurve1.bmp.tmp"))) << "fremd";
    AnswerQuestion(kIdbYes);
    ASSERT_TRUE(SaveUnder(Path("kurve.qv2")));
    EXPECT_TRUE(fs::exists(dir_ / "kurve1.bmp"));
    EXPECT_EQ(fs::file_size(dir_ / "kurve1.bmp.tmp"), 5u);

    fs::create_directories(dir_ / "bild1.bmp" / "voll"); // a folder cannot be replaced
    const std::string before = window_->PictureFileData->FileName;
    testseam::ClearMessageBoxes();
    AnswerQuestion(kIdbYes);
    ASSERT_TRUE(SaveUnder(Path("bild.qv2")));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu speichern"});
    EXPECT_EQ(window_->PictureFileData->FileName, before);
    EXPECT_TRUE(fs::is_directory(dir_ / "bild1.bmp" / "voll"));
}

TEST_F(PictureLayers, PictureFromAFileIsNotOffered) {
    const std::string path = Path("rot.bmp");
    ASSERT_TRUE(FilledBitmap(10, 10, RGB(255, 0, 0)).SaveBmpFile(path));
    LoadFrom(path);
    ASSERT_EQ(window_->LoadPicture(), kErrNone);
    ASSERT_TRUE(SaveUnder(Path("kurve.qv2")));
    EXPECT_FALSE(fs::exists(dir_ / "kurve1.bmp"));
    window_->CmRemovePicture();
    EXPECT_FALSE(window_->HasPicture());
}

TEST_F(PictureLayers, BitmapOnTheClipboardOutlivesTheWindow) {
    TClipboard(window_->GetHandle()).EmptyClipboard();
    window_->PrintArea.drawFrame = true;
    window_->UpdateClientSize();
    window_->CmBitmapToClipboard();
    const int width = window_->PlotArea.width;
    window_->Destroy();
    window_.reset();
    ASSERT_TRUE(TClipboard::IsClipboardFormatAvailable(CF_BITMAP));
    std::unique_ptr<TBitmap> copy = TClipboard().GetBitmap();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Width(), width);
    EXPECT_EQ(PixelOf(*copy, 0, 0), RGB(0, 0, 0)); // the frame
}

} // namespace
