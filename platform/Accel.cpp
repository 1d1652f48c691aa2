/*
 * Turns accelerator resources into a table and looks up key messages in it. Load translates each
 * resource entry into ACCEL flags, and Match returns the command of the first entry that fits, so
 * table order decides between duplicates.
 */
#include "platform/Accel.h"

#include "resources/Resources.h"

WORD TAccelTable::Match(const MSG& msg) const {
    bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool shift = msg.keyState & MK_SHIFT;
    bool control = msg.keyState & MK_CONTROL;
    bool alt = msg.keyState & MK_ALT;
    for (const ACCEL& a : entries_) {
        if (a.fVirt & FVIRTKEY) {
            if (!keyDown || msg.wParam != a.key)
                continue;
            // Modifiers must agree exactly: an entry for Ctrl alone does not fire while Shift is
            // also held.
            if (bool(a.fVirt & FSHIFT) != shift || bool(a.fVirt & FCONTROL) != control ||
                bool(a.fVirt & FALT) != alt)
                continue;
            return a.cmd;
        }
        // Character entries ignore the modifier flags.
        if (msg.message == WM_CHAR && msg.wParam == a.key)
            return a.cmd;
    }
    return 0;
}

TAccelTable TAccelTable::Load(std::string_view name) {
    const AcceleratorTable* t = FindAccelerators(name);
    if (!t)
        return {};
    std::vector<ACCEL> entries;
    for (const Accelerator& a : t->entries) {
        ACCEL e;
        e.fVirt = static_cast<BYTE>((a.virtKey ? FVIRTKEY : 0) |
                                    ((a.modifiers & kAccelShift) ? FSHIFT : 0) |
                                    ((a.modifiers & kAccelControl) ? FCONTROL : 0) |
                                    ((a.modifiers & kAccelAlt) ? FALT : 0));
        e.key = a.key;
        e.cmd = static_cast<WORD>(a.command);
        entries.push_back(e);
    }
    return TAccelTable(std::move(entries));
}
