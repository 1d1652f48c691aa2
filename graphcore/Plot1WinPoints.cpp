// Point entries made in bulk: from the numbers of the clipboard's text, or from coordinate
// formulas in a running letter.
#include <string>

#include "formula/FormulaText.h"
#include "graphcore/Plot1Win.h"
#include "platform/Clipboard.h"

namespace {

// Turns one template into many point entries, taking coordinates either from numbers found in the
// clipboard's text or from formulas with a running integer put in. Both ways fill a working copy
// of the template and hand it to AddPointEntry, which appends, compiles and shows it. They test
// for room before each point, since AddPointEntry does not, and refresh the menu once at the end.
constexpr std::size_t kClipboardChars = 32000;

bool StartsNumber(char c) {
    return c == '.' || c == '-' || (c >= '0' && c <= '9');
}

} // namespace

std::vector<std::string> NumbersInText(std::string_view text) {
    std::vector<std::string> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!StartsNumber(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        // Takes the longest run of digits, points and minus signs; anything else separates. "1.5;
        // -2" gives "1.5" and "-2", while "3,5" gives "3" and "5".
        while (i < text.size() && StartsNumber(text[i]))
            ++i;
        numbers.emplace_back(text.substr(start, i - start));
    }
    return numbers;
}

void TPlot1Win::AddPointEntry(const PlotItem& pointTemplate) {
    const int i = ++Inventory.LastIndex;
    Inventory[i].Assign(pointTemplate, true);
    Inventory.Name(i).Clear();
    CompileEntry(i);
    FormatInventoryLine(i);
    AddGraphLabel();
    // Set explicitly so that a hidden template still yields a visible point.
    Inventory[i].visible = 1;
    if (Dimension != kDimension3D) {
        DrawNewGraph(i);
        return;
    }
    if (i == 0) {
        Axes.axesShown = true;
        UpdateMenuChecks(true);
    }
    GraphChanged(i, true);
}

ErrorCode TPlot1Win::PastePoints(const PlotItem& pointTemplate) {
    if (!TClipboard::IsClipboardFormatAvailable(CF_TEXT))
        return kErrNotFound;
    std::string text;
    if (const ErrorCode code = GetClipboardText(text, kClipboardChars); code != 0)
        return code;
    const int dimension = Dimension == kDimension3D ? 3 : 2;
    PlotItem point;
    point.Assign(pointTemplate, true);
    int k = 0;
    for (const std::string& number : NumbersInText(text)) {
        if (!Inventory.HasRoom())
            break;
        point.SetText(k, number);
        // A point is added once all its coordinates are filled. In the plane, five numbers make
        // two points and the fifth is dropped.
        if (++k < dimension)
            continue;
        AddPointEntry(point);
        k = 0;
    }
    UpdateMenuState(true);
    return Inventory.HasRoom() ? kErrNone : kErrNoMoreRoom;
}

ErrorCode TPlot1Win::AddPointSeries(const PlotItem& pointTemplate) {
    const int dimension = Dimension == kDimension3D ? 3 : 2;
    std::array<std::string, 3> marked;
    // All formulas are parsed before the first point is made, so a faulty one returns its error
    // code with the inventory unchanged.
    for (int k = 0; k < dimension; ++k) {
        marked[k] = pointTemplate.texts[k].substr(0, kFormulaTextChars);
        if (const ParseResult r = Parse(marked[k]); r.code != 0)
            return r.code;
        MarkParamLetter(Engine(), marked[k], pointTemplate.familyLetter);
    }
    PlotItem point;
    point.Assign(pointTemplate, true);
    // Both limits are included: -1 to 2 makes four points, and a first value above the last makes
    // none.
    for (int n = pointTemplate.linkedNumber; n <= pointTemplate.tangentYLetter; ++n) {
        if (!Inventory.HasRoom())
            break;
        // The parentheses keep a negative value in one piece: 3-n with n = -2 becomes 3-(-2).
        const std::string value = "(" + std::to_string(n) + ")";
        for (int k = 0; k < dimension; ++k) {
            std::string text = marked[k];
            ReplacePlaceholder(text, value, kFormulaTextChars);
            point.SetText(k, text);
        }
        AddPointEntry(point);
    }
    UpdateMenuState(true);
    return Inventory.HasRoom() ? kErrNone : kErrNoMoreRoom;
}
