#pragma once
// On the X server, the window the server gives the keyboard to is the program's active window,
// and a modal window that is being shown gets the keys typed meanwhile.
#include <chrono>
#include <memory>

class QObject;
class QWindow;

namespace detail {

// The program's shown top-level window that the X server gives the keyboard to (or that holds the
// window it gives it to); null when none has it or windows are not on an X server.
QWindow* WindowWithKeyboard();

// Keeps the rule while the returned object lives; null where windows are not on an X server.
std::unique_ptr<QObject> KeepKeyboardHolderActive();

// Waits until the shown modal window has the keyboard, at most `limit`, while the user's input
// stays queued: keys typed while the window manager brings the window up (a Return right after
// the key that opened it) then reach the window in order, where they would have gone to the
// window it blocks and been lost. Returns at once where windows are not on an X server, and when
// the window goes meanwhile.
void AwaitKeyboard(QWindow& window, std::chrono::milliseconds limit);

} // namespace detail
