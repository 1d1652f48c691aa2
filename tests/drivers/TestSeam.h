#pragma once
// Test drivers, linked by the tests only (the program holds just the null hooks of
// platform/detail/TestHooks.h, which linking these installs).
// Seams for tests that drive the real widgets headless: input posted as toolkit events (so it
// takes the same path as a user's), and scripts for the next modal dialogs and message boxes.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GdiObjects.h"
#include "platform/Geometry.h"
#include "platform/Win32Defs.h"

class TWindow;
class TFrameWindow;
class TDialog;

namespace testseam {

// Posts a key press and release for the window's client widget; keyState holds MK_SHIFT,
// MK_CONTROL, MK_ALT. The character is derived from the key like a US keyboard would.
void PostKey(TWindow& window, UINT virtualKey, UINT keyState = 0);
// A user who presses the key once after the time has passed (with again, each time that much
// time has passed once more), when the window lets the toolkit run its timers (a loop that
// polls the keys does); a later call replaces the presses still waiting.
void PostKeyAfter(TWindow& window, UINT virtualKey, int milliseconds, bool again = false);
// The presses still waiting are not made.
void CancelKeyAfter();
// Posts a mouse message (WM_LBUTTONDOWN, WM_MOUSEMOVE ...) at a client point.
void PostMouse(TWindow& window, UINT message, TPoint point, UINT keyState = 0);
// The same once the time has passed, when the window lets the toolkit run its timers (a drag
// that waits for the mouse does); nothing when the window went meanwhile.
void PostMouseAfter(TWindow& window, UINT message, TPoint point, UINT keyState, int milliseconds);
// Makes the call once the time has passed, from whichever loop lets the toolkit run its timers
// then.
void CallAfter(int milliseconds, std::function<void()> call);
// The next look at the keys of a loop of many short steps (TRun::PollDue) is due after the wait
// (zero: at its first ask), however long ago the program last looked at its input.
void NextPollIn(std::chrono::nanoseconds wait);
// When that next look is due.
std::chrono::steady_clock::time_point NextPollAt();
// Posts files dropped on the window.
void PostDrop(TWindow& window, const std::vector<std::string>& files);
// Clicks the close box of a top-level window (the request the window manager sends); false
// when the window has no frame of its own.
bool ClickCloseBox(TWindow& window);

// Saves what the window shows, frame contents and menu bar included, as a PNG file.
bool SaveWindowImage(TWindow& window, const std::string& pngPath);
// What the screen shows of the window's client area now, read back from the window system:
// the picture last flushed there, not a new paint. Empty (0 x 0) when the window is not shown.
TBitmap GrabClientFromScreen(TWindow& window);
// How many times the window's client surface was copied to the screen so far (every flush of a
// loop's drawing and every repaint).
std::uint64_t ScreenCopies(TWindow& window);
// Chooses a menu item as a user would: the enablers run first; a greyed item does nothing.
// False when the frame's menu has no such item.
bool ChooseMenuItem(TFrameWindow& frame, UINT id);
// The state of a menu item after its enabler ran (as the user sees it when the menu opens).
struct MenuItemState {
    bool exists = false;
    bool enabled = false;
    bool checked = false;
    std::string text;
};
MenuItemState MenuItem(TFrameWindow& frame, UINT id);

// ---- modal dialogs and message boxes ----

// A script acts on the next modal dialog or message box once it is shown, in the order the
// scripts were queued. While a dialog stays open after its script, it gets the next script.
using DialogScript = std::function<void(TDialog&)>;
void ScriptNextDialog(DialogScript script);
// The next modal dialog or message box is ended by clicking the button with this id.
void ScriptNextMessageBox(int buttonId);
// The next file, print or printer-setup dialog is answered: ok with the value (a path for file
// dialogs), or cancelled.
void AnswerNextChooser(bool ok, std::string value = {});
std::size_t PendingScripts();
void ClearScripts();
// With this on, a modal dialog that finds no script closes at once with Cancel (2) and is
// counted, so that a test never waits for a user.
void SetCancelUnscriptedModals(bool on);
int UnscriptedModalCount();
// How many modal dialogs and message boxes were shown since the start.
int ShownModalCount();

// What the standard message boxes said.
struct MessageBoxRecord {
    std::string caption;
    std::string text;
    UINT type = 0;
    int result = 0;
};
const std::vector<MessageBoxRecord>& MessageBoxes();
void ClearMessageBoxes();

// ---- acting on a dialog as a user would ----

// Replaces a field's text by typing it key by key (the field's limit applies).
void TypeText(TDialog& dialog, int id, std::string_view text);
// Clicks a button, check box or radio button; false when it is missing, hidden or disabled.
bool Click(TDialog& dialog, int id);
// Chooses entry index of a combo box or list box as a click would.
bool Select(TDialog& dialog, int id, int index);
// Presses a key in the control that has the focus (Enter, Escape ...).
void PressKey(TDialog& dialog, UINT virtualKey);
// The text a control shows.
std::string TextOf(TDialog& dialog, int id);
// What a field shows on the screen (masked fields show bullets).
std::string DisplayedText(TDialog& dialog, int id);
bool IsChecked(TDialog& dialog, int id);
bool IsVisible(TDialog& dialog, int id);
// How much room a field or label gives a text in its font, in logical pixels: a field the
// width of its line of text inside its frame and margins, with the caret behind the text; a
// label its own size. A field scrolls a text that does not fit, a label cuts it.
struct TextRoom {
    int neededWidth = 0;
    int neededHeight = 0;
    int width = 0;
    int height = 0;
    bool Fits() const { return neededWidth <= width && neededHeight <= height; }
};
// For the text the control shows, or for another text (Windows-1252).
TextRoom RoomForText(TDialog& dialog, int id);
TextRoom RoomForText(TDialog& dialog, int id, std::string_view text);

// ---- printing ----

// Print jobs go to PDF files in this folder (empty: the real printer, or the home folder when
// the system has none).
void SetPrintOutputFolder(const std::string& folder);
// The pages of the last print job as drawn.
std::vector<TBitmap> LastPrintedPages();
// The abort dialog of the running print job, or null.
TDialog* PrintAbortDialog();

// ---- clipboard ----

// The PNG on the clipboard, decoded; null when there is none.
std::unique_ptr<TBitmap> ClipboardPng();
// Puts bytes of a type ("image/bmp") on the clipboard, as another program offers a picture.
void OfferOnClipboard(const std::string& type, const std::vector<std::uint8_t>& bytes);

} // namespace testseam
