// Compiling the entries of a graph window and the scan of the letters its formulas use.
#include "base/Random.h"
#include "graphcore/EntryTrees.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/UsedLetters.h"
#include "platform/Run.h"

namespace {

// Term texts show their terms 1 to 3 with this many decimals while their letters are marked.
constexpr int kScanDecimals = 8;

// A tube evaluates its frame once while its trees are built: a run of the window that says
// "beschäftigt -- bitte warten" meanwhile.
class TubeBuild {
public:
    explicit TubeBuild(TFileMsgWin& w) : run_(w) { w.ShowProgress(run_, kProgressBusy); }

private:
    TRun run_;
};

} // namespace

void TPlotWin::CompileEntry(int i) {
    if (i < 0 || i > Inventory.LastIndex)
        return;
    PlotItem& item = Inventory[i];
    const std::uint16_t t = item.type;
    ParseEntryTexts(Engine(), item);
    MakeTypeTrees(i);
    MakeDerivatives(i);
    if (TakesSightLine(t))
        BuildSightLineTree(i);
    else
        Inventory.AuxTree(i).reset();
    if (TakesCurvature(t) && NoDerivatives == 0)
        MakeCurvature(i);
    if (t == type_code::kTube)
        MakeTubeTrees(i);
    if (t == type_code::kRevolution)
        MakeRevolutionTrees(i);
    if (t == type_code::kPlane && item.derivedKind != type_code::kTangentPlane)
        BuildPlane(Engine(), item);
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
    const TubeBuild building(*this);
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
