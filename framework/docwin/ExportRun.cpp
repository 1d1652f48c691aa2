#include "framework/docwin/ExportRun.h"

#include "framework/docwin/FileMsgWin.h"
#include "platform/Dialog.h"
#include "resources/Resources.h"

namespace {

bool Closing(const TWindow& window) {
    for (const TWindow* w = &window; w; w = w->GetParent())
        if (w->ClosePending())
            return true;
    return false;
}

} // namespace

ExportRun::ExportRun(TFileMsgWin& window) : run_(window) {
    // The abort key must reach this window whichever of its dialogs had the keyboard.
    run_.TakeFocus();
    window.ShowProgress(run_, kProgressAbortWithA);
}

void ReportStoppedExport(TFileMsgWin& window, int leftAsItWas) {
    if (Closing(window))
        return;
    ::MessageBox(window.GetHandle(), LoadStringRes(leftAsItWas), LoadStringRes(kStrExportStopped),
                 MB_OK);
}
