#include "planets/PlotXWin.h"

#include <algorithm>

#include "framework/graphbase/SettingsFile.h"
#include "graphcore/EntryTypeCodes.h"
#include "planets/BodyDlg.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr Real kPlanetsZoom = 1.1L;
constexpr std::int16_t kPlanetsDecimals = 14;
// Posted to the window when a drawing stopped early: its reason is shown once the paint is over.
constexpr UINT kOrbitFaultMessage = 0x8000 + 219;

} // namespace

TPlotXWin::TPlotXWin(TWindow* parent, const char* title) : TPlotEWin(parent, title) {
    KindId = kKindPlanets;
    SettingsFileName = "qvx.ini";
}

TPlotXWin::~TPlotXWin() = default;

RecordNames TPlotXWin::Names() const {
    return {LoadStringRes(kStrBody), LoadStringRes(kStrCentreOfMass),
            [this](Real value) { return FormatValue(value); }};
}

int TPlotXWin::PlanetEntry() const {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (Inventory[i].type == kTypePlanets)
            return i;
    return -1;
}

void TPlotXWin::SetupWindow() {
    TPlotEWin::SetupWindow();
    if (TMenu* menu = GetMenu()) {
        menu->AppendItem(LoadStringRes(kStrPlanetsHelpItem), kCmHelp);
        RebuildMenuBar();
    }
    Axes.axesShown = false;
    View.zoomFactor = kPlanetsZoom;
    NumberFormat.decimals = kPlanetsDecimals;
    NumberFormat.fieldWidth = std::max<std::int16_t>(NumberFormat.fieldWidth, kPlanetsDecimals + 2);
    const bool read = OpenStartDocument() == kErrNone;
    if (!read) {
        StartFromDefaults();
        AppendRandomSystem();
    }
    GeneralHelpName = "QVXHELP";
    RefillInventory(false); // the inventory dialog lists the system it can edit, also a read one
    if (read) {
        // A read system may take long to compute: its first picture is drawn once the window
        // is on the screen, as a run whose caption says that A stops it.
        SetupView();
        InvalidateLayer(PictureLayer);
        UpdateMenuChecks(true);
    } else {
        ShowNewPicture();
    }
    BringWindowToTop();
}

void TPlotXWin::Destroy(int retVal) {
    if (GetHandle())
        StoreDefaults();
    TPlotEWin::Destroy(retVal);
}

bool TPlotXWin::AppendRandomSystem() {
    if (!HasRoom(true))
        return false;
    AppendGraph(kTypePlanets, 0, 1);
    const int i = Inventory.LastIndex;
    PlanetSystem(Inventory[i]).MakeRandomSystem(Names());
    DescribeEquation(i);
    AddGraphLabel();
    Modified = true;
    return true;
}

void TPlotXWin::FileNew() {
    if (!InventoryIdle())
        return;
    TPlotEWin::FileNew();
    keepReadPositions_ = false;
    AppendRandomSystem();
    RefillInventory(false);
    RedrawOrbits();
}

void TPlotXWin::UnpackEntryValues(int i) {
    PlanetSystem(Inventory[i]).UnpackRecords(Names());
    keepReadPositions_ = true;
}

void TPlotXWin::EditBodies() {
    if (const int i = PlanetEntry(); i >= 0)
        CmBodies(i);
}

bool TPlotXWin::CmBodies(int i) {
    PlotItem copy;
    copy.Assign(Inventory[i], true);
    int result = 0;
    {
        const InventoryEditScope editing(*this);
        TBodyDlg dialog(*this, i);
        result = dialog.Execute();
    }
    if (result != IDOK) {
        Inventory[i] = std::move(copy);
        return false;
    }
    keepReadPositions_ = false;
    PlanetSystem system(Inventory[i]);
    system.NormaliseMasses();
    system.CentreOfMass(planet::kStartPosition);
    Modified = true;
    RedrawOrbits();
    return true;
}

void TPlotXWin::RedrawOrbits() {
    InvalidateLayer(kGraphLayer);
    if (GetHandle()) {
        TClientDC dc(*this);
        DrawPicture(dc);
    }
}

std::uint16_t TPlotXWin::DrawGraph(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    if (e.type != kTypePlanets)
        return TPlotEWin::DrawGraph(dc, index);
    if (e.visible == 0)
        return 0;
    // A stopped drawing keeps the number of positions it drew, except a drawing of a system as
    // it was read: the document stays as it is until one of its drawings is complete.
    const Real read = planet::Positions(e);
    const std::uint16_t key = DrawOrbits(dc, index);
    if (key == kAbortKey && keepReadPositions_)
        planet::Positions(e) = read;
    else if (key != kAbortKey)
        keepReadPositions_ = false;
    return key;
}

int TPlotXWin::PaintGraphs(TDC& dc) {
    OrbitFault = StepFault::None;
    const int key = TPlotEWin::PaintGraphs(dc);
    // A message box inside the paint would let the paint run again: the reason waits.
    if (OrbitFault != StepFault::None && !faultPosted_ && GetHandle()) {
        reportedFault_ = OrbitFault;
        faultPosted_ = PostMessage(kOrbitFaultMessage);
    }
    return key;
}

LRESULT TPlotXWin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kOrbitFaultMessage)
        return TPlotEWin::WindowProc(message, wParam, lParam);
    faultPosted_ = false;
    ShowError(static_cast<int>(reportedFault_));
    return 0;
}
