#pragma once
// The one stack of what is in progress, innermost last: the loops (a run of a window, a modal
// loop, an open popup menu or list of the toolkit) and what the flushing of the screen keeps
// while they draw (a paint, a flush, a client context that marks what it draws). Each frame holds
// its own state, so that what a loop leaves behind goes with its frame: back in the main event
// loop the stack is empty, unless a popup is open.
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <vector>

#include "platform/Win32Defs.h"

class TRun;
class TWindow;

namespace detail {

struct DCImpl;

// Every member but the kind has an initialiser, so that a frame is written with its kind and the
// members it sets alone ({.kind = Kind::Modal, .toolkit = popup}).
struct LoopFrame {
    enum class Kind {
        Run,     // a run of a window: its input waits for the run's polls
        Modal,   // a dialog, a message box, a toolkit dialog or popup: takes its input at once
        Paint,   // a paint of a window, the toolkit's or Paint for the invalid area
        Flush,   // a copy of a window's surface to the screen
        Marking, // a client context that marks what it draws, for as long as it lives
    };
    Kind kind;
    HWND window = nullptr; // a run's window; a modal loop's dialog (null for a toolkit dialog)
    TRun* run = nullptr;   // a run's object
    // The toolkit's dialog or open popup (a menu, a list) of a modal frame: the keys typed into
    // it are its own, whatever runs below or above it.
    QPointer<QWidget> toolkit{};
    // A paint: the top-level widget the toolkit paints (null for Paint of the invalid area). The
    // outermost paint keeps the windows whose repaint waits for its end.
    QWidget* toolkitPainted = nullptr;
    std::vector<QPointer<QWidget>> deferredRepaints{};
    // The windows the window system resized meanwhile: the toolkit would repaint them at once.
    std::vector<QPointer<QWidget>> deferredResizes{};
    DCImpl* marking = nullptr; // a marking context
    // A run's poll took the abort key pressed in this window, whose own run waits below for it:
    // the key ends the runs for that window's sake.
    HWND abortKeyOf = nullptr;
    // A run: how deep in looks at the input it opened, and whether it starts a command of its
    // own (the user's input that a look of the run below let through, or the first run).
    int lookDepth = 0;
    bool startsCommand = false;

    bool IsLoop() const { return kind == Kind::Run || kind == Kind::Modal; }
    bool busy() const { return kind == Kind::Run; }
};

// The frames of the message core, innermost last.
std::vector<LoopFrame>& LoopFrames();

// Opens the frame of a run (run given) or of a dialog's modal loop, innermost.
void PushLoop(HWND window, TRun* run);

// True when the window `owner` is w or owns it (its parent, or the parent's parent...).
bool Owns(HWND owner, const TWindow& w);

// Dispatches, in order, what waited for windows that are busy no more; then lets the toolkit
// paint what they invalidated meanwhile.
void ReleaseHeld();

// The innermost run or modal loop, or null.
const LoopFrame* InnermostLoop();

// The outermost and the innermost frame of the kind, or null.
LoopFrame* OutermostFrame(LoopFrame::Kind kind);
LoopFrame* InnermostFrame(LoopFrame::Kind kind);

// How many messages and keys wait for their window's run to end.
std::size_t WaitingMessages();

// Makes the next look at the input of a loop of many short steps due after the wait (zero: at
// once), whenever the program last looked at it.
void NextPollIn(std::chrono::nanoseconds wait);
// When the next look of such a loop is due.
std::chrono::steady_clock::time_point NextPollAt();

// What waited for the stack to empty (windows closed meanwhile) is done once it is.
void FrameRemoved();

// Removes the innermost frame of the kind that `matches`.
template <typename Match>
void RemoveFrame(LoopFrame::Kind kind, Match matches) {
    auto& frames = LoopFrames();
    for (auto it = frames.end(); it != frames.begin();)
        if ((--it)->kind == kind && matches(*it)) {
            frames.erase(it);
            FrameRemoved();
            return;
        }
}

} // namespace detail
