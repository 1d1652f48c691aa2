#pragma once
// The dialogs that hand solids to the linked 3-D windows:
// - TSurfDlg ("SURFREV", "Kurve rotieren"): the chosen curve (201, 202, 203, 205) over "Kurve
//   von" .. "bis" turned about the line a x + b y = c over "Winkel von" .. "bis"; each limit
//   may be tied to a parameter with "@" and a letter. While it is shown, the window draws the
//   chosen curve over the limits with a wider pen.
// - TSectionDlg ("SECTION", "Polygonkörper"): the solid over the region between f (first list,
//   above) and g (second list, below) over "min x" .. "max x" whose cross-sections have the
//   chosen shape, drawn as faces or measured by Simpson's rule.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/SpaceGeometry.h"
#include "graphcore/ComboDlg.h"
#include "plot2d/SolidTexts.h"
#include "plot2d/ToolLaunchers.h"

class TButton;
class TCheckBox;
class TEdit;
class TPlotAWin;
class TRadioButton;
class TStatic;

class TSurfDlg : public TComboDlg {
public:
    TSurfDlg(TPlotAWin& window, std::span<const int> types);
    ~TSurfDlg() override;

    // The limits and the axis of the window in the fields.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    void CmXAxis() { ShowAxis({0, 1, 0}); }
    void CmYAxis() { ShowAxis({1, 0, 0}); }
    // The limits and the axis read (errors in the error box), then the surface of the chosen
    // curve in the window "Rotation.qv3"; its error in the error box.
    void CmDrawSurface();
    // The window's overlays again, with the chosen curve over the limits.
    void CmShowCurve();

    // The four limits with their letters: 0, the reader's code, or 6 when an upper limit is not
    // above its lower one. On success they are the window's; an angle range longer than 2 pi
    // ends 2 pi after its start.
    std::uint16_t ReadRanges();
    // a, b (a letter after "@" is ignored), then c into the dialog's axis; 6 for a = b = 0.
    std::uint16_t ReadAxis();
    // Both reads; an error goes to the error box. True on success.
    bool ReadAll();

    Point3 Axis{0, 1, 0};
    TPlotAWin& Owner;

private:
    void ShowAxis(const Point3& axis);
    std::uint16_t ReadField(const TEdit& field, Real& value, std::uint32_t& slot);

    std::array<std::unique_ptr<TEdit>, 4> limits_; // curve from, to, angle from, to
    std::array<std::unique_ptr<TEdit>, 3> axis_;   // a, b, c
};

class TSectionDlg : public T2ComboDlg {
public:
    TSectionDlg(TPlotAWin& window, std::span<const int> types);
    ~TSectionDlg() override;

    // z-Teile 1, x-Teile 40, the window's strip count, "Quadrat", height "2.0", the view's x
    // range.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // The solid's faces in the window "Sections.qv3" when the inputs read.
    void CmDrawSolid();
    // The volume over the dialog's interval and strips (which become the window's), shown in
    // the dialog; nothing when stopped with A; another error in the error box.
    void CmVolume();
    // The shapes that take a height: the height field gets the focus with its text selected.
    void CmHeightShape();

    // Two different graphs, the interval (6 when max x < min x + 1e-13) and the counts (14
    // for one below 1, 17 when (z + 1) (x + 1) > 6000); an error goes to the error box. On
    // success the shape, the doubling, the height and the interval with its letters are kept.
    bool ReadInputs();

    SectionShape Shape = SectionShape::Square;
    bool Doubled = false;
    int ZDivisions = 1;
    int XDivisions = 40;
    int Strips = 100;
    std::string Height = "2.0";
    TPlotAWin& Owner;

private:
    std::uint16_t ReadInputCodes();

    std::array<std::unique_ptr<TRadioButton>, 6> shapes_;
    std::unique_ptr<TEdit> height_, min_, max_, zParts_, xParts_, strips_;
    std::unique_ptr<TCheckBox> double_;
    std::unique_ptr<TStatic> volume_;
};

// The class of "Kurve rotieren"; it registers the overlay drawing of the turning curve too.
ToolDialogClass SurfDlgClass();
// While "Kurve rotieren" is shown, its curve is drawn over the limits with a wider pen.
void RegisterSolidOverlay();
ToolDialogClass SectionDlgClass();
