#include "plot2d/SearchRun.h"

#include "framework/graphbase/KeyPolling.h"
#include "graphcore/PlotWin.h"

SearchRun::SearchRun(TPlotWin& window) : run_(window) {
    window.ShowProgress(run_, kProgressAbortWithA);
    window.ResetAbort(); // a new search: long loops inside its formulas may run again
}

bool SearchStopped(TFuncWin& window) {
    const TRun* run = TRun::Of(window);
    if (!run)
        return false;
    return run->Aborted() || (TRun::PollDue() && PollForAbort(window));
}
