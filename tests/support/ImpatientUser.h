#pragma once
// The user of a fuzz target's or a replay test's window: presses A a second and a half after an
// input starts and again every second and a half (one press stops one run: reading a document,
// then painting it), and the window treats keys as it does inside a handler (they wait for the
// polls of its loops). A loop that A cannot stop then runs into the fuzzer's timeout. When the
// input is done, a key the loops left unread is dropped and the presses still waiting are not
// made, so that they neither stop the next input nor run a command.
#include "platform/Messages.h"
#include "tests/drivers/TestSeam.h"
#include "platform/Window.h"

inline constexpr int kPatienceMs = 1500;

class ImpatientUser {
public:
    explicit ImpatientUser(TWindow& window) : window_(window), loop_(window) {
        testseam::PostKeyAfter(window, 'A', kPatienceMs, true);
    }
    ~ImpatientUser() {
        // Looking for unread keys lets the toolkit paint other windows, which the presses can
        // still stop; none is made after the last look.
        MSG unread;
        while (PeekMessage(unread, window_.GetHandle(), WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        }
        testseam::CancelKeyAfter();
    }
    ImpatientUser(const ImpatientUser&) = delete;
    ImpatientUser& operator=(const ImpatientUser&) = delete;

private:
    TWindow& window_;
    TBusyScope loop_;
};
