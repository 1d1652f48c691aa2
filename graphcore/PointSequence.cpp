// TPlot11Win: a point sequence follows its source curve. It keeps copies of the curve's
// formulas and drawing range and reads its values from its value list again.
#include <limits>

#include "formula/VarTable.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/ItemTexts.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PointEvaluation.h"

using namespace type_code;

namespace {

// The value list of a point sequence, and where its drawn values lie (Plot11Points.cpp).
constexpr int kValueListText = 3;
constexpr int kSequenceLowestReal = 3;
constexpr int kSequenceHighestReal = 4;

bool IsSequenceSource(std::uint16_t type) {
    return type == kExplicit || type == kPolar || type == kParametric || type == kSpaceCurve;
}

// A curve y = f(x) without a fixed interval runs across the whole view: every value is drawn.
// Other curves are drawn over their parameter range.
void CopyDrawnRange(const PlotItem& source, PlotItem& sequence) {
    constexpr Real kAll = std::numeric_limits<Real>::max();
    const bool whole = source.type == kExplicit && source.fixedInterval == 0;
    sequence.extraReals[kSequenceLowestReal] = whole ? -kAll : source.rangeMin1;
    sequence.extraReals[kSequenceHighestReal] = whole ? kAll : source.rangeMax1;
}

} // namespace

void TPlot11Win::RebuildPointSequence(int index) {
    if (!HasEntry(index))
        return;
    PlotItem& sequence = Inventory[index];
    const int from = sequence.firstSource;
    if (sequence.type != kPointSequence || from == index || !HasEntry(from) ||
        !IsSequenceSource(Inventory[from].type))
        return;
    const PlotItem& source = Inventory[from];

    if (sequence.reals.size() < kMaxScannedNumbers)
        sequence.reals.resize(kMaxScannedNumbers);
    sequence.linkedNumber =
        static_cast<std::int16_t>(ScanNumber(sequence.texts[kValueListText], sequence.reals));
    sequence.typeSetting = static_cast<std::int16_t>(source.type);
    sequence.tangentYLetter =
        static_cast<std::int16_t>(source.type == kExplicit ? VarTable::kX : kSlotT);
    sequence.rangeMin1 = source.rangeMin1;
    sequence.rangeMax1 = source.rangeMax1;
    sequence.fixedInterval = source.fixedInterval;
    sequence.intervalFrom = source.intervalFrom;
    sequence.intervalTo = source.intervalTo;
    CopyDrawnRange(source, sequence);
    for (int k = 0; k < 3; ++k)
        sequence.trees[k].reset(CloneTree(source.trees[k].get()));
    DescribeEntry(index);
}
