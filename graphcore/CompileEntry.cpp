// Compiling the entries of a graph window and the scan of the letters its formulas use.
#include "base/Random.h"
#include "graphcore/EntryTrees.h"
#include "graphcore/PlotWin.h"
#include "graphcore/UsedLetters.h"

namespace {

// Term texts show their terms 1 to 3 with this many decimals while their letters are marked.
constexpr int kScanDecimals = 8;

} // namespace

void TPlotWin::CompileEntry(int i) {
    if (i < 0 || i > Inventory.LastIndex)
        return;
    const CompileSettings settings{Dimension, NoDerivatives != 0, RandomBetween(0, 1)};
    const bool tube = Inventory[i].type == 306;
    if (tube)
        SetProgressCaption(2);
    CompileEntryTrees(Engine(), Inventory[i], settings, Inventory.AuxTree(i));
    if (tube)
        SetCaption(false);
    ScanUsedSymbols();
}

void TPlotWin::MakeDerivatives(int i) {
    BuildDerivativeTrees(Engine(), Inventory[i], NoDerivatives != 0);
}

void TPlotWin::BuildSightLineTree(int i) {
    Inventory.AuxTree(i) = SightLineTree(Inventory[i]);
}

void TPlotWin::ScanUsedSymbols() {
    UsedLetters.fill(false);
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        MarkEntryLetters(Inventory[i], UsedLetters);
    for (const TextRecord& text : TermTexts) {
        const int slot = text.kind - kTermKindBase;
        if (slot < 0 || slot >= kTermSlotCount)
            continue;
        const TermRecord& terms = TermTable[slot];
        std::string scratch;
        for (std::size_t k = 0; k < TermRecord::kTermCount; ++k)
            if (terms.flags[k])
                FormatTermList(terms.strings[k], scratch, true, kScanDecimals);
    }
    for (const ShadeRecord& shade : Shadings) {
        const ShadeLetters letters = shade.BoundLetters();
        for (int letter : {letters.lower, letters.upper})
            if (letter > 0)
                MarkLetterNumber(letter, UsedLetters);
    }
}
