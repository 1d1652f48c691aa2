#include "plot2d/MapAhead.h"

#include <algorithm>
#include <cstring>

#include "formula/NodeCodes.h"
#include "formula/VarTable.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointMapping.h"
#include "graphcore/UsedLetters.h"

namespace {

// Whether a tree marked in the table reads variable slot s (letters 0..26, extra slots above).
bool Reads(const UsedLetterTable& table, unsigned s) {
    return table[s < VarTable::kSlots ? kVarAt + s : s];
}

bool SameBits(const Point2& a, const Point2& b) {
    return std::memcmp(&a.x, &b.x, 10) == 0 && std::memcmp(&a.y, &b.y, 10) == 0;
}

} // namespace

MapAhead::MapAhead(TPlotWin& w) : w_(w) {
    if (w.MapsPoints && w.HasEntry(w.ActiveMapEntry))
        batch_.emplace(w, w.Inventory[w.ActiveMapEntry]);
}

bool MapAhead::Independent(const CurveEvaluator& f) const {
    UsedLetterTable curve{}, map{};
    for (const ExprNode* tree : {f.Trees().x, f.Trees().y, f.Trees().radius})
        MarkUsed(tree, curve);
    for (const TreePtr& tree : w_.Inventory[w_.ActiveMapEntry].trees)
        MarkUsed(tree.get(), map);
    if (curve[kRand] || map[kRand])
        return false;
    const unsigned slot = f.Slot();
    const bool complex = w_.ComplexMode();
    // In the complex plane the map sets Z, whose parts X and Y read, and the curve's variable
    // sets all of Z when it is one of them.
    const bool slotSetByMap = complex ? slot >= VarTable::kX && slot <= VarTable::kZ
                                      : slot == VarTable::kX || slot == VarTable::kY;
    for (unsigned s : {VarTable::kX, VarTable::kY, VarTable::kZ}) {
        const bool setByMap = complex || s != VarTable::kZ;
        const bool setFirst = complex ? slotSetByMap : s == slot;
        if (setByMap && Reads(curve, s) && !setFirst)
            return false;
    }
    return slotSetByMap || !Reads(map, slot);
}

void MapAhead::Ahead(CurveEvaluator& f) {
    count_ = next_ = 0;
    if (!batch_)
        return;
    if (!independent_)
        independent_ = Independent(f);
    if (!*independent_)
        return;
    const std::span<const Point2> points = f.PointsAhead();
    const std::size_t n = points.size();
    std::copy(points.begin(), points.end(), points_.begin());
    std::copy(points.begin(), points.end(), images_.begin());
    batch_->Map({images_.data(), n}, {defined_.data(), n});
    count_ = static_cast<int>(n);
}

bool MapAhead::Map(Point2& p) {
    if (next_ >= count_ || !SameBits(p, points_[static_cast<std::size_t>(next_)])) {
        count_ = 0;
        return w_.MapPoint(p);
    }
    const auto j = static_cast<std::size_t>(next_++);
    ++served_;
    SetMapLetters(w_, p); // as mapping the point alone sets them
    if (defined_[j])
        p = images_[j];
    return defined_[j];
}
