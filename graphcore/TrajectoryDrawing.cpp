// TPlotWin: the runs of the start items of an entry drawn into a device context: one item, all
// items of an entry, and the members of its family.
#include <cmath>

#include "base/ScopedValue.h"
#include "formula/NodeCodes.h"
#include "formula/VarTable.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/RunTrees.h"
#include "graphcore/TrajectoryPainter.h"
#include "platform/DC.h"

using namespace type_code;

namespace {

// A slow field at the start of a level curve widens its closing tolerance this much.
constexpr Real kLevelSlowField = 0.1L;
constexpr Real kLevelLoopWidening = 6;
constexpr int kTableWidth = 10;
constexpr int kTableDecimals = 5;

// While a traced curve runs, the window's prepared tree c - |F| holds the entry's F (tree 2 in
// 2-D, tree 3 in 3-D) with c one pixel: the curve goes on while |F| stays below a pixel.
class TracingLink {
public:
    TracingLink(TPlotWin& w, PlotItem& e, RunTrees& trees) {
        if (e.type != kImplicit && e.type != kImplicitSurface)
            return;
        ExprNode* f = e.trees[w.Dimension == kDimension3D ? 3 : 2].get();
        ExprNode* prepared = w.PreparedTree.get();
        if (f == nullptr || prepared == nullptr)
            return;
        prepared->left->value = {w.View.pixelSize.x, 0};
        prepared->right->right = f;
        abs_ = prepared->right;
        trees.tracing = prepared;
    }
    ~TracingLink() {
        if (abs_ != nullptr)
            abs_->right = nullptr; // F belongs to the entry
    }
    TracingLink(const TracingLink&) = delete;
    TracingLink& operator=(const TracingLink&) = delete;

private:
    ExprNode* abs_ = nullptr;
};

} // namespace

int TPlotWin::IntegrateTrajectory(TDC& dc, int entry, PlotSubRec& item, bool& closed, Real& t,
                                  std::string* table, int width, int decimals) {
    PlotItem& e = Inventory[entry];
    if (Flash != 0)
        SetGraphLineWidth(dc);
    PenSpec style = item.pen;
    style.colourIndex = ValidColourIndex(style.colourIndex);
    const TPen pen = MakePen(style);
    RunDevices devices(*this, dc, pen);

    RunTrees trees = BuildRunTrees(e, item);
    const TracingLink link(*this, e, trees);
    if (item.paramSlot > 0)
        SetVar(item.paramSlot, item.paramValue);
    EvaluateItemFormulas(item);
    RunSettings s;
    s.rules = TrajectoryRules(e.autonomous != 0, e.boundsOn != 0);
    s.step = RunStepSize(e, item);
    s.endTime = item.endTime;
    s.flash = Flash != 0;
    s.flashInterval = FlashInterval;
    s.loopCheck = LoopCheckWorld;
    CurrentStart = item.start;
    Engine().vars.values[kSlotT].re = item.startTime;
    t = item.startTime;

    TreeField field(*this, *this, trees.Pointers());
    const ScopedValue<Real> loop(LoopToleranceWorld); // widened for this run alone
    if (LevelCurveMode != 0) {
        Point3 v;
        field.Field(item.start, item.startTime, v);
        if (std::sqrt(Dot3(v, v)) < kLevelSlowField)
            LoopToleranceWorld *= kLevelLoopWidening;
    }
    s.loopTolerance = LoopToleranceWorld;

    // A first run of a traced curve's search ends where it reaches an earlier run's curve;
    // later runs draw up to the end the first one recorded.
    TraceInk* ink = TracingInkEntry == entry && table == nullptr ? TracingInk : nullptr;
    TrajectoryPainter painter(*this, entry,
                              {dc, devices.Window(), table, width, decimals, style.colourIndex,
                               GraphPenWidth, ink, item.recordEnd != 0});
    const RunResult r = RunTrajectory(field, s, item.start, item.startTime, painter);
    painter.Finish();

    closed = r.end == RunEnd::Closed;
    if (item.recordEnd != 0)
        item.endTime = r.t;
    item.recordEnd = 0;
    t = r.t;
    Engine().vars.values[kSlotT].re = r.t;
    CurrentStart = r.last;
    const auto index = &item - e.attached.data();
    if ((e.type == kSystem || e.type == kSpaceSystem) && index >= 0 &&
        index < std::ssize(e.attached))
        TimeWindowsDrawTrajectory(entry, static_cast<int>(index));
    return r.key;
}

int TPlotWin::DrawAllTrajectories(TDC& dc, int entry) {
    PlotItem& e = Inventory[entry];
    const bool levelFilter = LevelAxisSlot >= 1 && ShowAllLevels == 0;
    int key = 0;
    // The list is newest first: the items run in the order they were added.
    for (int i = static_cast<int>(e.attached.size()) - 1; i >= 0 && key == 0; --i) {
        PlotSubRec& item = e.attached[i];
        if (levelFilter && (item.method != LevelAxisSlot ||
                            std::fabs(item.CoordinateByLetter() - LevelValue) >= LevelTolerance))
            continue;
        if (item.kind % kTermItemKindBase == kSlopeField) {
            key = DrawTrajectory(dc, entry, i, nullptr, kTableWidth, kTableDecimals);
            continue;
        }
        bool closed = false;
        Real t = 0;
        key = IntegrateTrajectory(dc, entry, item, closed, t, nullptr, kTableWidth, kTableDecimals);
    }
    return key;
}

int TPlotWin::DrawIvpFamily(TDC& dc, int entry) {
    const PlotItem& e = Inventory[entry];
    const FamilyPlan plan =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    return RunFamily(
        plan, [&](Real value) { SetVar(static_cast<unsigned>(e.familyLetter), value); },
        [&](int) {
            const int key = DrawDirectionField(dc, entry);
            return key != 0 ? key : DrawAllTrajectories(dc, entry);
        });
}
