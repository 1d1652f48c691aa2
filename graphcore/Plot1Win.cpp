// Adding and editing entries: a new entry with the window's defaults, the edit flow of the
// equation dialog, drawing one new entry onto the cached picture, and the refresh hooks.
#include "graphcore/Plot1Win.h"

#include <string>

#include "graphcore/EditExmpDlg.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"
#include "platform/Run.h"

namespace {

// EditGraph treats this type as kTypePoint3 when it looks up the dialog position, so 209 and 309
// share one.
constexpr std::uint16_t kTypePoint2 = 209;
constexpr std::uint16_t kTypePoint3 = 309;
constexpr std::uint16_t kTypeDerivedSurface = 315;
constexpr std::uint16_t kTypeLinked3D = 307;

} // namespace

TPlot1Win::TPlot1Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot0Win(parent, title, sharedInventory) {}

TPlot1Win::~TPlot1Win() = default;

void TPlot1Win::AppendGraph(std::uint16_t type, Real low, Real high, const NewEntryTexts& texts) {
    // The index is raised first, so an empty inventory (-1) gets its new entry at 0.
    const int i = ++Inventory.LastIndex;
    PlotItem& entry = Inventory[i];
    // Init comes before the texts and ranges, which overwrite the starting values it gives the
    // entry.
    entry.Init(static_cast<std::int16_t>(type), NextGraphColour(GraphCounter),
               static_cast<std::uint16_t>(DefaultStepCount));
    for (int k = 0; k < static_cast<int>(texts.size()); ++k)
        if (!texts[k].empty())
            entry.SetText(k, texts[k]);
    entry.rangeMin1 = entry.intervalFrom = low;
    entry.rangeMax1 = entry.intervalTo = high;
    // The slot may have been used before, so a name left in it must not pass to the new entry.
    Inventory.Name(i).Clear();
    entry.pen.penWidth = NewGraphPenWidth;
}

int TPlot1Win::RunEquationDialog(int index, std::string_view templateName, DialogPosition& position,
                                 std::uint16_t& changes) {
    std::uint32_t bits = 0;
    TEditExmpDlg dialog(*this, templateName, index, &position, &bits);
    const int result = dialog.Execute();
    // The dialog reports into 32 bits, while the callers work with the low 16; higher bits are
    // dropped here.
    changes = static_cast<std::uint16_t>(bits);
    return result;
}

bool TPlot1Win::EditGraph(int index, bool isNew) {
    if (!HasEntry(index))
        return false;
    // A Lagrange polynomial has no equation dialog: its points are edited in the window. The
    // lasting scope is taken before the edit begins and outlives this call, so true here means
    // that the edit has started.
    if (IsLagrange(index)) {
        Inventory[index].trees[1].reset();
        BuildPolyTemplate(index);
        BeginLastingEdit();
        BeginPolyEdit(index);
        SetFocus();
        return true;
    }
    const std::uint16_t type = Inventory[index].type;
    const std::uint16_t code = type == kTypePoint2 ? kTypePoint3 : type;
    std::uint16_t changes = 0;
    DialogPosition unused;
    const int slot = KindIndex(code);
    DialogPosition& position = slot >= 0 ? DialogPositions[slot] : unused;
    const int result = [&] {
        const InventoryEditScope editing(*this);
        return RunEquationDialog(index, EquationTemplateName(Inventory[index]), position, changes);
    }();
    // OK without a change counts as nothing done for an existing entry, but a new entry still has
    // to be compiled and drawn.
    if (result != IDOK || (changes == 0 && !isNew))
        return false;

    Modified = true;
    PlotItem& entry = Inventory[index];
    // Point sequences are rebuilt by their own hook further down, and a derived surface gets its
    // content from RebuildDerived, so neither is compiled from its texts here.
    const bool recompile = (changes & kChangedFormula) != 0 && type != kTypePointSequence &&
                           !(type == kTypeDerivedSurface && entry.derivedKind >= 1);
    if (recompile) {
        entry.FreeAttachedItems();
        if (!MapperWindow)
            RefreshChildWindows();
        CompileEntry(index);
    }
    // Follows the compile, because derived entries take over the new state of this one.
    RebuildDerived(index);
    if (type == kTypePointSequence && changes >= kChangeDrawing) // the values or more changed
        RebuildPointSequence(index);
    UpdateLabelText(index);
    // A pen change alone (2) needs no full recalculation of a 3-D graph; formula and pen together
    // (3) do.
    const bool full = Dimension == kDimension3D && changes != 0 && changes != kChangedPen;
    if (isNew || (type > 300 && type < 400))
        GraphChanged(index, isNew || full);
    if (isNew || (type > 200 && type < 300)) {
        // A new graph or new pen can be painted over the cached layer. Other changes would leave
        // the old curve visible, so the layer is made invalid and the picture drawn again.
        if (isNew || changes == kChangedPen) {
            DrawNewGraph(index);
        } else {
            AfterEditHook(type);
            TClientDC dc(*this);
            InvalidateLayer(kGraphLayer);
            DrawPicture(dc);
            GraphEdited(type);
        }
    }
    if (type == type_code::kSegment)
        AddSegmentEndPoints(index);
    if (type == kTypeLinked3D)
        SetLinkedParameters(index);
    if (type > 400)
        GraphsChanged(index);
    UpdateMenuState(false);
    return true;
}

void TPlot1Win::DrawNewGraph(int index) {
    TRun run(*this); // the new graph is drawn in a loop that polls the keys
    run.TakeFocus();
    ShowProgress(run, kProgressAbortWithA);
    // Drawing onto the cache needs layers that fit the plot area and a valid graph layer.
    if (LayersFitPlotArea() && LayerValid(kGraphLayer)) {
        TClientDC window(*this);
        TMemoryDC graphDC(window);
        TMemoryDC composedDC(window);
        graphDC.SelectObject(*Layers[kGraphLayer]);
        composedDC.SelectObject(*Layers[kComposedLayer]);
        graphDC.SetBkColor(GetColour(ColourSlots[0]));
        // A negative index adds no graph; in 3-D the labels are painted instead, and the window is
        // still composed anew.
        if (index > -1) {
            if (DrawGraph(graphDC, index) != 0)
                GraphLayerWhole = false; // stopped: the new graph is not whole
        } else if (Dimension == kDimension3D) {
            PaintLabels(graphDC);
        }
        // Overlays go onto a copy of the graph layer, so the cached graphs stay free of them and
        // can be reused. The window then receives the finished picture in one transfer.
        composedDC.BitBlt(0, 0, PlotArea.width, PlotArea.height, graphDC, 0, 0);
        PaintOverlays(composedDC);
        window.BitBlt(PlotArea.left, PlotArea.top, PlotArea.width, PlotArea.height, composedDC, 0,
                      0);
        graphDC.RestoreObjects();
        // A GDI bitmap can be selected into one memory context at a time, so the layers must be
        // released for later drawing.
        graphDC.RestoreBitmap();
        composedDC.RestoreObjects();
        composedDC.RestoreBitmap();
    } else {
        // Nothing cached yet: the next paint draws every entry, this one included.
        InvalidateLayer(kGraphLayer);
        Invalidate(false);
    }
    Modified = true;
}

// Tool dialogs whose graphs have gone are closed before the redraw. The block releases the
// window's device context before the symbols are scanned.
void TPlot1Win::EntriesChanged() {
    CloseToolDialogs(false);
    UpdateMenuState(false);
    Modified = true;
    UpdateMenuChecks(false);
    InvalidateLayer(kGraphLayer);
    {
        TClientDC dc(*this);
        DrawPicture(dc);
    }
    ScanUsedSymbols();
}

// Leaves the drawing to the next paint, unlike EntriesChanged, which draws at once.
void TPlot1Win::InvalidateGraphs() {
    Modified = true;
    InvalidateLayer(kGraphLayer);
    Invalidate(false);
}
