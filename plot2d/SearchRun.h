#pragma once
// The search of a 2-D tool dialog (zeros, extrema, crossings) is a run of its graph window: while
// it lasts the caption says "Abbruch mit Taste A", the input of the window and of its dialogs
// waits, and the key A or a close of the window ends it. The judges of the search ask
// SearchStopped between their steps, so that the search ends within a step of the key.
#include "platform/Run.h"

class TFuncWin;
class TPlotWin;

class SearchRun {
public:
    explicit SearchRun(TPlotWin& window);
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    // True once the key A (or a close) ended the search.
    bool Stopped() const { return run_.Aborted(); }

private:
    TRun run_;
};

// Whether the search the window is busy in has to end: A was taken, or a look at the keys is due
// and finds it. Outside a run the search goes on (nothing is polled).
bool SearchStopped(TFuncWin& window);
