#pragma once
// Keys typed ahead of the windows that are to take them. One router keeps them in the order typed:
//
//   keys typed into a busy window ─────┐
//     (they wait for its run)          │                  ┌─► the run's polls, or its window
//   keys the toolkit took ahead ───────┤                  │   once the run has ended
//   keys the server sent to a dialog ──┼─► one queue ─────┼─► the control of a modal dialog that
//     that went (they are its owner's) │   (order typed)  │   comes up, once it has the keyboard
//   keys typed while keys are on their ┘                  │   (all keys if a key press opened it)
//     way                                                 └─► else their windows, one a turn
//
// A key stays in the queue from the moment it arrives until a window takes it. A key typed into a
// window that a run holds waits in its place for the run (the message core says which keys wait).
// A modal dialog, ours or the toolkit's, takes the keys whose run has ended; one that a key press
// opens holds the whole queue while it comes up, from before it shows until the toolkit has
// handled the server's giving it the keyboard, and then releases it to its control that has the
// keyboard. A window that goes with the keyboard hands the keyboard and its keys to its owner.
// The router sees the server's events through one filter and the toolkit's through one.
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Messages.h"

class QEvent;
class QEventLoop;
class QKeyEvent;
class QObject;
class QWidget;
class QWindow;
class TWindow;

namespace detail {

// A key that waits for a run: the message the run's polls see, and where it goes once the run
// has ended.
struct RunKey {
    // The window whose run it waits for: the window it was typed into, or the run's window for
    // the abort key pressed elsewhere (pressedIn).
    MSG msg{};
    HWND pressedIn = nullptr;
    // A key typed into a toolkit control goes back to the control (none once the control went).
    bool intoControl = false;
    QPointer<QObject> control{};
};

// A typed key: the window it goes to (null: none but the dialog that takes it), its place in the
// order of everything that waits (NextArrival), and while it waits for a run, that wait.
struct TypedKey {
    QPointer<QObject> to;
    std::unique_ptr<QEvent> event;
    std::uint64_t arrival = 0;
    std::optional<RunKey> forRun;
};

// Routes the keys while the returned object lives; the application owns it. On the X server it
// also keeps the program's window that has the keyboard active.
std::unique_ptr<QObject> StartKeyRouter();

// The program's shown top-level window that the X server gives the keyboard to (or that holds the
// window it gives it to); null when none has it or windows are not on an X server.
QWindow* WindowWithKeyboard();

// Asks the window manager to make the window of `top` active. Until the server gives it the
// keyboard (or the user presses a key or a button meanwhile), the router does not make the window
// that still has the keyboard active again.
void Activate(QWidget& top);

// A window that goes while it has the keyboard hands it to the window that owns it, on the server
// itself, before it hides: the window manager gives it to the owner only a moment later, and a key
// typed in between (F1 Return F1 Return typed in one go) would reach no window.
void HandKeyboardToOwner(QWidget& top);

// While it lives, a key press is handled (when `keyDown`): a modal dialog opened meanwhile takes
// the keys typed ahead of it; a dialog opened inside that one by other means does not.
class KeyPressScope {
public:
    explicit KeyPressScope(bool keyDown);
    ~KeyPressScope();
    KeyPressScope(const KeyPressScope&) = delete;
    KeyPressScope& operator=(const KeyPressScope&) = delete;

private:
    bool before_;
};

// A modal dialog coming up. Made before its window shows: when a key press opened it, it holds the
// queue, and on the X server takes the input the toolkit has already read (keys join the queue,
// the rest is dropped as the modal window would drop it). Keys it did not take go on to their
// windows when it goes.
class DialogKeys {
public:
    explicit DialogKeys(QWidget* top);
    ~DialogKeys();
    DialogKeys(const DialogKeys&) = delete;
    DialogKeys& operator=(const DialogKeys&) = delete;
    // Once the window shows: waits, with the user's input left with the server, until the toolkit
    // has handled the server's giving the window the keyboard (at most `limit`, less when the
    // window goes), then sends the keys typed before it showed, in order, to its control that has
    // the keyboard, as long as it is shown.
    void Release(std::chrono::milliseconds limit);

private:
    friend class KeyRouter;
    QPointer<QWidget> top_;
    bool holds_ = false;
    bool arrived_ = false;
    QEventLoop* wait_ = nullptr;
};

// ---- the keys that wait for a run (the message core decides which wait and when they go) ----

// Keeps the key typed into `typedInto` waiting for a run. A key the queue was delivering keeps
// its place; another joins the end.
void KeepForRun(TWindow& typedInto, const QKeyEvent& key, RunKey wait);
// The oldest waiting key that matches, or null; valid until the queue changes.
TypedKey* FindRunKey(const std::function<bool(const RunKey&)>& matches);
// Takes the key out of the queue.
TypedKey TakeRunKey(const TypedKey& key);
// How many keys wait for runs.
std::size_t WaitingKeys();
// Drops the waiting keys that match.
void ForgetRunKeys(const std::function<bool(const RunKey&)>& matches);

} // namespace detail
