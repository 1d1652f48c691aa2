// Compiling entries in a graph window: what the window gives the compiler (dimension, the
// no-derivatives flag, the sight-line slot, the caption while a tube is built) and the letters
// that the window then counts as used.
#include <string>

#include "graphcore/PlotWin.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/graphcore/CompileWin.h"

namespace {

std::string UsedLetterText(const TPlotWin& w) {
    std::string letters;
    for (int code = kVarAt; code <= kVarZ; ++code)
        if (w.UsedLetters[code])
            letters += static_cast<char>(code);
    return letters;
}

class CompileEntryTest : public GraphWindowTest {};

TEST_F(CompileEntryTest, TheWindowDecidesCurvatureAndDerivatives) {
    struct Case {
        std::int16_t dimension;
        bool noDerivatives;
        std::uint16_t type;
        std::initializer_list<const char*> texts;
        NodeCode curvatureRoot; // 0: no tree 3
    } cases[] = {
        {2, false, 201, {"", "x^2"}, kDiv},
        {2, true, 201, {"", "x^2"}, 0},
        {2, false, 203, {"cos(t)", "sin(t)"}, kDiv},
        {3, false, 304, {"cos(t)", "sin(t)", "t"}, kHolder},
        {3, true, 304, {"cos(t)", "sin(t)", "t"}, 0},
    };
    for (const Case& c : cases) {
        TCompileWin w(c.dimension);
        ASSERT_TRUE(w.Create());
        w.NoDerivatives = c.noDerivatives;
        w.Append(c.type, c.texts);
        w.CompileEntry(0);
        const PlotItem& item = w.Inventory[0];
        SCOPED_TRACE(c.type);
        EXPECT_EQ(item.trees[3] ? item.trees[3]->code : 0, c.curvatureRoot);
        EXPECT_EQ(item.trees[5] == nullptr, c.noDerivatives);
    }
}

TEST_F(CompileEntryTest, SurfacesKeepTheirSightLineAndTubesRestoreTheCaption) {
    TCompileWin w(3);
    ASSERT_TRUE(w.Create());
    const std::string caption = w.GetCaption();
    w.Append(305, {"", "", "", "x^2+y^2+z^2-4"});
    w.Append(306, {"cos(t)", "sin(t)", "t", "0.5"});
    w.CompileEntry(0);
    w.CompileEntry(1);
    EXPECT_EQ(w.GetCaption(), caption);
    w.MakeTubeTrees(1); // a tube of the tube
    EXPECT_EQ(w.GetCaption(), caption);
    // Along the line from the origin in the direction (0, 0, 1): T^2 - 4.
    for (unsigned slot = 27; slot <= 32; ++slot)
        w.SetVar(slot, slot == 32 ? 1 : 0);
    ASSERT_NE(w.Inventory.AuxTree(0), nullptr);
    EXPECT_EQ(w.ValueOf(w.Inventory.AuxTree(0).get(), 'T', 3), 5);
    EXPECT_EQ(w.Inventory.AuxTree(1), nullptr);
    EXPECT_NE(w.Inventory[1].trees[2], nullptr);
}

TEST_F(CompileEntryTest, EvoluteFollowsItsSourceEntry) {
    TCompileWin w(2);
    ASSERT_TRUE(w.Create());
    w.Append(201, {"", "x^2"});
    PlotItem& evolute = w.Append(203, {});
    evolute.derivedKind = 83;
    evolute.firstSource = 0;
    w.CompileEntry(0);
    w.MakeEvoluteTrees(1);
    EXPECT_EQ(w.ValueOf(w.Inventory[1].trees[0].get(), 'T', 0.5L), -0.5L); // -4 t^3
    evolute.firstSource = 5;                                               // not in the inventory
    w.MakeEvoluteTrees(1);
    EXPECT_EQ(w.Inventory[1].trees[0], nullptr);
}

TEST_F(CompileEntryTest, UsedLettersComeFromEntriesTermTextsAndShadings) {
    TCompileWin w(2);
    ASSERT_TRUE(w.Create());
    w.Append(201, {"", "a*x^2"});
    w.CompileEntry(0);
    EXPECT_EQ(UsedLetterText(w), "AX");

    // A term text showing term 2 only: its letters count, those of the hidden term 1 do not.
    TermRecord terms;
    terms.Init();
    terms.strings = {"d", "c*2", "", ""};
    terms.flags = {0, 1, 0, 0, 0};
    std::int16_t kind = -1;
    ASSERT_EQ(w.StoreTerms(terms, kind, false), 0);
    TextRecord termText;
    termText.kind = kind;
    w.TermTexts.push_back(termText);
    // A term slot whose text is gone counts for nothing.
    terms.strings = {"h", "", "", ""};
    terms.flags = {1, 0, 0, 0, 0};
    kind = -1;
    ASSERT_EQ(w.StoreTerms(terms, kind, false), 0);
    // A shading whose bounds follow E (lower) and G (upper).
    ShadeRecord shade;
    shade.pattern = 2 + 9 * 5 + 225 * 7;
    w.Shadings.push_back(shade);
    // A parametric entry whose text no longer parses marks nothing of it.
    w.Append(203, {"b*t", "sin("});
    w.CompileEntry(1);
    EXPECT_EQ(UsedLetterText(w), "ABCEGTX");
    EXPECT_EQ(w.Inventory[1].trees[1], nullptr);

    w.Shadings.clear();
    w.Inventory.LastIndex = 0;
    w.ScanUsedSymbols();
    EXPECT_EQ(UsedLetterText(w), "ACX");
}

TEST_F(CompileEntryTest, ABatchOfCompilesScansTheLettersOnceAtItsEnd) {
    TCompileWin w(2);
    ASSERT_TRUE(w.Create());
    w.Append(201, {"", "a*x"});
    w.Append(201, {"", "b*x"});
    {
        const TPlotWin::BatchCompile outer(w);
        {
            const TPlotWin::BatchCompile inner(w);
            w.CompileEntry(0);
            w.CompileEntry(1);
        }
        EXPECT_EQ(UsedLetterText(w), ""); // the outer batch is still open
    }
    EXPECT_EQ(UsedLetterText(w), "ABX");
    // Outside a batch every compile scans again: a letter no longer used is dropped.
    w.Inventory[1].SetText(1, "c*x");
    w.CompileEntry(1);
    EXPECT_EQ(UsedLetterText(w), "ACX");
    // A scan inside the batch after its last compile leaves nothing due at the end.
    {
        const TPlotWin::BatchCompile batch(w);
        w.Inventory[0].SetText(1, "d*x");
        w.CompileEntry(0);
        w.ScanUsedSymbols();
        w.UsedLetters.fill(false);
    }
    EXPECT_EQ(UsedLetterText(w), "");
}

} // namespace
