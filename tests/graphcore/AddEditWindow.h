#pragma once
// A 2-D graph window of the adding layer for the tests: its equation dialog answers as a test
// script says, and it draws each entry as a small square of the entry's colour at a place of
// its own, so pictures show which entries were drawn.
#include <functional>
#include <string>
#include <vector>

#include "graphcore/Plot1Win.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "tests/graphcore/FormulaWindowTest.h"

class TAddEditWin : public TPlot1Win {
public:
    TAddEditWin(TWindow* parent, const char* title) : TPlot1Win(parent, title) {
        WriteSettingsFlag = false;
    }

    // What the dialog does to the entry; it sets the change word and returns the result.
    using DialogAnswer = std::function<int(PlotItem&, std::uint16_t&)>;
    struct DialogRun {
        std::string templateName;
        int index;
        int positionSlot;
    };

    int RunEquationDialog(int index, std::string_view templateName, DialogPosition& position,
                          std::uint16_t& changes) override {
        const auto slot = static_cast<int>(&position - DialogPositions.data());
        dialogs.push_back({std::string(templateName), index, slot});
        if (realDialog)
            return TPlot1Win::RunEquationDialog(index, templateName, position, changes);
        changes = 0;
        return answer ? answer(Inventory[index], changes) : IDCANCEL;
    }

    // The square of entry i: 3 by 3 pixels at (4 i, 0), inside the smallest plot area.
    static TPoint SquareOf(int i) { return {4 * i, 0}; }

    std::uint16_t DrawGraph(TDC& dc, int index) override {
        drawn.push_back(index);
        // Reading the entry's trees: a stale entry shows up under the address sanitizer.
        for (const TreePtr& tree : Inventory[index].trees)
            if (tree)
                Evaluate(tree.get());
        const TPoint p = SquareOf(index);
        dc.FillRect(TRect(p.x, p.y, p.x + 3, p.y + 3),
                    TBrush(GetColour(Inventory[index].pen.colourIndex)));
        return 0;
    }

    // The graph pass of a full redraw: every entry in order.
    int PaintGraphs(TDC& dc) override {
        ++fullRedraws;
        for (int i = 0; i <= Inventory.LastIndex; ++i)
            DrawGraph(dc, i);
        return 0;
    }

    // The overlay pass of the graph windows' labels.
    int PaintOverlays(TDC& dc) override {
        DrawLabels(dc);
        return 0;
    }

    void BeginPolyEdit(int index) override { polyEdits.push_back(index); }
    void SetInventoryEditing(bool done) override { editing.push_back(done); }
    void GraphsChanged(int index) override { graphsChanged.push_back(index); }

    DialogAnswer answer;
    bool realDialog = false; // the equation dialog itself, driven by dialog scripts
    std::vector<DialogRun> dialogs;
    std::vector<int> drawn;
    std::vector<int> polyEdits;
    std::vector<bool> editing;
    std::vector<int> graphsChanged;
    int fullRedraws = 0;
};

class AddEditTest : public FormulaWindowTest<TAddEditWin> {
protected:
    // Appends an entry of the type with formula text k = text, in a colour of its own unless
    // one is given.
    int Add(std::uint16_t type, int k = 1, const char* text = "x", std::int16_t colour = 0) {
        const int i = ++w_.Inventory.LastIndex;
        w_.Inventory[i].Init(static_cast<std::int16_t>(type), colour ? colour : 2 + i % 8, 50);
        w_.Inventory[i].SetText(k, text);
        w_.CompileEntry(i);
        w_.FormatInventoryLine(i);
        w_.AddGraphLabel();
        return i;
    }
    // An entry derived from first (and second) with the derived kind.
    int AddDerived(int first, std::int16_t kind = 5, std::int16_t second = -1) {
        const int i = Add(kTypeExplicit);
        w_.Inventory[i].derivedKind = kind;
        w_.Inventory[i].firstSource = static_cast<std::int16_t>(first);
        w_.Inventory[i].secondSource = second;
        return i;
    }
    // The picture composed once: valid layers of the window's size.
    void MakeLayers() {
        TClientDC dc(w_);
        w_.DrawPicture(dc);
        w_.fullRedraws = 0;
        w_.drawn.clear();
    }
    COLORREF LayerPixel(int layer, TPoint p) {
        TClientDC screen(w_);
        TMemoryDC dc(screen);
        dc.SelectObject(*w_.Layers[layer]);
        const COLORREF c = dc.GetPixel(p.x + 1, p.y + 1);
        dc.RestoreBitmap();
        return c;
    }
    COLORREF EntryColour(int i) { return w_.GetColour(w_.Inventory[i].pen.colourIndex); }
    std::vector<std::string> LabelTexts() {
        std::vector<std::string> texts;
        for (const TextRecord& r : w_.EquationLabels)
            texts.push_back(r.text);
        return texts;
    }
    std::vector<int> LabelNumbers() {
        std::vector<int> numbers;
        for (const TextRecord& r : w_.EquationLabels)
            numbers.push_back(r.number);
        return numbers;
    }
    std::vector<std::string> DisplayTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i <= w_.Inventory.LastIndex; ++i)
            texts.push_back(w_.Inventory[i].texts[kDisplayText]);
        return texts;
    }
};
