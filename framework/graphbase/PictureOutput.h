#pragma once
// Geometry of printed and resized pictures: where the picture stands on a page, the frame
// drawn round it, fonts scaled to a device resolution, and the window size for a picture size
// in centimetres.
#include <optional>
#include <string>

#include "framework/docwin/FontSlots.h"
#include "framework/docwin/PrintArea.h"
#include "framework/frame2d/ViewFrame.h"
#include "platform/DC.h"

// The narrowest picture printed, in inches.
inline constexpr Real kMinPrintWidth = 0.25L;

// Picture width in inches of the 2-D frame: the print-area width when it is positive, else the
// x-unit length times the view width.
Real FramePrintWidth(const PrintAreaSpec& area, Real halfWidth);

// Resolution and physical offsets of a printer page, in pixels.
struct PageMetrics {
    int dpiX = 300;
    int dpiY = 300;
    int offsetX = 0;
    int offsetY = 0;
};

PageMetrics MeasurePage(const TDC& printer);

// The picture's place on the page: at the margins, `width` inches wide (at least 0.25) and as
// high as the window's picture shape asks.
PixelArea PrintedPlotArea(const PrintAreaSpec& area, Real width, const PageMetrics& page,
                          const PixelArea& screen);

// The frame round the plot area: a solid black pen one pixel wider than the extra print pen
// width (times the output factor while scaled output is on), on the outermost pixels.
void DrawPictureFrame(TDC& dc, const PixelArea& area, int extraPenWidth, bool scaledOutput,
                      int outputFactor);

// The ten fonts for a device resolution and back: on keeps a copy of the fonts and sets each
// height to -(points · resolution / 72); off puts the copy back.
class DeviceFontScaling {
public:
    void Apply(FontSlots& fonts, bool on, int resolution);

private:
    std::optional<FontRecords> saved_;
};

// Picture size texts in centimetres ("%4.1f") for a client area at the screen resolution.
std::string PictureSizeText(int pixels, int dpi);
// Client pixels for a size in centimetres.
int PicturePixels(Real centimetres, int dpi);
// Sizes the picture-size command accepts, in centimetres.
bool PictureSizeAccepted(Real centimetres);
