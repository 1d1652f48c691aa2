#pragma once
// The message model: input for a window (keys, mouse, timer ticks, commands) arrives as messages
// with the window system's numbers and is dispatched at once. A handler that runs a long loop
// runs it as a TRun (platform/Run.h): while the run lasts, input for that window and the windows
// it owns waits in the queue, the loop takes what it wants with PeekMessage (a loop that waits
// for the user sleeps in WaitMessage until more comes), and the run's end dispatches the rest in
// order. A modal dialog or message box runs a loop of its own and
// takes its input at once, whatever its owner is doing. Outside runs nothing waits.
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
// Messages wait only for windows inside a run; elsewhere the toolkit's input is
// dispatched at once and nothing is found. PM_REMOVE removes the message from the queue.
bool PeekMessage(MSG& msg, HWND hwnd, UINT first, UINT last, UINT removeFlags);
// The same for the first waiting message that the test accepts.
bool PeekMessage(MSG& msg, HWND hwnd, const std::function<bool(const MSG&)>& accept,
                 UINT removeFlags);

// Puts the WM_CHAR message of a WM_KEYDOWN at the front of the queue (or dispatches it at once
// when its window is not busy). False when the key produces no character.
bool TranslateMessage(const MSG& msg);

// Queues a message for its window: dispatched from the toolkit's loop, or kept in the queue
// while the window is busy.
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Dispatches a message at once and returns the handler's result.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Lets the toolkit deliver everything pending (input, timers, repaints) without waiting.
void PumpWaitingMessages();
// Puts what loops drew on the screen and sleeps until the toolkit has something to deliver
// (input, a timer, a repaint), then delivers it: a loop that waits for the user's next message
// calls it when PeekMessage found none.
void WaitMessage();

// The abort key of a run: pressed without Ctrl or Alt while the innermost loop is a run, it
// waits for that run's polls as if pressed in the run's window, whichever window of the program
// has the keyboard (a letter typed into a text field of a window the run does not hold stays
// there); when the run ends without taking it, the window it was pressed in gets it.
inline constexpr int kAbortKey = 'A';

// True while the window or a window that owns it is in a run that holds its input.
bool IsBusy(const TWindow& window);

// True when no window is busy, no modal loop runs and no message waits: the state of the main
// event loop (checked there in debug builds, and after every test).
bool MessagesIdle();
