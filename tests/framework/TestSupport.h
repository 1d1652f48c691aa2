#pragma once
// Small helpers of the window tests: waiting for posted input to arrive and what the message
// boxes said.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "platform/DC.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "tests/drivers/TestSeam.h"

// Runs pending toolkit events until the condition holds (bounded, never a timing assertion).
inline bool PumpUntil(const std::function<bool()>& done) {
    const std::uint64_t start = TickCount();
    while (!done()) {
        if (TickCount() - start > 10000)
            return false;
        PumpWaitingMessages();
    }
    return true;
}

// Shows the window with a client area of width x height pixels and lets it take the size.
inline void ShowWithClientSize(TWindow& window, int width, int height) {
    window.ShowWindow(SW_SHOW);
    const TRect outer = window.GetWindowRect(), inner = window.GetClientRect();
    window.MoveWindow(outer.left, outer.top, width + outer.Width() - inner.Width(),
                      height + outer.Height() - inner.Height());
    PumpWaitingMessages();
}

// The smallest rectangle around the client pixels in the rows fromRow..toRow - 1 whose colour
// matches; right is negative when none does.
inline TRect PixelBox(TWindow& window, const std::function<bool(COLORREF)>& match, int fromRow = 0,
                      int toRow = INT_MAX) {
    TClientDC dc(window);
    const TRect client = window.GetClientRect();
    TRect box{INT_MAX, INT_MAX, -1, -1};
    for (int y = std::max(fromRow, 0); y < std::min(toRow, client.bottom); ++y)
        for (int x = 0; x < client.right; ++x)
            if (match(dc.GetPixel(x, y)))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

// Presses the left button at `from`, moves halfway and releases it at `to`, as a user drags;
// the window has repainted afterwards.
inline void DragWithMouse(TWindow& window, TPoint from, TPoint to) {
    testseam::PostMouse(window, WM_LBUTTONDOWN, from, MK_LBUTTON);
    testseam::PostMouse(window, WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2},
                        MK_LBUTTON);
    testseam::PostMouse(window, WM_LBUTTONUP, to, 0);
    PumpWaitingMessages();
    window.UpdateWindow();
}

// The texts of the standard message boxes shown so far, in UTF-8.
inline std::vector<std::string> MessageBoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : testseam::MessageBoxes())
        texts.push_back(Cp1252ToUtf8(box.text));
    return texts;
}
