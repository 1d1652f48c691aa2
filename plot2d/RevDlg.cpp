/*
 * Lets the user pick a curve and an axis a x + b y = c and computes the volume or surface swept by
 * the turning curve. One flag, RevolveVolume, decides which integral Compute runs and which labels
 * and row kind SetMode sets. The axis buttons only fill the fields; ReadInterval parses their text
 * into Axis, and it has to succeed before Compute, which uses the stored Axis and the window's
 * interval.
 */
#include "plot2d/RevDlg.h"

#include <cmath>
#include <string>

#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kAxisFieldChars = 28;

} // namespace

std::uint16_t ReadAxisField(TPlotWin& w, const TEdit& field, std::size_t chars, Real& value) {
    const std::uint16_t code = w.EvaluateText(field.GetText().substr(0, chars), value);
    return code == 0 && !std::isfinite(value) ? std::uint16_t(kErrOutOfRange) : code;
}

// The old interval is saved first because the base read may already overwrite it before readOwn
// fails.
std::uint16_t ReadIntervalThen(TPreRiemDlg& dialog, const std::function<std::uint16_t()>& readOwn) {
    TPlotWin& w = dialog.Window;
    const Real left = w.SumLeft;
    const Real right = w.SumRight;
    const std::int32_t strips = w.SumStrips;
    // The qualified call bypasses virtual dispatch; a plain ReadInterval() would come back here
    // through TRevDlg's override and recurse without end.
    if (const std::uint16_t code = dialog.TPreRiemDlg::ReadInterval())
        return code;
    const std::uint16_t code = readOwn();
    if (code != 0) {
        w.SumLeft = left;
        w.SumRight = right;
        w.SumStrips = strips;
    }
    return code;
}

TRevDlg::TRevDlg(TPlotWin& window, std::span<const int> types)
    : TPreRiemDlg(window, "REVOLVE", types),
      a_(std::make_unique<TEdit>(this, kIde4, kAxisFieldChars + 1)),
      b_(std::make_unique<TEdit>(this, kIde5, kAxisFieldChars + 1)),
      c_(std::make_unique<TEdit>(this, kIde6, kAxisFieldChars + 1)),
      compute_(std::make_unique<TButton>(this, kIdbIntervalCompute)) {
    // Without a window handle this sets only the mode, row kind and row label; SetupWindow calls
    // SetMode again for the button and caption.
    SetMode(true);
}

TRevDlg::~TRevDlg() = default;

void TRevDlg::SetupWindow() {
    TPreRiemDlg::SetupWindow();
    SetAxis({0, 1, 0});
    SetMode(RevolveVolume);
}

bool TRevDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TRevDlg>;
    static const Table table{
        Table::Command(kIdbXAxis, &TRevDlg::CmXAxis),
        Table::Command(kIdbYAxis, &TRevDlg::CmYAxis),
    };
    return table.Find(*this, ev) || TPreRiemDlg::Find(ev);
}

void TRevDlg::SetMode(bool volume) {
    RevolveVolume = volume;
    RowKind = volume ? kVolumeRow : kSurfaceRow;
    const int title = volume ? kStrRevolutionVolume : kStrRevolutionSurface;
    SetRowLabel(title);
    if (!GetHandle())
        return;
    // The old number belongs to the other quantity, so it must not stand under the new caption.
    result_->SetText("");
    compute_->SetText(LoadStringRes(volume ? kStrVolume : kStrArea));
    SetCaption(LoadStringRes(title));
}

void TRevDlg::SetAxis(const RevolutionAxis& axis) {
    Axis = axis;
    a_->SetText(Window.FormatValue(axis.a));
    b_->SetText(Window.FormatValue(axis.b));
    c_->SetText(Window.FormatValue(axis.c));
}

std::uint16_t TRevDlg::ReadInterval() {
    return ReadIntervalThen(*this, [this] {
        // Parsed into a local, so a failure in any field leaves Axis unchanged.
        RevolutionAxis axis;
        std::uint16_t code = ReadAxisField(Window, *a_, kAxisFieldChars, axis.a);
        if (code == 0)
            code = ReadAxisField(Window, *b_, kAxisFieldChars, axis.b);
        // c is not read yet, so 0 stands in and only the normal is tested: a = 0, b = 1e-9 has
        // length 1e-9, below 1e-8, and is refused.
        if (code == 0 && !IsLine({axis.a, axis.b, 0}))
            code = kErrContradictory;
        if (code == 0)
            code = ReadAxisField(Window, *c_, kAxisFieldChars, axis.c);
        if (code == 0)
            Axis = axis;
        return code;
    });
}

std::uint16_t TRevDlg::Compute() {
    return RevolveVolume ? VolumeOfRevolution(Window, Selected, Axis)
                         : RevolutionSurface(Window, Selected, Axis);
}

ToolDialogClass RevDlgClass() {
    ToolDialogClass c;
    c.make = [](TPlotCWin& w, const ToolLaunch& launch, std::int16_t*) -> std::unique_ptr<TDlg> {
        return std::make_unique<TRevDlg>(w, launch.types);
    };
    c.beforeShow = [](TDlg& d, UINT command) {
        // Every command other than the surface one selects the volume.
        static_cast<TRevDlg&>(d).SetMode(command != kCmSurfaceOfRevolution);
    };
    c.refillList = [](TDlg& d) { static_cast<TRevDlg&>(d).RefillList(); };
    return c;
}
