#pragma once
// On the X server, the window the server gives the keyboard to is the program's active window,
// and a modal window that is being shown gets the keys typed meanwhile.
#include <QEvent>
#include <chrono>
#include <memory>
#include <vector>

class QObject;
class QWidget;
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

// The keys typed before a modal window shows that the toolkit has already taken from the server
// for the window that had the keyboard. A busy program takes several keys at once (F1 and the
// Return typed right after it); once the window the key opened blocks their window, the toolkit
// would drop the rest. Take them before the modal window shows, and hand them to it once it has
// the keyboard.
class KeysTypedAhead {
public:
    // Delivers the input the toolkit holds: keys are kept, the rest of the user's input is dropped
    // as the modal window would drop it. Does nothing where windows are not on an X server.
    void Take();
    // Sends the kept keys, in order, to the control of `top` that has its keyboard.
    void PassTo(QWidget& top);

private:
    std::vector<std::unique_ptr<QEvent>> keys_;
};

// Sends a key typed before the modal window `top` showed to its control that has the keyboard
// (to `top` when none has).
void SendTypedKey(QWidget& top, QEvent& key);

} // namespace detail
