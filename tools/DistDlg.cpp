/*
 * Computes the distance between two chosen point entries and writes it to a static text.
 * ComputeDistance gets each point through PointPosition, which brings every coordinate system to
 * cartesian first, so one distance formula serves for the plane and for space. The free functions
 * at the end create the dialog with the point type of the window's dimension and pass on later
 * refreshes.
 */
#include "tools/DistDlg.h"

#include <cmath>

#include "base/PlaneGeometry.h"
#include "base/SpaceGeometry.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

using type_code::kPlanePoint;
using type_code::kSpacePoint;

// The plane point (x, y) given as (radius, angle).
bool FromPolar(Point3& p) {
    // The third coordinate is kept, so this serves cylindrical points as well: radius 2, a quarter
    // turn and height 5 give (0, 2, 5). On failure p is unchanged.
    Point2 q{p.x, p.y};
    if (!PolarToCartesianInPlace(q))
        return false;
    p = {q.x, q.y, p.z};
    return true;
}

// The cartesian position of a point entry in whichever system its coordinates are given:
// cartesian, polar, one complex number (2-D), cylindrical or spherical (3-D).
bool PointPosition(TPlot1Win& w, int index, Point3& p) {
    if (!w.HasEntry(index))
        return false;
    const PlotItem& e = w.Inventory[index];
    // A point given as one complex number has both coordinates in tree 0, so it is handled before
    // EntryPoint. Evaluate leaves the result in the node, from where it is read.
    if (e.type == kPlanePoint && e.altMode != 0) {
        ExprNode* z = e.trees[0].get();
        if (!z || !w.Evaluate(z))
            return false;
        p = {z->value.re, z->value.im, 0};
        return true;
    }
    if (!w.EntryPoint(index, p))
        return false;
    if (e.type == kPlanePoint && e.arrowOption != 0)
        return FromPolar(p);
    if (e.type == kSpacePoint && e.typeChoice == kPointPolar)
        return FromPolar(p);
    if (e.type == kSpacePoint && e.typeChoice == kPointSpherical)
        return SphericalToCartesian(p);
    return true;
}

} // namespace

TDistDlg::TDistDlg(TPlot1Win& window, std::span<const int> types)
    : T2ComboDlg(window, "DIST", types, types), window_(window),
      result_(std::make_unique<TStatic>(this, kIdt1)) {
    ListDerived = true;
}

TDistDlg::~TDistDlg() = default;

bool TDistDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TDistDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TDistDlg::ComputeDistance),
    };
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

void TDistDlg::ComputeDistance() {
    Point3 p, q;
    // The position checks come first, so an entry is looked up only when both lists have a
    // selection.
    const bool both = SelectedPosition >= 0 && SelectedPosition2 >= 0 &&
                      PointPosition(window_, Selected, p) && PointPosition(window_, Selected2, q);
    // A missing selection and an undefined point both end as NAN and so share the "?" below. The
    // points (0, 0, 0) and (3, 4, 0) give 5.
    const Real d = both ? Distance3(p, q) : NAN;
    result_->SetText(std::isfinite(d) ? Window.FormatValue(d) : "?");
}

std::unique_ptr<TWindow> MakeDistDlg(TPlot11Win& window) {
    return std::make_unique<TDistDlg>(window, window.Dimension == kDimension3D
                                                  ? std::span<const int>(kDistanceTypes3D)
                                                  : std::span<const int>(kDistanceTypes2D));
}

void RefreshDistDlg(TWindow& dialog) {
    // The cast is unchecked: the window passed must be a TDistDlg, as made by MakeDistDlg. The
    // same holds for RefillDistDlg.
    static_cast<TDistDlg&>(dialog).ComputeDistance();
}

void RefillDistDlg(TWindow& dialog) {
    static_cast<TDistDlg&>(dialog).RefillList();
}
