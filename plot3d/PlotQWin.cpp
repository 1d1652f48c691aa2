/*
 * Gives a plot window its 3-D identity, returns a document to its starting state and redraws level
 * curves in place. The constructor assigns its settings after the base constructor has run, so
 * they replace whatever the base put there.
 */
#include "plot3d/PlotQWin.h"

#include <numbers>
#include <string>

#include "formula/NodeCodes.h"
#include "platform/DC.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kFilterChars = 255;
constexpr Real kResetHalfSize = 5;

} // namespace

TPlotQWin::TPlotQWin(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot111Win(parent, title, sharedInventory) {
    KindId = kKind3D;
    Dimension = kDimension3D;
    ProjectionMode = kProjectCentral;
    HiddenLines = 1;
    Attr.AccelTable = "PLOT3MENU";
    AssignMenu("PLOT3MENU");
    WindowKindName = "quorvil3";
    SettingsFileName = "qv3.ini";
    FileData =
        TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                      std::string(LoadStringRes(kStrFilterQv3).substr(0, kFilterChars)), "qv3");
    // The assignment above replaced FileData whole, so the name has to be set after it.
    FileData.FileName = InitialName;
}

TPlotQWin::~TPlotQWin() = default;

void TPlotQWin::ResetDocument() {
    FreePictures();
    // Centre 0 and half sizes of 5 span -5 to 5 both ways, and they are in place before SetupView
    // runs.
    View.viewCentre = {0, 0};
    View.halfWidth = kResetHalfSize;
    View.halfHeight = kResetHalfSize;
    SetupView();
    UpdateMenuChecks(false);
    SetVar(kVarE - kVarAt, std::numbers::e_v<Real>);
    Version = kGraphWindowVersion;
}

void TPlotQWin::RepaintLevelCurves() {
    TClientDC dc(*this);
    // The picture without the old level curves first, so that curves that went disappear.
    if (LayerValid(kComposedLayer) && Layer(kComposedLayer) != nullptr)
        BlitLayer(kComposedLayer, dc);
    // Without a valid composed layer nothing is wiped, and the curves go over what the window
    // already shows.
    PaintLevelCurves(dc);
}
