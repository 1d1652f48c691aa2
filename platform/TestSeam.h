#pragma once
// Seams for tests that drive the real widgets headless: input posted as toolkit events (so it
// takes the same path as a user's), and scripts for the next modal dialogs and message boxes.
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Win32Defs.h"

class TWindow;
class TFrameWindow;

namespace testseam {

// Posts a key press and release for the window's client widget; keyState holds MK_SHIFT,
// MK_CONTROL, MK_ALT. The character is derived from the key like a US keyboard would.
void PostKey(TWindow& window, UINT virtualKey, UINT keyState = 0);
// Posts a mouse message (WM_LBUTTONDOWN, WM_MOUSEMOVE ...) at a client point.
void PostMouse(TWindow& window, UINT message, TPoint point, UINT keyState = 0);
// Posts files dropped at a client point.
void PostDrop(TWindow& window, const std::vector<std::string>& files, TPoint point = {});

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

}  // namespace testseam
