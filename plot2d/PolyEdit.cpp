// TPlotCWin: the polynomial through two to nine points, edited with the mouse in its own mode:
// the left button drags a point, the right button adds a point or deletes the one under it (or
// asks for exact coordinates); the coefficients are refitted after every change.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "framework/textwin/TextWin.h"
#include "graphcore/EditCoorDlg.h"
#include "graphcore/PlotWin.h"
#include "platform/Drag.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/PolyFit.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::int16_t kBackgroundLayer = 0;
constexpr int kMinPolyPoints = 2;
constexpr int kErrTooFewPoints = 26;
constexpr std::uint16_t kErrNoPolynomial = 14;
// Reach of a click around a point, in pixels to each side, so a point is caught inside a square
// and not a circle.
constexpr int kCatchPixels = 4;

// The entry's point count: its last-point index plus one, within what the entry can hold.
int PointCount(const PlotItem& e) {
    // The result never exceeds the stored points, so indices below it are valid. With nine stored,
    // typeChoice 4 gives 5 points and typeChoice 0 is raised to 2; with a single stored point the
    // answer is 1.
    const int held = std::min<int>(kMaxPolyPoints, static_cast<int>(e.points.size()));
    return std::clamp<int>(e.typeChoice + 1, std::min(kMinPolyPoints, held), held);
}

} // namespace

// The document's name is parked in SavedDocumentName while the caption shows the name of the mode,
// and CmPolyAccept puts it back. A second call before that would park the mode's name over the
// document's.
void TPlotCWin::BeginPolyEdit(int i) {
    MouseMode = kPolyEditMode;
    PolyEditEntry = static_cast<std::int16_t>(i);
    Attr.AccelTable = "LAGMENU";
    AssignMenu("LAGMENU");
    SavedDocumentName = FileData.FileName;
    FileData.FileName = std::string(LoadStringRes(kStrPolyEditName));
    SetCaption(false);
    DrawMenuBar();
    UpdateMenuChecks(false);
    InvalidateLayer(kBackgroundLayer);
    Invalidate(false);
}

// Editing only refits the entry's reals. Here the coefficients go into its function tree, which is
// simplified before the derivatives are made from it; the entries derived from this one come last,
// so that they build on finished trees.
void TPlotCWin::CmPolyAccept() {
    const int i = PolyEditEntry;
    MouseMode = kPlotMouseMode;
    if (IsLagrange(i)) {
        ExprNode* tree = Inventory[i].trees[1].get();
        SubstitutePolyCoeffs(i, tree);
        Simplify(tree);
        MakeDerivatives(i);
        RebuildDerived(i);
    }
    PolyEditEntry = -1;
    LastingEdit.reset();
    Attr.AccelTable = "PLOT2MENU";
    AssignMenu("PLOT2MENU");
    FileData.FileName = SavedDocumentName;
    SetCaption(false);
    DrawMenuBar();
    UpdateMenuChecks(false);
    InvalidateLayer(kGraphLayer);
    Invalidate(false);
    UpdateMenuState(true);
    SetFocus();
}

// Returns 0 or an error code. On failure the entry keeps its former coefficients, so while a point
// is dragged across the x of another one, the last polynomial that could be fitted stays.
std::uint16_t TPlotCWin::RebuildPolynomial(int i) {
    if (!IsLagrange(i))
        return kErrNoPolynomial;
    PlotItem& e = Inventory[i];
    std::array<Point2, kMaxPolyPoints> points;
    const int n = PointCount(e);
    for (int k = 0; k < n; ++k)
        points[k] = {e.points[k].x, e.points[k].y};
    PolyCoefficients c{};
    std::copy_n(e.reals.begin(), std::min(e.reals.size(), c.size()), c.begin());
    if (!InterpolatingPolynomial(std::span(points.data(), std::size_t(n)), c))
        return kErrNoPolynomial;
    // Nine values are stored whatever the count: three points give c0 to c2 and six zeros.
    e.reals.assign(c.begin(), c.end());
    return 0;
}

int TPlotCWin::FindPolyPoint(Real x, Real y) const {
    if (!IsLagrange(PolyEditEntry))
        return -1;
    const PlotItem& e = Inventory[PolyEditEntry];
    const Real nearX = kCatchPixels * View.pixelSize.x, nearY = kCatchPixels * View.pixelSize.y;
    for (int k = 0; k < PointCount(e); ++k)
        if (std::fabs(x - e.points[k].x) < nearX && std::fabs(y - e.points[k].y) < nearY)
            return k;
    return -1;
}

void TPlotCWin::DragPolyPoint(const TPoint& p) {
    Point2 at;
    PixelToWorld(p, at);
    // The index is looked up once, at the press, so the drag keeps its point even when it passes
    // over another.
    const int k = FindPolyPoint(at.x, at.y);
    if (k < 0)
        return;
    TClientDC dc(*this);
    // The point and its polynomial follow the mouse, to the release.
    const auto moveTo = [&](TPoint to) {
        PixelToWorld(to, at);
        Inventory[PolyEditEntry].points[k] = {at.x, at.y, 0};
        RebuildPolynomial(PolyEditEntry);
        InvalidateLayer(kGraphLayer);
        DrawPicture(dc);
    };
    TRun drag(*this);
    const TPoint end = FollowDrag(drag, p, moveTo);
    // The window may have lost its handle by the end of the drag, and moveTo draws into it.
    if (GetHandle())
        moveTo(end);
    Modified = true;
}

// In the direct mode a click on a point deletes it and a click elsewhere adds one; in the
// coordinate mode both go through the dialog.
void TPlotCWin::AddPolyPoint(const TPoint& p) {
    if (!IsLagrange(PolyEditEntry))
        return;
    const PlotItem& e = Inventory[PolyEditEntry];
    const int count = PointCount(e);
    Point2 at;
    PixelToWorld(p, at);
    const int k = FindPolyPoint(at.x, at.y);
    // Only a click on free ground needs room: with nine points set, an existing one can still be
    // changed or deleted.
    if (k < 0 && count >= kMaxPolyPoints) {
        ShowError(kErrNoMoreRoom);
        return;
    }
    // Starts from the stored position and not from the clicked pixel, so that confirming the
    // dialog unchanged does not shift the point.
    if (k >= 0)
        at = {e.points[k].x, e.points[k].y};
    if (!PolyCoordMode) {
        if (k >= 0)
            DeletePolyPoint(k);
        else
            SetPolyPoint(k, at);
        return;
    }
    // The fourth argument is true only over an existing point of at least three, the case in which
    // DeletePolyPoint accepts it.
    TEditCoorDlg dialog(*this, "LAGPT", at, k >= 0 && count > kMinPolyPoints, true);
    const int result = dialog.Execute();
    if (result == kDeletePointResult)
        DeletePolyPoint(k);
    else if (result == IDOK)
        SetPolyPoint(k, at);
}

// A negative k appends. With three points k becomes 3, which is also the new last index in
// typeChoice, so PointCount then gives 4. AddPolyPoint has already ruled out a tenth point.
void TPlotCWin::SetPolyPoint(int k, const Point2& p) {
    PlotItem& e = Inventory[PolyEditEntry];
    if (k < 0) {
        k = PointCount(e);
        e.typeChoice = static_cast<std::int16_t>(k);
    }
    e.points[k] = {p.x, p.y, 0};
    RefitAndRedraw();
}

void TPlotCWin::DeletePolyPoint(int k) {
    PlotItem& e = Inventory[PolyEditEntry];
    const int count = PointCount(e);
    if (count <= kMinPolyPoints) {
        ShowError(kErrTooFewPoints);
        return;
    }
    // Closes the gap so that the points stay contiguous. Deleting k = 1 of four moves points 2 and
    // 3 to 1 and 2, clears slot 3 and sets typeChoice to 2, the last index of three.
    std::copy(e.points.begin() + k + 1, e.points.begin() + count, e.points.begin() + k);
    e.points[count - 1] = {};
    e.typeChoice = static_cast<std::int16_t>(count - 2);
    RefitAndRedraw();
}

void TPlotCWin::RefitAndRedraw() {
    RebuildPolynomial(PolyEditEntry);
    InvalidateLayer(kGraphLayer);
    TClientDC dc(*this);
    DrawPicture(dc);
    Modified = true;
}

void TPlotCWin::CmPolyCoordinates() {
    PolyCoordMode = !PolyCoordMode;
    UpdateMenuChecks(false);
}

// Lists the coefficients from x^0 up to the degree the points allow, so three points give three
// lines; the zeros stored above them are left out.
void TPlotCWin::CmShowPolynomial() {
    if (!IsLagrange(PolyEditEntry) || !TextOutputWindow)
        return;
    const PlotItem& e = Inventory[PolyEditEntry];
    std::string text;
    for (int k = 0; k < PointCount(e) && k < std::ssize(e.reals); ++k)
        text += "x^" + std::to_string(k) + " :  " + FormatFixed(e.reals[k], 18, 16) + "\r\n";
    TTextWin& out = *TextOutputWindow;
    out.TextBuffer = std::move(text);
    out.FileData.FileName = "lagrange" + std::to_string(e.linkedNumber) + ".txt";
    out.ShowText();
    out.SetCaption(std::string(LoadStringRes(kStrPolyCoefficients)) + e.texts[kDisplayText]);
    out.ShowWindow(SW_SHOW);
    out.Hidden = false;
    out.MarkTextSaved();
}
