/*
 * Collects two graphs, an axis direction and an axis position, and hands them to
 * VolumeBetweenGraphs. ReadInterval leaves the axis position in axisValue_, and Compute uses it
 * without reading the field again, so a successful ReadInterval has to come first. Both return 0
 * or an error code.
 */
#include "plot2d/VolTwoDlg.h"

#include <cstddef>

#include "framework/docwin/ErrorCodes.h"
#include "platform/Controls.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/RevDlg.h"
#include "plot2d/RevolutionIntegrals.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kVolumeAxisFieldChars = 29;

} // namespace

T2VolDlg::T2VolDlg(TPlotWin& window, std::span<const int> types)
    : TPreRiemDlg(window, "VOLTWO", types),
      horizontal_(std::make_unique<TRadioButton>(this, kIdr1)),
      vertical_(std::make_unique<TRadioButton>(this, kIdr2)),
      axis_(std::make_unique<TEdit>(this, kIde4, kVolumeAxisFieldChars + 1)) {
    RowKind = kVolumeRow;
}

T2VolDlg::~T2VolDlg() = default;

void T2VolDlg::SetupWindow() {
    TPreRiemDlg::SetupWindow();
    horizontal_->Check();
    vertical_->Uncheck();
    axis_->SetText("0.0");
}

std::uint16_t T2VolDlg::ReadInterval() {
    return ReadIntervalThen(
        *this, [this] { return ReadAxisField(Window, *axis_, kVolumeAxisFieldChars, axisValue_); });
}

std::uint16_t T2VolDlg::Compute() {
    if (SelectedPosition2 < 0)
        return kErrChooseGraph;
    // Only the horizontal button is asked; whenever it is not checked, the axis counts as
    // vertical.
    const TurnAxis axis =
        horizontal_->GetCheck() == BF_CHECKED ? TurnAxis::Horizontal : TurnAxis::Vertical;
    return VolumeBetweenGraphs(Window, Selected, Selected2, axis, axisValue_);
}

// Built by hand because RefillingDialogClass passes the whole launch to the constructor, while
// T2VolDlg takes only the types and names its template itself.
ToolDialogClass VolTwoDlgClass() {
    ToolDialogClass c;
    c.make = [](TPlotCWin& w, const ToolLaunch& launch, std::int16_t*) -> std::unique_ptr<TDlg> {
        return std::make_unique<T2VolDlg>(w, launch.types);
    };
    c.refillList = [](TDlg& d) { static_cast<T2VolDlg&>(d).RefillList(); };
    return c;
}
