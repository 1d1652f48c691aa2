/*
 * Builds a table of values for one inventory entry of the parent graph window and shows it as
 * text, one section at a time. TableEntry, TableType and, for entries with start values,
 * TableValue say what is listed; BuildTable picks the builder from them, and the builder fills
 * TableText. The text is then split into sections, of which ShowText puts the current one into the
 * edit control. Curve, grid and start-value tables change the parent's variables while they run
 * and restore them at the end. Commands that list something new go through BuildTableInRun, so
 * that the user can stop a long table.
 */
#include "tools/TableWin.h"

#include <algorithm>
#include <array>

#include "base/FileIO.h"
#include "base/TextHelpers.h"
#include "framework/dialogs/GenDlg.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/docwin/DocumentFile.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot1Win.h"
#include "graphcore/PointEvaluation.h"
#include "platform/Menu.h"
#include "platform/ResponseTable.h"
#include "platform/RichEdit.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/PlanetTable.h"

namespace {

using namespace type_code;

// Whether A ended the run the table is built in: the rows computed so far stay.
bool TableRunStopped(const TWindow& window) {
    // Without a run, as when BuildTable is called directly, this is false and the table is built
    // to its end.
    const TRun* run = TRun::Of(window);
    return run && run->Aborted();
}

// Place of the section submenu in the menu bar, counted from 0; BuildTable greys it by this index,
// so it has to follow changes of the menu resource.
constexpr std::size_t kSectionMenuPosition = 3;
constexpr int kNumberEntryChars = 30;
constexpr std::uint32_t kTableFormatMask = kFormatDecimals | kFormatWidth | kFormatTabs;
constexpr std::int16_t kFormatWidthOverDecimals = 5;
constexpr std::uint16_t kSpaceTermSystem = 317;

// The width of the cells of a table without tabs; 0 with tabs, where a tab ends each cell.
int FixedCellChars(const TableLayout& layout) {
    return layout.tabs ? 0 : std::max(layout.width, 0);
}

std::string MethodName(std::int16_t method) {
    switch (method) {
    case 0: return "Euler";
    case 1: return std::string(LoadStringRes(kStrModifiedEuler));
    default: return "Runge-Kutta";
    }
}

} // namespace

TTableWin::TTableWin(TPlot1Win& parent, int fontSlot)
    : TTextWin(&parent, std::string(LoadStringRes(kStrTableStartText)).c_str(),
               LoadStringRes(kStrTableFileName), LoadStringRes(kStrTableStartText), fontSlot,
               "TABLEMENU"),
      TableText(LoadStringRes(kStrTableStartText)), parent_(parent) {
    TextLimit = 0;
    NumberFormat.mask = kTableFormatMask;
    NumberFormat.decimals = parent.NumberFormat.decimals;
    // The cell width follows from the parent's decimals: 4 decimals give cells of 9 characters.
    NumberFormat.fieldWidth =
        static_cast<std::int16_t>(NumberFormat.decimals + kFormatWidthOverDecimals);
    NumberFormat.tabs = false;
    NumberFormat.separator = "\t";
    caption_ = TableText;
}

bool TTableWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TTableWin>;
    static const Table table{
        Table::Command(kCmNextDataEntry, &TTableWin::CmNextEntry),
        Table::Command(kCmSectionBack, &TTableWin::CmBack, &TTableWin::CeBack),
        Table::Command(kCmSectionForward, &TTableWin::CmForward, &TTableWin::CeForward),
        Table::Command(kCmSectionJump, &TTableWin::CmJump, &TTableWin::CeJump),
        Table::Command(kCmTableParameters, &TTableWin::CmParameters, &TTableWin::CeParameters),
    };
    return table.Find(*this, ev) || TTextWin::Find(ev);
}

TableLayout TTableWin::Layout() const {
    return {NumberFormat.fieldWidth, NumberFormat.decimals, NumberFormat.tabs,
            NumberFormat.separator};
}

// ---- sections ----

void TTableWin::SplitSections() {
    // Has to run after each change of TableText, because ShowText cuts the text at these offsets.
    // The view goes back to the first section, as the old number may not exist in the new text.
    SectionStarts = TableSectionStarts(TableText);
    CurrentSection = 0;
}

void TTableWin::ShowText() {
    const std::size_t start = SectionStarts[static_cast<std::size_t>(CurrentSection)];
    // A section ends where the next one starts, the last one at the end of the text. With starts 0
    // and 50000 in a text of 70000 characters, section 0 has 50000 characters and section 1 has
    // 20000.
    const std::size_t end = CurrentSection < LastSection()
                                ? SectionStarts[static_cast<std::size_t>(CurrentSection) + 1]
                                : TableText.size();
    TextBuffer = TableText.substr(start, end - start);
    TTextWin::ShowText();
    // Numbers that fill their cells stay apart on the screen.
    if (Edit)
        Edit->ShowCellGaps(cellChars_);
}

void TTableWin::ShowSection(int section) {
    // Clamping keeps the index valid for SectionStarts whatever number a caller passes.
    CurrentSection = std::clamp(section, 0, LastSection());
    ShowText();
    SetTitle();
}

bool TTableWin::WriteBody() {
    std::string whole;
    if (IsTextModified()) {
        const std::size_t start = SectionStarts[static_cast<std::size_t>(CurrentSection)];
        const std::size_t end = start + TextBuffer.size();
        whole = TableText.substr(0, start) + Edit->GetText() + TableText.substr(end);
    }
    const std::vector<unsigned char> bytes = TextFileBytes(whole.empty() ? TableText : whole);
    if (!WriteFileReplacing(PathFromText(FileData.FileName), bytes))
        return false;
    // Reached only after a successful write, so a failed one leaves the text marked as modified.
    MarkTextSaved();
    return true;
}

void TTableWin::SetCaption(bool saving) {
    // Outside saving, the base class's caption is passed over in favour of caption_, which
    // SetTitle composes from the entry and the section.
    if (saving)
        TTextWin::SetCaption(true);
    else
        TFrameWindow::SetCaption(caption_);
}

void TTableWin::SetTitle() {
    caption_ = LoadStringRes(kStrValueTable);
    caption_ += " [";
    if (parent_.HasEntry(TableEntry)) {
        caption_ += parent_.Inventory[TableEntry].texts[kDisplayText];
        // The method is named for slope fields only, and only while the listed start value still
        // exists.
        if (const PlotSubRec* value = StartValue(); value && TableType == kSlopeField)
            caption_ += "; " + MethodName(value->method);
    }
    caption_ += "]";
    // Sections count from 0 inside and from 1 in the title: the second of three appears as 2/3. A
    // table in one piece gets no such suffix.
    if (LastSection() >= 1)
        caption_ += " [" + std::string(LoadStringRes(kStrSection)) + " " +
                    std::to_string(CurrentSection + 1) + "/" + std::to_string(LastSection() + 1) +
                    "]";
    TFrameWindow::SetCaption(caption_);
}

// ---- what is listed ----

PlotSubRec* TTableWin::StartValue() const {
    if (!TableValue || !parent_.HasEntry(TableEntry))
        return nullptr;
    // The start value is looked up by its serial each time, so removing or reordering the attached
    // records cannot leave a stale position behind. The pointer returned leads into the entry's
    // vector and holds only until that vector changes.
    for (PlotSubRec& item : parent_.Inventory[TableEntry].attached)
        if (item.serial == *TableValue)
            return &item;
    return nullptr;
}

bool TTableWin::IsIvpEntry() const {
    // Judges by the remembered TableType, not by the entry itself; NoTable makes sure that both
    // agree before a table is built.
    switch (TableType) {
    case kSystem:
    case kSlopeField:
    case kSequence:
    case kSpaceSystem:
    case kSpaceSequence:
    case kSpaceTermSystem: return true;
    default: return false;
    }
}

bool TTableWin::NoTable() const {
    // The entry at this index may have been replaced since it was chosen; a different type then
    // means no table instead of reading the wrong trees.
    if (!parent_.HasEntry(TableEntry) || parent_.Inventory[TableEntry].type != TableType)
        return true;
    if (IsIvpEntry())
        return StartValue() == nullptr;
    // Curves of the plane need a window that is not 3-D, space curves and surfaces one that is.
    // The planet table does not depend on the dimension, and types not named here have no table.
    const bool plane = parent_.Dimension != kDimension3D;
    switch (TableType) {
    case kExplicit:
    case kPolar:
    case kParametric: return !plane;
    case kSpaceCurve:
    case kSpaceSegment:
    case kExplicitSurface:
    case kCylindricalSurface: return plane;
    case kTypePlanets: return false;
    default: return true;
    }
}

void TTableWin::TakeFirstStartValue() {
    TableValue.reset();
    if (!parent_.HasEntry(TableEntry))
        return;
    const PlotItem& e = parent_.Inventory[TableEntry];
    // Must be set before IsIvpEntry is asked, since that reads TableType. An entry without
    // attached records leaves TableValue empty, which NoTable reports for the types with start
    // values.
    TableType = e.type;
    if (IsIvpEntry() && !e.attached.empty())
        TableValue = e.attached.front().serial;
}

void TTableWin::NextEntry() {
    // Steps through the start values of an entry before going on to the next entry. With serials 5
    // and 9, the steps lead from 5 to 9 and then to the following entry; after the last entry
    // comes entry 0. A serial that is no longer found also leads to the next entry.
    if (IsIvpEntry() && parent_.HasEntry(TableEntry)) {
        const std::vector<PlotSubRec>& items = parent_.Inventory[TableEntry].attached;
        const auto at = std::find_if(items.begin(), items.end(), [&](const PlotSubRec& r) {
            return TableValue && r.serial == *TableValue;
        });
        if (at != items.end() && at + 1 != items.end()) {
            TableValue = (at + 1)->serial;
            return;
        }
    }
    TableEntry = TableEntry + 1 > parent_.Inventory.LastIndex ? 0 : TableEntry + 1;
    TakeFirstStartValue();
}

// ---- building ----

void TTableWin::BuildTable() {
    // Reset first because the messages and the planet table have no fixed cells; the other
    // builders set it again. NoTable is asked before any builder, as they use the entry without
    // checking it.
    cellChars_ = 0;
    if (NoTable())
        TableText = LoadStringRes(kStrNoTable);
    else if (IsIvpEntry())
        BuildIvpTable();
    else if (TableType == kTypePlanets)
        BuildPlanetTable();
    else if (TableType == kExplicitSurface || TableType == kCylindricalSurface)
        BuildGridTable();
    else
        BuildCurveTable();
    // The order matters: the offsets come first, then the text cut by them, then the title, which
    // shows the section number and count.
    SplitSections();
    ShowText();
    SetTitle();
    // The section menu is of use only with two sections or more. The size check keeps a shorter
    // menu from being indexed past its end.
    if (TMenu* menu = GetMenu(); menu && menu->Items().size() > kSectionMenuPosition) {
        menu->Items()[kSectionMenuPosition].enabled = LastSection() >= 1;
        DrawMenuBar();
    }
}

void TTableWin::BuildTableInRun() {
    // The run belongs to parent_, the window the builders ask through TableRunStopped, and has to
    // live until BuildTable returns.
    TRun run(parent_); // the table is built in a loop that polls the keys
    parent_.ShowProgress(run, kProgressAbortWithA);
    BuildTable();
}

void TTableWin::BuildCurveTable() {
    const TableLayout layout = Layout();
    cellChars_ = FixedCellChars(layout);
    TableText = TableHeader(TableType, layout);
    PlotItem& e = parent_.Inventory[TableEntry];
    const auto tree = [&](int k) { return e.trees[static_cast<std::size_t>(k)].get(); };
    // The columns after the first, in order, and the variable that runs.
    std::vector<ExprNode*> columns;
    // Gives the trees in the order in which their columns appear: one for y = f(x), three for
    // polar curves, beginning with tree 2. The default pair serves parametric curves; space curves
    // and segments replace it just below.
    switch (TableType) {
    case kExplicit: columns = {tree(1)}; break;
    case kPolar: columns = {tree(2), tree(0), tree(1)}; break;
    default: columns = {tree(0), tree(1)}; break;
    }
    if (TableType == kSpaceCurve || TableType == kSpaceSegment)
        columns = {tree(0), tree(1), tree(2)};
    // The running variable is X for y = f(x), the entry's own choice for a parametric curve with a
    // positive typeSetting, and otherwise the T slot.
    const unsigned slot = TableType == kExplicit ? static_cast<unsigned>(VarTable::kX)
                          : TableType == kParametric && e.typeSetting > 0
                              ? static_cast<unsigned>(e.typeSetting)
                              : static_cast<unsigned>(kSlotT);
    // At least one step, so that the division by steps below cannot be by zero.
    const int steps = std::max<int>(e.initCount, 1);
    // Room check: each row takes (columns + 1) widths and CR LF; a table never passes its
    // limit, so a long one keeps fewer rows.
    const std::size_t rowChars =
        (columns.size() + 1) * static_cast<std::size_t>(std::max(layout.width, 1)) + 2;
    const std::string undefined(LoadStringRes(kStrUndefined));
    const TFuncWin::SavedVariables kept(parent_);
    std::vector<Real> values(columns.size());
    // Both ends are listed, so 10 steps make 11 rows: from 0 to 1, row i = 3 stands at 0 + 1 * 3 /
    // 10 = 0.3. The stop is asked before each row, which leaves whole rows only.
    for (int i = 0; i <= steps && !TableRunStopped(parent_); ++i) {
        if (TableText.size() + rowChars > kTableTextLimit)
            break;
        // min + i h, with the product taken first so that whole steps come out exact.
        const Real v = e.rangeMin1 + (e.rangeMax1 - e.rangeMin1) * i / steps;
        parent_.SetVar(slot, v);
        bool defined = true;
        for (std::size_t k = 0; k < columns.size() && defined; ++k) {
            Complex z;
            // The first column without a finite value ends the row's evaluation, and the whole row
            // is then listed as undefined; values left over from the previous row are not used.
            defined = FiniteValue(parent_, columns[k], z);
            values[k] = z.re;
        }
        AppendCurveRow(TableText, v,
                       defined ? std::optional<std::span<const Real>>(values) : std::nullopt,
                       layout, undefined);
    }
}

void TTableWin::BuildGridTable() {
    const TableLayout layout = Layout();
    PlotItem& e = parent_.Inventory[TableEntry];
    const int rows = std::max<int>(e.meshDivisions1, 1);
    const int columns = std::max<int>(e.meshDivisions2, 1);
    const std::size_t width = static_cast<std::size_t>(std::max(layout.width, 1));
    // Unlike a curve table, a grid that is too large is refused as a whole. The estimate allows
    // for the heading row and column and one spare of each: 20 by 10 divisions at width 9 give 12
    // * 9 * 22 = 2376 characters.
    if (std::size_t(columns + 2) * width * std::size_t(rows + 2) > kTableTextLimit) {
        TableText = LoadStringRes(kStrTooManyEntries);
        return;
    }
    cellChars_ = FixedCellChars(layout);
    const bool cylindrical = TableType == kCylindricalSurface;
    const unsigned first = cylindrical ? unsigned(kSlotR) : unsigned(VarTable::kX);
    const unsigned second = cylindrical ? unsigned(kSlotT) : unsigned(VarTable::kY);
    // min + k (max - min) / n, the product first so that whole steps come out exact.
    const auto node = [](Real lo, Real hi, int k, int n) { return lo + (hi - lo) * k / n; };
    TableText = FittedCell(cylindrical ? "r \\ t" : "x \\ y", layout.width);
    for (int j = 0; j <= columns; ++j)
        AppendTableCell(TableText,
                        TableNumber(node(e.rangeMin2, e.rangeMax2, j, columns), layout.decimals),
                        layout);
    TableText += "\r\n";
    const std::string undefined(LoadStringRes(kStrUndefined));
    ExprNode* height = e.trees[2].get();
    const TFuncWin::SavedVariables kept(parent_);
    for (int i = 0; i <= rows && !TableRunStopped(parent_); ++i) {
        const Real u = node(e.rangeMin1, e.rangeMax1, i, rows);
        TableText += FittedCell(TableNumber(u, layout.decimals), layout.width);
        parent_.SetVar(first, u);
        // The stop is asked at each cell as well, since one row can be long; a stopped row stays
        // short but still gets its line end.
        for (int j = 0; j <= columns && !TableRunStopped(parent_); ++j) {
            parent_.SetVar(second, node(e.rangeMin2, e.rangeMax2, j, columns));
            Complex z;
            // A missing height tree fills the cells with the word for undefined instead of being
            // evaluated.
            const bool defined = height != nullptr && FiniteValue(parent_, height, z);
            AppendTableCell(TableText, defined ? TableNumber(z.re, layout.decimals) : undefined,
                            layout);
        }
        TableText += "\r\n";
    }
}

void TTableWin::BuildPlanetTable() {
    const PlanetTableWords words{LoadStringRes(kStrBody),        LoadStringRes(kStrCentreOfMass),
                                 LoadStringRes(kStrMass),        LoadStringRes(kStrGravity),
                                 LoadStringRes(kStrDuration),    LoadStringRes(kStrPoints),
                                 LoadStringRes(kStrComputations)};
    // Numbers follow the graph window's format here, not the table's own, and the width is its
    // decimals plus 4: 4 decimals give 8.
    TableText = PlanetTableText(
        parent_.Inventory[TableEntry], [this](Real value) { return parent_.FormatValue(value); },
        parent_.NumberFormat.decimals + 4, words);
}

void TTableWin::BuildIvpTable() {
    const TableLayout layout = Layout();
    cellChars_ = FixedCellChars(layout);
    TableText = TableHeader(TableType, layout);
    // A width of -1 tells IvpForTable to separate by tabs; it adds its rows to the heading already
    // in TableText.
    const int width = layout.tabs ? -1 : layout.width;
    const TFuncWin::SavedVariables kept(parent_);
    if (PlotSubRec* value = StartValue())
        parent_.IvpForTable(TableText, TableEntry, *value, width, layout.decimals);
}

// ---- commands ----

void TTableWin::CmNextEntry() {
    // The new choice has to be made first, because BuildTable reads the entry, type and start
    // value from the members.
    NextEntry();
    BuildTableInRun();
}

void TTableWin::CmBack() {
    if (CurrentSection >= 1)
        ShowSection(CurrentSection - 1);
}

void TTableWin::CmForward() {
    if (CurrentSection < LastSection())
        ShowSection(CurrentSection + 1);
}

void TTableWin::CmJump() {
    const int count = LastSection() + 1;
    std::string entry = std::to_string(CurrentSection + 1);
    const std::string prompt =
        std::string(LoadStringRes(kStrSection)) + " [1 ... " + std::to_string(count) + "]";
    TInpDlg dialog(this, LoadStringRes(kStrInputCaption), prompt, entry, kNumberEntryChars + 2);
    if (dialog.Execute() != IDOK)
        return;
    // The user counts from 1, ShowSection from 0: typing 3 shows section 2. Text that is no whole
    // number, a number outside the range and the section already shown change nothing.
    const std::optional<int> s = ParseWholeNumber(entry);
    if (s && *s >= 1 && *s <= count && *s - 1 != CurrentSection)
        ShowSection(*s - 1);
}

void TTableWin::CeParameters(TCommandEnabler& ce) {
    // Only curve tables run over a single range with a step count, the three values this dialog
    // changes.
    switch (TableType) {
    case kExplicit:
    case kPolar:
    case kParametric:
    case kSpaceCurve:
    case kSpaceSegment: ce.Enable(parent_.HasEntry(TableEntry)); break;
    default: ce.Enable(false);
    }
}

void TTableWin::CmParameters() {
    if (!parent_.HasEntry(TableEntry))
        return;
    PlotItem& e = parent_.Inventory[TableEntry];
    const int d = NumberFormat.decimals;
    std::string low = TableNumber(e.rangeMin1, d);
    std::string high = TableNumber(e.rangeMax1, d);
    std::string steps = std::to_string(e.initCount);
    // The three strings carry the present values into the dialog and bring the typed ones back.
    TGenDlg dialog(this, "TABLELOHI", kNumberEntryChars + 1, &low, &high, &steps);
    if (dialog.Execute() != IDOK)
        return;
    Real min = 0;
    Real max = 0;
    auto code = static_cast<ErrorCode>(parent_.EvaluateText(low, min));
    if (code == 0)
        code = static_cast<ErrorCode>(parent_.EvaluateText(high, max));
    const std::optional<int> count = ParseWholeNumber(steps);
    // The limits may be formulas, while the count must be a whole number from 1 to 65535, the
    // range of the 16-bit initCount. The entry is written only after all checks, so an error
    // leaves the old range and table standing.
    if (code == 0 && (max < min + 1e-16L || !count || *count < 1 || *count > UINT16_MAX))
        code = kErrContradictory;
    if (code != 0) {
        parent_.ShowError(code);
        return;
    }
    e.rangeMin1 = min;
    e.rangeMax1 = max;
    e.initCount = static_cast<std::uint16_t>(*count);
    // The default is a signed 16-bit number and is capped: 40000 steps are kept in full in the
    // entry but become 32767 here.
    parent_.DefaultStepCount = static_cast<std::int16_t>(std::min<int>(*count, INT16_MAX));
    BuildTableInRun();
}
