#pragma once
// Waiting in tests for what the window system does in its own time: bounded waits that keep the
// toolkit's events flowing, never timing assertions.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <functional>

#include "platform/System.h"
#include "platform/Window.h"
#include "platform/detail/WindowImpl.h"

inline bool WaitUntil(const std::function<bool()>& done) {
    std::uint64_t start = TickCount();
    while (!done()) {
        if (TickCount() - start > 5000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The window system's window of a top-level window.
inline QWindow* WindowOf(const TWindow& w) {
    QWidget* top = w.Impl().TopWidget();
    return top ? top->windowHandle() : nullptr;
}
