/*
 * Finds the points where a space curve meets a surface and steps through them one by one.
 * SurfaceEquation supplies an expression that is zero on the surface; Search puts the curve's
 * coordinate trees into it, which leaves one equation in the curve parameter, and solves that
 * piece by piece. Piece survives between calls, so each FindNext goes on where the last one ended.
 * PointShown tells whether Current holds the result on display, and the commands that store a
 * value or add a point entry depend on it.
 */
#include "plot3d/IntersectionPointsDlg.h"
#include "graphcore/PointEvaluation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/NumberFormat.h"
#include "formula/NodeCodes.h"
#include "formula/Solve.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/MarkedPoint.h"
#include "graphcore/TreeParts.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

using namespace tree_parts;

namespace {

constexpr std::uint16_t kCurveSurfaceMark = 60;
constexpr std::int16_t kMarkValueCount = 4;
constexpr int kResultChars = 200;
// Letters count from A = 1, which makes T 20 and X 24; LetterSlot uses the same numbering.
constexpr std::int16_t kStoreX = 24;
constexpr std::int16_t kStoreT = 20;
constexpr std::int16_t kLastLetter = 26;
// The coordinates of an added point entry: exact enough to give the point back when parsed.
constexpr int kPointTextWidth = 15;
constexpr int kPointTextDecimals = 14;
constexpr std::uint16_t kPointSteps = 50;
// The bisection stops at this width per unit of the curve's parameter range.
constexpr Real kToleranceOfRange = 1e-16L;

constexpr int kIntersectedSurfaceTypes[] = {type_code::kExplicitSurface,
                                            type_code::kImplicitSurface, type_code::kPlane, -1};
constexpr int kCurveTypes[] = {type_code::kSpaceCurve, -1};

// The order matters: EvChildNotify turns the list index into a slot, with T last because its slot
// does not follow Z.
const std::array<const char*, 4> kCoordinateNames{"X", "Y", "Z", "T"};

// The coordinate letter's value of the point: 24 x, 25 y, 26 z, 20 t.
Real Coordinate(const CurveSurfacePoint& c, std::int16_t slot) {
    switch (slot) {
    case kStoreX: return c.p.x;
    case kStoreX + 1: return c.p.y;
    case kStoreX + 2: return c.p.z;
    default: return c.t;
    }
}

} // namespace

TIntCSDlg::TIntCSDlg(TPlotRWin& window)
    : T2ComboDlg(window, "INTER", kIntersectedSurfaceTypes, kCurveTypes), Plot(window) {
    result_ = std::make_unique<TStatic>(this, kIdt1, kResultChars);
    coordinates_ = std::make_unique<TComboBox>(this, kIdlStoreWhat);
    letters_ = std::make_unique<TComboBox>(this, kIdlStoreLetter);
    degrees_ = std::make_unique<TCheckBox>(this, kIdx1);
    ListDerived = true;
}

TIntCSDlg::~TIntCSDlg() = default;

void TIntCSDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    coordinates_->ClearList();
    for (const char* name : kCoordinateNames)
        coordinates_->AddString(name);
    coordinates_->SetSelIndex(0);
    // Selecting by code sends no CBN_SELCHANGE, so the slots must be set here to match the lists.
    CoordinateSlot = kStoreX;
    letters_->ClearList();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters_->AddString(std::string(1, letter));
    letters_->SetSelIndex(0);
    LetterSlot = 1;
    degrees_->ShowWindow(SW_HIDE);
    Piece = 0;
    FindNext();
}

bool TIntCSDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TIntCSDlg>;
    static const Table table{
        Table::Command(kIdbSearchNext, &TIntCSDlg::FindNext),
        Table::Command(kIdbStoreValue, &TIntCSDlg::CmStore, &TIntCSDlg::CeStore),
        Table::Command(kIdbFoundPoint, &TIntCSDlg::CmPoint, &TIntCSDlg::CePoint),
    };
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

void TIntCSDlg::EvChildNotify(UINT id, UINT notifyCode) {
    const int control = static_cast<int>(id);
    if (notifyCode == CBN_SELCHANGE && control == kIdlStoreWhat) {
        // Index 0 to 2 gives 24 to 26; index 3 would give 27 and becomes 20, the slot of T.
        const int slot = coordinates_->GetSelIndex() + kStoreX;
        CoordinateSlot = static_cast<std::int16_t>(slot > kStoreX + 2 ? kStoreT : slot);
    } else if (notifyCode == CBN_SELCHANGE && control == kIdlStoreLetter) {
        // With nothing selected the index is -1, which becomes 0 and is raised to 1, the letter A.
        LetterSlot =
            static_cast<std::int16_t>(std::clamp<int>(letters_->GetSelIndex() + 1, 1, kLastLetter));
    } else {
        T2ComboDlg::EvChildNotify(id, notifyCode);
    }
}

// The caller owns the tree and may change it without touching the surface entry. An explicit
// surface z = f becomes z - f. Null means there is no equation to solve, as for any other type.
TreePtr TIntCSDlg::SurfaceEquation(int surface) const {
    const PlotItem& s = Plot.Inventory[surface];
    switch (s.type) {
    case type_code::kImplicitSurface: return Copy(s.trees[3].get());
    case type_code::kExplicitSurface:
        return s.trees[2] ? Sub(Leaf(kVarZ), Copy(s.trees[2].get())) : nullptr;
    case type_code::kPlane: {
        std::int32_t mode = 0; // the implicit form, not solved for a coordinate
        return Plot.PlaneEquation(surface, mode);
    }
    default: return nullptr;
    }
}

bool TIntCSDlg::Search(CurveSurfacePoint& found) {
    const int s = Selected, k = Selected2;
    if (SelectedPosition < 0 || SelectedPosition2 < 0 || !Plot.HasEntry(s) || !Plot.HasEntry(k))
        return false;
    const PlotItem& curve = Plot.Inventory[k];
    if (curve.type != type_code::kSpaceCurve)
        return false;
    TreePtr g = SurfaceEquation(s);
    for (int axis = 0; axis < 3; ++axis) {
        if (!g || !curve.trees[axis])
            return false;
        // Replaces x, y and z in turn by the curve's trees. For x^2 + y^2 + z^2 - 1 and the curve
        // (t, 0, 0) this leaves t^2 - 1, with roots at -1 and 1.
        SubstituteVar(g.get(), static_cast<NodeCode>(kVarX + axis), curve.trees[axis].get());
    }
    // A range entered backwards is accepted. If one limit is NaN, fmin and fmax both return the
    // other one, and the test hi > lo then refuses the empty range.
    const Real lo = std::fmin(curve.rangeMin1, curve.rangeMax1);
    const Real hi = std::fmax(curve.rangeMin1, curve.rangeMax1);
    if (!std::isfinite(hi - lo) || !(hi > lo))
        return false;
    const Real h = (hi - lo) / kPieces;
    // Must precede the solving below. A parameter range 10 wide gives a tolerance of 1e-15.
    Plot.SetSolverTolerance(kToleranceOfRange * (hi - lo));
    Piece = static_cast<std::int16_t>(std::clamp<int>(Piece, 0, kPieces - 1));
    bool root = false;
    Real t = 0;
    // Tries each piece at most once per call, so a curve that does not meet the surface ends the
    // loop after one round.
    for (int tries = 0; tries < kPieces && !root; ++tries) {
        const Real a = lo + Piece * h;
        // The last piece ends exactly at hi, so that rounding in a + h cannot cut off the end of
        // the curve or run past it.
        const Real b = Piece == kPieces - 1 ? hi : a + h;
        root = Plot.SolveNumeric(g.get(), kSlotT, a, t, b) == kSolveFound;
        // Moves on after a success too, otherwise the next call would find the same root again. A
        // piece thus yields at most one root per round, and after the last piece the search
        // returns to the first.
        Piece = static_cast<std::int16_t>((Piece + 1) % kPieces);
    }
    if (!root)
        return false;
    Real xyz[3] = {};
    bool defined = true;
    {
        // Evaluating the curve sets T in the window's variables; the guard's scope confines that
        // to this block.
        const TFuncWin::SavedVariables saved(Plot);
        // The evaluation stands before && defined, so all three coordinates are computed even
        // after one has failed.
        for (int axis = 0; axis < 3; ++axis)
            defined = Plot.EvaluateAt(curve.trees[axis].get(), kSlotT, t, xyz[axis]) && defined;
    }
    found = {{xyz[0], xyz[1], xyz[2]}, t};
    // One infinite or NaN coordinate makes the sum non-finite. The equation knows nothing of the
    // surface's limits, so the entry itself must still accept the point. A root refused here ends
    // this call without a result, but Piece has already moved on.
    return defined && std::isfinite(xyz[0] + xyz[1] + xyz[2]) &&
           Plot.Inventory[s].ContainsPoint(found.p);
}

void TIntCSDlg::FindNext() {
    CurveSurfacePoint found;
    PointShown = Search(found);
    // Search may fill found and still fail, so Current is replaced only on success.
    if (PointShown)
        Current = found;
    ShowResult();
}

void TIntCSDlg::ShowResult() {
    if (!PointShown) {
        result_->SetText("?");
    } else {
        const auto line = [&](const char* name, Real v) {
            return std::string(name) + " = " +
                   FormatFixed(v, Plot.NumberFormat.fieldWidth, Plot.NumberFormat.decimals) +
                   "\r\n";
        };
        result_->SetText(line("t", Current.t) + line("x", Current.p.x) + line("y", Current.p.y) +
                         line("z", Current.p.z));
        // The marks take x, y, z, t in this order, unlike the text above, which begins with t.
        const std::array<Real, 4> values{Current.p.x, Current.p.y, Current.p.z, Current.t};
        const std::string label(LoadStringRes(kStrCurveSurfaceLabel));
        // Both the surface and the curve receive the mark.
        for (int entry : {int(Selected), int(Selected2)})
            AddMarkedPoint(Plot.Inventory[entry].marks, kCurveSurfaceMark, values, kMarkValueCount,
                           label);
        Plot.MarkedPointsChanged();
    }
    Plot.Invalidate(); // the overlay marks the point while the dialog is shown
    UpdateButtons();
}

std::string TIntCSDlg::ResultShown() const {
    return result_->GetText();
}

void TIntCSDlg::CmStore() {
    if (!PointShown || LetterSlot < 1 || LetterSlot > kLastLetter)
        return;
    // The letter's present value is read first because only its real part is replaced; the
    // imaginary part stays.
    Complex v = Plot.GetVarComplex(static_cast<unsigned>(LetterSlot));
    v.re = Coordinate(Current, CoordinateSlot);
    Plot.SetVarComplex(static_cast<unsigned>(LetterSlot), v);
}

void TIntCSDlg::CmPoint() {
    if (!PointShown)
        return;
    {
        const TPlot11Win::ToolListFreeze frozen(Plot);
        AddIntersectionPoint(Plot, Current.p);
    }
    // The new entry may have taken the last free place, in which case CePoint must now disable its
    // button.
    UpdateButtons();
}

void TIntCSDlg::CeStore(TCommandEnabler& ce) {
    ce.Enable(PointShown);
}

void TIntCSDlg::CePoint(TCommandEnabler& ce) {
    ce.Enable(PointShown && Plot.Inventory.HasRoom());
}

void TIntCSDlg::UpdateButtons() {
    ApplyButtonEnablers(*this, {kIdbFoundPoint, kIdbStoreValue});
}

// All checks come before LastIndex is raised, so a refusal returns false and leaves the inventory
// as it was.
bool AddIntersectionPoint(TPlotRWin& w, const Point3& p) {
    if (!w.Inventory.HasRoom())
        return false;
    std::array<std::string, 3> texts;
    const Real coordinates[3] = {p.x, p.y, p.z};
    for (int axis = 0; axis < 3; ++axis) {
        texts[axis] = FormatFixed(coordinates[axis], kPointTextWidth, kPointTextDecimals);
        // A coordinate too long for a formula text would be cut to another number.
        if (!std::isfinite(coordinates[axis]) || texts[axis].size() > kFormulaTextChars)
            return false;
    }
    // From here on the entry counts as part of the inventory. Its texts must be set before
    // CompileEntry, and drawing comes last, when the entry is complete.
    const int i = ++w.Inventory.LastIndex;
    PlotItem& point = w.Inventory[i];
    point.Init(type_code::kSpacePoint, 0, kPointSteps);
    for (int axis = 0; axis < 3; ++axis)
        point.SetText(axis, texts[axis]);
    point.pen.penWidth = w.PointSize;
    w.CompileEntry(i);
    w.FormatInventoryLine(i);
    w.AddGraphLabel();
    w.Modified = true;
    w.UpdateMenuState(true);
    w.DrawNewGraph(i);
    return true;
}

void CmIntersectionPoints(TPlotRWin& w) {
    // The first call creates the dialog and returns early, because another FindNext would skip the
    // first point found. Later calls show the kept dialog and go on to the next point.
    if (!w.IntersectionPointsDialog) {
        auto& dialog = w.Adopt(std::make_unique<TIntCSDlg>(w), true);
        w.IntersectionPointsDialog = &dialog;
        dialog.Create(); // its set-up runs the first search
        TPlot11Win::ShowToolDialog(dialog);
        return;
    }
    auto* dialog = dynamic_cast<TIntCSDlg*>(w.IntersectionPointsDialog);
    if (!dialog)
        return;
    TPlot11Win::ShowToolDialog(*dialog);
    dialog->FindNext();
}
