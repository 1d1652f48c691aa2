/*
 * Keeps a world rectangle and its pixel area consistent and converts coordinates between them.
 * SetupView derives the dependent view fields from the centre or from the box, depending on
 * cornerMode, and ends with ComputeScale, which stores the area and the scale. The conversions
 * read the stored box, scale and area, so SetupView has to run after a change to the view or the
 * plot area. Rows grow downwards while y grows upwards, hence y is measured from yMax.
 */
#include "framework/frame2d/ViewFrame.h"

#include <algorithm>
#include <cmath>

#include "base/NumberHelpers.h"
#include "framework/frame2d/ClipSegment.h"

namespace {

// Refuses zero, negative, infinite and NaN sizes.
bool IsUsableSize(Real size) {
    return size > 0 && std::isfinite(size);
}

// Pixel steps across a plot-area side: one less than its pixel count, at least 1, so that a
// plot area one pixel wide or high still gives a finite scale.
Real PixelSteps(std::int32_t pixels) {
    return pixels > 1 ? Real(pixels - 1) : Real(1);
}

// d pixels from the near edge of a side of `size` pixels: -1 before it, size + 1 beyond it.
std::int32_t ClampedPixel(Real d, std::int32_t size) {
    // The limits are tested before rounding, so far-off values never reach RoundToInt. For size
    // 100, 100.2 gives 101 and -0.1 gives -1.
    if (d > size)
        return size + 1;
    if (d < 0)
        return -1;
    return RoundToInt(d);
}

} // namespace

void ViewFrame::ComputeScale(const PixelArea& plotArea) {
    area = plotArea;
    // A half-width of 5 on 501 pixels gives 10 / 500 = 0.02 units per pixel, thus 50 pixels per
    // unit.
    pixelSize.x = 2 * halfWidth / PixelSteps(area.width);
    pixelSize.y = 2 * halfHeight / PixelSteps(area.height);
    pixelsPerUnit.x = 1 / pixelSize.x;
    pixelsPerUnit.y = 1 / pixelSize.y;
}

void ViewFrame::SetupView(const PixelArea& plotArea) {
    // At least 1, because both sides are used as divisors below.
    const Real w = std::max<std::int32_t>(plotArea.width, 1);
    const Real h = std::max<std::int32_t>(plotArea.height, 1);
    if (!IsUsableSize(aspect))
        aspect = 1;
    if (!cornerMode) {
        if (!IsUsableSize(halfWidth))
            halfWidth = kDefaultHalfSize;
        // With half-width 5, aspect 1 and an area of 400 by 200, the half-height is 2.5.
        halfHeight = halfWidth * aspect * h / w;
        // Extreme sizes or aspects can overflow or vanish in the product; the view then falls back
        // to the default width and equal scales.
        if (!IsUsableSize(halfHeight)) {
            aspect = 1;
            halfWidth = kDefaultHalfSize;
            halfHeight = halfWidth * h / w;
        }
        viewBox = {viewCentre.x - halfWidth, viewCentre.x + halfWidth, viewCentre.y - halfHeight,
                   viewCentre.y + halfHeight};
    } else {
        viewCentre = {(viewBox.xMin + viewBox.xMax) * 0.5L, (viewBox.yMin + viewBox.yMax) * 0.5L};
        // A box with swapped sides gives a negative half size, which is treated below as missing.
        halfWidth = (viewBox.xMax - viewBox.xMin) * 0.5L;
        halfHeight = (viewBox.yMax - viewBox.yMin) * 0.5L;
        // A box without width or height keeps its centre and takes the missing size from the
        // other side at the current aspect, or the default size when both are missing.
        const bool wideEnough = IsUsableSize(halfWidth);
        const bool highEnough = IsUsableSize(halfHeight);
        if (!wideEnough && highEnough)
            halfWidth = halfHeight * w / (aspect * h);
        else if (wideEnough && !highEnough)
            halfHeight = halfWidth * aspect * h / w;
        else if (!wideEnough && !highEnough)
            halfWidth = halfHeight = kDefaultHalfSize;
        if (!std::isfinite(viewCentre.x) || !std::isfinite(viewCentre.y))
            viewCentre = {0, 0};
        if (!wideEnough || !highEnough)
            viewBox = {viewCentre.x - halfWidth, viewCentre.x + halfWidth,
                       viewCentre.y - halfHeight, viewCentre.y + halfHeight};
        // The aspect follows from the box: half sizes 5 and 2.5 on 400 by 200 pixels give 2.5 *
        // 400 / (200 * 5) = 1.
        aspect = (halfHeight * w) / (h * halfWidth);
    }
    // Comes last, since the scale is computed from the half sizes settled above.
    ComputeScale(plotArea);
}

// The box, scale and area keep their former values until SetupView is called.
void ViewFrame::ResetToDefault() {
    viewCentre = {0, 0};
    halfWidth = halfHeight = kDefaultHalfSize;
    aspect = 1;
    cornerMode = false;
}

std::int32_t ViewFrame::XToPixel(Real x) const {
    const std::int32_t c = ClampedPixel(pixelsPerUnit.x * (x - viewBox.xMin), area.width);
    return c < 0 || c > area.width ? c : c + area.left;
}

std::int32_t ViewFrame::YToPixel(Real y) const {
    const std::int32_t r = ClampedPixel(pixelsPerUnit.y * (viewBox.yMax - y), area.height);
    return r < 0 || r > area.height ? r : r + area.top;
}

// With left 50 and width 100, columns in view run from 50 to 150 and off-view ones become 49 or
// 151; XToPixel would return -1 or 101 for the latter.
bool ViewFrame::XToPixelChecked(Real x, std::int32_t& column) const {
    const std::int32_t c = ClampedPixel(pixelsPerUnit.x * (x - viewBox.xMin), area.width);
    column = c + area.left;
    return c >= 0 && c <= area.width;
}

bool ViewFrame::YToPixelChecked(Real y, std::int32_t& row) const {
    const std::int32_t r = ClampedPixel(pixelsPerUnit.y * (viewBox.yMax - y), area.height);
    row = r + area.top;
    return r >= 0 && r <= area.height;
}

bool ViewFrame::WorldToPixel(Real x, Real y, PixelPoint& out) const {
    const std::int32_t c = ClampedPixel(pixelsPerUnit.x * (x - viewBox.xMin), area.width);
    const std::int32_t r = ClampedPixel(pixelsPerUnit.y * (viewBox.yMax - y), area.height);
    out = {c + area.left, r + area.top};
    return c >= 0 && c <= area.width && r >= 0 && r <= area.height;
}

PixelPoint ViewFrame::WorldToDevicePixel(Real x, Real y, double ratio) const {
    // A pixel p begins at device pixel floor(p * ratio).
    const auto device = [ratio](std::int32_t p) {
        return static_cast<std::int32_t>(std::floor(double(p) * ratio));
    };
    // The limit is scaled like the coordinate: at ratio 1.5 a width of 101 becomes 151 device
    // pixels.
    const std::int32_t c =
        ClampedPixel(pixelsPerUnit.x * (x - viewBox.xMin) * ratio, device(area.width));
    const std::int32_t r =
        ClampedPixel(pixelsPerUnit.y * (viewBox.yMax - y) * ratio, device(area.height));
    return {c + device(area.left), r + device(area.top)};
}

Rect4 ViewFrame::PixelRectToWorld(const PixelRect& r) const {
    // The bottom row supplies yMin and the top row yMax.
    return {PixelToX(r.left), PixelToX(r.right), PixelToY(r.bottom), PixelToY(r.top)};
}

PixelRect ViewFrame::WorldRectToPixels(const Rect4& r) const {
    PixelRect out{XToPixel(r.xMin), YToPixel(r.yMax), XToPixel(r.xMax), YToPixel(r.yMin)};
    out.left = std::max<std::int32_t>(out.left, area.left);
    out.right = std::min<std::int32_t>(out.right, area.left + area.width);
    out.top = std::max<std::int32_t>(out.top, area.top);
    out.bottom = std::min<std::int32_t>(out.bottom, area.top + area.height);
    return out;
}

bool ViewFrame::InPlotArea(std::int32_t px, std::int32_t py, bool printing) const {
    // Only while printing is the area's origin subtracted; 64 bits keep that subtraction from
    // overflowing.
    const std::int64_t x = printing ? std::int64_t(px) - area.left : px;
    const std::int64_t y = printing ? std::int64_t(py) - area.top : py;
    return x >= 0 && x <= area.width && y >= 0 && y <= area.height;
}

bool ViewFrame::ClipSegmentToView(Point2& p, Point2& q) const {
    // The view is convex, so two ends inside mean the whole segment is inside. It is then left
    // unchanged, even within the one-pixel border that the cut below excludes.
    if (InView(p.x, p.y) && InView(q.x, q.y))
        return true;
    return ClipSegmentToBox(viewBox.xMin + pixelSize.x, viewBox.xMax - pixelSize.x,
                            viewBox.yMin + pixelSize.y, viewBox.yMax - pixelSize.y, p, q, false);
}
