// The entries the trajectory trace adds at a point of a solution curve: the point itself, the
// field vector there and the line along it. Each keeps the start value it was made from (its
// numbers, or its formulas for a start value given by formulas), the time of the point and the
// step the solution was drawn with when the entry was made, and steps the solution there again
// with that step at every rebuild: a later drawing of the solution with another step (after a
// change of the view) does not move the entry, neither in its window nor when its document is
// read again.
#include <cmath>

#include "base/NumberFormat.h"
#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TreeParts.h"

using namespace tree_parts;

namespace {

// Places of the trajectory fields among the entry's extra reals.
constexpr int kArrowParameterReal = 9;
constexpr int kStartPointReal = 12; // x, y, z
constexpr int kPointTimeReal = 15;
constexpr int kStartTimeReal = 16;
constexpr int kStepReal = 17;  // 0 in documents that predate it: the source's last step is taken
constexpr int kStartTexts = 4; // x, y, z and t0 of the start value
constexpr int kTextWidth = 17;
constexpr int kTextDecimals = 15;
constexpr std::int16_t kNewTrajectorySteps = 50;
constexpr Real kTinyLength = 1e-16L;
constexpr Real kTinySpeed = 1e-13L;
constexpr Real kLineHalfShare = 0.35L; // of the 3-D box diagonal, at speed 1
constexpr Real kLineHalfFallback = 2;

Point3 StartPoint(const PlotItem& e) {
    const auto& r = e.extraReals;
    return {r[kStartPointReal], r[kStartPointReal + 1], r[kStartPointReal + 2]};
}

} // namespace

void TPlot11Win::FillTrajectoryEntry(const PlotSubRec& start, int i, int source, Real t) {
    PlotItem& e = Inventory[i];
    if (start.IsTermItem() && start.texts) {
        for (int k = 0; k < kStartTexts; ++k)
            e.SetText(k, (*start.texts)[static_cast<std::size_t>(k)]);
    } else {
        const Real values[kStartTexts] = {start.start.x, start.start.y, start.start.z,
                                          start.startTime};
        for (int k = 0; k < kStartTexts; ++k)
            e.SetText(k, FormatFixed(values[k], kTextWidth, kTextDecimals));
    }
    e.firstSource = static_cast<std::int16_t>(source);
    e.secondSource = -1;
    e.extraReals[kStartPointReal] = start.start.x;
    e.extraReals[kStartPointReal + 1] = start.start.y;
    e.extraReals[kStartPointReal + 2] = start.start.z;
    e.extraReals[kPointTimeReal] = t;
    e.extraReals[kStartTimeReal] = start.startTime;
    // A solution not drawn yet takes the step its drawing would take.
    PlotItem& system = Inventory[source];
    if (system.extraReals[kLastStepReal] == 0)
        RunStepSize(system, start);
    e.extraReals[kStepReal] = system.extraReals[kLastStepReal];
    e.typeSetting = start.method;
    e.typeMode = start.paramSlot;
    e.typeWord = start.kind;
}

void TPlot11Win::AddTrajectoryPoint(int source, const PlotSubRec& start, Real t) {
    if (!HasEntry(source) || !Inventory.HasRoom())
        return;
    const int i = ++Inventory.LastIndex;
    PlotItem& point = Inventory[i];
    point.Init(Dimension == kDimension3D ? type_code::kSpacePoint : type_code::kPlanePoint, 0,
               kNewTrajectorySteps);
    FillTrajectoryEntry(start, i, source, t);
    point.derivedKind = kDerivedTrajectoryPoint;
    point.pen.penWidth = PointSize;
    Inventory.Name(i).Clear();
    FinishDerivedEntry(i, RebuildTrajectoryPoint(i));
}

void TPlot11Win::AddTrajectoryVector(int source, const PlotSubRec& start, Real t, std::int16_t kind,
                                     Real length, Real speed) {
    if (!HasEntry(source) || !Inventory.HasRoom())
        return;
    const int i = ++Inventory.LastIndex;
    PlotItem& vector = Inventory[i];
    vector.Init(Dimension == kDimension3D ? type_code::kSpaceCurve : type_code::kParametric, 0,
                kNewTrajectorySteps);
    FillTrajectoryEntry(start, i, source, t);
    vector.derivedKind = kind;
    if (kind == kDerivedTrajectoryVector) {
        // The arrow of the field vector, or of the length asked for.
        vector.rangeMin1 = 0;
        vector.rangeMax1 = length > kTinyLength && speed > kTinySpeed ? length / speed : 1;
        vector.extraReals[kArrowParameterReal] = vector.rangeMax1;
        vector.arrowSizeLess10 = 0;
        vector.arrowOption = 1;
    } else {
        const Point3 d = BoxMax - BoxMin;
        const Real h = speed > kTinySpeed
                           ? kLineHalfShare * std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / speed
                           : kLineHalfFallback;
        vector.rangeMin1 = -h;
        vector.rangeMax1 = h;
    }
    Inventory.Name(i).Clear();
    FinishDerivedEntry(i, RebuildTrajectoryVector(i));
}

bool TPlot11Win::TrajectoryEntryPoint(int i, Point3& p) {
    PlotItem& e = Inventory[i];
    if (!HasEntry(e.firstSource))
        return false;
    Point3 start = StartPoint(e);
    Real t0 = e.extraReals[kStartTimeReal];
    if (e.typeWord > kTermItemKindBase) {
        // A start value given by formulas follows its letters.
        Real* fields[kStartTexts] = {&start.x, &start.y, &start.z, &t0};
        for (int k = 0; k < kStartTexts; ++k) {
            if (k == 2 && Dimension != kDimension3D)
                continue;
            if (EvaluateText(e.texts[static_cast<std::size_t>(k)], *fields[k]) != 0)
                return false;
        }
    }
    const Real t = e.extraReals[kPointTimeReal];
    PlotSubRec run(Inventory[e.firstSource].type, 0, 1, 2,
                   static_cast<std::uint16_t>(e.typeSetting),
                   static_cast<std::uint16_t>(e.typeMode), 1);
    run.start = start;
    run.startTime = t0;
    run.endTime = t0 + 2 * (t - t0);
    // The run sets the tied parameter and T; the window keeps its values.
    const SavedVariables saved(*this);
    TrajectoryPointAt(e.firstSource, run, t, p, e.extraReals[kStepReal]);
    return true;
}

bool TPlot11Win::RebuildTrajectoryPoint(int i) {
    Point3 p;
    if (!TrajectoryEntryPoint(i, p))
        return false;
    PlotItem& e = Inventory[i];
    e.trees[0] = Num(p.x);
    e.trees[1] = Num(p.y);
    e.trees[2] = Num(p.z);
    DescribeEntry(i);
    return true;
}

bool TPlot11Win::RebuildTrajectoryVector(int i) {
    Point3 p;
    if (!TrajectoryEntryPoint(i, p))
        return false;
    PlotItem& e = Inventory[i];
    const auto& field = Inventory[e.firstSource].trees;
    ExprNode* const trees[3] = {field[0].get(), field[1].get(),
                                Dimension == kDimension3D ? field[2].get() : nullptr};
    Point3 f;
    const bool defined = [&] {
        const SavedVariables saved(*this);
        SetVar(kSlotT, e.extraReals[kPointTimeReal]);
        return EvaluateField(p, trees, f);
    }();
    if (!defined)
        return false;
    e.trees[0] = Own(BuildLinearInVar(f.x, kVarT, p.x));
    e.trees[1] = Own(BuildLinearInVar(f.y, kVarT, p.y));
    e.trees[2] = Dimension == kDimension3D
                     ? Own(BuildLinearInVar(f.z, kVarT, p.z))
                     : Own(BuildSumOfSquares(e.trees[0].get(), e.trees[1].get()));
    MakeDerivatives(i);
    MakeCurvature(i);
    DescribeEntry(i);
    return true;
}
