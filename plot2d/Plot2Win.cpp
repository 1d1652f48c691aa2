/*
 * Wraps the base window's set-up and destruction: a document or the defaults are loaded after the
 * base set-up, and the defaults are stored before the base destroys the window.
 */
#include "plot2d/Plot2Win.h"

#include "resources/Ids.h"

TPlot2Win::TPlot2Win(TWindow* parent, const char* title) : TPlotEWin(parent, title) {}

TPlot2Win::~TPlot2Win() = default;

void TPlot2Win::SetupWindow() {
    TPlotEWin::SetupWindow();
    if (OpenStartDocument() != kErrNone)
        StartFromDefaults();
    ShowNewPicture();
    BringWindowToTop();
}

void TPlot2Win::Destroy(int retVal) {
    // Without a window handle the stored defaults stay untouched.
    if (GetHandle())
        StoreDefaults();
    TPlotEWin::Destroy(retVal);
}
