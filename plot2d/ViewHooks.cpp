// The 2-D window's view hooks: implicit curves searched again after a change of the view,
// explicit graphs whose range follows the view, and the redraw command.
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"

namespace {} // namespace

void TPlotCWin::RefreshImplicit() {
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        PlotItem& e = Inventory[i];
        if (e.type != type_code::kImplicit)
            continue;
        e.FreeAttachedItems(); // the start points of the components found before
        e.paramOption = 1;     // search the view again at the next drawing
        e.boundsOn = 1;        // and trace the components within the view
    }
}

void TPlotCWin::SetCentreAndWidth(Real x, Real y, Real halfWidth) {
    if (ImplicitAutoUpdate)
        RefreshImplicit();
    TPlotBWin::SetCentreAndWidth(x, y, halfWidth);
}

void TPlotCWin::ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners) {
    if (ImplicitAutoUpdate)
        RefreshImplicit();
    TPlotBWin::ChangeView(x, y, hx, hy, byCorners);
}

void TPlotCWin::LastView() {
    if (ImplicitAutoUpdate)
        RefreshImplicit();
    TPlotBWin::LastView();
}

void TPlotCWin::DefaultView() {
    if (ImplicitAutoUpdate)
        RefreshImplicit();
    TPlotBWin::DefaultView();
    Axes.labelFrequency = {1, 1};
}

void TPlotCWin::CentreViewAt(const TPoint& p, Real factor) {
    CentreOnClick(p, factor);
}

void TPlotCWin::SetupView() {
    TPlotBWin::SetupView();
    DomainsFollowView();
}

void TPlotCWin::DomainsFollowView() {
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        PlotItem& e = Inventory[i];
        if ((e.type != type_code::kExplicit && e.type != type_code::kIntegral) ||
            e.fixedInterval != 0)
            continue;
        e.rangeMin1 = View.viewBox.xMin;
        e.rangeMax1 = View.viewBox.xMax;
    }
}

void TPlotCWin::CmRedraw() {
    // With the implicit curves searched again the graphs are drawn anew; otherwise the
    // texts, labels and marks over them.
    if (ImplicitAutoUpdate) {
        RefreshImplicit();
        InvalidateLayer(kGraphLayer);
    }
    Invalidate();
}

void TPlotCWin::CmImplicitUpdate() {
    ImplicitAutoUpdate = !ImplicitAutoUpdate;
    UpdateMenuChecks(false);
}
