// The graph pass of the 3-D window: the fast surfaces, every entry by its type, then axes, box
// and labels.
#include "graphcore/EntryTypeCodes.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "plot3d/PlotRWin.h"

namespace {

constexpr int kFamilyAlongFirst = 1;
constexpr int kFamilyAlongSecond = 2;

// A surface whose fast drawing is off is drawn as lines.
bool DrawnSlowly(const PlotItem& surface) {
    return surface.arrowOption != 0;
}

} // namespace

int TPlotRWin::PaintGraphs(TDC& dc) {
    if (Inventory.LastIndex < 0) {
        PaintEmptyScene(dc);
        return 0;
    }
    // Whatever changed the inventory last, its lines are tested against it as it stands.
    NoteParametricSurfaces();
    TRun run(*this); // the graph pass is one long run
    run.TakeFocus();
    ShowProgress(run, kProgressAbortWithA);
    int status = PaintPainter(dc);
    for (int i = 0; i <= Inventory.LastIndex && status == 0; ++i)
        status = DrawGraph(dc, i);
    PaintLabels(dc);
    return status;
}

std::uint16_t TPlotRWin::DrawGraph(TDC& dc, int index) {
    using namespace type_code;
    PlotItem& entry = Inventory[index];
    if (!entry.visible)
        return 0;
    const TRun busy(*this); // an entry's drawing polls the keys
    switch (entry.type) {
    case kPointSequence:
    case kSpacePoint: return static_cast<std::uint16_t>(DrawEntryByIndex(dc, index));
    case kSpaceCurve: return DrawSpaceCurveEntry(dc, index);
    case kImplicitSurface:
    case kSpaceSystem: return static_cast<std::uint16_t>(DrawIvpFamily(dc, index));
    case kSpaceSegment: return DrawSegmentEntry(dc, index);
    case kSpaceSequence: return static_cast<std::uint16_t>(DrawSequenceFamily(dc, index));
    case kIntersectionCurve: return static_cast<std::uint16_t>(TraceImplicit(dc, index));
    default: break;
    }
    if (!entry.IsMeshType(true))
        return 0;
    int status = 0;
    if (DrawnSlowly(entry)) {
        status = DrawFamily(dc, index, kFamilyAlongFirst);
        if (status == 0)
            status = DrawFamily(dc, index, kFamilyAlongSecond);
    }
    if (status == 0 && entry.type == kExplicitSurface)
        status = TraceImplicit(dc, index);
    return static_cast<std::uint16_t>(status);
}
