#pragma once
// A graph window of a given dimension to which entries are appended by type and texts, for the
// tests of compiling entries.
#include <gtest/gtest.h>

#include <initializer_list>

#include "graphcore/PlotWin.h"

class TCompileWin : public TPlotWin {
public:
    explicit TCompileWin(std::int16_t dimension) : TPlotWin(nullptr, "Unbenannt1.qv3") {
        Dimension = dimension;
        WriteSettingsFlag = false;
    }
    PlotItem& Append(std::int16_t type, std::initializer_list<const char*> texts) {
        const int i = ++Inventory.LastIndex;
        PlotItem& item = Inventory[i];
        item.Init(type, 1, 50);
        int k = 0;
        for (const char* text : texts)
            item.SetText(k++, text);
        return item;
    }
    Real ValueOf(ExprNode* tree, char letter, Real at) {
        SetVar(static_cast<unsigned>(letter - '@'), at);
        EXPECT_TRUE(Evaluate(tree));
        return tree->value.re;
    }
};
