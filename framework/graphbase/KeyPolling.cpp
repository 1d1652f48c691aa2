#include "framework/graphbase/KeyPolling.h"

#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/Window.h"

namespace {

// A key press that waits for the window or for a window it owns (its dialogs, their fields):
// the keys of a run are pressed wherever the focus is among them. A key asked for by its code is
// that key alone: with Ctrl or Alt it is another key (Ctrl+A is not A), which waits for the
// window.
bool OwnKeyPress(const TWindow& window, const MSG& m, unsigned virtualKey) {
    return m.message == WM_KEYDOWN &&
           (virtualKey == 0 ||
            (m.wParam == virtualKey && (m.keyState & (MK_CONTROL | MK_ALT)) == 0)) &&
           TRun::PollTakes(window, m);
}

bool TakeKeyPress(TWindow& window, MSG& key, unsigned virtualKey) {
    return PeekMessage(
        key, nullptr, [&](const MSG& m) { return OwnKeyPress(window, m, virtualKey); }, PM_REMOVE);
}

// A key press that raises a command of the window: one of its accelerators, pressed in the window
// or a window inside it (a dialog it owns has keys of its own, such as a slider's arrows). A poll
// that finds one ends the run and leaves the key waiting: once the run has ended it raises its
// command in its place, before the keys typed after it (a Return for the dialog it opens).
bool RaisesCommand(const TWindow& window, const MSG& m) {
    const auto* frame = dynamic_cast<const TFrameWindow*>(&window);
    if (!frame || frame->GetAcceleratorTable().Match(m) == 0)
        return false;
    for (const TWindow* w = TWindow::FromHandle(m.hwnd); w;
         w = (w->Attr.Style & WS_CHILD) ? w->GetParent() : nullptr)
        if (w == &window)
            return true;
    return false;
}

} // namespace

int FoldPolledKey(int code) {
    return code >= 97 && code <= 122 ? code - 32 : code;
}

int PollKey(TWindow& window) {
    TRun* run = TRun::ForPoll(window);
    if (!run)
        return 0;
    if (run->Aborted())
        return kAbortKey;
    MSG key;
    if (!PeekMessage(
            key, nullptr, [&](const MSG& m) { return OwnKeyPress(window, m, 0); }, PM_NOREMOVE))
        return 0;
    if (RaisesCommand(window, key)) {
        run->Abort();
        return kAbortKey;
    }
    TakeKeyPress(window, key, 0);
    int code = kAbortKey;
    if (!window.PreProcessMsg(key)) {
        code = static_cast<int>(key.wParam);
        MSG character;
        if (TranslateMessage(key) && PeekMessage(character, key.hwnd, WM_CHAR, WM_CHAR, PM_REMOVE))
            code = static_cast<int>(character.wParam);
        code = FoldPolledKey(code);
    }
    if (code == kAbortKey)
        run->Abort();
    return code;
}

bool PollForAbort(TWindow& window) {
    TRun* run = TRun::ForPoll(window);
    if (!run)
        return false;
    if (run->Aborted())
        return true;
    MSG key;
    if (!PeekMessage(
            key, nullptr,
            [&](const MSG& m) {
                return OwnKeyPress(window, m, kAbortKey) ||
                       (OwnKeyPress(window, m, 0) && RaisesCommand(window, m));
            },
            PM_NOREMOVE))
        return false;
    if (!RaisesCommand(window, key))
        TakeKeyPress(window, key, kAbortKey);
    run->Abort();
    return true;
}
