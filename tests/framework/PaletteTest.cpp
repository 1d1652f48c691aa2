/*
 * Checks the 61-entry colour palette and what is built on it: grey levels, ordered dithering,
 * picture file names and the choice of output colours. A palette holds a colour table and grey and
 * density tables computed from it, so a direct change to a colour needs a recomputation. The
 * output functions combine the palette with a state that describes the device and the background
 * index, and the same index can therefore give different colours on a screen, a colour printer and
 * a grey printer.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Random.h"
#include "framework/graphbase/ColourOutput.h"
#include "framework/graphbase/Palette.h"
#include "framework/graphbase/PictureFiles.h"

namespace {

TEST(PaletteTest, ColourOfAnIndexOutsideOneToSixtyIsEntryZero) {
    // Index 60 is the last one with a colour of its own; 61 and the negative ones read entry 0 and
    // not memory beside the table.
    const Palette palette;
    for (int index : {0, 61, -1, 1000})
        EXPECT_EQ(palette.Colour(index), MakeColour(0, 0, 0)) << index;
    EXPECT_EQ(palette.Colour(60), MakeColour(20, 100, 20));
    EXPECT_EQ(palette.Colour(1), MakeColour(255, 255, 255));
    EXPECT_EQ(palette.Colour(17), MakeColour(0, 60, 160));
}

TEST(PaletteTest, GreyLevelsAndDensities) {
    const Palette palette;
    struct Case {
        int entry, grey, density;
    };
    // Density falls as grey rises: white has 0, grey 210 has 19, grey 188 has 28 and black has the
    // full 64.
    for (const Case& c :
         {Case{0, 0, 64}, Case{1, 255, 0}, Case{2, 210, 19}, Case{6, 188, 28}, Case{23, 198, 24}}) {
        EXPECT_EQ(palette.grey[c.entry], c.grey) << c.entry;
        EXPECT_EQ(palette.density[c.entry], c.density) << c.entry;
    }
    // From entry 2 on the greys stay in the light range, however dark the colour is; only entry 0
    // is black.
    for (int i = 2; i < kPaletteSize; ++i)
        EXPECT_GE(palette.grey[i], 180) << i;
    EXPECT_EQ(palette.GreyOf(2), MakeColour(210, 210, 210));
    EXPECT_EQ(palette.GreyOf(63), palette.GreyOf(2));  // modulo 61
    // The C++ remainder of -59 by 61 is -59, so 61 has to be added to reach entry 2.
    EXPECT_EQ(palette.GreyOf(-59), palette.GreyOf(2)); // taken as 0 to 60
}

TEST(PaletteTest, ResetRestoresTheDefaultsAndTheirGreys) {
    Palette palette;
    palette.colours[2] = MakeColour(0, 0, 0);
    // The grey table is stored, so writing to colours alone leaves the old grey. Black in entry 2
    // comes out as 180, the lower limit, and not as 0.
    palette.ComputeGreyLevels();
    EXPECT_EQ(palette.grey[2], 180);
    palette.Reset();
    EXPECT_EQ(palette.colours, DefaultPaletteColours());
    EXPECT_EQ(palette.grey[2], 210);
}

TEST(PaletteTest, ColourUtilities) {
    EXPECT_EQ(ColourToHex(MakeColour(0, 10, 255)), "#000aff");
    EXPECT_EQ(ColourToHex(MakeColour(255, 128, 0)), "#ff8000");
    EXPECT_EQ(InvertColour(MakeColour(255, 128, 0)), MakeColour(0, 127, 255));
    EXPECT_DOUBLE_EQ(static_cast<double>(Luminance(MakeColour(100, 100, 100))), 100.0);
    EXPECT_EQ(CheckedPaletteIndex(60), 60);
    EXPECT_EQ(CheckedPaletteIndex(61), 0);
    EXPECT_EQ(CheckedPaletteIndex(-3), 0);

    // A fixed seed makes the 200 colours the same in each run.
    RandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        const ColourRef c = RandomColour(random);
        // A single channel may be 0, but not all three at once, so the colour is never black.
        EXPECT_NE(c, 0u);
        for (int channel : {RedOf(c), GreenOf(c), BlueOf(c)})
            EXPECT_TRUE(channel == 0 || (channel >= 100 && channel < 160)) << channel;
    }
}

TEST(PaletteTest, DitherMatrixCoversEveryLevelOnce) {
    std::set<int> firstBlackLevel;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            int level = 0;
            // Raising the level from 0 finds the threshold at which this cell turns black. The
            // loop has no limit of its own and relies on the cell turning black at some level.
            while (DitherPixel(level, x, y) == MakeColour(255, 255, 255))
                ++level;
            firstBlackLevel.insert(level); // the cell's matrix entry + 1
        }
    // 64 different thresholds in 64 cells mean that no matrix entry occurs twice, so each step of
    // the level blackens one more cell.
    EXPECT_EQ(firstBlackLevel.size(), 64u);
    EXPECT_EQ(*firstBlackLevel.begin(), 1);
    EXPECT_EQ(DitherPixel(1, 0, 0), MakeColour(0, 0, 0));  // entry 0 at row 0, column 0
    // A cell is black when its entry is below the level: entry 32 is still white at level 32 and
    // black at 33.
    EXPECT_EQ(DitherPixel(33, 1, 0), MakeColour(0, 0, 0)); // entry 32
    EXPECT_EQ(DitherPixel(32, 1, 0), MakeColour(255, 255, 255));
    // Any 8 by 8 window covers one full period of the matrix, also when it starts off the grid or
    // at negative coordinates. At level 32 the entries 0 to 31 are black, which leaves 32 white.
    for (int top : {0, 5, -8}) {
        int white = 0;
        for (int y = top; y < top + 8; ++y)
            for (int x = 3; x < 11; ++x)
                white += DitherPixel(32, x, y) == MakeColour(255, 255, 255);
        EXPECT_EQ(white, 32);
    }
    EXPECT_EQ(DitherPixel(0, 4, 4), MakeColour(255, 255, 255));
    EXPECT_EQ(DitherPixel(64, 7, 7), MakeColour(0, 0, 0));
}

TEST(PaletteTest, PictureFileNameUsesTheFileNamesDotOnly) {
    struct Case {
        const char* document;
        bool ok;
        const char* picture;
    };
    // The extension gives way to "1.bmp", counted from the last dot of the file name. A dot in a
    // folder name does not count, with either kind of slash; without an extension the result is
    // false and the picture gets the document's name unchanged.
    for (const Case& c :
         {Case{"daten\\kurve.qv2", true, "daten\\kurve1.bmp"},
          Case{"/home/a/kurve.neu.qv2", true, "/home/a/kurve.neu1.bmp"},
          Case{"/home/a.b/kurve", false, "/home/a.b/kurve"},
          Case{"c:\\v1.2\\kurve", false, "c:\\v1.2\\kurve"}, Case{"kurve", false, "kurve"}}) {
        std::string picture;
        EXPECT_EQ(PictureFileName(picture, c.document), c.ok) << c.document;
        EXPECT_EQ(picture, c.picture);
    }
}

TEST(PaletteTest, StoredPicturePathsAreResolvedAgainstTheDocumentFolder) {
    // A relative path is joined to the document's folder, its backslashes turned into slashes. A
    // path with a drive or a folder that does not exist keeps its file name alone, looked for
    // beside the document. An empty path stays empty and does not become the folder.
    EXPECT_EQ(ResolveStoredPicturePath("bilder\\kurve1.bmp", "/tmp/daten/kurve.qv2"),
              "/tmp/daten/bilder/kurve1.bmp");
    EXPECT_EQ(ResolveStoredPicturePath("C:\\Daten\\kurve1.bmp", "/tmp/daten/kurve.qv2"),
              "/tmp/daten/kurve1.bmp");
    EXPECT_EQ(ResolveStoredPicturePath("/no/such/folder/kurve1.bmp", "/tmp/daten/kurve.qv2"),
              "/tmp/daten/kurve1.bmp");
    EXPECT_EQ(ResolveStoredPicturePath("", "/tmp/daten/kurve.qv2"), "");
}

TEST(ColourOutputTest, GraphColoursAndOutputColours) {
    // The colours repeat after ten graphs, so numbers 0, 10 and 20 agree.
    for (int n : {0, 10, 20})
        EXPECT_EQ(NextGraphColour(kDefaultGraphColours, false, n), 24);
    EXPECT_EQ(NextGraphColour(kDefaultGraphColours, false, 13), 0);
    EXPECT_EQ(NextGraphColour(kDefaultGraphColours, true, 1), 0);

    const Palette palette;
    ColourOutputState screen; // background index 0
    // Drawing in the background's own index would be invisible, so the screen swaps it: index 0 on
    // background 0 becomes entry 1, and index 5 on background 5 becomes entry 0.
    EXPECT_EQ(ContrastColour(palette, screen, 0), palette.Colour(1));
    EXPECT_EQ(ContrastColour(palette, screen, 5), palette.Colour(5));
    screen.backgroundIndex = 5;
    EXPECT_EQ(ContrastColour(palette, screen, 5), palette.Colour(0));
    EXPECT_EQ(OutputColour(palette, screen, 5, true), palette.Colour(0));
    // With the last argument false the swap is left out and the plain palette colour is returned.
    EXPECT_EQ(OutputColour(palette, screen, 5, false), palette.Colour(5));
    EXPECT_EQ(ValidColourIndex(screen, 60), 60);
    EXPECT_EQ(ValidColourIndex(screen, 61), 0);

    ColourOutputState colourPrinter{true, true, 0};
    // The colour printer does not swap: index 0 keeps entry 0 although the background index is 0
    // too.
    EXPECT_EQ(ContrastColour(palette, colourPrinter, 0), palette.Colour(0));
    EXPECT_EQ(ValidColourIndex(colourPrinter, 7), 7);

    // On the grey printer each index tested here validates to 0, yet OutputColour still takes the
    // index as given and returns its grey.
    const ColourOutputState greyPrinter{true, false, 0};
    for (int index : {0, 1, 7, 60}) {
        EXPECT_EQ(ValidColourIndex(greyPrinter, index), 0);
        EXPECT_EQ(OutputColour(palette, greyPrinter, index, true), palette.GreyOf(index));
    }
}

} // namespace
