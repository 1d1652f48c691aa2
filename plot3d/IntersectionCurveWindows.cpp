// TPlotRWin: the dialog "INTERC" of an intersection curve and the course window ("Verlauf")
// in which the curve's components are searched; both follow the entry when entries go.
#include <memory>

#include "plot3d/IntSSDlg.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/LevelWin.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"

namespace {

constexpr std::int16_t kFirstCoordinateSlot = 24; // X; Y and Z follow

TIntSSDlg* CurveDialog(TDlg* dialog) {
    return static_cast<TIntSSDlg*>(dialog);
}

bool IsCurve(const TPlotRWin& w, int index) {
    return w.HasEntry(index) && w.Inventory[index].type == kIntersectionCurveType;
}

} // namespace

void TPlotRWin::OpenIntersectionCurveDialog(int index) {
    if (!IsCurve(*this, index))
        return;
    if (!IntersectionCurveDialog) {
        IntersectionCurveDialog = &Adopt(std::make_unique<TIntSSDlg>(*this, index));
        IntersectionCurveDialog->Create();
    } else if (TIntSSDlg* dialog = CurveDialog(IntersectionCurveDialog); dialog->IsHidden()) {
        dialog->SetEntry(index);
        dialog->BackupList();
        dialog->ShowEntry();
    }
    IntersectionCurveDialog->SetHidden(false);
    IntersectionCurveDialog->ShowWindow(SW_SHOW);
    IntersectionCurveDialog->BringWindowToTop();
    BeginLastingEdit();
}

bool TPlotRWin::OpenCourseWindow(int index, bool search) {
    if (!IsCurve(*this, index))
        return false;
    const int k = DependentCoordinate(Inventory[index]);
    if (k < 0)
        return false;
    LevelRequest request;
    request.entry = index;
    request.axis = static_cast<std::int16_t>(kFirstCoordinateSlot + k);
    request.search = search;
    request.currentOnly = search;
    return ShowLevelWindow(CourseWindow, kStrTrace, true, request);
}

void TPlotRWin::EntriesRenumbered(std::span<const int> map) {
    TPlotQWin::EntriesRenumbered(map);
    const auto moved = [&map](int i) {
        return i >= 0 && i < static_cast<int>(map.size()) ? map[static_cast<std::size_t>(i)] : -1;
    };
    // The course window shows its entry by index: it goes when the entry goes or moves.
    if (CourseWindow) {
        const int shown = static_cast<TLevelWin*>(CourseWindow)->Surface();
        if (shown >= 0 && moved(shown) != shown)
            HideCourseWindow();
    }
    TIntSSDlg* dialog = CurveDialog(IntersectionCurveDialog);
    if (!dialog || dialog->Entry() < 0)
        return;
    const int entry = moved(dialog->Entry());
    if (entry >= 0) {
        dialog->SetEntry(entry);
        return;
    }
    // The curve went with its list: the dialog keeps nothing of it.
    HideCourseWindow();
    dialog->ForgetEntry();
    if (!dialog->IsHidden()) {
        dialog->HideWindow();
        LastingEdit.reset();
    }
}
