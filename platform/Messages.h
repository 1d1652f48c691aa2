#pragma once
// The message model: input for a window (keys, mouse, timer ticks) arrives as messages with the
// window system's numbers. They are dispatched at once, except while the window (or one of its
// ancestors) runs a modal loop: then they wait in the window's queue, the loop takes what it
// wants with PeekMessage, and whatever it leaves is dispatched when the loop has ended.
#include <functional>

#include "platform/Geometry.h"
#include "platform/Win32Defs.h"

class TWindow;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    TPoint pt;
    // For WM_KEYDOWN: the character the key produces (Windows-1252), 0 when none;
    // TranslateMessage turns it into a WM_CHAR message.
    UINT charCode = 0;
    // Key messages: MK_SHIFT, MK_CONTROL and MK_ALT at the time of the key press.
    UINT keyState = 0;
};

constexpr UINT MK_ALT = 0x0020;

// Takes the first waiting message of hwnd (any window when null) whose code lies in
// first..last (all codes when both are 0), after letting the toolkit deliver pending input.
// Calling it from a window's handler makes that window run a modal loop until the handler
// returns. PM_REMOVE removes the message from the queue.
bool PeekMessage(MSG& msg, HWND hwnd, UINT first, UINT last, UINT removeFlags);
// The same for the first waiting message that the test accepts.
bool PeekMessage(MSG& msg, HWND hwnd, const std::function<bool(const MSG&)>& accept,
                 UINT removeFlags);

// Puts the WM_CHAR message of a WM_KEYDOWN at the front of its window's queue (or dispatches it
// at once when the window is not in a modal loop). False when the key produces no character.
bool TranslateMessage(const MSG& msg);

// Hands a message to its window's message handler.
LRESULT DispatchMessage(const MSG& msg);

// Queues a message for its window: dispatched from the toolkit's loop, or kept in the window's
// queue while it runs a modal loop.
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Dispatches a message at once and returns the handler's result.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Lets the toolkit deliver everything pending (input, timers, repaints) without waiting.
void PumpWaitingMessages();

// Marks a window as running a modal loop for the lifetime of the object, for loops that do not
// only consist of PeekMessage calls inside a handler. Messages left in the window's queue are
// dispatched when the last such guard ends.
class TModalLoop {
public:
    explicit TModalLoop(TWindow& window);
    ~TModalLoop();
    TModalLoop(const TModalLoop&) = delete;
    TModalLoop& operator=(const TModalLoop&) = delete;

private:
    HWND handle_;
};

// Keyboard state as the window system reports it: high bit set while the key is down.
short GetKeyState(int virtualKey);
