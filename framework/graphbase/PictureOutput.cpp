/*
 * Works out where and how large a picture is printed, draws its frame and converts between pixels
 * and centimetres. FramePrintWidth and MeasurePage supply the width and page metrics that
 * PrintedPlotArea takes, and its result is the kind of area DrawPictureFrame outlines.
 * DeviceFontScaling is the one part that keeps state between calls.
 */
#include "framework/graphbase/PictureOutput.h"

#include <algorithm>
#include <cstdint>

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"

namespace {

std::int16_t ClampToShort(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
}

} // namespace

Real FramePrintWidth(const PrintAreaSpec& area, Real halfWidth) {
    // A unit of 0.5 inch and a half width of 4 give 4 inches.
    return area.width > 0 ? area.width : area.xUnit * 2 * halfWidth;
}

PageMetrics MeasurePage(const TDC& printer) {
    return {printer.GetDeviceCaps(LOGPIXELSX), printer.GetDeviceCaps(LOGPIXELSY),
            printer.GetDeviceCaps(PHYSICALOFFSETX), printer.GetDeviceCaps(PHYSICALOFFSETY)};
}

PixelArea PrintedPlotArea(const PrintAreaSpec& area, Real width, const PageMetrics& page,
                          const PixelArea& screen) {
    const Real w = std::max(width, kMinPrintWidth);
    // The conversion to Real avoids integer division, and both maxima keep an empty window from
    // giving a zero shape or divisor.
    const Real shape = Real(std::max(screen.height, 1)) / std::max(screen.width, 1);
    PixelArea out;
    // Printer coordinates start at the printable area, not the paper edge, so the offset is taken
    // off: a 1 inch margin at 300 dpi with offset 75 gives 225.
    out.left = ClampToShort(RoundToInt(area.leftMargin * page.dpiX) - page.offsetX);
    out.top = ClampToShort(RoundToInt(area.topMargin * page.dpiY) - page.offsetY);
    out.width = RoundToInt(w * page.dpiX);
    // Goes through inches, so the shape survives unequal resolutions: 6 inches at 600 by 300 dpi
    // for an 800 by 400 window gives 3600 by 900.
    out.height = std::max(RoundToInt(w * shape * page.dpiY), 1);
    return out;
}

void DrawPictureFrame(TDC& dc, const PixelArea& area, int extraPenWidth, bool scaledOutput,
                      int outputFactor) {
    const int width = (scaledOutput ? extraPenWidth * outputFactor : extraPenWidth) + 1;
    const TPen oldPen = dc.GetPen();
    dc.SelectObject(TPen(RGB(0, 0, 0), width, PS_SOLID));
    // r and b lie one pixel outside the area, hence the lines at r - 1 and b - 1.
    const int l = area.left, t = area.top, r = area.left + area.width, b = area.top + area.height;
    dc.MoveTo(l, t);
    dc.LineTo(r, t);
    dc.MoveTo(r - 1, t);
    dc.LineTo(r - 1, b);
    dc.MoveTo(r - 1, b - 1);
    dc.LineTo(l, b - 1);
    dc.MoveTo(l, b - 1);
    dc.LineTo(l, t);
    dc.SelectObject(oldPen);
}

void DeviceFontScaling::Apply(FontSlots& fonts, bool on, int resolution) {
    if (!on) {
        // Off without an earlier on leaves the fonts alone.
        if (saved_)
            fonts.fonts = *saved_;
        saved_.reset();
        return;
    }
    // On and off must alternate: a second on would replace the saved originals with scaled fonts.
    saved_ = fonts.fonts;
    for (int k = 0; k < kFontSlotCount; ++k)
        fonts.fonts[k].lfHeight = FontHeight(fonts.sizes[k], resolution);
}

std::string PictureSizeText(int pixels, int dpi) {
    return FormatFixed(Real(pixels) * 2.54L / std::max(dpi, 1), 4, 1);
}

int PicturePixels(Real centimetres, int dpi) {
    // 10 cm at 96 dpi is 377.95, rounded to 378 pixels.
    return RoundToInt(centimetres / 2.54L * dpi);
}

bool PictureSizeAccepted(Real centimetres) {
    return centimetres >= 0.5L && centimetres <= 27;
}
