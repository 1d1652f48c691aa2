#pragma once
// The user of a fuzz target's or a replay test's window: presses A once, a second and a half
// after an input starts, and the window works on it as inside one command of the user (a run):
// the press ends every run the input started, reading a document and painting it, in any window.
// A loop that A cannot stop then runs into the fuzzer's timeout. When the input is done, a key
// the loops left unread is dropped and a press not yet made is not made, so that it neither
// stops the next input nor runs a command.
#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/Window.h"
#include "tests/drivers/TestSeam.h"

inline constexpr int kPatienceMs = 1500;

class ImpatientUser {
public:
    explicit ImpatientUser(TWindow& window) : window_(window), command_(window) {
        testseam::PostKeyAfter(window, 'A', kPatienceMs);
    }
    ~ImpatientUser() {
        // Looking for unread keys lets the toolkit paint other windows, which the presses can
        // still stop; none is made after the last look.
        MSG unread;
        while (PeekMessage(unread, window_.GetHandle(), WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {}
        testseam::CancelKeyAfter();
    }
    ImpatientUser(const ImpatientUser&) = delete;
    ImpatientUser& operator=(const ImpatientUser&) = delete;

private:
    TWindow& window_;
    TRun command_;
};
