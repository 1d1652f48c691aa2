// The graph window's document body: everything a window keeps comes back from its file and
// saves to the same bytes again; the blocks lie where the format puts them; and a body that
// is damaged is refused without touching the window.
#include <cstring>

#include "base/ByteReader.h"
#include "base/ExtendedReal.h"
#include "graphcore/GraphBody.h"
#include "graphcore/PlotEntryBlock.h"
#include "tests/graphcore/DocumentWindow.h"

namespace {

// Saves windows and checks the files both by reading them back and by looking at their raw bytes.
// One test compares a filled window with a second one that read its file, then saves that one
// again. The other two index the bytes of an empty and a one-entry document, counting from
// HeaderSize, because the settings header lies in front of the body. Save and Read, from the base
// class, point the window's file name at the path before they call it.
class DocumentBodyTest : public DocumentWindowTest {};

TEST_F(DocumentBodyTest, EverythingComesBackAndSavesToTheSameBytes) {
    auto source = NewWindow();
    // FillRichWindow ends by compiling its entries, so they are saved as editing leaves them. The
    // indices below follow kEveryType: position 9 is type 210, position 12 is type 213.
    FillRichWindow(*source);
    const std::string first = Save(*source, "alles.qv2");

    auto reopened = NewWindow();
    ASSERT_EQ(Read(*reopened, first), kErrNone);
    ExpectSameEntries(*source, *reopened);
    TDocPlotWin& r = *reopened;
    EXPECT_EQ(r.Inventory.Capacity(), source->Inventory.Count() + 10);
    EXPECT_EQ(r.Inventory[12].points[4], (Point3{3, 9, 0})); // the polynomial's points
    ASSERT_TRUE(r.Inventory[9].attached[1].trees[0]);        // the term item is compiled
    EXPECT_TRUE(r.ComplexMode());
    EXPECT_EQ(r.GetVarComplex(1), (Complex{2, 0.5L}));
    EXPECT_EQ(r.Vars().upper[2].re, 7);
    ASSERT_EQ(r.UserFunctions().size(), 1u);
    EXPECT_EQ(r.UserFunctions()[0].text, "X^2+1");
    ASSERT_EQ(r.Texts.size(), 2u);
    EXPECT_EQ(r.Texts[1].anchor, 8);
    EXPECT_EQ(r.Texts[0].x, 1.5L);
    ASSERT_EQ(r.TermTexts.size(), 1u);
    EXPECT_EQ(r.TermTable[0].strings, source->TermTable[0].strings);
    EXPECT_EQ(r.TermTable[0].decimals, source->TermTable[0].decimals);
    ASSERT_EQ(r.Pictures.size(), 1u);
    EXPECT_EQ(r.Pictures[0].anchor, 8);
    EXPECT_EQ(r.Shadings, source->Shadings);
    ASSERT_EQ(r.EquationLabels.size(), source->EquationLabels.size());
    EXPECT_EQ(r.EquationLabels[3].text, "L3");
    EXPECT_EQ(r.NotesWindow->TextBuffer, "Notiz\r\nzwei");
    EXPECT_FALSE(r.NotesWindow->Hidden);
    EXPECT_EQ(r.Passwords, source->Passwords);
    EXPECT_EQ(r.ProtectionFlags, source->ProtectionFlags);
    EXPECT_EQ(r.Axes, source->Axes);
    EXPECT_EQ(r.View.viewCentre, source->View.viewCentre);
    EXPECT_EQ(r.View.viewBox, source->View.viewBox);
    EXPECT_EQ(r.Observer, source->Observer);
    EXPECT_EQ(r.SumStrips, source->SumStrips);
    EXPECT_EQ(r.LineStrips, source->LineStrips);
    EXPECT_EQ(r.FluxTStrips, source->FluxTStrips);
    EXPECT_EQ(r.FluxUStrips, source->FluxUStrips);
    EXPECT_EQ(r.FluxTHigh, source->FluxTHigh);
    EXPECT_EQ(r.XorMode, 892);
    EXPECT_EQ(r.DefaultStepCount, 70);
    EXPECT_EQ(r.SliderDialogsShown, source->SliderDialogsShown);
    EXPECT_EQ(r.DocumentWords, source->DocumentWords);
    EXPECT_EQ(r.MapperValue, source->MapperValue);
    EXPECT_EQ(r.MapperScale, 7);
    EXPECT_TRUE(r.NextGraphBlack);
    EXPECT_EQ(r.Cubic, 1);
    // The last system, dy/dx equation and sequence read.
    EXPECT_EQ(r.ToolSelections, (std::array<std::int16_t, 3>{25, 10, 26}));
    EXPECT_TRUE(r.InventoryShown());
    EXPECT_EQ(r.filesLoaded, 1);
    EXPECT_FALSE(r.Modified);
    // Opening scans the letters once at its end: the same letters a full scan finds.
    source->ScanUsedSymbols();
    EXPECT_EQ(r.UsedLetters, source->UsedLetters);

    // A second name keeps the first file for the comparison. Comparing whole files also catches a
    // stored field that the list above leaves out.
    const std::string second = Save(r, "wieder.qv2");
    EXPECT_EQ(FileBytes(second), FileBytes(first));
}

TEST_F(DocumentBodyTest, AnEmptyBodyHasTheFormatsSlots) {
    auto w = NewWindow();
    const std::string path = Save(*w, "leer.qv2");
    const Bytes bytes = FileBytes(path);
    const std::size_t body = HeaderSize(*w);
    ASSERT_GT(bytes.size(), body + kDocSettingsBytes);
    // Words open the body, low byte first. Word 9 lies at offset 18, and its 65535 is the unsigned
    // form of -1, the last index of an empty inventory.
    const auto word = [&](int k) {
        return static_cast<int>(bytes[body + 2 * k] | bytes[body + 2 * k + 1] << 8);
    };
    // Flags are single bytes behind 80 words, so they start at 2 * 80 = 160; the reals start 50
    // bytes later, at 210.
    const auto flag = [&](int k) { return static_cast<int>(bytes[body + 160 + k]); };
    const auto real = [&](int k) {
        return DecodeReal(std::span<const std::uint8_t, kRealBytes>(
            bytes.data() + body + 210 + kRealBytes * k, kRealBytes));
    };
    struct Slot {
        char block;
        int k;
        Real value;
    };
    const std::vector<Slot> slots{
        {'w', 1, 125},   {'w', 9, 65535}, {'w', 16, 3},     {'w', 29, 0},   {'w', 40, 12},
        {'w', 41, 20},   {'w', 44, 891},  {'w', 45, 65535}, {'w', 46, 50},  {'w', 3, 1},
        {'f', 10, 1},    {'f', 12, 1},    {'f', 17, 0},     {'f', 19, 1},   {'f', 22, 1},
        {'f', 46, 1},    {'f', 47, 1},    {'f', 48, 1},     {'r', 2, 5},    {'r', 7, 1},
        {'r', 35, 1000}, {'r', 42, 100},  {'r', 43, 10},    {'r', 49, 100}, {'r', 61, 5},
    };
    for (const Slot& s : slots) {
        const Real actual = s.block == 'w' ? word(s.k) : s.block == 'f' ? flag(s.k) : real(s.k);
        EXPECT_EQ(actual, s.value) << s.block << s.k;
    }
    for (int k : {24, 30, 36, 51, 79})
        EXPECT_EQ(word(k), 0) << k;
    EXPECT_EQ(flag(21), 0);
    for (int k : {10, 23, 29, 32, 40, 62, 79})
        EXPECT_EQ(real(k), 0) << k;

    // Axis names, real parameter tables, reserved bytes, no functions, texts or labels.
    ByteWriter pictures;
    WritePictureBlock(pictures, {});
    // A counted string starts with a 16-bit length that includes the closing zero, so a one-letter
    // name takes four bytes.
    const Bytes names{2, 0, 'x', 0, 2, 0, 'y', 0, 2, 0, 'z', 0};
    // The picture block is not empty even without pictures, so its size is taken from the writer.
    // The seven bytes checked last are the zero counts of labels and shadings, two bytes each, and
    // three closing bytes.
    const std::size_t tail =
        kDocSettingsBytes + names.size() + 810 + 51 + 2 + 2 + pictures.Size() + 2 + 2 + 3;
    ASSERT_EQ(bytes.size(), body + tail);
    EXPECT_TRUE(std::equal(names.begin(), names.end(), bytes.begin() + body + 1010));
    EXPECT_EQ(Bytes(bytes.end() - 7, bytes.end()), (Bytes{0, 0, 0, 0, 1, 0, 0}));
}

TEST_F(DocumentBodyTest, OneEntryLiesAfterTheSettingsBlocks) {
    auto w = NewWindow();
    PlotItem& e = Add(*w, 201, "x^2");
    e.SetText(4, "y = x^2");
    w->Inventory.Name(0).Set("f");
    const Bytes bytes = FileBytes(Save(*w, "eins.qv2"));
    const std::size_t entry = HeaderSize(*w) + kDocSettingsBytes;
    ByteWriter image;
    // The image comes from the writer itself, so this test fixes where the image lies and what
    // follows it, not the layout inside it.
    WritePlotItemImage(image, e);
    // Seven counted strings: text 0 with length 3 + 1 = 4, three empty ones of length 1, text 4
    // with length 7 + 1 = 8, and two more empty ones.
    const Bytes texts{4, 0,   'x', '^', '2', 0,   1,   0,   0, 1, 0, 0, 1, 0, 0, 8,
                      0, 'y', ' ', '=', ' ', 'x', '^', '2', 0, 1, 0, 0, 1, 0, 0};
    Bytes expected = image.Bytes();
    expected.insert(expected.end(), {0, 0, 0, 0});
    expected.insert(expected.end(), texts.begin(), texts.end());
    // The name is stored outside the image in a fixed field of 21 bytes, here one letter and 20
    // zeros.
    expected.push_back('f');
    expected.insert(expected.end(), 20, 0);
    ASSERT_GT(bytes.size(), entry + expected.size());
    EXPECT_EQ(Bytes(bytes.begin() + entry, bytes.begin() + entry + expected.size()), expected);
    EXPECT_EQ(bytes[HeaderSize(*w) + 18], 0); // last index 0
}

} // namespace
