#pragma once
// A headless window of the last graph layer that the 2-D and 3-D windows share, with entries
// put into its inventory and compiled, and formulas parsed by it.
#include <string>
#include <vector>

#include "graphcore/Plot11Win.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tests/support/TestColours.h"

class TTestPlot11Win : public TPlot11Win {
public:
    TTestPlot11Win() : TPlot11Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

// Entry i (the last) of window w: the type in red with the texts, compiled.
inline PlotItem& PutCompiledEntry(TPlotWin& w, int i, std::uint16_t type,
                                  const std::vector<std::string>& texts) {
    w.Inventory.LastIndex = std::int16_t(i);
    PlotItem& e = w.Inventory[i];
    e.Init(std::int16_t(type), kDarkColourIndex, 0);
    for (std::size_t k = 0; k < texts.size(); ++k)
        e.SetText(int(k), texts[k]);
    w.CompileEntry(i);
    return e;
}

class Plot11WindowTest : public DrawingWindowTest<TTestPlot11Win> {
protected:
    // Entry i (the last) of the type in red with the texts, compiled.
    PlotItem& Entry(int i, std::uint16_t type, const std::vector<std::string>& texts) {
        return PutCompiledEntry(*w_, i, type, texts);
    }
    TreePtr Tree(const char* text) {
        ParseResult r = w_->Parse(text);
        EXPECT_EQ(r.code, 0) << text;
        return std::move(r.tree);
    }
};
