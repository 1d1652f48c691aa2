// Shifted copies of 2-D entries: the shift (a, b) is checked here and kept as texts 0 and 1;
// the image is built like every move of the plane (RebuildTransformed).
#include "formula/ExprTree.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/MoveKinds.h"
#include "plot2d/PlotAWin.h"

using namespace type_code;

namespace {

constexpr std::uint16_t kTypesDontMatch = 110; // "Typen nicht kompatibel"

} // namespace

std::uint16_t TPlotAWin::NewTranslation(int source, std::string_view a, std::string_view b,
                                        std::string_view c) {
    if (!Inventory.HasRoom())
        return kErrNoMoreRoom;
    if (!HasEntry(source))
        return kErrNothingToDo;
    const PlotItem& from = Inventory[source];
    if ((from.type == kSegment || from.type == kPlanePoint) && from.arrowOption != 0)
        return kTypesDontMatch;
    for (std::string_view text : {a, b}) {
        const ParseResult r = Parse(text);
        if (r.code != 0)
            return r.code;
        if (const std::uint16_t code = CheckNoXY(r.tree.get()))
            return code;
    }
    const DerivedWork work(*this);
    const int i = ++Inventory.LastIndex;
    PlotItem& e = Inventory[i];
    e.Init(static_cast<std::int16_t>(from.type), 0, static_cast<std::uint16_t>(DefaultStepCount));
    e.CopyFrom(from, false);
    e.pen.colourIndex = NextGraphColour(GraphCounter++);
    e.SetText(0, a);
    e.SetText(1, b);
    e.SetText(2, c);
    e.derivedKind = kKindShift;
    e.firstSource = static_cast<std::int16_t>(source);
    e.secondSource = -1;
    e.polarOption = 0;
    const bool built = RebuildTransformed(i);
    if (!built || work.Stopped()) { // a stopped build adds nothing, and says nothing
        e.Free();
        --Inventory.LastIndex;
        return built ? 0 : kErrNotUnderstood;
    }
    Inventory.Name(i).Clear();
    ScanUsedSymbols();
    AddGraphLabel();
    UpdateMenuState(true);
    DrawNewGraph(i);
    return 0;
}
