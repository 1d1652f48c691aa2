/*
 * Implements the linked popup window on top of the 3-D graph window, for surfaces of revolution
 * handed over from elsewhere. It adapts the menu bar, loads the stored defaults when the window is
 * set up and stores them again when it is destroyed. Slot numbers packed into an entry's extra
 * reals tell which letter variables carry the limits of its curve and angle.
 * RegisterSolidWindowMaker installs the factory through which such a window is created as a
 * TZEBWin.
 */
#include "plot3d/PlotSWin.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/NumberHelpers.h"
#include "graphcore/RevolutionReals.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "plot3d/HandedSurfaces.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

using namespace revolution_reals;

namespace {

constexpr std::size_t kAnimMenuPosition = 6;
constexpr std::size_t kCloseItemPosition = 8;
constexpr int kFirstLetterSlot = 1; // A
constexpr int kLastLetterSlot = 23; // W

// The two slots packed as 100 * upper + lower; 0 for a part that names no letter A..W.
struct SlotPair {
    int upper = 0;
    int lower = 0;
};

// Zero marks a part without a variable: 23 stays 23, while 24 or a negative number becomes 0, and
// the caller skips it.
int LetterSlot(std::int32_t n) {
    return n >= kFirstLetterSlot && n <= kLastLetterSlot ? n : 0;
}

SlotPair Unpack(Real packed) {
    // Rounding recovers the upper slot because a valid lower one is at most 23, well below half of
    // 100: 203 gives 2.03, so 2, and then 203 - 200 = 3.
    const std::int32_t upper = RoundToInt(packed / kSlotsPerPack);
    const std::int32_t lower = RoundToInt(packed - Real(kSlotsPerPack) * upper);
    return {LetterSlot(upper), LetterSlot(lower)};
}

} // namespace

TPlotSWin::TPlotSWin(TWindow* parent, const char* title) : TPlotRWin(parent, title) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
}

TPlotSWin::~TPlotSWin() = default;

void TPlotSWin::SetupWindow() {
    TPlotRWin::SetupWindow();
    if (TMenu* bar = GetMenu()) {
        auto& items = bar->Items();
        TMenu::Item close;
        close.id = kCmClose;
        close.text = std::string(LoadStringRes(kStrCloseItem));
        // The minimum keeps the insertion inside a shorter bar, where the item goes to the end. In
        // a bar of seven or more items it lands behind position 6, so the index erased below does
        // not shift.
        items.insert(items.begin() +
                         static_cast<std::ptrdiff_t>(std::min(kCloseItemPosition, items.size())),
                     std::move(close));
        if (Linked != 0 && items.size() > kAnimMenuPosition)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(kAnimMenuPosition));
        RebuildMenuBar();
    }
    FileData.FileName = GetCaption();
    StartFromDefaults();
    SetupView();
    {
        TClientDC dc(*this);
        RebuildLayers(PictureLayer, dc);
    }
    UpdateMenuChecks(true);
}

void TPlotSWin::Destroy(int retVal) {
    // Defaults are stored only while the window has a handle, and before the base class takes it
    // down.
    if (GetHandle())
        StoreDefaults();
    TPlotRWin::Destroy(retVal);
}

void TPlotSWin::HideWindow() {
    FileNew();
    TPlotRWin::HideWindow();
}

void TPlotSWin::SetLinkedParameters(int index) {
    if (!HasEntry(index))
        return;
    const auto& r = Inventory[index].extraReals;
    const SlotPair curve = Unpack(r[kCurveSlots]);
    const SlotPair angle = Unpack(r[kAngleSlots]);
    const auto tie = [this](int slot, Real value, Real lower, Real upper) {
        if (slot == 0)
            return;
        SetVarComplex(static_cast<unsigned>(slot), {value, 0});
        SetVarRange(static_cast<unsigned>(slot), lower, upper);
    };
    // The lower slot gets the start of the interval, the upper slot its end, and both get the
    // whole interval as range. With 203 and a curve from 0 to 6, slot 3 becomes 0 and slot 2
    // becomes 6, each ranging from 0 to 6.
    tie(curve.lower, r[kCurveFrom], r[kCurveFrom], r[kCurveTo]);
    tie(curve.upper, r[kCurveTo], r[kCurveFrom], r[kCurveTo]);
    tie(angle.lower, r[kAngleFrom], r[kAngleFrom], r[kAngleTo]);
    tie(angle.upper, r[kAngleTo], r[kAngleFrom], r[kAngleTo]);
    RefreshSliders();
}

void TPlotSWin::AddSurface(std::string_view x, std::string_view y, std::string_view z,
                           const std::array<Real, 4>& ranges, std::uint32_t counts) {
    AddGraph(*this, x, y, z, ranges, counts);
}

void TPlotSWin::ShowNewRevolution(int index) {
    // The variables are set before the entry is compiled and the scene computed, so that both work
    // with this surface's limits.
    SetLinkedParameters(index);
    FormatInventoryLine(index);
    CompileEntry(index);
    AddGraphLabel();
    UpdateMenuState(true);
    GraphChanged(index, true);
}

void TPlotSWin::ShowAgain() {
    // A hidden window is shown at normal size, a minimised one restored; one already open on
    // screen is left as it is.
    if (Hidden || !IsWindowVisible()) {
        ShowWindow(SW_SHOWNORMAL);
        Hidden = false;
    } else if (IsIconic()) {
        ShowWindow(SW_RESTORE);
    }
}

void RegisterSolidWindowMaker() {
    SetSolidWindowMaker([](TWindow* parent, const char* title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlotSWin>(parent, title);
    });
}
