#pragma once
// An export, copy or print of a window's picture is one run of the window, from the end of its
// dialogs until the output is complete: the caption says "Abbruch mit Taste A" and A, or a close
// of the window, stops it. A stopped export leaves everything as it was (no file written, the
// clipboard and the printer untouched) and says so, unless the window is closing: then the
// close asks its questions once the run has returned, and nothing more is said.
#include "platform/Run.h"

class TFileMsgWin;

class ExportRun {
public:
    explicit ExportRun(TFileMsgWin& window);
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    // True once A or a close ended the export (also one of the drawings inside it).
    bool Stopped() const { return run_.Aborted(); }

private:
    TRun run_;
};

// After a stopped export: the message with the string `leftAsItWas` (what stayed as it was),
// unless the window or a window that owns it is closing.
void ReportStoppedExport(TFileMsgWin& window, int leftAsItWas);
