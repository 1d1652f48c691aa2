// The settings file of a graph window kind: written when the window goes, read when the next
// one is set up; damaged files leave the defaults.
#include <algorithm>
#include <cstring>
#include <fstream>

#include "base/FileIO.h"
#include "framework/graphbase/ColWin.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/support/ByteWords.h"

namespace {

namespace fs = std::filesystem;

class GraphSettings : public GraphWindowTest {
protected:
    // Has to run before MakeWindow, because a window reads its settings while it is being created.
    // Overwriting lets a loop install one file after another; without that option copy_file throws
    // when the target exists.
    void InstallFixture(const char* name) {
        fs::copy_file(fs::path(QV_TEST_DATA) / name, SettingsFile(),
                      fs::copy_options::overwrite_existing);
    }
};

TEST_F(GraphSettings, DefaultWindowWritesTheWholeFileWhenItGoes) {
    auto window = MakeWindow();
    EXPECT_FALSE(window->SettingsWereRead);
    // Setting a window up writes nothing; the file appears only when the window goes.
    EXPECT_FALSE(fs::exists(SettingsFile()));
    window->Destroy();
    const Bytes bytes = ReadFileBytes(SettingsFile()).value_or(Bytes{});
    // A missing file turns into an empty vector, so this assertion stops the test before the fixed
    // offsets below would index past the end.
    ASSERT_EQ(bytes.size(), kSettingsFileBytes);
    EXPECT_EQ(WordAt(bytes, 0), 841u);
    EXPECT_EQ(WordAt(bytes, 4), 23u);
    EXPECT_EQ(WordAt(bytes, 68), kSettingsMarker1);
    // The end of the range is exclusive: bytes 760 to 827 are checked, 68 in all.
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 760, bytes.begin() + 828, [](auto b) { return b == 0; }));
    EXPECT_EQ(WordAt(bytes, 1106), 10u); // graph colours follow
    EXPECT_EQ(WordAt(bytes, 1110), 24u);
    EXPECT_EQ(bytes[2047], 0); // no document yet
    EXPECT_FALSE(fs::exists(dir_ / "qv2.ini.tmp"));
}

// The array entries set here lie inside their arrays (3, 5, 42, 20, 4), so a shifted offset in the
// reader or writer shows up. The fractions, such as 4.5 and 0.125, are exact in binary and can be
// compared with EXPECT_EQ.
TEST_F(GraphSettings, NextWindowOfTheKindGetsEveryValueBack) {
    auto first = MakeWindow();
    first->SetPlacement(30, 40, 700, 500, false);
    first->ColoursInDocument = false;
    first->PrintArea = {4.5L, 1.25L, 0.75L, -0.5L, true, true};
    first->Fonts.sizes[3] = 17;
    std::strcpy(first->Fonts.fonts[3].lfFaceName, "Arial");
    first->Fonts.fonts[3].lfWeight = 700;
    first->Fonts.colours[3] = RGB(1, 2, 3);
    first->ColourSlots[5] = 42;
    first->ThePalette.colours[42] = RGB(9, 8, 7);
    first->Delay = 250;
    first->GraphColourSequence = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    first->Defaults.u2[20] = 77;
    first->Defaults.r3[4] = 0.125L;
    first->Defaults.b1[0] = 1;
    first->LastDocumentName = "/home/lehrer/parabel.qv2";
    // Must come before the second window is made: the first one writes on the way out, the second
    // reads on the way in.
    first->Destroy();

    auto second = MakeWindow();
    EXPECT_TRUE(second->SettingsWereRead);
    EXPECT_EQ(second->Placement, (WindowPlacement{30, 40, 700, 500, 0}));
    EXPECT_FALSE(second->ColoursInDocument);
    EXPECT_EQ(second->PrintArea, (PrintAreaSpec{4.5L, 1.25L, 0.75L, -0.5L, true, true}));
    EXPECT_EQ(second->Fonts.sizes[3], 17u);
    EXPECT_STREQ(second->Fonts.fonts[3].lfFaceName, "Arial");
    EXPECT_EQ(second->Fonts.fonts[3].lfWeight, 700);
    EXPECT_EQ(second->Fonts.colours[3], RGB(1, 2, 3));
    EXPECT_EQ(second->ColourSlots[5], 42);
    EXPECT_EQ(second->ThePalette.colours[42], RGB(9, 8, 7));
    EXPECT_EQ(second->Delay, 250u);
    EXPECT_EQ(second->GraphColourSequence, (GraphColours{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(second->Defaults.u2[20], 77u);
    EXPECT_EQ(second->Defaults.r3[4], 0.125L);
    EXPECT_EQ(second->Defaults.b1[0], 1);
    EXPECT_EQ(second->LastDocumentName, "/home/lehrer/parabel.qv2");
}

TEST_F(GraphSettings, DamagedFilesLeaveTheDefaults) {
    // Never created, so it has read no file and still holds the constructor's values to compare
    // with.
    const TTestGraphWin defaults;
    struct Case {
        const char* fixture;
        bool read;
    };
    // The flag means that the file was accepted, not that its values were taken over: the third
    // file counts as read, yet the delay, colours and document name stay at their defaults.
    for (const Case& c : {Case{"qv2-short.ini", false}, Case{"qv2-huge-font-count.ini", false},
                          Case{"qv2-of-3d-window.ini", true}}) {
        InstallFixture(c.fixture);
        auto window = MakeWindow();
        EXPECT_EQ(window->SettingsWereRead, c.read) << c.fixture;
        EXPECT_EQ(window->Delay, 0u) << c.fixture;
        EXPECT_EQ(window->ColourSlots, defaults.ColourSlots) << c.fixture;
        EXPECT_EQ(window->ThePalette.colours, DefaultPaletteColours()) << c.fixture;
        EXPECT_TRUE(window->LastDocumentName.empty()) << c.fixture;
        // Keeps the window from writing the file when it goes at the end of the pass.
        window->WriteSettingsFlag = false;
    }
}

TEST_F(GraphSettings, UnterminatedTextsAreCutAndBadIndexesReadAsZero) {
    InstallFixture("qv2-unterminated.ini");
    auto window = MakeWindow();
    ASSERT_TRUE(window->SettingsWereRead);
    // A face name holds 32 characters including the terminator, so 31 letters are left.
    EXPECT_EQ(std::string(window->Fonts.fonts[0].lfFaceName), std::string(31, 'A'));
    EXPECT_EQ(window->LastDocumentName, std::string(255, 'x'));
    // A bad index costs only its own entry: this slot falls back to 0, while its neighbour keeps
    // 60.
    EXPECT_EQ(window->ColourSlots[0], 0);
    EXPECT_EQ(window->ColourSlots[1], 60);
    EXPECT_EQ(window->GraphColourSequence[0], 0); // 70 is no palette index
    EXPECT_EQ(window->GraphColourSequence[2], 0); // nor 65535
    EXPECT_EQ(window->GraphColourSequence[1], 5);
    EXPECT_EQ(window->Delay, 5u);
    window->WriteSettingsFlag = false;
}

// The header goes through memory here, from one window's writer to another's reader, and both
// windows have file writing switched off so that the settings file plays no part.
TEST_F(GraphSettings, PlacementThatDoesNotFitTheScreenIsReplaced) {
    auto first = MakeWindow();
    first->WriteSettingsFlag = false;
    first->Placement = {10, 10, 100, 400, 0}; // too narrow
    ByteWriter out;
    first->WriteSettingsHeader(out, 0);
    ByteReader in(out.Bytes());
    auto second = MakeWindow();
    second->WriteSettingsFlag = false;
    // The reader returns the same 23 that a default window's file carries at offset 4.
    ASSERT_EQ(second->ReadSettingsHeader(in), 23u);
    EXPECT_EQ(second->Placement.width, 960);
    // Width and height are replaced together: the height of 400 gives way as well, although only
    // the width is too small.
    EXPECT_EQ(second->Placement.height, 960);
    EXPECT_LT(second->Placement.x, 80);
}

TEST_F(GraphSettings, FlagsAndWindowsWithoutASettingsFile) {
    auto writer = MakeWindow();
    writer->Delay = 99;
    writer->Destroy();
    ASSERT_TRUE(fs::exists(SettingsFile()));

    auto ignoring = std::make_unique<TTestGraphWin>();
    // Has to be cleared between construction and Create, which is why the window is not taken from
    // MakeWindow.
    ignoring->ReadSettingsFlag = false; // "Standardeinstellungen"
    ASSERT_TRUE(ignoring->Create());
    EXPECT_FALSE(ignoring->SettingsWereRead);
    EXPECT_EQ(ignoring->Delay, 0u);
    ignoring->WriteSettingsFlag = false;
    ignoring->Destroy();
    // Still the first window's 99: with its write flag off, the second window left the file alone
    // when it was destroyed.
    EXPECT_EQ(WordAt(ReadFileBytes(SettingsFile()).value(), 1102), 99u);

    // The launcher's hidden help window has no settings file of its own.
    fs::remove(SettingsFile());
    auto helpOnly = MakeWindow(kKind2D, "");
    EXPECT_FALSE(helpOnly->SettingsWereRead);
    helpOnly->Destroy();
    // The old file was removed first, so an empty folder shows that this window wrote nothing
    // under any name.
    EXPECT_TRUE(fs::is_empty(dir_));
}

// The plane window accepts the file the planets window left but keeps its own delay of 0 instead
// of 12. When it goes it writes in turn, and the file starts with 841 again, as for any default
// 2-D window.
TEST_F(GraphSettings, PlanetsAndTwoDimensionalWindowsShareTheFileButNotTheirSettings) {
    auto planets = MakeWindow(kKindPlanets);
    planets->Delay = 12;
    planets->Destroy();
    auto plane = MakeWindow(kKind2D);
    EXPECT_TRUE(plane->SettingsWereRead);
    EXPECT_EQ(plane->Delay, 0u);
    plane->Destroy();
    EXPECT_EQ(WordAt(ReadFileBytes(SettingsFile()).value(), 0), 841u);
}

TEST_F(GraphSettings, UnwritableFolderReportsFalse) {
    auto window = MakeWindow();
    { std::ofstream blocker(dir_ / "blocker"); }
    // The folder path leads through a regular file, so nothing can be created below it and the
    // write has to fail.
    SetSettingsFolderForTest((dir_ / "blocker" / "").string());
    EXPECT_FALSE(window->WriteSettings());
    window->WriteSettingsFlag = false;
    // With the flag off there is nothing to write, which counts as success even though the folder
    // is still unusable.
    EXPECT_TRUE(window->WriteSettings());
    // The folder is not a property of the window, so it is put back here.
    SetSettingsFolderForTest(dir_.string() + "/");
}

} // namespace
