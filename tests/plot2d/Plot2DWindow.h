#pragma once
// A headless 2-D window of 400 x 300 pixels showing -5..5 (x) by -3.75..3.75 (y), with entries
// put into its inventory and compiled, and an initial-value dialog that the test plays.
#include <string>
#include <vector>

#include "plot2d/PlotEWin.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tests/support/TestColours.h"

inline constexpr int kSlotA = 1;  // the variable slot of the parameter A
inline constexpr int kSlotK = 11; // and of K

class TTestPlot2DWin : public TPlotEWin {
public:
    TTestPlot2DWin() : TPlotEWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    // The initial-value dialog in use: its graph (-1 none) and its fields.
    std::int16_t ToolDialogGraph() override { return startGraph; }
    MouseStart ReadMouseStart(int graph) override { return start; }
    // The fit of a polynomial through points gives the coefficients the test names.
    std::uint16_t RebuildPolynomial(int i) override {
        fittedEntries.push_back(i);
        Inventory[i].reals.assign(coefficients.begin(), coefficients.end());
        return 0;
    }

    std::int16_t startGraph = -1;
    MouseStart start;
    std::vector<Real> coefficients;
    std::vector<int> fittedEntries;
};

class Plot2DWindowTest : public DrawingWindowTest<TTestPlot2DWin> {
protected:
    // A new last entry of the type in red with the texts, compiled, with its label.
    PlotItem& Add(std::uint16_t type, const std::vector<std::string>& texts) {
        const int i = w_->Inventory.LastIndex + 1;
        PlotItem& e = w_->Inventory[i];
        e.Init(std::int16_t(type), kDarkColourIndex, 50);
        for (std::size_t k = 0; k < texts.size(); ++k)
            e.SetText(int(k), texts[k]);
        w_->Inventory.LastIndex = std::int16_t(i);
        w_->AddGraphLabel();
        w_->CompileEntry(i);
        return e;
    }
    // The value of the tree at the window's variables.
    Real ValueOf(ExprNode* tree) {
        EXPECT_TRUE(tree && w_->Evaluate(tree));
        return tree ? tree->value.re : 0;
    }
};
