#include "platform/Accel.h"

WORD TAccelTable::Match(const MSG& msg) const
{
    bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool shift = msg.keyState & MK_SHIFT;
    bool control = msg.keyState & MK_CONTROL;
    bool alt = msg.keyState & MK_ALT;
    for (const ACCEL& a : entries_) {
        if (a.fVirt & FVIRTKEY) {
            if (!keyDown || msg.wParam != a.key)
                continue;
            if (bool(a.fVirt & FSHIFT) != shift || bool(a.fVirt & FCONTROL) != control || bool(a.fVirt & FALT) != alt)
                continue;
            return a.cmd;
        }
        if (msg.message == WM_CHAR && msg.wParam == a.key)
            return a.cmd;
    }
    return 0;
}
