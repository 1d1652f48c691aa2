/*
 * Looks for the crossings of two chosen graphs one at a time and presents each as text, as a mark
 * on both graphs and as values to store or turn into a point entry. New selections, refilled
 * lists, the next button and the showing of the dialog lead to NextIntersection, which opens a run
 * and lets SearchOnce pass its result code to ShowResult. Subinterval and Walk carry the search
 * position from one call to the next, Ready holds back searches while the lists are being filled,
 * and Status decides which buttons work and whether Found counts.
 */
#include "plot2d/IntersectDlg.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/GeometryConstants.h"
#include "framework/docwin/ErrorCodes.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/FoundPoint.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SearchRun.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::uint16_t kIntersectionMark = 20;
constexpr std::int16_t kMarkValueCount = 2;
constexpr int kIntersectResultChars = 100;
// The longest value the result shows in the window's format; three fit the result.
constexpr std::size_t kIntersectValueChars = 24;
constexpr int kErrorTwoGraphs = 23;   // "zwei aussuchen"
constexpr int kErrorMissingData = 24; // "fehlende Daten"
constexpr std::int16_t kStoreX = 24;
constexpr std::int16_t kStoreY = 25;
constexpr std::int16_t kStoreAngle = 26;
// The width at which the bisection stops, per unit of the view's half-width.
constexpr Real kToleranceOfView = 1e-13L;

} // namespace

// Both lists offer the same graph types, so one entry can be chosen twice; SearchOnce and CmNext
// deal with that case.
TInterCCDlg::TInterCCDlg(TPlotCWin& window, std::string_view templateName,
                         std::span<const int> types)
    : T2ComboDlg(window, templateName, types, types), Plot(window) {
    result_ = std::make_unique<TStatic>(this, kIdt1, kIntersectResultChars);
    storeWhat_ = std::make_unique<TComboBox>(this, kIdlStoreWhat);
    letters_ = std::make_unique<TComboBox>(this, kIdlStoreLetter);
    degrees_ = std::make_unique<TCheckBox>(this, kIdx1);
    ListDerived = true;
    ListPolynomials = true;
}

// Defined here because the header only forward-declares TStatic and TCheckBox, and the unique_ptr
// members need complete types to delete them.
TInterCCDlg::~TInterCCDlg() = default;

void TInterCCDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    Subinterval = 0;
    degrees_->SetCheck(Plot.AngleInDegrees ? BF_CHECKED : BF_UNCHECKED);
    FillLetterCombo(*storeWhat_, "XYZ");
    StoreWhat = kStoreX;
    FillLetterCombo(*letters_, kStoreLetters);
    StoreSlot = 1;
    // Set only after the lists and boxes are filled, so that a selection reported earlier starts
    // no search on a half-built dialog.
    Ready = true;
    NextIntersection();
}

bool TInterCCDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TInterCCDlg>;
    static const Table table{
        Table::Command(kIdbSearchNext, &TInterCCDlg::CmNext),
        Table::Command(kIdbStoreValue, &TInterCCDlg::CmStore, &TInterCCDlg::CeStore),
        Table::Command(kIdbFoundPoint, &TInterCCDlg::CmPoint, &TInterCCDlg::CePoint),
        Table::Command(kIdx1, &TInterCCDlg::CmDegrees),
    };
    // The dialog's own commands come first; what the table does not know goes to the base class.
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

void TInterCCDlg::EvChildNotify(UINT id, UINT notifyCode) {
    const int control = static_cast<int>(id);
    if (notifyCode == CBN_SELCHANGE && control == kIdlStoreWhat)
        StoreWhat = static_cast<std::int16_t>(storeWhat_->GetSelIndex() + kStoreX);
    else if (notifyCode == CBN_SELCHANGE && control == kIdlStoreLetter)
        StoreSlot = static_cast<std::int16_t>(letters_->GetSelIndex() + 1);
    else
        T2ComboDlg::EvChildNotify(id, notifyCode);
}

void TInterCCDlg::SelectionChanged() {
    if (Ready && SelectedPosition2 >= 0)
        NextIntersection();
}

void TInterCCDlg::SelectionChanged2() {
    // Walk is a position along the second graph and means nothing on another one, so it is dropped
    // even when no search follows.
    Walk = {};
    if (Ready && SelectedPosition >= 0)
        NextIntersection();
}

void TInterCCDlg::RefillList() {
    // Selections made during the refill must not search one by one. The former value is put back
    // rather than true, so a dialog that was not ready stays so.
    const bool ready = std::exchange(Ready, false);
    T2ComboDlg::RefillList();
    Ready = ready;
    if (Ready && SelectedPosition >= 0 && SelectedPosition2 >= 0)
        NextIntersection();
}

// line is where the list now holds the entry index. If it differs from the selected position, the
// choice and the index no longer belong together, and the choice counts as none.
int TInterCCDlg::ChosenEntry(int index, int position, int line) const {
    if (position < 0 || line != position || !Plot.HasEntry(index))
        return -1;
    return index;
}

void TInterCCDlg::NextIntersection() {
    if (IsHidden() || !GetHandle())
        return; // searched when it is shown again
    // Lives until SearchOnce has returned, so showing the result is part of the run too.
    const SearchRun run(Plot);
    SearchOnce();
}

void TInterCCDlg::SearchOnce() {
    const int f = ChosenEntry(Selected, SelectedPosition, FindComboIndex(Selected));
    const int g = ChosenEntry(Selected2, SelectedPosition2, FindComboIndex2(Selected2));
    // A graph paired with itself is reported as not found without any search.
    if (f < 0 || g < 0 || f == g) {
        ShowResult(kCrossingNotFound);
        return;
    }
    const Rect4 view = Plot.View.viewBox;
    const CrossingGraph graphF = DescribeCrossingGraph(Plot, Plot.Inventory[f], view);
    const CrossingGraph graphG = DescribeCrossingGraph(Plot, Plot.Inventory[g], view);
    // Scales with the zoom: a half-width of 5 gives 5e-13.
    const Real tolerance = Plot.View.halfWidth * kToleranceOfView;
    Crossing crossing;
    // Two implicit curves are searched by walking along g, which needs Walk as well; the other
    // pairs continue from Subinterval alone.
    const int code = CrossingCase(graphF.kind, graphG.kind) == kBothImplicitCase
                         ? FindNextTracedCrossing(Plot, g, graphF, graphG, tolerance, Walk,
                                                  Subinterval, crossing)
                         : FindNextCrossing(Plot, graphF, graphG, tolerance, Subinterval, crossing);
    // A failed search leaves the former crossing in Found, so readers must check Status first.
    if (code == kCrossingFound)
        Found = crossing;
    ShowResult(code);
}

std::string TInterCCDlg::Shown(Real value) const {
    return FoundValueText(Plot, value, kIntersectValueChars);
}

// Status is set first because the button enablers called at the end read it. Codes other than
// found, stopped and not found give the "too many" text.
void TInterCCDlg::ShowResult(int code) {
    Status = code;
    std::string text;
    if (code == kCrossingStopped) {
        text = LoadStringRes(kStrSearchStopped);
    } else if (code == kCrossingNotFound) {
        text = LoadStringRes(kStrErrorBase + kErrNotFound);
    } else if (code != kCrossingFound) {
        text = LoadStringRes(kStrErrorBase + kErrTooMany);
    } else {
        // Only the displayed angle is converted, pi/2 showing as 90; Found and the marks keep
        // radians.
        const Real angle = Plot.AngleInDegrees ? Found.angle * 180 / geometry::kPi : Found.angle;
        text = "x = " + Shown(Found.point.x) + "\r\ny = " + Shown(Found.point.y) +
               "\r\n\r\nz = " + Shown(angle);
        // An angle without value is kept as 0; only x and y count in the mark.
        const std::array<Real, 4> values{Found.point.x, Found.point.y,
                                         std::isfinite(Found.angle) ? Found.angle : 0,
                                         Found.parameter};
        const std::string label(LoadStringRes(kStrIntersectionLabel));
        // An index may have lost its entry by now, so each is checked before its marks are
        // touched.
        for (int entry : {int(Selected), int(Selected2)})
            if (Plot.HasEntry(entry))
                AddMarkedPoint(Plot.Inventory[entry].marks, kIntersectionMark, values,
                               kMarkValueCount, label);
        Plot.MarkedPointsChanged();
    }
    Plot.Invalidate();
    result_->SetText(text);
    UpdateButtons();
}

// p is left untouched when there is no crossing.
bool TInterCCDlg::MarkedCrossing(Point2& p) const {
    if (Status != kCrossingFound)
        return false;
    p = Found.point;
    return true;
}

void TInterCCDlg::CmNext() {
    // Tells the user to pick two graphs, where SearchOnce would only show "not found".
    if (Selected == Selected2) {
        Plot.ShowError(kErrorTwoGraphs);
        return;
    }
    NextIntersection();
}

void TInterCCDlg::CmStore() {
    // The angle is stored in radians whatever the dialog shows.
    const Real value = StoreWhat == kStoreAngle ? Found.angle
                       : StoreWhat == kStoreY   ? Found.point.y
                                                : Found.point.x;
    // An enabled button is not enough: a crossing can be found while its angle has no value.
    if (!std::isfinite(value)) {
        Plot.ShowError(kErrorMissingData);
        return;
    }
    Plot.StoreFoundValue(StoreSlot, value);
}

// Relies on CePoint for a valid Found. The new entry may take the last room in the inventory, so
// the buttons are updated afterwards.
void TInterCCDlg::CmPoint() {
    AddFoundPointEntry(Plot, Found.point.x, Found.point.y);
    UpdateButtons();
}

void TInterCCDlg::CmDegrees() {
    // Kept in the window, from which SetupWindow reads it for the next dialog. The crossing is
    // then shown again in the new unit without a search.
    Plot.AngleInDegrees = degrees_->GetCheck() == BF_CHECKED;
    if (Status == kCrossingFound)
        ShowResult(kCrossingFound);
}

void TInterCCDlg::CeStore(TCommandEnabler& ce) {
    ce.Enable(Status == kCrossingFound);
}

void TInterCCDlg::CePoint(TCommandEnabler& ce) {
    ce.Enable(CanAddFoundPoint(Plot, Status == kCrossingFound));
}

// Applies CePoint and CeStore at once, after each result and each added point.
void TInterCCDlg::UpdateButtons() {
    ApplyButtonEnablers(*this, {kIdbFoundPoint, kIdbStoreValue});
}

// Built on the first call and kept, so the reference stays valid. The casts hold because make
// creates nothing but TInterCCDlg. afterShow makes up for the search that NextIntersection skips
// while the dialog is hidden.
const ToolDialogClass& IntersectionDialogClass() {
    static const ToolDialogClass kClass{
        .make = [](TPlotCWin& w, const ToolLaunch& launch, std::int16_t*) -> std::unique_ptr<TDlg> {
            return std::make_unique<TInterCCDlg>(w, launch.templateName, launch.types);
        },
        .afterShow = [](TDlg& d) { static_cast<TInterCCDlg&>(d).NextIntersection(); },
        .refillList = [](TDlg& d) { static_cast<TInterCCDlg&>(d).RefillList(); },
        .inventoryChanged = [](TDlg& d) { static_cast<TInterCCDlg&>(d).InventoryChanged(); },
    };
    return kClass;
}
