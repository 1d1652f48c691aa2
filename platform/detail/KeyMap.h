#pragma once
// The window system's virtual keys and key-state bits as the toolkit's keys (platform internal).
#include <QString>
#include <Qt>

#include "platform/Win32Defs.h"

namespace detail {

// The toolkit's key for a virtual key, 0 when there is none.
int QtKeyOf(UINT virtualKey);
// The text a key types on a US keyboard with these MK_SHIFT / MK_CONTROL bits; empty for keys
// that type nothing.
QString KeyText(UINT virtualKey, UINT keyState);
// MK_SHIFT, MK_CONTROL and MK_ALT as the toolkit's modifiers.
Qt::KeyboardModifiers ModsOf(UINT keyState);

} // namespace detail
