#pragma once
// The work that makes graphs from graphs is one run of the 2-D window: the trees of a derived
// entry built from its sources, its first drawing, a rebuild after its sources changed, and the
// solids handed to a linked 3-D window. The hint "Abbruch mit Taste A" stands from the first
// costly step on, and A ends every run the work opens inside it (a drawing, the 3-D window's
// compile and drawing) as well.
#include "platform/Run.h"

class TPlotAWin;

class DerivedWork {
public:
    explicit DerivedWork(TPlotAWin& w);
    DerivedWork(const DerivedWork&) = delete;
    DerivedWork& operator=(const DerivedWork&) = delete;

    // A (or a close) ended the work.
    bool Stopped() const { return run_.Aborted(); }

private:
    TRun run_;
};
