#include "plot2d/SearchRun.h"

#include "framework/graphbase/KeyPolling.h"
#include "graphcore/PlotWin.h"
#include "platform/Dialog.h"
#include "platform/Messages.h"
#include "resources/ResourceKeys.h"

namespace {

// A dialog of the window (or a control in one) that the message is for.
bool ForDialogOf(const TWindow& window, const MSG& m) {
    for (const TWindow* w = TWindow::FromHandle(m.hwnd); w && w != &window; w = w->GetParent())
        if (w->GetParent() == &window)
            return dynamic_cast<const TDialog*>(w) != nullptr;
    return false;
}

// A dialog of the window was asked to close while the search runs (its "Schließen", or Escape
// pressed in it): the request waits, and acts once the search it ends has ended.
bool DialogCloseWaits(const TWindow& window) {
    MSG waiting;
    return PeekMessage(
        waiting, nullptr,
        [&window](const MSG& m) {
            const bool close = (m.message == WM_COMMAND && m.wParam == IDCANCEL) ||
                               (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE);
            return close && ForDialogOf(window, m);
        },
        PM_NOREMOVE);
}

} // namespace

SearchRun::SearchRun(TPlotWin& window)
    : window_(window), run_(window), windowPoll_(window.Engine().evalAbort) {
    window.ShowProgress(run_, kProgressAbortWithA);
    window.ResetAbort(); // a new search: long loops inside its formulas may run again
    EvalAbort& hook = window.Engine().evalAbort;
    hook.poll = &SearchRun::Poll;
    hook.context = this;
}

SearchRun::~SearchRun() {
    EvalAbort& hook = window_.Engine().evalAbort;
    hook.poll = windowPoll_.poll;
    hook.context = windowPoll_.context;
}

bool SearchRun::Poll(void* search) {
    auto& self = *static_cast<SearchRun*>(search);
    if (self.windowPoll_.poll && self.windowPoll_.poll(self.windowPoll_.context))
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < self.nextLook_)
        return false;
    self.nextLook_ = now + TRun::kPollInterval;
    if (!DialogCloseWaits(self.window_))
        return false;
    self.run_.Abort();
    return true;
}

bool SearchStopped(TFuncWin& window) {
    TRun* run = TRun::Of(window);
    if (!run)
        return false;
    if (run->Aborted())
        return true;
    if (!TRun::PollDue())
        return false;
    if (PollForAbort(window))
        return true;
    if (!DialogCloseWaits(window))
        return false;
    run->Abort();
    return true;
}
