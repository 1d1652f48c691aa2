/*
 * Three independent, stateless translations from virtual keys and key-state bits to Qt keys, typed
 * text and modifiers. A key without a counterpart yields 0 or an empty string, and unknown state
 * bits are ignored.
 */
#include "platform/detail/KeyMap.h"

#include "platform/Messages.h"

namespace detail {

int QtKeyOf(UINT vk) {
    // Qt gives letters, digits and space the same codes as the virtual keys, so the value passes
    // unchanged.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') || vk == VK_SPACE)
        return static_cast<int>(vk);
    // Both sets number the function keys consecutively, so the distance from F1 carries over.
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_RETURN: return Qt::Key_Return;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    default: return 0;
    }
}

QString KeyText(UINT vk, UINT keyState) {
    bool shift = keyState & MK_SHIFT;
    bool control = keyState & MK_CONTROL;
    if (vk >= 'A' && vk <= 'Z') {
        // Control takes precedence over shift and gives the control character: C becomes 67 - 65 +
        // 1 = 3.
        if (control)
            return QString(QChar(static_cast<char16_t>(vk - 'A' + 1)));
        // Virtual letter keys are the capitals; adding 32 gives the small letter, 65 to 97 for A.
        return QString(QChar(static_cast<char16_t>(shift ? vk : vk + 32)));
    }
    if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        return QString(QChar(static_cast<char16_t>(vk)));
    switch (vk) {
    case VK_RETURN: return "\r";
    case VK_ESCAPE: return QString(QChar(27));
    case VK_BACK: return "\b";
    case VK_TAB: return "\t";
    default: return {};
    }
}

Qt::KeyboardModifiers ModsOf(UINT keyState) {
    Qt::KeyboardModifiers m;
    if (keyState & MK_SHIFT)
        m |= Qt::ShiftModifier;
    if (keyState & MK_CONTROL)
        m |= Qt::ControlModifier;
    if (keyState & MK_ALT)
        m |= Qt::AltModifier;
    return m;
}

} // namespace detail
