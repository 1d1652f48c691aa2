// Compiling the entries of a graph window and the scan of the letters its formulas use.
#include "base/Random.h"
#include "graphcore/EntryTrees.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/UsedLetters.h"

namespace {

// Term texts show their terms 1 to 3 with this many decimals while their letters are marked.
constexpr int kScanDecimals = 8;
constexpr int kBusyCaption = 2; // "beschäftigt -- bitte warten"

// The caption says "busy" while a tube is built: it evaluates its frame once.
class TubeCaption {
public:
    TubeCaption(TFileMsgWin& w, bool tube) : w_(w), tube_(tube) {
        if (tube_)
            w_.SetProgressCaption(kBusyCaption);
    }
    ~TubeCaption() {
        if (tube_)
            w_.SetCaption(false);
    }
    TubeCaption(const TubeCaption&) = delete;
    TubeCaption& operator=(const TubeCaption&) = delete;

private:
    TFileMsgWin& w_;
    bool tube_;
};

} // namespace

void TPlotWin::CompileEntry(int i) {
    if (i < 0 || i > Inventory.LastIndex)
        return;
    const bool tube = Inventory[i].type == type_code::kTube;
    const CompileSettings settings{Dimension, NoDerivatives != 0,
                                   tube ? RandomBetween(0, 1) : 0.5L};
    {
        const TubeCaption caption(*this, tube);
        CompileEntryTrees(Engine(), Inventory[i], settings, Inventory.AuxTree(i));
    }
    if (batchCompiles_ > 0)
        letterScanDue_ = true;
    else
        ScanUsedSymbols();
}

TPlotWin::BatchCompile::BatchCompile(TPlotWin& w) : w_(w) {
    ++w_.batchCompiles_;
}

TPlotWin::BatchCompile::~BatchCompile() {
    if (--w_.batchCompiles_ == 0 && w_.letterScanDue_)
        w_.ScanUsedSymbols();
}

void TPlotWin::MakeTubeTrees(int i) {
    const TubeCaption caption(*this, true);
    BuildTube(Engine(), Inventory[i], RandomBetween(0, 1));
}

void TPlotWin::MakeDerivatives(int i) {
    BuildDerivativeTrees(Engine(), Inventory[i], NoDerivatives != 0);
}

void TPlotWin::BuildSightLineTree(int i) {
    Inventory.AuxTree(i) = SightLineTree(Inventory[i]);
}

void TPlotWin::ScanUsedSymbols() {
    letterScanDue_ = false;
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
