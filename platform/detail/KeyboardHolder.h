#pragma once
// On the X server, the window the server gives the keyboard to is the program's active window,
// and a modal window that is being shown gets the keys typed meanwhile.
#include <QEvent>
#include <QPointer>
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

// A window that goes while it has the keyboard hands it to the window that owns it, on the server
// itself, before it hides: the window manager gives it to the owner only a moment later, and a key
// typed in between (F1 Return F1 Return typed in one go) would reach no window.
void HandKeyboardToOwner(QWidget& top);

// Keeps the rule while the returned object lives; null where windows are not on an X server.
std::unique_ptr<QObject> KeepKeyboardHolderActive();

// Whether the server has given a modal window the keyboard, from before the window shows. Until
// the toolkit has handled that, it sends keys to the window it counted as having the keyboard
// before, and drops them as keys of the window the modal one blocks; it counts the new window
// active earlier, as soon as it has asked for it. Keys typed while the window manager brings the
// window up (a Return right after the key that opened it) reach the window once Await returns.
class KeyboardArrival {
public:
    // Watches from now on; nothing where windows are not on an X server.
    explicit KeyboardArrival(QWidget& top);
    ~KeyboardArrival();
    KeyboardArrival(const KeyboardArrival&) = delete;
    KeyboardArrival& operator=(const KeyboardArrival&) = delete;
    // Waits, with the user's input left queued, until the toolkit has handled the server's giving
    // the window the keyboard, at most `limit`; returns at once when that happened already, and
    // when the window goes or hides meanwhile.
    void Await(std::chrono::milliseconds limit);

private:
    class Watch;
    std::unique_ptr<Watch> watch_;
};

// A modal window waits in KeyboardArrival::Await, with the user's input left queued.
bool AwaitingKeyboard();

// The keys typed before a modal window shows that the toolkit has already taken from the server
// for the window that had the keyboard. A busy program takes several keys at once (F1 and the
// Return typed right after it); once the window the key opened blocks their window, the toolkit
// would drop the rest. Take them before the modal window shows, and hand them to it once it has
// the keyboard. The keys typed after the one that closed it (F1 Return F1 Return typed in one go)
// go back to the windows they were typed into when the keys go out of scope, after the input
// waiting there, as those windows would have had them.
class KeysTypedAhead {
public:
    KeysTypedAhead() = default;
    ~KeysTypedAhead();
    KeysTypedAhead(const KeysTypedAhead&) = delete;
    KeysTypedAhead& operator=(const KeysTypedAhead&) = delete;
    // Delivers the input the toolkit holds: keys are kept, the rest of the user's input is dropped
    // as the modal window would drop it. Does nothing where windows are not on an X server.
    void Take();
    // Sends the kept keys, in order, to the control of `top` that has its keyboard, as long as
    // `top` is shown.
    void PassTo(QWidget& top);

private:
    struct Key {
        QPointer<QObject> typedInto;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Key> keys_;
};

// Sends a key typed before the modal window `top` showed to its control that has the keyboard
// (to `top` when none has).
void SendTypedKey(QWidget& top, QEvent& key);

} // namespace detail
