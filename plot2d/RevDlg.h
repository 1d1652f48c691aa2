#pragma once
// TRevDlg ("REVOLVE"): the volume or the surface of the solid that the chosen curve (201, 202,
// 203) sweeps turning about the line a x + b y = c, over the window's interval. The commands
// "Rotationsvolumen" and "Rotationsfläche" share the dialog and switch its mode; the buttons
// "x-Achse" and "y-Achse" put those axes into the fields a, b, c (214-216), which are read at
// every computation.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "plot2d/RevolutionIntegrals.h"
#include "plot2d/ToolLaunchers.h"
#include "tools/PreRiemDlg.h"

class TButton;
class TEdit;

// The kinds of the data rows of volumes (also between two graphs) and of surfaces.
inline constexpr std::uint16_t kVolumeRow = 54;
inline constexpr std::uint16_t kSurfaceRow = 56;

// An axis field read as a formula, its first chars characters: 0, the reader's code, or 17
// "jenseits der Grenzen" for a value that is no finite number.
std::uint16_t ReadAxisField(TPlotWin& w, const TEdit& field, std::size_t chars, Real& value);

// The dialog's interval fields (TPreRiemDlg::ReadInterval), then its own fields by readOwn; when
// these fail, the window's interval and strip count are as they were before.
std::uint16_t ReadIntervalThen(TPreRiemDlg& dialog, const std::function<std::uint16_t()>& readOwn);

class TRevDlg : public TPreRiemDlg {
public:
    TRevDlg(TPlotWin& window, std::span<const int> types);
    ~TRevDlg() override;

    // The base set-up, then the x-axis in the axis fields.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // Volume or surface: the compute button, the caption, the row label and kind follow; the
    // last value shown is cleared.
    void SetMode(bool volume);
    // The interval, then a and b (6 "widersprüchliche Daten" when a^2 + b^2 < 1e-16), then c.
    std::uint16_t ReadInterval() override;
    std::uint16_t Compute() override;

    void CmXAxis() { SetAxis({0, 1, 0}); }
    void CmYAxis() { SetAxis({1, 0, 0}); }

    bool RevolveVolume = true;
    RevolutionAxis Axis;

private:
    void SetAxis(const RevolutionAxis& axis);

    std::unique_ptr<TEdit> a_;
    std::unique_ptr<TEdit> b_;
    std::unique_ptr<TEdit> c_;
    std::unique_ptr<TButton> compute_;
};

// The class of the REVOLVE slot: made with the launch's types, its mode set by the command
// before every show, its list refilled when the inventory changes.
ToolDialogClass RevDlgClass();
