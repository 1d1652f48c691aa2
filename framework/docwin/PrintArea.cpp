/*
 * Converts the print area between inches in PrintAreaSpec and centimetre texts in the dialog. The
 * signs of width and x unit record which of the two was chosen, so formatting drops them and
 * storing sets them anew.
 */
#include "framework/docwin/PrintArea.h"

#include <cmath>

#include "base/NumberFormat.h"

namespace {

constexpr std::size_t kPrintAreaFieldChars = 18;
// In the dialog this is 0.635 cm: 0.63 is refused, 0.64 accepted.
constexpr Real kMinimumSize = 0.25L;   // inches, for the width and the margins
constexpr Real kMinimumXUnit = 1e-16L; // inches

std::string Centimetres(Real inches) {
    return FormatFixed(inches * 2.54L, 4, 2);
}

Real Inches(const std::string& text) {
    return ParseLongDouble(std::string_view(text).substr(0, kPrintAreaFieldChars)) * kInchesPerCm;
}

} // namespace

PrintAreaTexts FormatPrintArea(const PrintAreaSpec& area) {
    PrintAreaTexts texts;
    texts[kAreaWidth] = Centimetres(std::fabs(area.width));
    texts[kAreaXUnit] = Centimetres(std::fabs(area.xUnit));
    texts[kAreaLeft] = Centimetres(area.leftMargin);
    texts[kAreaTop] = Centimetres(area.topMargin);
    return texts;
}

// All four texts are converted and checked before the first assignment, so a refused entry leaves
// no half-changed area.
ErrorCode StorePrintArea(const PrintAreaEntry& entry, PrintAreaSpec& area) {
    const Real width = Inches(entry.texts[kAreaWidth]);
    const Real xUnit = Inches(entry.texts[kAreaXUnit]);
    const Real left = Inches(entry.texts[kAreaLeft]);
    const Real top = Inches(entry.texts[kAreaTop]);
    // Written so that a NaN fails the checks too.
    if (!(width >= kMinimumSize && left >= kMinimumSize && top >= kMinimumSize &&
          xUnit >= kMinimumXUnit))
        return kErrOutOfRange;
    // With the width chosen, 7.62 and 1.00 cm are stored as 3 and about -0.39 inches.
    area.width = entry.widthChosen ? width : -width;
    area.xUnit = entry.widthChosen ? -xUnit : xUnit;
    area.leftMargin = left;
    area.topMargin = top;
    area.drawFrame = entry.drawFrame;
    area.colourPrinter = entry.colourPrinter;
    return kErrNone;
}

std::string PrintAreaTemplateName(int templateDigit) {
    return "PRNSPX" + std::to_string(templateDigit);
}
