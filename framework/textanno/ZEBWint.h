#pragma once
// TZEBWint: the graph-window layer above TGridWin that keeps the free text annotations and the
// term texts of a window.
#include "framework/gridwin/GridWin.h"

class TZEBWint : public TGridWin {
public:
    TZEBWint(TWindow* parent, const char* title);
    ~TZEBWint() override;
};
