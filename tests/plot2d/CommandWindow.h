#pragma once
// A headless 2-D window for the tests: it records which entries it draws, the polynomial edits
// it begins and the busy state of its inventory dialog; the equation dialog is the real one,
// answered by dialog scripts.
#include <vector>

#include "platform/DC.h"
#include "plot2d/PlotCWin.h"
#include "tests/graphcore/FormulaWindowTest.h"

class TCommandPlot2Win : public TPlotCWin {
public:
    TCommandPlot2Win(TWindow* parent, const char* title) : TPlotCWin(parent, title) {
        WriteSettingsFlag = false;
    }

    std::uint16_t DrawGraph(TDC& dc, int index) override {
        drawn.push_back(index);
        return 0;
    }
    void BeginPolyEdit(int index) override { polyEdits.push_back(index); }
    void SetInventoryEditing(bool done) override { editing.push_back(done); }
    void RefillInventoryList(bool selectLast) override { inventoryRefills.push_back(selectLast); }
    bool InventoryDialogShown() const override { return inventoryShown; }
    void BringInventoryDialogUp() override { ++inventoryRaised; }

    std::vector<int> drawn;
    std::vector<int> polyEdits;
    std::vector<bool> editing;
    std::vector<bool> inventoryRefills;
    bool inventoryShown = false;
    int inventoryRaised = 0;
};

class CommandWindowTest : public FormulaWindowTest<TCommandPlot2Win> {
protected:
    // Entry i (the last) of the type, as the equation dialog would leave it.
    int Add(std::uint16_t type, int k = 1, const char* text = "x") {
        const int i = ++w_.Inventory.LastIndex;
        w_.Inventory[i].Init(static_cast<std::int16_t>(type), 2, 50);
        w_.Inventory[i].SetText(k, text);
        w_.CompileEntry(i);
        w_.FormatInventoryLine(i);
        w_.AddGraphLabel();
        return i;
    }
    bool Enabled(UINT command) { return w_.QueryCommand(command).IsEnabled(); }
    // The picture composed once, so that a new entry is drawn alone onto the cached layer.
    void MakeLayers() {
        TClientDC dc(w_);
        w_.DrawPicture(dc);
        w_.drawn.clear();
    }
    // The view centred at (x, y) with the half-widths.
    void SetView(Real x, Real y, Real hx, Real hy) {
        w_.View.viewCentre = {x, y};
        w_.View.halfWidth = hx;
        w_.View.halfHeight = hy;
        w_.View.viewBox = {x - hx, x + hx, y - hy, y + hy};
    }
};
