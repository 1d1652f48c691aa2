#pragma once
// Graph pickers: the base of the modeless tool dialogs that work on one graph (TComboDlg) or on
// two (T2ComboDlg) chosen from drop-down lists. A list shows the window's entries whose type
// the tool accepts, keeps the map from list lines to inventory indices, is refilled when the
// inventory changes and reports every choice to the subclass.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/dialogs/Dlg.h"

class TComboBox;
class TPlotWin;

// One flag per type code below this bound; higher codes are never accepted.
inline constexpr int kTypeMaskSize = 410;
using TypeMask = std::array<std::uint8_t, kTypeMaskSize>;

// The accepted types of a list of codes that ends at its first negative value (or at its end);
// codes of kTypeMaskSize and above are ignored.
TypeMask BuildTypeMask(std::span<const int> types);

// The colour slot that takes the pen colour of the chosen graph: a graph the tool makes starts
// in its source's colour.
inline constexpr int kToolColourSlot = 8;

class TComboDlg : public TDlg {
public:
    TComboDlg(TPlotWin& window, std::string_view templateName, std::span<const int> types);
    TComboDlg(TPlotWin& window, std::string_view templateName, std::initializer_list<int> types)
        : TComboDlg(window, templateName, std::span<const int>(types.begin(), types.size())) {}
    ~TComboDlg() override;

    void SetupWindow() override;
    void EvChildNotify(UINT id, UINT notifyCode) override;

    // Subclasses make or fill their own controls here, before the list is filled.
    virtual void SetupControls() {}
    // The chosen graph changed; a negative position means nothing is chosen.
    virtual void SelectionChanged() {}
    // The inventory changed: the list is filled again, the line kept while it still exists,
    // else the first line is chosen; then the choice is taken again.
    virtual void RefillList();
    // "Schließen": hides the colour window this dialog opened, hides the dialog and repaints
    // the window without the tool's marks.
    void CmCancel() override;
    // Enter does nothing here.
    void CmOk() override {}
    virtual void RedrawParent();

    // The list line of that inventory entry, -1 when it is not listed.
    int FindComboIndex(int inventoryIndex) const;
    // An entry of type 201, 205 or 208: y = f(x), a segment or a line.
    bool IsExplicitOrLine(int inventoryIndex) const;

    TPlotWin& Window;
    std::int16_t Selected = 0;          // inventory index of the chosen graph
    std::int16_t SelectedPosition = -1; // its list line, -1 none
    std::uint16_t SelectedType = 0;
    bool ListPolynomials = false;    // polynomials through points are listed too
    bool ListDerived = false;        // derived entries are listed too
    bool ColourWindowOpened = false; // a colour button of the subclass opened it

protected:
    // One drop-down list of graphs with its accepted types and its line-to-entry map.
    struct GraphList {
        std::unique_ptr<TComboBox> box;
        TypeMask mask{};
        std::vector<std::int16_t> map; // list line to inventory index
        std::int16_t lastPosition = -1;
    };
    // Fills the list from the inventory with the window's list font.
    void FillCombo(GraphList& list);
    // The chosen line of the list, its entry and type; false when none is chosen.
    bool TakeSelection(const GraphList& list, std::int16_t& position, std::int16_t& index,
                       std::uint16_t& type) const;
    // The line of the entry in the list, -1 when it is not listed.
    static int FindIn(const GraphList& list, int inventoryIndex);

    // The selection of the first list changed.
    void EvSelChange();

    GraphList first_;

private:
    bool Lists(const TypeMask& mask, int i) const;
};

class T2ComboDlg : public TComboDlg {
public:
    T2ComboDlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
               std::span<const int> types2);
    T2ComboDlg(TPlotWin& window, std::string_view templateName, std::initializer_list<int> types,
               std::initializer_list<int> types2)
        : T2ComboDlg(window, templateName, std::span<const int>(types.begin(), types.size()),
                     std::span<const int>(types2.begin(), types2.size())) {}
    ~T2ComboDlg() override;

    // The first list, then the second with its last line chosen, so that two different graphs
    // are chosen when both lists hold the same entries.
    void SetupWindow() override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // Both lists; the second keeps its line, or takes its new last line.
    void RefillList() override;
    virtual void SelectionChanged2() {}

    int FindComboIndex2(int inventoryIndex) const { return FindIn(second_, inventoryIndex); }

    std::int16_t Selected2 = 0;
    std::int16_t SelectedPosition2 = -1;
    std::uint16_t SelectedType2 = 0;

protected:
    void EvSelChange2();

    GraphList second_;
};
