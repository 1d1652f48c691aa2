// The body of a graph window's document: written from the window's layers, read into the
// parts of a read and, once the whole file was read, taken by the window, which compiles its
// entries and rebuilds itself from them.
#include <algorithm>

#include "base/ByteWriter.h"
#include "base/NumberFormat.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/AttachedCompile.h"
#include "graphcore/DocSettings.h"
#include "graphcore/FnListDlg.h"
#include "graphcore/GraphBody.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PlotEntryBlock.h"
#include "graphcore/UsedLetters.h"

namespace {

// AdoptEntries moves the term slots of a document into TermTable by their number, so the limit for
// term texts and the number of slots have to agree.
static_assert(kMaxTermTexts == kTermSlotCount);

// Rows of a planet system's point buffer: start points, body reals and formula values.
constexpr std::size_t kBodyStartRow = 60;
// The rows are offsets to which the body's index is added: body 2 has its real in point 26, its
// start point in 62 and its formula values in 74.
constexpr std::size_t kBodyRealRow = 24;
constexpr std::size_t kBodyValueRow = 72;
constexpr std::size_t kLabelChars = 60;
// The flag byte that reopens the inventory dialog with the document.
constexpr int kFlagInventoryShown = 1;

// False as well when the window has no notes window at all.
bool ShowsNotes(const TZEBWin& w) {
    return w.NotesWindow && !w.NotesWindow->Hidden;
}

// The label of an entry that has none: hidden, its display text, anchored to the view.
TextRecord SubstituteLabel(const PlotItem& entry, int number) {
    TextRecord label;
    label.number = static_cast<std::int16_t>(number);
    // A shorter text is taken whole, and an empty one gives an empty label.
    label.text = entry.texts[kDisplayText].substr(0, kLabelChars);
    label.anchor = kAnchorView;
    label.shown = 0;
    return label;
}

} // namespace

// ---- writing ----

UpperLayerSettings TPlot11Win::CurrentUpperSettings() const {
    // Serves both directions: WriteBody saves this snapshot, and AddDocumentParts uses it as the
    // starting values of a read. A setting added here also has to be taken back in AdoptDocument;
    // notesShown is the one applied in ShowDocumentWindows.
    UpperLayerSettings u;
    u.complexMode = ComplexMode();
    u.nextGraphBlack = NextGraphBlack;
    u.notesShown = ShowsNotes(*this);
    u.shadeOption = ShadeOption;
    u.colourFill = ColourFill;
    u.xorMode = XorMode;
    u.defaultStepCount = DefaultStepCount;
    u.sliderDialogsShown = SliderDialogsShown;
    u.documentWords = DocumentWords;
    u.mapperValue = MapperValue;
    u.mapperScale = MapperScale;
    return u;
}

// Works on a copy of the attached items, so saving leaves the entry itself unchanged.
// CompileDocument calls UnpackEntryValues for the same type after a read.
std::vector<PlotSubRec> TPlot11Win::PackBodyValues(int i) const {
    const PlotItem& entry = Inventory[i];
    std::vector<PlotSubRec> items = entry.attached;
    const int width = NumberFormat.decimals;
    // Two places fewer than the width, but not below zero: a width of 8 gives 6 decimals, a width
    // of 1 gives 0.
    const int decimals = std::max(0, width - 2);
    // entryCount is included, so it acts as the last index: with 2, the items 0, 1 and 2 are
    // filled. Items after it go out as they were copied.
    for (std::size_t k = 0; k < items.size() && static_cast<int>(k) <= entry.entryCount; ++k) {
        // Ends at the first body without a start point: a buffer of 62 points serves bodies 0 and
        // 1. The lower real row needs no test of its own.
        if (kBodyStartRow + k >= entry.points.size())
            break;
        PlotSubRec& body = items[k];
        body.start = entry.points[kBodyStartRow + k];
        body.step = entry.points[kBodyRealRow + k].x;
        // A buffer too short for the value row falls back on the start point: with 70 points, body
        // 0 would need point 72 and takes point 60 instead.
        const Point3& v = entry.points[kBodyValueRow + k < entry.points.size() ? kBodyValueRow + k
                                                                               : kBodyStartRow + k];
        int t = 0;
        for (Real value : {v.x, v.y, v.z})
            body.SetText(t++, FormatFixed(value, width, decimals));
    }
    return items;
}

void TPlot11Win::WriteEntries(ByteWriter& out) const {
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        const PlotItem& entry = Inventory[i];
        const PlotFields image = EntryImageFields(entry);
        // The bodies of a planet system keep their numbers in the point buffer, so they are packed
        // into items first; other entries write their attached items as they stand.
        if (entry.type == kTypePlanets)
            WritePlotEntry(out, entry, Inventory.Name(i), image, PackBodyValues(i));
        else
            WritePlotEntry(out, entry, Inventory.Name(i), image, entry.attached);
    }
}

// The order of the calls is the layout of the file, so it cannot change without the reader. The
// conditions for term texts, notes and picture match the words and flags that WriteBody puts into
// the settings ahead of them.
void TPlot11Win::WriteBodyTail(ByteWriter& out) {
    for (const std::string& name : Axes.axisNames)
        out.WriteCountedString(name);
    if (ProtectionFlags > 0)
        ::WritePasswordBlock(out, Passwords);
    WriteVarTables(out);
    out.WriteZeros(kReservedBodyBytes);
    WriteUserFunctions(out);
    ::WriteTexts(out, Texts);
    if (!TermTexts.empty())
        ::WriteTermTexts(out, TermTexts, TermTable);
    WritePictures(out);
    // One label per entry, as the reader expects.
    TextList labels(EquationLabels.begin(),
                    EquationLabels.begin() +
                        std::min<std::ptrdiff_t>(EquationLabels.size(), Inventory.Count()));
    // With 5 entries and 3 labels, substitutes numbered 3 and 4 are added. Surplus labels were
    // already cut off above.
    for (int i = static_cast<int>(labels.size()); i < Inventory.Count(); ++i)
        labels.push_back(SubstituteLabel(Inventory[i], i));
    ::WriteTexts(out, labels);
    WriteShadeBlock(out, Shadings);
    if (HasNotes)
        WriteNotes();
    if (HasPicture())
        out.WriteFixedText(StoredPictureName(FileData.FileName), kPictureNameBytes);
}

bool TPlot11Win::WriteBody() {
    if (!BeginWriteDocument(FileData.FileName, 0))
        return false;
    UpperLayerSettings upper = CurrentUpperSettings();
    DocSettings s = GatherSettings({*this, *this, *this, *this, upper});
    // An empty inventory has LastIndex -1, which is stored in the unsigned word as 65535.
    s.words[kWordLastIndex] = static_cast<std::uint16_t>(Inventory.LastIndex);
    s.words[kWordPicture] = HasPicture() ? kBlockPresent : 0;
    s.words[kWordTermTexts] = TermTexts.empty() ? kTermTextsAbsent : kTermTextsPresent;
    // The flag is inverted: 1 says that the document has no notes.
    s.flags[kFlagNoNotes] = HasNotes ? 0 : 1;
    s.flags[kFlagInventoryShown] = InventoryShown() ? 1 : 0;
    ByteWriter& out = DocFile.Out();
    WriteDocSettings(out, s);
    WriteEntries(out);
    WriteBodyTail(out);
    // Reached after the whole body was written. If the commit fails, the caller gets false and the
    // inventory dialog keeps its title.
    if (!DocFile.CommitWrite())
        return false;
    // The document may have a new name.
    if (InventoryDialog)
        InventoryDialog->UpdateTitle();
    return true;
}

// ---- reading ----

void TPlot11Win::AddDocumentParts(DocumentParts& parts) {
    TPlot1Win::AddDocumentParts(parts);
    GraphDocumentPart fresh;
    // The part starts from the window's present settings, so a value the read does not replace
    // stays as it is. The window itself changes later, when the function passed to Add runs
    // AdoptDocument.
    fresh.settings = *this;
    fresh.upper = CurrentUpperSettings();
    parts.Add(std::move(fresh),
              [this](GraphDocumentPart&& read) { AdoptDocument(std::move(read)); });
}

ErrorCode TPlot11Win::ReadBody(DocumentParts& parts) {
    std::uint32_t version = 0;
    // Positive codes are errors and end the read; zero and negative codes let it go on.
    if (const ErrorCode code = BeginReadBody(parts, &version); code > 0)
        return code;
    GraphBody body;
    // The body is read into a local object, so a read that breaks off here has not touched the
    // window's entries.
    if (!ReadGraphBody(DocFile.In(), version, body))
        return kErrCannotOpen;
    // A picture that cannot be loaded leaves the document without one.
    if (body.pictureName)
        LoadStoredPicture(*body.pictureName, FileData.FileName, parts.Get<PaletteDocument>());
    DistributeGraphBody(body, version, parts);
    return kErrNone;
}

void TPlot11Win::AdoptEntries(GraphDocumentPart& read) {
    const int count = static_cast<int>(read.entries.size());
    // Room must be made before the entries are moved in. The headroom leaves free places for
    // graphs added later.
    ResizeInventory(count - 1 + kInventoryHeadroom, false);
    for (int i = 0; i < count; ++i) {
        Inventory[i] = std::move(read.entries[static_cast<std::size_t>(i)]);
        Inventory.Name(i) = std::move(read.names[static_cast<std::size_t>(i)]);
    }
    // No entries give -1, the empty state in which loops up to LastIndex do not run.
    Inventory.LastIndex = static_cast<std::int16_t>(count - 1);
    Shadings = std::move(read.shadings);
    EquationLabels = std::move(read.labels);
    // Clears the whole table first; otherwise slots of the previous document would survive behind
    // the ones just read.
    for (TermRecord& slot : TermTable)
        slot.Init();
    std::move(read.termSlots.begin(), read.termSlots.end(), TermTable.begin());
    // Holds the index of the last filled slot: three slots give 2, none gives -1.
    TermSlotCounter = static_cast<std::int16_t>(read.termSlots.size()) - 1;
    ToolSelections = read.toolSelections;
}

// Runs in two passes: the first restores the stored values and attached items, the second compiles
// the entries that depend on them. Entries with a derivedKind of 1 or more are left to
// RebuildDerived.
void TPlot11Win::CompileDocument() {
    const MarkTreeUsed mark = [this](const ExprNode& tree) { MarkUsed(&tree, UsedLetters); };
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        if (Inventory[i].type == kTypePlanets)
            UnpackEntryValues(i);
        if (Inventory[i].derivedKind < 1)
            FormatInventoryLine(i);
        // The bodies of a planet system carry numbers and names, no formulas.
        if (Inventory[i].type != kTypePlanets)
            CompileAttachedItems(*this, Inventory[i].attached, mark);
    }
    {
        const BatchCompile batch(*this);
        for (int i = 0; i <= Inventory.LastIndex; ++i) {
            if (Inventory[i].derivedKind < 1)
                CompileEntry(i);
            if (IsLagrange(i))
                BuildVertexList(i);
        }
        // Comes after the loop because derived entries are built from their sources, which must be
        // compiled by then, vertex lists included.
        RebuildDerived(-1);
        ScanUsedSymbols();
    }
    // Stands outside the block, so the batch has ended before the hook runs.
    FileLoaded();
}

void TPlot11Win::ShowDocumentWindows(const GraphDocumentPart& read) {
    const bool printing = SimultaneousPrint;
    if (printing)
        ShowInventoryOnOpen = 0;
    const bool inventoryProtected = (ProtectionFlags & kProtectInventory) != 0;
    ResetInventoryDialog(printing || inventoryProtected);
    // The inventory comes up beside the window, which keeps the keyboard: the user goes on in
    // the document just opened.
    if (ShowInventoryOnOpen != 0 && !inventoryProtected)
        ShowInventory();
    ShowDocumentSliders(read.upper.sliderDialogsShown, printing);
    // While printing, the notes window and its Hidden flag stay as they are.
    if (!NotesWindow || printing)
        return;
    const bool show = read.upper.notesShown && (ProtectionFlags & kProtectNotes) == 0;
    NotesWindow->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Kept in step with the window because ShowsNotes reads this flag at the next save.
    NotesWindow->Hidden = !show;
}

void TPlot11Win::AdoptDocument(GraphDocumentPart&& read) {
    // Assigns the settings base alone. Settings and complex mode go in before CompileDocument, so
    // the entries are compiled under the values of the document and not those the window had
    // before.
    static_cast<PlotSettings&>(*this) = read.settings;
    ActiveMapEntry = read.activeMapEntry;
    const UpperLayerSettings& u = read.upper;
    SetComplexMode(u.complexMode);
    NextGraphBlack = u.nextGraphBlack;
    ShadeOption = u.shadeOption;
    ColourFill = u.colourFill;
    XorMode = u.xorMode;
    DefaultStepCount = u.defaultStepCount;
    SliderDialogsShown = u.sliderDialogsShown;
    DocumentWords = u.documentWords;
    MapperValue = u.mapperValue;
    MapperScale = u.mapperScale;
    AdoptEntries(read);
    CompileDocument();
    // Clearing and then pushing leaves the document's own view as the start of the history,
    // without views of the previous document.
    ViewHistory(kViewClear);
    ViewHistory(kViewPush);
    PictureCurrent = false;
    InvalidateLayer(PictureLayer);
    MeasureLabelHeight();
    SetupView();
    UpdateMenuChecks(true);
    ShowDocumentWindows(read);
    // Has to be last: it takes back a modified mark that the steps above may have set.
    ClearModified();
}
