#pragma once
// The search of a 2-D tool dialog (zeros, extrema, crossings) is a run of its graph window: while
// it lasts the caption says "Abbruch mit Taste A", the input of the window and of its dialogs
// waits, and the key A, a close of the window or of one of its dialogs ("Schließen", Escape) ends
// it; the close acts once the search has ended. The judges of the search ask SearchStopped
// between their steps, and the long loops inside its formulas (sums) ask the run through the
// evaluator, so that the search ends within a step of the request.
#include <chrono>

#include "formula/EvalAbort.h"
#include "platform/Run.h"

class TFuncWin;
class TPlotWin;

class SearchRun {
public:
    explicit SearchRun(TPlotWin& window);
    ~SearchRun();
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    // True once the key A (or a close) ended the search.
    bool Stopped() const { return run_.Aborted(); }

private:
    // The evaluator's poll while the search lasts: the window's own, then a waiting close of one
    // of its dialogs, looked for every few polls' time.
    static bool Poll(void* search);

    TPlotWin& window_;
    TRun run_;
    EvalAbort windowPoll_; // the evaluator's poll of the window, given back at the end
    std::chrono::steady_clock::time_point nextLook_{};
};

// Whether the search the window is busy in has to end: A was taken, or a look at the input is due
// and finds A or a waiting close of one of the window's dialogs. Outside a run the search goes on
// (nothing is polled).
bool SearchStopped(TFuncWin& window);
