#pragma once
// The print area of a document window: picture size and margins in inches, and the texts and
// checks of the print-area dialog, which shows them in centimetres.
#include <array>
#include <string>

#include "base/Complex.h"
#include "framework/docwin/ErrorCodes.h"

inline constexpr Real kInchesPerCm = 1.0L / 2.54L;

struct PrintAreaSpec {
    Real width = 3.0L;          // inches; negative when the x unit is the chosen measure
    Real leftMargin = 1.0L;     // inches
    Real topMargin = 1.0L;      // inches
    Real xUnit = -kInchesPerCm; // inches per x unit; negative when the width is chosen
    bool drawFrame = false;
    bool colourPrinter = false;

    friend bool operator==(const PrintAreaSpec&, const PrintAreaSpec&) = default;
};

// The four edits of the dialog in the order width, x unit, left margin, top margin.
enum PrintAreaField { kAreaWidth, kAreaXUnit, kAreaLeft, kAreaTop, kAreaFieldCount };
using PrintAreaTexts = std::array<std::string, kAreaFieldCount>;

// Each size in centimetres with "%4.2Lf" (the width and the x unit by their absolute value).
PrintAreaTexts FormatPrintArea(const PrintAreaSpec& area);

// What the dialog holds when the user confirms it.
struct PrintAreaEntry {
    PrintAreaTexts texts;
    bool widthChosen = true; // radio button "Breite"; else "Einheit x"
    bool drawFrame = false;
    bool colourPrinter = false;
};

// Converts the centimetre texts (each read from its first 18 characters, 0 when no number)
// to inches and checks them: width and margins at least 0.25 inch, the x unit at least
// 1e-16 inch. Returns 17 and leaves `area` alone when a value is out of bounds; otherwise
// stores the entry, the unchosen measure negative, and returns 0.
ErrorCode StorePrintArea(const PrintAreaEntry& entry, PrintAreaSpec& area);

// The dialog template of a window: "PRNSPX" + the template digit.
std::string PrintAreaTemplateName(int templateDigit);
