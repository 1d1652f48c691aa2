// Picture files that other programs wrote: a PNG is read with its pixels; a file that is no
// picture, or a BMP cut short, gives none; every pixel of a run-coded BMP has a defined colour.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "tests/support/BmpFixture.h"

namespace {

TEST(ImageFile, APngIsReadWithItsPixels) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qv_imagefile_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(6, 4, qRgb(0, 0, 255));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "bild.png").string()), "PNG"));
    std::ofstream((dir / "text.png").string()) << "kein Bild";

    std::unique_ptr<TBitmap> read = TBitmap::LoadImageFile((dir / "bild.png").string());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 7);
    EXPECT_EQ(read->Height(), 5);
    TMemoryDC dc;
    dc.SelectObject(*read);
    EXPECT_EQ(dc.GetPixel(6, 4), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255));
    dc.RestoreBitmap();
    EXPECT_FALSE(TBitmap::LoadImageFile((dir / "text.png").string()));
    EXPECT_FALSE(TBitmap::LoadImageFile((dir / "fehlt.png").string()));
    std::filesystem::remove_all(dir);
}

// A BMP cut short is no picture: the reader would show rows that are not in the file.
TEST(ImageFile, ABmpCutShortIsNotRead) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qv_imagecut_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string whole = (dir / "ganz.bmp").string();
    ASSERT_TRUE(TBitmap(100, 100).SaveBmpFile(whole));
    const std::string cut = (dir / "halb.bmp").string();
    std::filesystem::copy_file(whole, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(whole) / 2);

    EXPECT_TRUE(TBitmap::LoadBmpFile(whole));
    EXPECT_FALSE(TBitmap::LoadBmpFile(cut));
    EXPECT_FALSE(TBitmap::LoadImageFile(cut));
    std::filesystem::remove_all(dir);
}

// Run-coded pictures whose rows end early: the pixels left out have the colour of index 0, so
// one file always gives one picture, whatever the memory held before.
TEST(ImageFile, RowsThatEndEarlyLeaveColourZero) {
    constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
    for (const auto& [bits, compression, run] :
         {std::tuple<std::uint16_t, std::uint32_t, std::uint8_t>{8, 1, 5}, {4, 2, 0x55}}) {
        std::vector<std::uint8_t> codes; // 64 x 64, every row 8 pixels of colour 5 and its end
        for (int y = 0; y < 64; ++y)
            codes.insert(codes.end(), {8, run, 0, 0});
        const std::vector<std::uint8_t> file =
            BmpFixture(64, 64, bits, compression, codes, {0xFFFFFF, 0, 0, 0, 0, 0xFF0000});
        const std::unique_ptr<TBitmap> read = TBitmap::FromPictureBytes(file, "bmp");
        ASSERT_TRUE(read) << bits;
        ASSERT_EQ(read->Width(), 64);
        ASSERT_EQ(read->Height(), 64);
        TMemoryDC dc;
        dc.SelectObject(*read);
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                wrong += dc.GetPixel(x, y) != (x < 8 ? kRed : kWhite);
        dc.RestoreBitmap();
        EXPECT_EQ(wrong, 0) << bits << "-bit run codes";
    }
}

} // namespace
