#include "framework/graphbase/KeyPolling.h"

#include "platform/Messages.h"
#include "platform/Window.h"

int FoldPolledKey(int code) {
    return code >= 97 && code <= 122 ? code - 32 : code;
}

int PollKey(TWindow& window) {
    MSG key;
    if (!PeekMessage(key, window.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE))
        return 0;
    if (window.PreProcessMsg(key))
        return kAbortKey;
    int code = static_cast<int>(key.wParam);
    MSG character;
    if (TranslateMessage(key) &&
        PeekMessage(character, window.GetHandle(), WM_CHAR, WM_CHAR, PM_REMOVE))
        code = static_cast<int>(character.wParam);
    return FoldPolledKey(code);
}

bool PollForKey(TWindow& window, unsigned virtualKey) {
    MSG key;
    return PeekMessage(
        key, window.GetHandle(),
        [virtualKey](const MSG& m) { return m.message == WM_KEYDOWN && m.wParam == virtualKey; },
        PM_REMOVE);
}
