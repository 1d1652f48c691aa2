// Documents of earlier versions and values a document must not be trusted with: small files
// built slot by slot are read with the conversions of their version, and settings outside
// their range come back as their defaults. Plus the edge cases of writing: the inventory's
// capacity, counts that compiling changed, polynomials, planet bodies and term texts. The box
// pen widths and the level ranges that later documents add are defaults in the older ones.
#include <functional>
#include <limits>
#include <numbers>

#include "base/ByteWriter.h"
#include "base/ExtendedReal.h"
#include "graphcore/DocSettings.h"
#include "graphcore/GraphBody.h"
#include "tests/graphcore/DocumentWindow.h"

namespace {

// A document written slot by slot: a header of the version, the settings blocks as given,
// the entries with empty lists and texts, and the blocks that always follow, all empty (no
// password, real parameters, no notes).
class DocumentFixture {
public:
    // Starts from a document without entries: 0xFFFF is -1 as a signed 16-bit last index, and
    // AddEntry raises it. Tests then overwrite single slots of s before Build, so a result can be
    // traced to the slot that was changed.
    explicit DocumentFixture(std::uint32_t version) : version_(version) {
        s.words[kWordNameLength] = 20;
        s.words[kWordTermTexts] = kTermTextsAbsent;
        s.flags[kFlagRealParameters] = 1;
        s.flags[kFlagNoNotes] = 1;
        s.words[kWordLastIndex] = 0xFFFF;
        // Settings whose slots must hold something sound whatever the test looks at.
        s.reals[25] = 1.01L; // zoom factor
        s.reals[41] = 1;     // aspect
        s.reals[42] = 100;   // slider steps and divisor
        s.reals[43] = 10;
    }

    PlotItem& AddEntry(int type) {
        // Taken before the entry is appended, so the size is the index the new entry will get: 0
        // for the first, 1 for the second.
        s.words[kWordLastIndex] = static_cast<std::uint16_t>(entries_.size());
        // The reference points into a vector. A further AddEntry can move the entries, so finish
        // setting the fields of one before adding the next.
        return entries_.emplace_back(static_cast<std::int16_t>(type), 1, 50);
    }

    Bytes Build(TDocPlotWin& w) const {
        ByteWriter out;
        const std::uint32_t current = w.Version;
        // The header is written from the window's own Version, which is therefore lent the
        // fixture's number for this one call and put back afterwards. Without that the window
        // would go on to read the file with a changed version.
        w.Version = version_;
        w.WriteSettingsHeader(out, 0);
        w.Version = current;
        WriteDocSettings(out, s);
        for (const PlotItem& e : entries_) {
            // The parts of an entry must keep this order: image, four bytes for its empty lists,
            // kFormulaCount counted texts, then the name field. The name takes 21 bytes, one more
            // than the name length of 20 set in the constructor.
            WritePlotItemImage(out, e);
            out.WriteZeros(4);
            for (int k = 0; k < kFormulaCount; ++k)
                out.WriteCountedString("");
            out.WriteZeros(21);
        }
        for (const char* name : {"x", "y", "z"})
            out.WriteCountedString(name);
        out.WriteZeros(810 + 51 + 2 + 2); // tables, reserved, user functions, texts
        WritePictureBlock(out, {});
        // Labels run parallel to the entries, so one blank label is written for each of them.
        TextList labels(entries_.size());
        WriteTexts(out, labels);
        // The fixture ends with the shadings count. A document saved by the window has three more
        // bytes here, yet Open expects files without them to be read without error.
        out.WriteZeros(2); // shadings
        return out.TakeBytes();
    }

    DocSettings s;

private:
    std::uint32_t version_;
    std::vector<PlotItem> entries_;
};

class DocumentVersionsTest : public DocumentWindowTest {
protected:
    // Opens the fixture in the window.
    void Open(TDocPlotWin& w, const DocumentFixture& fixture) {
        const std::string path = Path("fixture.qv2");
        PutBytes(path, fixture.Build(w));
        EXPECT_EQ(Read(w, path), kErrNone);
    }
};

TEST_F(DocumentVersionsTest, OlderVersionsReadWhatTheyCarry) {
    struct Case {
        std::uint32_t version;
        std::int16_t level;
        std::int16_t level2;
        bool originLabel;
        std::int16_t unitChar;
        Complex mapper;
        Real mapperScale;
        std::int32_t windowWord;
        std::uint8_t restricted;
    };
    // The versions stand on both sides of each change. The restricted mark counts from 11, the two
    // level words from 13, the origin label from 16, the unit character from 18, the mapper value
    // and scale from 19, and the window word from 22. Below its version a slot is ignored and the
    // default appears, for example 176 instead of 200 in version 17.
    const Case cases[] = {
        {10, 1, 0, false, 176, {0, 0}, 5, 0, 0},  {11, 1, 0, false, 176, {0, 0}, 5, 0, 1},
        {12, 1, 0, false, 176, {0, 0}, 5, 0, 1},  {13, 7, 8, false, 176, {0, 0}, 5, 0, 1},
        {15, 7, 8, false, 176, {0, 0}, 5, 0, 1},  {16, 7, 8, true, 176, {0, 0}, 5, 0, 1},
        {17, 7, 8, true, 176, {0, 0}, 5, 0, 1},   {18, 7, 8, true, 200, {0, 0}, 5, 0, 1},
        {19, 7, 8, true, 200, {1, 2}, 3, 0, 1},   {21, 7, 8, true, 200, {1, 2}, 3, 0, 1},
        {22, 7, 8, true, 200, {1, 2}, 3, -42, 1}, {23, 7, 8, true, 200, {1, 2}, 3, -42, 1},
    };
    auto w = NewWindow();
    for (const Case& c : cases) {
        DocumentFixture f(c.version);
        // The slots hold the same values whatever the version, so a difference in the result can
        // only come from the version number in the header.
        f.s.words[3] = 7;
        f.s.words[23] = 8;
        f.s.flags[6] = 1;
        f.s.words[48] = 200;
        f.s.reals[59] = 1;
        f.s.reals[60] = 2;
        f.s.reals[61] = 3;
        // Word slots are unsigned, so -42 is stored as 65494. Reading must take it as a signed
        // 16-bit value before widening it to the 32-bit WindowWord, or 65494 would come back.
        f.s.words[50] = static_cast<std::uint16_t>(-42);
        f.AddEntry(204).restricted = 1;
        Open(*w, f);
        const std::string v = "version " + std::to_string(c.version);
        EXPECT_EQ(w->DocumentWords[1], c.level) << v;
        EXPECT_EQ(w->DocumentWords[2], c.level2) << v;
        EXPECT_EQ(w->Axes.originLabel, c.originLabel) << v;
        EXPECT_EQ(w->Axes.unitChar, c.unitChar) << v;
        EXPECT_EQ(w->MapperValue, c.mapper) << v;
        EXPECT_EQ(w->MapperScale, c.mapperScale) << v;
        EXPECT_EQ(w->WindowWord, c.windowWord) << v;
        ASSERT_EQ(w->Inventory.LastIndex, 0) << v;
        EXPECT_EQ(w->Inventory[0].restricted, c.restricted) << v;
        EXPECT_EQ(w->Inventory[0].arrowOption, 1) << v; // marked as read from a file
    }
}

TEST_F(DocumentVersionsTest, ValuesOutOfRangeComeBackAsTheirDefaults) {
    enum Block { kWord, kFlag, kReal };
    struct Case {
        const char* what;
        Block block;
        int slot;
        Real stored;
        // Returning Real lets counts, flags and bools share one table and one comparison; true
        // compares as 1.
        std::function<Real(TDocPlotWin&)> read;
        Real expected;
    };
    // Slider steps and divisor fall back as a pair: a bad value in either slot resets the steps to
    // 100. Real slots that hold whole numbers differ in their conversion: 7.9 slider steps are cut
    // to 7, while a strip count of 2.5 is rounded to the even neighbour 2. Negative words appear
    // in unsigned form, so 65531 is -5. Flag 19 is stored inverted: 0 means that the next graph is
    // black.
    const std::vector<Case> cases{
        {"slider steps 2", kReal, 42, 2, [](auto& w) { return w.SliderSteps; }, 100},
        {"... and its divisor", kReal, 42, 2, [](auto& w) { return w.SliderDivisor; }, 10},
        {"slider divisor 0", kReal, 43, 0, [](auto& w) { return w.SliderSteps; }, 100},
        {"slider steps 7.9 truncated", kReal, 42, 7.9L, [](auto& w) { return w.SliderSteps; }, 7},
        {"animation speed 20", kReal, 7, 20, [](auto& w) { return w.AnimationSpeed; }, 1},
        {"zoom factor 0", kReal, 25, 0, [](auto& w) { return w.View.zoomFactor; }, 1.01L},
        {"aspect 0", kReal, 41, 0, [](auto& w) { return w.View.aspect; }, 1},
        {"strip count 2.5 rounded", kReal, 35, 2.5L, [](auto& w) { return w.SumStrips; }, 2},
        {"strip count 0", kReal, 35, 0, [](auto& w) { return w.SumStrips; }, 1000},
        {"second strip count 1", kReal, 46, 1, [](auto& w) { return w.LineStrips; }, 1000},
        {"fourth strip count -3", kReal, 52, -3, [](auto& w) { return w.FluxUStrips; }, 100},
        {"region points 0", kReal, 37, 0, [](auto& w) { return w.RegionPointCount; }, 10000},
        {"second interval ends before it starts", kReal, 44, 3, [](auto& w) { return w.LineRight; },
         4},
        {"XOR mode 0", kWord, 44, 0, [](auto& w) { return w.XorMode; }, 891},
        {"pi symbol 20", kWord, 39, 20, [](auto& w) { return w.Axes.piChar; }, 112},
        {"one polar sector", kWord, 40, 1, [](auto& w) { return w.Axes.polarSectorCount; }, 8},
        {"axis width 0", kWord, 38, 0, [](auto& w) { return w.Axes.axisWidth.x; }, 1},
        {"step count 2000", kWord, 46, 2000, [](auto& w) { return w.DefaultStepCount; }, 50},
        {"hidden-line tests 0", kWord, 18, 0, [](auto& w) { return w.HiddenLineDivisions; }, 12},
        {"... and its reciprocal", kWord, 18, 0, [](auto& w) { return w.HiddenLineStep; },
         1.0L / 12},
        {"flatness -5", kWord, 10, 65531, [](auto& w) { return w.Flatness; }, 100},
        {"photo count 0", kWord, 19, 0, [](auto& w) { return w.PhotoCount; }, 30},
        {"photo count 1", kWord, 19, 1, [](auto& w) { return w.PhotoCount; }, 30},
        {"photo count 201", kWord, 19, 201, [](auto& w) { return w.PhotoCount; }, 30},
        {"photo count 32767", kWord, 19, 32767, [](auto& w) { return w.PhotoCount; }, 30},
        {"photo count 200 is kept", kWord, 19, 200, [](auto& w) { return w.PhotoCount; }, 200},
        {"label frequency 0", kWord, 4, 0, [](auto& w) { return w.Axes.labelFrequency.x; }, 1},
        {"3-D label word -4", kWord, 26, 65532, [](auto& w) { return w.Label3DWords[1]; }, 0},
        {"3-D label word 0", kWord, 27, 0, [](auto& w) { return w.Label3DWords[0]; }, 1},
        {"cubic 5 is off", kWord, 37, 5, [](auto& w) { return w.Cubic; }, 0},
        {"cubic 137 is on", kWord, 37, 137, [](auto& w) { return w.Cubic; }, 1},
        {"hidden edges 9 is on", kWord, 2, 9, [](auto& w) { return w.HideEdges; }, 1},
        {"next graph black", kFlag, 19, 0, [](auto& w) { return w.NextGraphBlack; }, 1},
        {"parameters as values", kFlag, 48, 0,
         [](auto& w) { return w.WindowFlags[kFlagParamsAsValues]; }, 1},
    };
    auto w = NewWindow();
    for (const Case& c : cases) {
        // A new fixture for each case keeps the other slots at sound values, so just one setting
        // is out of range at a time.
        DocumentFixture f(23);
        switch (c.block) {
        case kWord: f.s.words[c.slot] = static_cast<std::uint16_t>(c.stored); break;
        case kFlag: f.s.flags[c.slot] = static_cast<std::uint8_t>(c.stored); break;
        case kReal: f.s.reals[c.slot] = c.stored; break;
        }
        Open(*w, f);
        EXPECT_EQ(c.read(*w), c.expected) << c.what;
    }

    // Counts of an entry that divide its ranges.
    DocumentFixture f(23);
    PlotItem& surface = f.AddEntry(301);
    // Counts inside an entry are checked apart from the document settings. Zero and a negative
    // count both have to be replaced, each by the default of its own field, 36 and 150.
    surface.meshDivisions1 = 0;
    surface.curvePoints2 = -4;
    Open(*w, f);
    EXPECT_EQ(w->Inventory[0].meshDivisions1, 36);
    EXPECT_EQ(w->Inventory[0].curvePoints2, 150);
}

TEST_F(DocumentVersionsTest, BoxPenWidthsAreReadWhereTheDocumentAnnouncesThem) {
    struct Case {
        const char* what;
        std::uint16_t announced, screen, print; // words 70 to 72
        std::int16_t readScreen, readPrint;
    };
    // Word 70 must be exactly 137 for the widths to count; otherwise the pair becomes 1 and 3.
    // Once announced, the widths are judged singly. A screen width of 0 is kept, but 65534, which
    // is -2, becomes 1. A print width of 0 becomes 1 here, not the 3 of an older document.
    const Case cases[] = {
        {"older document: zeros", 0, 0, 0, 1, 3},
        {"not announced", 0, 4, 5, 1, 3},
        {"another marker", 1, 4, 5, 1, 3},
        {"announced, screen width 0", 137, 0, 5, 0, 5},
        {"negative screen width", 137, 65534, 5, 1, 5},
        {"print width 0", 137, 2, 0, 2, 1},
    };
    auto w = NewWindow();
    for (const Case& c : cases) {
        // Neither 7 nor 8 is an expected result, so a read that leaves the old widths in place
        // fails even where defaults are due.
        w->BoxPenScreen = 7;
        w->BoxPenPrint = 8;
        DocumentFixture f(23);
        f.s.words[70] = c.announced;
        f.s.words[71] = c.screen;
        f.s.words[72] = c.print;
        Open(*w, f);
        EXPECT_EQ(w->BoxPenScreen, c.readScreen) << c.what;
        EXPECT_EQ(w->BoxPenPrint, c.readPrint) << c.what;
    }
}

TEST_F(DocumentVersionsTest, LevelRangesTravelInTheSurfacesSpareRealsAndZerosAreTheDefaults) {
    struct Case {
        const char* what;
        Real lower, upper, intervals; // the y range in reals 8 to 10 of the entry
        LevelRange read;
    };
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    // A range is taken over only if its upper limit lies above the lower one and its interval
    // count is a whole number above zero and within the limit; otherwise the whole range falls
    // back, not just the bad part. The NaN case needs care because ordered comparisons with NaN
    // are false, so a test such as upper <= lower would let it pass.
    const std::vector<Case> cases{
        {"older document: zeros", 0, 0, 0, {}},
        {"kept", -1, 2.5L, 6, {-1, 2.5L, 6}},
        {"no intervals", 3, 4, 0, {}},
        {"empty range", 2, 2, 3, {}},
        {"part of an interval", 0, 1, 2.5L, {}},
        {"more levels than a dialog takes", 0, 1, 1000, {}},
        {"limit not a number", nan, 1, 3, {}},
    };
    auto w = NewWindow();
    for (const Case& c : cases) {
        DocumentFixture f(23);
        // The first surface gets no ranges; it shows that the values land in the entry that
        // carries them.
        f.AddEntry(301);
        PlotItem& surface = f.AddEntry(305);
        surface.extraReals[8] = c.lower;
        surface.extraReals[9] = c.upper;
        surface.extraReals[10] = c.intervals;
        Open(*w, f);
        ASSERT_EQ(w->Inventory.LastIndex, 1) << c.what;
        const PlotItem& read = w->Inventory[1];
        // Three reals belong to each axis, from real 5 on, so reals 8 to 10 fill the range with
        // index 1 and the other two stay at their defaults. The nine slots must read as zero
        // afterwards, because the values now live in levels.
        EXPECT_EQ(read.levels.ranges, (std::array<LevelRange, 3>{LevelRange{}, c.read, {}}))
            << c.what;
        EXPECT_EQ(w->Inventory[0].levels.ranges, (std::array<LevelRange, 3>{}));
        for (int k = 5; k < 14; ++k)
            EXPECT_EQ(read.extraReals[k], 0) << c.what << ", real " << k;
    }

    // Saved and read again, each axis of each surface comes back; other types keep nothing.
    auto source = NewWindow();
    // The ranges are valid for all three types: axis 0 of type 201 gets -99 to 310 with one
    // interval. If they are missing after reading, that is due to the type and not to the range
    // check.
    for (int type : {301, 305, 201}) {
        PlotItem& e = Add(*source, type);
        for (int k = 0; k < 3; ++k)
            e.levels.ranges[k] = {type - 300.0L + k, 310.0L + k, static_cast<std::int16_t>(k + 1)};
    }
    const std::string path = Save(*source, "hoehen.qv2");
    ASSERT_EQ(Read(*w, path), kErrNone);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->Inventory[i].levels.ranges, source->Inventory[i].levels.ranges) << i;
    EXPECT_EQ(w->Inventory[2].levels.ranges, (std::array<LevelRange, 3>{}));
    // The spare reals of a curve are its own data, so saving must not put level ranges into them.
    EXPECT_EQ(w->Inventory[2].extraReals, source->Inventory[2].extraReals);
}

TEST_F(DocumentVersionsTest, TheInventoryReadsBackWithRoomForTenMore) {
    // An empty inventory reads back with last index -1 and capacity 10, one of 30 entries with
    // last index 29 and capacity 40.
    for (int count : {0, 30}) {
        auto w = NewWindow();
        for (int i = 0; i < count; ++i)
            Add(*w, 201);
        auto back = NewWindow();
        ASSERT_EQ(Read(*back, Save(*w, "n.qv2")), kErrNone);
        EXPECT_EQ(back->Inventory.LastIndex, count - 1);
        EXPECT_EQ(back->Inventory.Capacity(), count + 10);
    }
}

// Compiling replaces the entered count of 5 by 11 in mode 12 and by 9 in mode 2. The file has to
// hold the 5, because reading compiles the entry again and would otherwise start from an already
// converted count.
TEST_F(DocumentVersionsTest, CylinderCountsAreWrittenAsEnteredAndTheWindowKeepsItsOwn) {
    struct Case {
        std::int16_t mode;
        std::int16_t compiled;
    };
    for (const Case c : {Case{12, 11}, Case{2, 9}}) {
        auto w = NewWindow();
        PlotItem& e = Add(*w, 307);
        e.SetText(1, "1+x"); // y = 1 + x for 0 <= x <= 1 about the x axis
        e.typeSetting = 201;
        e.paramOption = 1;
        e.extraReals = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 2 * std::numbers::pi_v<Real>};
        e.typeMode = c.mode;
        e.meshDivisions1 = 5;
        w->CompileEntry(0);
        ASSERT_EQ(e.meshDivisions1, c.compiled) << c.mode;
        const Bytes bytes = FileBytes(Save(*w, "rot.qv2"));
        // The count lies 111 bytes into the image of the first entry, low byte first.
        const std::size_t at = HeaderSize(*w) + kDocSettingsBytes + 111;
        EXPECT_EQ(bytes[at] | bytes[at + 1] << 8, 5) << c.mode;
        // Saving may not leave the entered count behind in the window, whose compiled surface goes
        // with the converted one.
        EXPECT_EQ(e.meshDivisions1, c.compiled) << c.mode;

        auto back = NewWindow();
        ASSERT_EQ(Read(*back, Path("rot.qv2")), kErrNone);
        EXPECT_EQ(back->Inventory[0].meshDivisions1, c.compiled) << c.mode;
    }
}

TEST_F(DocumentVersionsTest, PolynomialsAndPlanetBodiesTravelInTheirRecords) {
    auto w = NewWindow();
    w->NumberFormat.decimals = 6;
    PlotItem& polynomial = Add(*w, 213);
    for (int k = 0; k < 9; ++k)
        polynomial.points[k] = {Real(k), Real(k * k), 0};
    PlotItem& planets = Add(*w, 219);
    // The count goes with two bodies, so it is the index of the last one.
    planets.entryCount = 1;
    for (int k = 0; k < 2; ++k) {
        planets.attached.emplace_back(1001, -1, -1, -1, 0, 0, 0);
        // On reading, the bodies are rebuilt from the points of their entry: 60 + k gives the
        // start, the x of 24 + k the step, and 72 + k the two texts. For body 1 that is the start
        // (2, 2, 3), the step 0.25 * 2 = 0.5, and texts for 11 and -1.
        planets.points[60 + k] = {1.0L + k, 2, 3};
        planets.points[24 + k] = {0.25L * (k + 1), 0, 0};
        planets.points[72 + k] = {10.0L + k, -1, 0.5L};
    }
    // Copies just the PlotFields part of the entry, so that any change saving makes to the stored
    // fields shows up in the comparison.
    const PlotFields before = polynomial;
    const std::string path = Save(*w, "punkte.qv2");
    EXPECT_EQ(static_cast<const PlotFields&>(polynomial), before); // the window is unchanged
    EXPECT_EQ(planets.attached[0].start, (Point3{}));

    auto back = NewWindow();
    ASSERT_EQ(Read(*back, path), kErrNone);
    EXPECT_EQ(back->Inventory[0].points, polynomial.points);
    const auto& bodies = back->Inventory[1].attached;
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1].start, (Point3{2, 2, 3}));
    EXPECT_EQ(bodies[1].step, 0.5L);
    ASSERT_TRUE(bodies[1].texts);
    EXPECT_EQ((*bodies[1].texts)[0], "11.0000");
    EXPECT_EQ((*bodies[1].texts)[1], "-1.0000");
}

TEST_F(DocumentVersionsTest, TermTextsTakeTheNextSlotsWhateverKindsTheFileHolds) {
    auto w = NewWindow();
    // The gaps are deliberate: slots 5, 7 and 20 come back as 0, 1 and 2 in the order of the file,
    // so "A+20" ends up in slot 2. The texts must move together with the kinds that point to them.
    for (int slot : {5, 7, 20}) {
        TextRecord& t = w->TermTexts.emplace_back();
        t.kind = static_cast<std::int16_t>(kTermKindBase + slot);
        w->TermTable[slot].strings[0] = "A+" + std::to_string(slot);
    }
    auto back = NewWindow();
    ASSERT_EQ(Read(*back, Save(*w, "terme.qv2")), kErrNone);
    ASSERT_EQ(back->TermTexts.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(back->TermTexts[k].kind, kTermKindBase + k);
        EXPECT_EQ(back->TermTable[k].strings[0],
                  w->TermTable[w->TermTexts[k].kind - kTermKindBase].strings[0]);
    }
    // The counter holds the last slot in use, not the number of term texts.
    EXPECT_EQ(back->TermSlotCounter, 2);
}

TEST_F(DocumentVersionsTest, NotesAndInventoryReopenUnlessProtected) {
    struct Case {
        std::int16_t protection;
        bool notesShown;
        bool inventoryShown;
    };
    // Each protection flag holds back its own window only: with the inventory protected the notes
    // still reopen, and the other way round.
    for (const Case c : {Case{0, true, true}, Case{kProtectInventory, true, false},
                         Case{kProtectNotes, false, true}}) {
        auto w = NewWindow();
        w->NotesWindow->ShowWindow(SW_SHOW);
        // Hidden is set separately from ShowWindow, and it is the field that the check after
        // reading looks at.
        w->NotesWindow->Hidden = false;
        w->ShowInventory();
        w->Passwords.password = "pw";
        w->ProtectionFlags = c.protection;
        auto back = NewWindow();
        ASSERT_EQ(Read(*back, Save(*w, "offen.qv2")), kErrNone);
        EXPECT_EQ(!back->NotesWindow->Hidden, c.notesShown) << c.protection;
        EXPECT_EQ(back->InventoryShown(), c.inventoryShown) << c.protection;
    }
}

} // namespace
