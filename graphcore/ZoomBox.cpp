// The rubber-band zoom box, the light refresh after a tool changed a result, the two tests of a
// 3-D observer position and the entry predicates that the tools and dialogs share.
#include <algorithm>
#include <cmath>

#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/Drag.h"
#include "platform/Run.h"

namespace {

// The cached layer of the graphs and the one composed of graphs and overlays.

constexpr Real kViewerLimitFactor = 10000;

void DrawBand(TDC& dc, const TPoint& a, const TPoint& b) {
    dc.Rectangle(a.x, a.y, b.x, b.y);
}

Real Taxicab(const Point3& a, const Point3& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

bool IsCoefficientLetter(std::uint16_t code) {
    return code >= 'A' && code <= 'I';
}

// Left subtree, node, right subtree: every coefficient letter becomes its value.
void Substitute(ExprNode* node, const std::vector<Real>& coefficients) {
    if (!node)
        return;
    Substitute(node->left, coefficients);
    const std::size_t k = static_cast<std::size_t>(node->code - 'A');
    if (IsCoefficientLetter(node->code) && k < coefficients.size())
        node->MakeConstant({coefficients[k], 0});
    Substitute(node->right, coefficients);
}

} // namespace

void TPlotWin::ZoomBox(TPoint& anchor) {
    TPoint corner = anchor;
    {
        TClientDC dc(*this);
        dc.SelectStockObject(NULL_BRUSH);
        dc.SelectStockObject(BLACK_PEN);
        dc.SetROP2(R2_NOTXORPEN); // drawing the band twice restores what lay under it
        DrawBand(dc, anchor, corner);
        TRun drag(*this);
        const TPoint end = FollowDrag(drag, anchor, [&](TPoint at) {
            DrawBand(dc, anchor, corner);
            corner = at;
            DrawBand(dc, anchor, corner);
        });
        DrawBand(dc, anchor, corner);
        corner = end;
    }
    const TPoint topLeft{std::min(anchor.x, corner.x), std::min(anchor.y, corner.y)};
    const TPoint bottomRight{std::max(anchor.x, corner.x), std::max(anchor.y, corner.y)};
    anchor = topLeft;
    if (topLeft.x == bottomRight.x || topLeft.y == bottomRight.y)
        return;
    const Real xmin = PixelToX(topLeft.x), xmax = PixelToX(bottomRight.x);
    const Real ymin = PixelToY(bottomRight.y), ymax = PixelToY(topLeft.y);
    // Records the view, sets the box by its corners, scales the view-anchored texts by the new
    // and old half-widths and marks the picture out of date; the paint rebuilds it.
    ChangeView((xmin + xmax) / 2, (ymin + ymax) / 2, (xmax - xmin) / 2, (ymax - ymin) / 2, true);
    InvalidateLayer(kGraphLayer);
}

void TPlotWin::Invalidate() {
    InvalidateLayer(kComposedLayer);
    TFuncWin::Invalidate(false);
}

bool TPlotWin::InsideXYBox(const Point3& p) const {
    return p.x >= BoxMin.x && p.x <= BoxMax.x && p.y >= BoxMin.y && p.y <= BoxMax.y;
}

bool TPlotWin::BeyondViewerLimit(const Point3& p) const {
    return Taxicab(p, BoxCentre) > kViewerLimitFactor * Taxicab(BoxMax, BoxMin);
}

bool TPlotWin::HasValueTable(int entry) const {
    if (entry < 0 || entry > Inventory.LastIndex)
        return false;
    const PlotItem& item = Inventory[entry];
    switch (item.type) {
    case 201:
    case 202:
    case 203:
    case 219:
    case 301:
    case 302:
    case 304:
    case 308: return true;
    case 210:
    case 211:
    case 212:
    case 310:
    case 312:
    case 317: return !item.attached.empty();
    default: return false;
    }
}

void TPlotWin::SubstitutePolyCoeffs(int entry, ExprNode* tree) const {
    if (entry >= 0 && entry <= Inventory.LastIndex)
        Substitute(tree, Inventory[entry].reals);
}
