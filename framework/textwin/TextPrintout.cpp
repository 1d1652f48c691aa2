/*
 * Prints a text from a position that only moves forward. HasPage asks whether text is left there
 * and PrintPage takes the next page from it, whatever page number it is given, so one object
 * prints its text once. Margins, font height and lines per page are worked out from the device on
 * each page.
 */
#include "framework/textwin/TextPrintout.h"

#include <algorithm>
#include <limits>

#include "framework/textwin/TextPrintLayout.h"
#include "platform/GdiObjects.h"

namespace {

constexpr Real kMinimumMargin = 0.25L;

} // namespace

TTextout::TTextout(std::string_view title, std::string_view text, const LOGFONT& font,
                   int pointSize, Real leftMargin, Real topMargin)
    : TPrintout(title), text_(text), font_(font), pointSize_(pointSize),
      leftMargin_(std::max(leftMargin, kMinimumMargin)),
      topMargin_(std::max(topMargin, kMinimumMargin)) {}

void TTextout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = 1;
    // The number of pages is not known beforehand; HasPage ends the job.
    maxPage = std::numeric_limits<int>::max();
    selFromPage = selToPage = 0;
}

bool TTextout::HasPage(int pageNumber) {
    return TextHasPage(text_, position_, pageNumber);
}

void TTextout::PrintPage(int page, TRect&, unsigned) {
    TDC* dc = GetDC();
    if (page < 0 || !dc)
        return;
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    const int x = TextMarginPixels(leftMargin_, dpiX, dc->GetDeviceCaps(PHYSICALOFFSETX));
    int y = TextMarginPixels(topMargin_, dpiY, dc->GetDeviceCaps(PHYSICALOFFSETY));
    LOGFONT font = font_;
    // 10 points at 600 dpi give -83, a character height in pixels.
    font.lfHeight = -MulDiv(pointSize_, dpiY, 72);
    dc->SelectObject(TFont(font));
    const int lineHeight = dc->GetTextExtent("M").cy;
    // VERTSIZE is in millimetres: 279 become about 10.98 inches.
    const Real pageInches = dc->GetDeviceCaps(VERTSIZE) / 25.4L;
    const int linesPerPage = TextLinesPerPage(pageInches, topMargin_, dpiY, lineHeight);
    for (const std::string& line : TakePrintedPage(text_, position_, linesPerPage)) {
        dc->TextOut(x, y, line);
        y += lineHeight;
    }
    dc->RestoreFont();
}
