// Enhanced metafiles: recording through the device-context operations, the bits other programs
// read, playback stretched into a rectangle, the clipboard, and damaged pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Canvas.h"
#include "platform/Clipboard.h"
#include "platform/MetaFile.h"
#include "tests/support/OutsideReaders.h"
#include "tests/support/TestColours.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Records drawing functions into enhanced metafiles and checks the outcome by playback, by the raw
// bytes, through a saved file, through the clipboard and through an office suite. Record turns a
// drawing function into a picture whose frame is taken from the screen's scale, so playing it into
// a rectangle of the recorded pixel size is one to one. The damage tests start from intact bits,
// overwrite or cut them at known offsets, and compare what still plays. The scene functions leave
// the centres and corners that the tests sample in known colours.
constexpr COLORREF kGreen = RGB(0, 160, 0);

// Everything the graph windows draw with: styled and wide pens, shapes, hatched fills, texts in
// several alignments and a rotated one, pixels, fills, a copied bitmap and a clip.
void DrawScene(TDC& dc) {
    dc.SelectObject(TPen(kBlue, 1, PS_DASH));
    dc.MoveTo(4, 4);
    dc.LineTo(150, 30);
    dc.LineTo(150, 60);
    dc.SelectObject(TPen(kRed, 3));
    TPoint zigzag[] = {{10, 100}, {30, 70}, {50, 100}, {70, 70}};
    dc.Polyline(zigzag, 4);
    dc.SelectObject(TPen(RGB(0, 0, 0)));
    dc.SelectObject(TBrush(kGreen, HS_DIAGCROSS));
    TPoint triangle[] = {{90, 110}, {120, 70}, {150, 110}};
    dc.Polygon(triangle, 3);
    dc.SelectObject(TBrush(RGB(255, 255, 0)));
    dc.Rectangle(8, 36, 40, 60);
    // The ellipse overlaps the yellow rectangle between x 30 and 40, so the raster operation has
    // to mix with coloured pixels as well as with the background. R2_COPYPEN must follow, or the
    // later shapes would mix too.
    dc.SetROP2(R2_NOTXORPEN);
    dc.Ellipse(30, 40, 70, 66);
    dc.SetROP2(R2_COPYPEN);
    dc.Arc(80, 10, 120, 50, 120, 30, 80, 30);
    dc.SetTextColor(kBlue);
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(TFont("Arial", -14));
    dc.TextOut(84, 52, "Kurve f(x)");
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(220, 220, 255));
    dc.TextOut(150, 118, "\xE4\xF6\xFC=2");
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SelectObject(TFont("Symbol", -16));
    dc.TextOut(60, 4, "pa");
    LOGFONT turned = TFont("Arial", -12).GetObject();
    // Escapement counts tenths of a degree counterclockwise, so 900 makes the text run straight
    // upwards from its starting point.
    turned.lfEscapement = 900;
    dc.SelectObject(TFont(turned));
    dc.TextOut(2, 118, "y-Achse");
    for (int i = 0; i < 10; ++i)
        dc.SetPixel(60 + i, 112, kRed);
    dc.FillRect({124, 4, 140, 14}, TBrush(kGreen));
    Canvas stamp(6, 4);
    stamp.dc.SetPixel(1, 1, kRed);
    stamp.dc.SetPixel(4, 2, kBlue);
    // Six by four pixels become twelve by eight, so each source pixel covers a 2 by 2 block: the
    // red one at (1, 1) lands on x 132 to 133 and y 82 to 83.
    dc.StretchBlt(130, 80, 12, 8, stamp.dc, 0, 0, 6, 4, SRCCOPY);
    // The line that follows is drawn from x 0 to 159, but shows only from 40 to 59. The clip is
    // lifted at the end so that it does not outlast the scene.
    dc.IntersectClipRect({40, 0, 60, 120});
    dc.SelectObject(TPen(kRed));
    dc.MoveTo(0, 68);
    dc.LineTo(159, 68);
    dc.SelectClipRgn(nullptr);
}

// The frame of a client rectangle in 0.01 mm, as the windows compute it for their pictures.
TRect FrameOf(const TDC& reference, int width, int height) {
    // Millimetres times 100 over pixels gives hundredths of a millimetre for one pixel. On a
    // screen 320 mm and 1280 pixels wide that is 25, so a width of 160 pixels becomes 4000.
    const double sx = reference.GetDeviceCaps(HORZSIZE) * 100.0 / reference.GetDeviceCaps(HORZRES);
    const double sy = reference.GetDeviceCaps(VERTSIZE) * 100.0 / reference.GetDeviceCaps(VERTRES);
    return {0, 0, static_cast<int>(std::lround(width * sx)),
            static_cast<int>(std::lround(height * sy))};
}

// The frame and the recording context use the same screen as reference, which keeps the pixel size
// recoverable from the frame. Close ends the recording and hands over the picture, so all drawing
// has to come before it.
TEnhMetaFile Record(int width, int height, void (*draw)(TDC&), std::string_view description) {
    TScreenDC screen;
    TMetaFileDC mdc(screen, FrameOf(screen, width, height), description);
    draw(mdc);
    return mdc.Close();
}

// Copies the four bytes instead of casting the pointer, so the offset needs no alignment. Nothing
// checks the range: the caller must make sure that at + 4 does not exceed the size.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

// The process id in the name keeps test processes that run at the same time apart. The caller
// removes the folder.
fs::path MetafileTempFolder(const char* name) {
    fs::path p = fs::temp_directory_path() /
                 (std::string("qv_metafile_") + name + "_" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
}

TEST(MetaFile, PlaybackDrawsWhatTheScreenDrew) {
    Canvas screen(160, 120);
    DrawScene(screen.dc);
    TEnhMetaFile picture = Record(160, 120, DrawScene, "quorvil2\0kurve.qv2\0\0"s);
    Canvas played(160, 120);
    ASSERT_TRUE(picture.Play(played.dc, {0, 0, 160, 120}));
    int differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            differing += screen.dc.GetPixel(x, y) != played.dc.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    // Two blank canvases would agree as well, so the scene must have left a fair amount of drawing
    // for the comparison to mean something.
    EXPECT_GT(screen.Drawn().size(), 2000u);
    // The player leaves the context as it found it.
    EXPECT_EQ(played.dc.GetROP2(), R2_COPYPEN);
    // The scene ends with a red pen selected, so black here shows that the objects of the
    // recording did not stay in the target context.
    EXPECT_EQ(played.dc.GetPen().GetColor(), RGB(0, 0, 0));
    TRect clip;
    played.dc.GetClipBox(clip);
    EXPECT_EQ(clip, TRect(0, 0, 160, 120));
}

TEST(MetaFile, BitsCarryTheHeaderFrameDescriptionAndSize) {
    // The s suffix keeps the zeros inside the literal; as a plain C string the description would
    // end after its first part.
    const std::string description = "quorvil2\0kurve.qv2\0\0"s;
    TScreenDC screen;
    const TRect frame = FrameOf(screen, 160, 120);
    TEnhMetaFile picture = Record(160, 120, DrawScene, description);
    const std::vector<std::uint8_t>& bits = picture.Bits();
    // A full header takes 108 bytes. Checking this first, and stopping if it fails, keeps the
    // fixed offsets read below within the data.
    ASSERT_GT(bits.size(), 108u);
    EXPECT_EQ(U32At(bits, 0), 1u) << "header record first";
    EXPECT_EQ(U32At(bits, 40), 0x464D4520u) << "signature";
    EXPECT_EQ(U32At(bits, 48), bits.size()) << "size field";
    EXPECT_EQ(picture.Size(), bits.size());
    // The end record is 20 bytes long, so its type stands 20 bytes before the end of the data.
    EXPECT_EQ(U32At(bits, bits.size() - 20), 14u) << "end record last";
    EXPECT_EQ(picture.Frame(), frame);
    EXPECT_EQ(picture.Description(), description);
    // The limits are loose because text extents depend on the installed fonts. The dashed line
    // alone starts at x 4 and goes on to 150.
    const TRect drawn = picture.Bounds();
    EXPECT_LE(drawn.left, 4);
    EXPECT_GE(drawn.right, 149);

    fs::path dir = MetafileTempFolder("file");
    ASSERT_TRUE(picture.SaveFile((dir / "bild.emf").string()));
    std::optional<TEnhMetaFile> read = TEnhMetaFile::LoadFile((dir / "bild.emf").string());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Bits(), bits);
    fs::remove_all(dir);
}

void FillBox(TDC& dc) {
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(TBrush(kRed));
    // Without a pen the rectangle loses its last column and row, so 41 by 21 fills exactly 40 by
    // 20 pixels. The blue pixel then marks the lower right corner.
    dc.Rectangle(0, 0, 41, 21);
    dc.SetPixel(39, 19, kBlue);
}

TEST(MetaFile, PlaysStretchedIntoTheRectangle) {
    TEnhMetaFile picture = Record(40, 20, FillBox, "");
    // The blue point is the last pixel inside each rectangle. In the halved case the recorded
    // pixel (39, 19) goes to (19, 9) after integer division, and from the origin (5, 30) to (24,
    // 39), so it must survive the reduction.
    struct Case {
        TRect rect;
        TPoint blue;
    } cases[] = {
        {{0, 0, 40, 20}, {39, 19}}, {{10, 10, 90, 50}, {89, 49}}, {{5, 30, 25, 40}, {24, 39}}};
    for (const Case& c : cases) {
        Canvas cv(100, 60);
        picture.Play(cv.dc, c.rect);
        EXPECT_EQ(cv.Bounds(), c.rect);
        EXPECT_EQ(cv.dc.GetPixel(c.rect.left, c.rect.top), kRed);
        EXPECT_EQ(cv.dc.GetPixel(c.blue.x, c.blue.y), kBlue);
    }
    // A picture reaching beyond its rectangle is clipped to it.
    Canvas cv(100, 60);
    // The rectangle has the picture's own size but starts 20 pixels left of and 10 above the
    // canvas, so its lower right quarter is what remains visible, at the origin.
    picture.Play(cv.dc, {-20, -10, 20, 10});
    EXPECT_EQ(cv.Bounds(), TRect(0, 0, 20, 10));
}

TEST(MetaFile, ClipboardCarriesTheMetafileAndAPicture) {
    TEnhMetaFile picture = Record(40, 20, FillBox, "quorvil2\0a.qv2\0\0"s);
    TClipboard cb;
    // The clipboard is shared state: it is emptied first so that the checks for absence hold, and
    // again at the end so that later tests do not find this picture.
    cb.EmptyClipboard();
    EXPECT_FALSE(TClipboard::IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_FALSE(cb.GetMetaFile());
    ASSERT_TRUE(cb.SetMetaFile(picture));
    EXPECT_TRUE(TClipboard::IsClipboardFormatAvailable(CF_ENHMETAFILE));
    std::optional<TEnhMetaFile> pasted = cb.GetMetaFile();
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->Bits(), picture.Bits());
    // Programs without metafiles get the picture as an image.
    EXPECT_TRUE(TClipboard::IsClipboardFormatAvailable(CF_BITMAP));
    std::unique_ptr<TBitmap> image = cb.GetBitmap();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 40);
    TMemoryDC dc;
    dc.SelectObject(*image);
    EXPECT_EQ(dc.GetPixel(1, 1), kRed);
    EXPECT_EQ(dc.GetPixel(39, 19), kBlue);
    cb.EmptyClipboard();
}

// ---- damaged pictures ----

void ThreeBoxes(TDC& dc) {
    dc.SelectObject(TBrush(kRed));
    dc.Rectangle(2, 2, 10, 10);
    dc.SelectObject(TBrush(kGreen));
    dc.Rectangle(12, 2, 20, 10);
    dc.SelectObject(TBrush(kBlue));
    dc.Rectangle(22, 2, 30, 10);
}

// Offsets of the records after the header.
std::vector<std::size_t> RecordOffsets(const std::vector<std::uint8_t>& b) {
    std::vector<std::size_t> out;
    // Each record gives its own length in its second word, and the header's length leads to the
    // first one. The bits must have intact sizes, since a length of zero would keep the loop in
    // place for ever.
    for (std::size_t at = U32At(b, 4); at + 8 <= b.size(); at += U32At(b, at + 4))
        out.push_back(at);
    return out;
}

// Counts from zero, so n = 1 finds the second record of the type; n goes down only on a match. The
// result 0 means none, as offset 0 belongs to the header, which RecordOffsets leaves out.
std::size_t NthRecordOfType(const std::vector<std::uint8_t>& b, std::uint32_t type, int n) {
    for (std::size_t at : RecordOffsets(b))
        if (U32At(b, at) == type && n-- == 0)
            return at;
    return 0;
}

TEST(MetaFile, DamagedPicturesDrawWhatIsIntactAndNoMore) {
    const std::vector<std::uint8_t> good = Record(32, 12, ThreeBoxes, "").Bits();
    const std::size_t second = NthRecordOfType(good, 43, 1); // the green rectangle
    ASSERT_GT(second, 0u);
    // The damage functions are plain pointers, so the lambdas capture nothing and get the offset
    // of the green record passed in. The three flags tell which boxes still show their colour: a
    // broken green record ends playback there, so red stays while green and blue are missing.
    struct Case {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>&, std::size_t second);
        bool red, green, blue;
    } cases[] = {
        {"cut inside the green rectangle",
         [](std::vector<std::uint8_t>& b, std::size_t at) { b.resize(at + 12); }, true, false,
         false},
        {"size field beyond the data",
         [](std::vector<std::uint8_t>& b, std::size_t at) {
             // The field is raised before the cut and so claims 4000 bytes more than the intact
             // picture had. The data then ends right after the 24 bytes of the green record, which
             // is still whole and gets drawn.
             PutU32(b, 48, static_cast<std::uint32_t>(b.size() + 4000));
             b.resize(at + 24);
         },
         true, true, false},
        {"record size past the end",
         [](std::vector<std::uint8_t>& b, std::size_t at) { PutU32(b, at + 4, 0x7FFFFFF0); }, true,
         false, false},
        {"record size not a multiple of four",
         [](std::vector<std::uint8_t>& b, std::size_t at) { PutU32(b, at + 4, 22); }, true, false,
         false},
        {"record size zero",
         [](std::vector<std::uint8_t>& b, std::size_t at) { PutU32(b, at + 4, 0); }, true, false,
         false},
        {"rectangle record too short",
         [](std::vector<std::uint8_t>& b, std::size_t at) { PutU32(b, at + 4, 16); }, true, false,
         false},
        {"selected objects not in the table",
         [](std::vector<std::uint8_t>& b, std::size_t) {
             // Every selection asks for a handle beyond the header's count: the boxes keep
             // the white starting brush.
             for (std::size_t r : RecordOffsets(b))
                 if (U32At(b, r) == 37)
                     PutU32(b, r + 8, 50000);
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bits = good;
        c.damage(bits, second);
        std::optional<TEnhMetaFile> picture = TEnhMetaFile::FromBits(bits);
        ASSERT_TRUE(picture) << c.what;
        // The picture must not report more bytes than it was given, even where the size field
        // claims more.
        EXPECT_LE(picture->Size(), bits.size()) << c.what;
        Canvas cv(32, 12);
        picture->Play(cv.dc, {0, 0, 32, 12});
        // The sampled points lie inside the boxes, clear of the black outlines. With the
        // selections damaged the outlines are still drawn, but the white filling counts as not
        // coloured.
        EXPECT_EQ(cv.dc.GetPixel(5, 5) != kWhite, c.red) << c.what;
        EXPECT_EQ(cv.dc.GetPixel(15, 5) != kWhite, c.green) << c.what;
        EXPECT_EQ(cv.dc.GetPixel(25, 5) != kWhite, c.blue) << c.what;
    }
}

TEST(MetaFile, DamagedHeadersAreRefused) {
    const std::vector<std::uint8_t> good = Record(32, 12, ThreeBoxes, "ab\0\0"s).Bits();
    // A nonzero keep shortens the data and leaves at and value unused; otherwise the value
    // overwrites the four bytes at that offset.
    struct Case {
        const char* what;
        std::size_t keep; // bytes kept, 0: all
        std::size_t at;
        std::uint32_t value;
    } cases[] = {{"too short for a header", 60, 0, 1},
                 {"not a header record", 0, 0, 2},
                 {"wrong signature", 0, 40, 0x12345678},
                 {"header size below the minimum", 0, 4, 40},
                 {"header size beyond the data", 0, 4, 0x10000000},
                 {"size field smaller than the header", 0, 48, 16}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bits = good;
        if (c.keep)
            bits.resize(c.keep);
        else
            PutU32(bits, c.at, c.value);
        EXPECT_FALSE(TEnhMetaFile::FromBits(bits)) << c.what;
    }
    // A description pointing outside the header is left out, not read.
    std::vector<std::uint8_t> bits = good;
    // Offset 60 holds the length of the description in characters, so this count makes the text
    // reach far beyond the header. The rest of the header stays valid and the picture is accepted.
    PutU32(bits, 60, 0x40000000);
    std::optional<TEnhMetaFile> picture = TEnhMetaFile::FromBits(bits);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Description(), "");
}

// The fuzzer's seeds play soundly; inputs it found harmful once (fuzz/regressions/emf/) play
// without harm.
TEST(MetaFile, FuzzSeedsAndRegressionsPlay) {
    int seeds = 0;
    for (const char* folder : {"fuzz/seeds-emf", "fuzz/regressions/emf"}) {
        const fs::path dir = fs::path(QV_SOURCE_DIR) / folder;
        if (!fs::exists(dir))
            continue;
        // Seeds must load and play; a regression input may be refused or fail to play, as long as
        // nothing crashes.
        const bool sound = std::string_view(folder) == "fuzz/seeds-emf";
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            std::optional<TEnhMetaFile> picture = TEnhMetaFile::FromBits(bytes);
            ASSERT_TRUE(picture || !sound) << entry.path();
            if (!picture)
                continue;
            Canvas cv(96, 64);
            EXPECT_TRUE(picture->Play(cv.dc, {0, 0, 96, 64}) || !sound) << entry.path();
            // Right and bottom are smaller than left and top, which makes the target rectangle
            // inverted. The result is ignored: the call just has to return.
            picture->Play(cv.dc, {70, 50, 10, 5});
            seeds += sound;
        }
    }
    // Missing folders are skipped above, so without this count the test would pass without having
    // played a single seed.
    EXPECT_GT(seeds, 0);
}

// ---- other programs read the files ----

void Quadrants(TDC& dc) {
    dc.SelectStockObject(NULL_PEN);
    // As in FillBox, the missing pen takes one column and row away: the first part covers x 0 to
    // 99 and the second begins at 100. Together they fill 200 by 120 pixels without gaps.
    const struct {
        TRect r;
        COLORREF c;
    } parts[] = {{{0, 0, 101, 61}, kRed},
                 {{100, 0, 201, 61}, kBlue},
                 {{0, 60, 101, 121}, kGreen},
                 {{100, 60, 201, 121}, RGB(0, 0, 0)}};
    for (const auto& p : parts) {
        dc.SelectObject(TBrush(p.c));
        dc.Rectangle(p.r);
    }
    dc.SetTextColor(kWhite);
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(TFont("Arial", -20));
    dc.TextOut(110, 70, "Text");
}

// Allows for colours blended by scaling and smoothing: each channel may be off by up to 39, so a
// green of 121 to 199 still matches the 160 of kGreen.
bool Near(QRgb p, COLORREF c) {
    return std::abs(qRed(p) - GetRValue(c)) < 40 && std::abs(qGreen(p) - GetGValue(c)) < 40 &&
           std::abs(qBlue(p) - GetBValue(c)) < 40;
}

TEST(MetaFile, AnOfficeSuiteConvertsTheFileToThePicture) {
    const QString office = QStandardPaths::findExecutable("soffice");
    QV_NEED_READER(!office.isEmpty(), "an office suite (soffice)");
    fs::path dir = MetafileTempFolder("office");
    ASSERT_TRUE(
        Record(200, 120, Quadrants, "quorvil2\0q.qv2\0\0"s).SaveFile((dir / "bild.emf").string()));
    QProcess convert;
    convert.setWorkingDirectory(QString::fromStdString(dir.string()));
    // A profile of its own inside the temporary folder keeps the conversion apart from the user's
    // settings and from an instance that is already running.
    convert.start(office, {"-env:UserInstallation=file://" +
                               QString::fromStdString((dir / "profile").string()),
                           "--headless", "--convert-to", "png", "--outdir",
                           QString::fromStdString(dir.string()), "bild.emf"});
    ASSERT_TRUE(convert.waitForFinished(180000)) << "office suite did not finish";
    QImage png(QString::fromStdString((dir / "bild.png").string()));
    ASSERT_FALSE(png.isNull()) << convert.readAllStandardError().toStdString();
    // The picture lands somewhere on a page at a resolution of the suite's choosing: find it.
    png = png.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (!Near(png.pixel(x, y), kWhite))
                box |= QRect(x, y, 1, 1);
    // An all-white page leaves the box empty; stopping here keeps the ratio below from dividing by
    // a height of zero.
    ASSERT_GT(box.width(), 20);
    EXPECT_NEAR(static_cast<double>(box.width()) / box.height(), 200.0 / 120.0, 0.1);
    // Takes positions as fractions of the found box, so the samples do not depend on the
    // resolution: (0.25, 0.25) is the middle of the red quarter at any scale.
    auto at = [&](double fx, double fy) {
        return png.pixel(box.left() + static_cast<int>(fx * box.width()),
                         box.top() + static_cast<int>(fy * box.height()));
    };
    EXPECT_TRUE(Near(at(0.25, 0.25), kRed));
    EXPECT_TRUE(Near(at(0.75, 0.1), kBlue));
    EXPECT_TRUE(Near(at(0.25, 0.75), kGreen));
    EXPECT_TRUE(Near(at(0.9, 0.9), RGB(0, 0, 0)));
    int whiteInBlack = 0;
    for (int y = box.center().y(); y <= box.bottom(); ++y)
        for (int x = box.center().x() + 2; x <= box.right(); ++x)
            whiteInBlack += Near(png.pixel(x, y), kWhite);
    EXPECT_GT(whiteInBlack, 10) << "the text is drawn";
    fs::remove_all(dir);
}

} // namespace
