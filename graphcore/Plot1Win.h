#pragma once
// TPlot1Win: the graph layer through which entries enter and leave the inventory; it keeps the
// slider dialogs and the value-table window of the graph window.
//
// Entries are appended with the window's defaults, edited in the equation dialog, copied,
// swapped and deleted together with everything that refers to them (derived entries, labels,
// shadings, anchored texts), and new ones are drawn alone onto the cached graph layer. The
// virtual hooks let the window kinds adapt these services.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphcore/EntryReferences.h"
#include "graphcore/Plot0Win.h"

class TSlideDlg;
class TTableWin;

// Slider dialogs by parameter slot: 0 "@", 1..23 A..W, 24 all parameters; 25 and 26 stay empty.
inline constexpr int kSliderSlotCount = 27;
inline constexpr int kSliderAllParameters = 24;

// Derived kinds that the adding services give.
inline constexpr std::int16_t kDerivedVectorField = 71;
inline constexpr std::int16_t kDerivedParamValue = 180;

// What the equation dialog changed (its change word).
inline constexpr std::uint16_t kChangedFormula = 1; // recompile
inline constexpr std::uint16_t kChangedPen = 2;     // only pen, colours or style

// Errors of the point services.
inline constexpr ErrorCode kErrCannotSwap = 119; // "cannot swap these"

// The five texts a new entry starts with (formula texts 0 to 3 and the display text); empty
// ones keep the type's starting text.
using NewEntryTexts = std::array<std::string_view, 5>;

// The numbers of a pasted text in order: runs of digits, "." and "-" (no "+", no exponent
// letter); any other character separates them.
std::vector<std::string> NumbersInText(std::string_view text);

class TPlot1Win : public TPlot0Win {
public:
    TPlot1Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot1Win() override;

    // ---- entering and leaving the inventory ----
    // A new entry at LastIndex + 1 (the caller checked the room) of the type, with the range
    // and domain low..high, the next graph colour (the counter is not advanced), the window's
    // step count and pen width.
    void AppendGraph(std::uint16_t type, Real low, Real high, const NewEntryTexts& texts = {});
    // Edits the entry in its equation dialog and acts on what the dialog changed; true when
    // something was done.
    bool EditGraph(int index, bool isNew);
    // A copy of the entry, edited at once; a cancelled copy leaves nothing behind.
    void CopyGraph(int source);
    // A copy of the entry with the parameter of the all-parameters slider dialog (without one,
    // the first parameter the entry uses) put in as its current value; drawn at the next paint.
    void CopyGraphWithValues(int source);
    // The trees of the copy again from its source, the parameter replaced by its value.
    void SubstituteParamValues(int index);
    // Deletes the listed entries, every entry derived from them, their labels and shadings;
    // texts anchored to them stay where they are relative to the view centre. The caller
    // refreshes the window (EntriesChanged).
    void DeleteGraphs(std::span<const int> indices);
    // The vector field of the derivative trees of the entry (its gradient), drawn at once.
    void AddDerivedGraph(int source);
    bool RebuildDerivedGraph(int index);
    // Point entries at both ends of a segment whose "Endpunkte" mark is set; they follow the
    // segment's texts.
    void AddSegmentEndPoints(int segment);
    bool RebuildLinkedPoint(int point);
    // Point entries from the numbers of the clipboard's text, made like the template: 0, or 2
    // (no text), 20 (too long), 4 (the inventory became full).
    ErrorCode PastePoints(const PlotItem& pointTemplate);
    // Point entries whose coordinate texts are formulas in a running letter (the template's
    // familyLetter, a letter number) for every whole value from the template's linkedNumber
    // to its tangentYLetter: the parse error of a coordinate, 4 when the inventory became
    // full, else 0.
    ErrorCode AddPointSeries(const PlotItem& pointTemplate);
    // One point entry, a deep copy of the template, compiled, labelled and drawn.
    void AddPointEntry(const PlotItem& pointTemplate);
    // The point of a point entry (z = 0 in 2-D); false when it has no value.
    bool EntryPoint(int index, Point3& out);
    // The derivative command accepts the tree (no two-argument ARG in it).
    static bool CanDifferentiate(const ExprNode* tree);

    // ---- hooks of the window kinds ----
    // The derivative of the entry as a new entry (the inventory dialog's command).
    virtual void NewDerivative(int source) {}
    // Draws one entry; non-zero when the user stopped it with A.
    virtual std::uint16_t DrawGraph(TDC& dc, int index) { return 0; }
    virtual void EditBox() {}
    virtual void OpenLevelDialog(int entry) {}
    virtual void OpenIntersectionCurveDialog(int /*entry*/) {}
    virtual void BeginPolyEdit(int index) {}
    virtual void CloseToolDialogs(bool all) {}
    // false: the inventory dialog is busy while an entry is edited; true frees it.
    virtual void SetInventoryEditing(bool done) {}
    // The inventory dialog is busy for as long as the scope lives (an entry edited in a modal
    // dialog), however the edit ends.
    class InventoryEditScope {
    public:
        explicit InventoryEditScope(TPlot1Win& w) : w_(w) { w_.SetInventoryEditing(false); }
        ~InventoryEditScope() { w_.SetInventoryEditing(true); }
        InventoryEditScope(const InventoryEditScope&) = delete;
        InventoryEditScope& operator=(const InventoryEditScope&) = delete;

    private:
        TPlot1Win& w_;
    };
    // Held while an entry is edited beyond the command that began the edit: a polynomial's
    // points edited with the mouse until they are accepted, the start values of a level or an
    // intersection curve while their dialog is shown. The inventory dialog is busy meanwhile.
    std::optional<InventoryEditScope> LastingEdit;
    void BeginLastingEdit() {
        if (!LastingEdit)
            LastingEdit.emplace(*this);
    }
    virtual void GraphChanged(int index, bool full) {}
    virtual void GraphsChanged(int index) {}
    // Draws the entry onto the cached graph layer without erasing it, lays the overlays over
    // it and shows the result; the layers stay valid.
    virtual void DrawNewGraph(int index);
    // After deletions and bulk changes: tool dialogs, menus, a full redraw, the used letters.
    virtual void EntriesChanged();
    // The document is modified and the graphs are drawn again at the next paint.
    virtual void InvalidateGraphs();
    virtual void AfterEditHook(std::uint16_t type) {}
    virtual void GraphEdited(std::uint16_t type) {}
    virtual void EditBodies() {}
    // Refits the coefficients of the polynomial through points i to its points; 0 when fitted.
    virtual std::uint16_t RebuildPolynomial(int i) { return 0; }
    virtual void TrajectoriesCleared() {}
    virtual void SetLinkedParameters(int index) {}
    // Exchanges two entries with their names, labels, shadings and anchored texts; false when
    // an entry would come to stand before one of its sources.
    virtual bool MoveGraph(int a, int b);
    // MoveGraph for the user: a refusal shows "cannot swap these"; a swap marks the document
    // modified and redraws.
    bool SwapGraphs(int a, int b);

    // Runs the equation dialog of the template on the entry, with the remembered position;
    // its result (1 = OK) and the change word.
    virtual int RunEquationDialog(int index, std::string_view templateName,
                                  DialogPosition& position, std::uint16_t& changes);

    // ---- slider dialogs (Plot1WinSliders.cpp) ----
    // Shows the slider dialog of the slot (0 "@", 1..23 A..W, 24 all letters), made on first
    // use, with the parameter's value. The all-letters dialog and the single-letter dialogs
    // hide each other; the dialog of "@" stays.
    void ShowParamDialog(int slot);
    // Every slider dialog shows its parameter again after limits, steps or values changed.
    virtual void RefreshSliders();

    // ---- fields ----
    // "Vorgaben nutzen"; child graph windows read their settings files only while it is off.
    std::uint8_t UseDefaults = 1;
    std::int16_t Counter2D = 0; // kept for the 2-D window
    // Made on first use; the window owns them as adopted windows (TWindow::Adopt).
    std::array<TSlideDlg*, kSliderSlotCount> SlideDialogs{};
    TTableWin* TableWindow = nullptr;
    // The slider dialogs (0 "@", 1..23 A..W, 24 all parameters) a document shows when it is
    // opened; kept in step with the dialogs and saved with the document.
    std::array<std::uint8_t, kSliderAllParameters + 1> SliderDialogsShown{};

protected:
    // Removes the last entry and its label again (a cancelled new entry).
    void DropLastEntry();

private:
    // A deep copy of the source at LastIndex + 1 with its label and name.
    int AppendCopy(int source);
    // The parameter slot a copy with values puts in.
    int ValueCopySlot(int source) const;
    // Texts and pictures that follow entries take the entries' new indices (map: old to new,
    // -1 deleted); those of deleted entries keep their place, relative to the view centre.
    void ReanchorFollowers(const std::vector<int>& map);

public:
    // ==== inventory dialog hooks (FnListDlg.cpp) ====
    // The entry tools that window kinds open from the inventory dialog: the value table, the
    // family dialog ("Schar") and the cobweb dialog ("Netz"). A kind that offers one answers
    // HasEntryTool with true and overrides its opener; the dialog greys the button otherwise.
    enum class EntryTool { Table, Family, Cobweb };
    virtual bool HasEntryTool(EntryTool tool) const { return false; }
    virtual void OpenTable(int index) {}
    virtual void OpenFamilyDlg(int index) {}
    virtual void OpenWebDlg(int index) {}
    // ==== end of inventory dialog hooks ====
    // ==== menu commands (Plot1WinCommands.cpp) ====
public:
    bool Find(TEventInfo& ev) override;
    // "Vorgaben nutzen", "Parameter als Werte" and the options of the 3-D window; then the
    // lower layers' marks.
    void UpdateMenuChecks(bool redrawMenuBar) override;
    // Every equation label takes the opposite of the first label's shown state.
    virtual void ToggleLabels();
    // The display texts of the entries the window lists, one line each (CR LF).
    std::string InventoryText();
    // The slider dialog of the slot was hidden: the document no longer shows it.
    void SliderDialogHidden(int slot) override;
    // After a document was read: every slider dialog is hidden, then those it shows are opened
    // (none while printing, when the document's flags are kept).
    void ShowDocumentSliders(const std::array<std::uint8_t, kSliderAllParameters + 1>& shown,
                             bool printing);
    void CmSliderSteps();
    void CmInventoryText();
    void CmTogglePoints();
    void CmToggleLabels() { ToggleLabels(); }
    void CmUseDefaults();
    void CmParameter(UINT id);
    void CmParamsAsValues();
    void CmTable() { OpenTable(0); }
    void CeTable(TCommandEnabler& ce);
    // The 3-D rotation turns about the z-axis (off in a new window, not kept in documents).
    std::uint8_t RotateAboutAxis = 0;
    // The notes as the last inventory listing left them.
    std::string NotesListing;
    // ==== end of menu commands ====

public:
    // ==== entries renumbered (Plot1WinInventory.cpp) ====
    // After a deletion: the window's own references to entries follow them (map: old index
    // to new, -1 deleted); nothing here.
    virtual void EntriesRenumbered(std::span<const int> map) {}
    // ==== end of entries renumbered ====

public:
    // ==== point sequences follow their source (Plot1Win.cpp, PointSequence.cpp) ====
    // Reads the values of the point sequence at index again and copies the range and formulas
    // of its source curve into it; nothing here.
    virtual void RebuildPointSequence(int index) {}
    // ==== end of point sequences ====

public:
    // ==== value tables of start values (tools/IvpDlg.cpp) ====
    // The value table of one start value of the entry (its position in the entry's list,
    // newest first), shown in the window's table window; nothing while the window has none.
    virtual void OpenIvpTable(int entry, int startItem) {}
    // ==== end of value tables of start values ====
};
