#pragma once
// On the X server, the window the server gives the keyboard to is the program's active window.
#include <memory>

class QObject;
class QWindow;

namespace detail {

// The program's shown top-level window that the X server gives the keyboard to (or that holds the
// window it gives it to); null when none has it or windows are not on an X server.
QWindow* WindowWithKeyboard();

// Keeps the rule while the returned object lives; null where windows are not on an X server.
std::unique_ptr<QObject> KeepKeyboardHolderActive();

} // namespace detail
