#pragma once
// TTableWin: the value table of a graph window. It lists the values of one inventory entry as
// plain text (x and y of a curve, t, r, x, y of a polar curve, t, x, y of a parametric curve,
// t, x, y, z of a space curve, the heights of a surface over its mesh, the points of a solution or
// a sequence), in the table window's number format. A long table is cut into sections of at most
// 30000 characters that the window shows one at a time; saving writes the whole table
// ("table.txt").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/textwin/TextWin.h"
#include "tools/TableWinText.h"

class TPlot1Win;
struct PlotSubRec;

class TTableWin : public TTextWin {
public:
    TTableWin(TPlot1Win& parent, int fontSlot);

    bool Find(TEventInfo& ev) override;
    // The current section into the edit control, unmodified, at its first line.
    void ShowText() override;
    void NumberFormatChanged() override { BuildTableInRun(); }
    // The table can always be saved; the whole table is written, with the shown section as
    // the user may have edited it.
    bool CanSave() override { return Edit != nullptr; }
    bool WriteBody() override;
    void SetCaption(bool saving) override;

    // The table of the current entry (and start value), cut into sections, the first shown,
    // the caption set and the "Sektion" menu enabled only for more than one section.
    void BuildTable();
    // The same in a run of the graph window: its caption shows "Abbruch mit Taste A" and A
    // stops the table where it has got to.
    void BuildTableInRun();
    // The section starts of the text; the first section becomes the current one.
    void SplitSections();
    // "Wertetabelle [entry]" with the method of a dy/dx solution and the section part.
    void SetTitle();
    // The next table subject: the next start value of an initial-value entry, else the next
    // entry (after the last the first) with its first start value.
    void NextEntry();
    bool IsIvpEntry() const;
    bool NoTable() const;

    // ---- commands ----
    void CmNextEntry();
    void CmBack();
    void CmForward();
    void CmJump();
    void CmParameters();
    void CeBack(TCommandEnabler& ce) { ce.Enable(CurrentSection >= 1); }
    void CeForward(TCommandEnabler& ce) { ce.Enable(CurrentSection < LastSection()); }
    void CeJump(TCommandEnabler& ce) { ce.Enable(LastSection() >= 1); }
    void CeParameters(TCommandEnabler& ce);

    int LastSection() const { return static_cast<int>(SectionStarts.size()) - 1; }

    // ---- fields ----
    int TableEntry = 0;
    std::uint16_t TableType = 0;
    // The listed start value of an initial-value entry, by its serial number (the item list
    // may change while the table is open).
    std::optional<std::int16_t> TableValue;
    std::string TableText;
    std::vector<std::size_t> SectionStarts{0};
    int CurrentSection = 0;

private:
    PlotSubRec* StartValue() const;
    TableLayout Layout() const;
    void ShowSection(int section);
    void BuildCurveTable();
    void BuildIvpTable();
    // The heights of a surface z = f(x, y) or z = f(r, t) at the nodes of its mesh: a header
    // row of the second variable's values, then per value of the first its heights.
    void BuildGridTable();
    // The bodies of a planet system as the entry holds them.
    void BuildPlanetTable();
    // The entry's first start value, none for an entry that is no initial-value entry.
    void TakeFirstStartValue();

    TPlot1Win& parent_;
    std::string caption_;
    // The width of the cells of the built table, 0 for a text without cells of one width.
    int cellChars_ = 0;
};
