/*
 * Opens the window's run and shows its progress hint at once.
 */
#include "plot2d/DerivedWork.h"

#include "plot2d/PlotAWin.h"

DerivedWork::DerivedWork(TPlotAWin& w) : run_(w) {
    w.ShowProgress(run_, kProgressAbortWithA);
}
