#pragma once
// Small helpers of the window tests: waiting for posted input to arrive and what the message
// boxes said.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/TestSeam.h"
#include "platform/Window.h"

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
