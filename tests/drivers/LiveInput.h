#pragma once
// Acting on the program as a user does, for tests that drive the whole program: key and mouse
// input goes through the window system's own input path (the window under a point gets a click,
// the focus window gets the keys, a modal window blocks the others), and what the screen shows
// is read back from the screen itself.
//
// A modal dialog or a long command runs its own event loop, so a test cannot send a key and go
// on. It writes a user script instead: steps that wait for a condition or act, run from a timer
// in whatever loop the program runs at that moment, with a time limit that fails the test rather
// than letting it hang.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Win32Defs.h"

namespace live {

// ---- what the user sees ----

// A top-level window as the screen shows it. `handle` is the program's window; a window of the
// toolkit's own (file dialog, the menu that is open) has none.
struct ScreenWindow {
    HWND handle = nullptr;
    std::string caption; // Windows-1252
    TRect frame;         // outer rectangle, decorations included, in screen coordinates
    TRect client;        // the client area in screen coordinates
    TRect titleBar;      // the caption bar a window manager draws above it; empty where none is
    bool active = false;
    bool modal = false;
    bool visible = false;
    bool minimised = false; // as the window manager shows it
};

std::vector<ScreenWindow> TopWindows();
// The visible top-level windows with exactly this caption.
std::vector<ScreenWindow> WindowsCaptioned(std::string_view caption);
// The active window; caption empty and handle null when no window is active.
ScreenWindow ActiveWindow();
// Whether the window system gives the keyboard to the window. On the X server the toolkit counts
// a window active as soon as it asks the window manager to activate it, before the server gives
// it the keyboard, and a focus-out of the window closed before may still take that back a moment
// later: a window is settled active once the server gives it the keyboard as well. Elsewhere the
// active window has it.
bool HoldsKeyboard(const ScreenWindow& window);
// The program's top-level window the screen shows at a point, the one in front where windows
// overlap (on the X server as its window manager stacks them); caption empty and handle null
// when none of the program's windows is there.
ScreenWindow WindowAt(TPoint screenPoint);
// Whether a menu (or another pop-up of the toolkit's own, a list that drops down) is open.
bool PopupOpen();
// The item the open menu highlights, as it shows it ("&" marks and the shortcut dropped); empty
// when no menu is open or none of its items is highlighted.
std::string HighlightedMenuItem();
// The window (control or plain window) that has the keyboard focus, null when none of the
// program's windows has it.
HWND FocusWindow();
// A control of a dialog or window by its id, null when it has none.
HWND ControlOf(HWND window, int id);
// Where a window or control lies on the screen, and its centre.
TRect ScreenRectOf(HWND window);
TPoint CentreOf(HWND window);
// The screen rectangle of the visible button, label or field inside a top-level window whose
// text reads `text` ("&" marks ignored); empty when there is none.
TRect ControlRectWithText(const ScreenWindow& window, std::string_view text);
// The items of the window's menu bar as the screen shows them, left to right ("&" marks
// dropped); empty when it has none.
std::vector<std::string> MenuBarTexts(const ScreenWindow& window);
// The screen size.
TSize ScreenSize();
// Whether windows are shown on an X server (where a window manager frames, places and activates
// them), rather than on the headless platform.
bool OnXServer();

// The pixels of a screen area, read from what was flushed to the screen.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours; // row by row
    COLORREF At(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
    bool Empty() const { return colours.empty(); }
    // How many pixels have this colour, and how many differ from it.
    int Count(COLORREF colour) const;
    int CountOther(COLORREF colour) const;
    bool SavePng(const std::string& path) const;
};
// The client area of a window (in its top-level window) as the screen shows it.
Pixels GrabClient(HWND window);
Pixels GrabScreenRect(const TRect& rect);

// ---- input (queued: it is delivered in order by whatever event loop runs next) ----

// Key press and release of a virtual key (VK_*) for the focus window; modifiers are MK_SHIFT,
// MK_CONTROL and MK_ALT, pressed before the key and released after it.
void PressKey(UINT virtualKey, UINT modifiers = 0);
// Types Windows-1252 text key by key into the focus window.
void TypeText(std::string_view text);
// Left button (or MK_RBUTTON) at a screen point of the window under that point. A press on a
// window's title bar raises and activates it, as its window manager does.
void Click(TPoint screenPoint, UINT button = MK_LBUTTON);
void DoubleClick(TPoint screenPoint, UINT button = MK_LBUTTON);
void MoveMouse(TPoint screenPoint);
// Presses at `from`, moves in `steps` moves to `to`, releases there.
void Drag(TPoint from, TPoint to, int steps = 8, UINT button = MK_LBUTTON);
// The halves of a drag for a test that reads the screen while the button is held: the pointer
// moves to the point and presses there, or releases there.
void PressButton(TPoint screenPoint, UINT button = MK_LBUTTON);
void ReleaseButton(TPoint screenPoint, UINT button = MK_LBUTTON);
// Moves with the held button in `steps` moves from one point to another.
void MoveInSteps(TPoint from, TPoint to, int steps);
// Asks a top-level window to close as its close box does (the window manager's request).
void CloseBox(const ScreenWindow& window);
// Input from the X server's own pointer and keyboard (its test extension, through xdotool), which
// the window manager takes as a user's. On the X server only; elsewhere it does nothing.
// A click of the close button the window manager draws at the right end of the title bar.
void ClickFrameCloseButton(const ScreenWindow& window);
// Keys pressed together as xdotool names them ("alt+F4", a binding of the window manager).
void PressServerKeys(const std::string& keys);
// Asks the window manager to minimise a top-level window as the minimise button of its frame
// does; on the X server the request goes through the server to its window manager, which takes
// it for a window it has put on the screen (one it made active).
void Minimise(const ScreenWindow& window);
// Asks a top-level window to grow by dx, dy (shrink when negative) as the window manager does
// when the user drags the lower right corner of its frame; on the X server the request goes
// through the server and its window manager.
void ResizeBy(const ScreenWindow& window, int dx, int dy);
// Asks a top-level window to move its frame's top left corner to a screen point as the window
// manager does when the user drags its title bar; on the X server the request goes through the
// server and its window manager.
void MoveFrameTo(const ScreenWindow& window, TPoint topLeft);
// On the X server: reports the window's losing the keyboard to the program as the server does,
// while the server leaves it the keyboard (as a focus-out read late, of a window closed
// meanwhile, may find it).
void ReportFocusOut(const ScreenWindow& window);
// True once everything queued so far was delivered.
bool InputDelivered();

// Runs the event loop until the condition holds or the time is up; false on time-out.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// ---- user scripts ----

class UserScript {
public:
    explicit UserScript(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~UserScript();
    UserScript(const UserScript&) = delete;
    UserScript& operator=(const UserScript&) = delete;

    // A step that waits until the condition holds.
    UserScript& Wait(std::string what, std::function<bool()> holds);
    // A step that acts once (it may send input, read the screen, check what it sees).
    UserScript& Do(std::string what, std::function<void()> act);
    // Fails the script at this step with `message` unless the check holds.
    UserScript& Expect(std::string what, std::function<bool()> check);

    // Conveniences built of the steps above.
    // Waits until the window is active and the window system gives it the keyboard
    // (HoldsKeyboard): the active window a moment later.
    UserScript& WaitActive(std::string caption);
    // Waits until a window whose caption starts with `prefix` is active, as WaitActive.
    UserScript& WaitActivePrefix(std::string prefix);
    UserScript& WaitGone(std::string caption);
    UserScript& Key(UINT virtualKey, UINT modifiers = 0);
    UserScript& Type(std::string text);
    UserScript& ClickControl(int id);        // a control of the active window
    UserScript& ClickText(std::string text); // a button of the active window by label
    UserScript& ClickAt(std::function<TPoint()> where);
    // Chooses a menu item of the active window through its menu bar with real clicks: each text
    // is what an item shows ("&" marks and the shortcut after a tab ignored).
    UserScript& ChooseMenu(std::vector<std::string> path);
    // Waits until the last input was delivered and the program's loops had a turn.
    UserScript& Settle();

    // Starts the steps from a timer; they run while any loop of the program runs.
    void Start();
    // Starts (if needed) and runs the event loop until the script ends. True when every step
    // was done; false on a failed check or time-out (Failure() says which step).
    bool Run();
    bool Finished() const;
    bool Failed() const;
    std::string Failure() const;

    struct State; // the steps and how far they got, shared with the timer that runs them

private:
    std::shared_ptr<State> state_;
};

} // namespace live
