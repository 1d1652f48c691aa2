#pragma once
// A run is a long loop of a handler (drawing, searching, animating, dragging), and it is one
// object: the handler that starts the loop owns a TRun for the window it works in, and the run
// owns everything the loop changes about the program while it lasts: the window is busy (its
// input and that of the windows it owns waits in the queue), the caption shows its hint (or holds
// its own), the keyboard and the mouse may be its, the loops inside read its traits (an
// animation, a slider's redraw, a slow drawing shown line by line) and its abort state. Its end
// gives all of it back, however the loop ends (return, A, error, exception), and dispatches what
// waited, in order. A dialog working on one of its own commands is no run: its input reaches it
// at once, and it answers what would start that work again itself, counting the work in a
// WorkScope of its own (the inventory refuses its commands with "am Bearbeiten").
//
// Where a key pressed during a run goes: to the run's polls when it is pressed in the run's
// window or a window it owns (not a dialog whose modal loop was open before a paint began that
// the run draws in: that dialog stands in front of the drawing and gets its keys once the
// drawing has ended); the abort key A also from any other window of the program (a text
// field it is typed into keeps it, and so does an open menu). A poll that takes A ends the run and
// every run open below it down to the nearest modal loop (a paint run inside a poll of another
// window's loop ends that loop too, a drawing inside the reading of a document the reading), and
// those its command starts afterwards until its outermost run ends. The runs are one command of
// the user unless input that a look of the run below let through opened them: that is the next
// command. Only a window's own A leaves its picture cut: a run that A or a close meant for a
// window of another command ended (A pressed in a window whose run waits below, the next
// command's run that took A, the close of a window) has its window draw the picture whole again
// once the loops have returned. A modal dialog, a message box, a toolkit dialog and a paint are
// loops too: each is a frame on the same stack (platform/detail/MessageCore.cpp) and takes its
// input at once; a modal frame is where a command's runs end. Polling the keys outside a run is a
// programming error (reported at once in debug builds). A loop of many short steps asks the run
// whether a look at the keys is due (TRun::PollDue): one clock for the whole program says so once
// a few milliseconds have passed since the program last looked at its input.
//
// Who may destroy a window while a run of it is on the stack: no one. A window is in use while a
// run of it or of a window it owns (its dialogs; the launcher owns every graph window), or a paint
// of one of them, is on the stack: the loops and the handlers below them (a menu command, a
// dialog's button, a slider's press) still work with it. A close asked for meanwhile (the close
// box, Alt+F4, the window's own command, the program's quit) ends those runs at once, as A does,
// and waits: once no loop is open any more the window asks its questions (whether to save) and
// goes, or stays. A destruction asked for meanwhile (a window that goes with another) takes the
// window off the screen at once and tears it down then; until then every run of the window starts
// ended. Only a delete of the window object does not wait: it tears the window down at once,
// whatever is on the stack, so a window object is freed only once no loop can use it any more
// (TWindow::CallAfterLoops), and so are the toolkit's widgets of a window that went. The answer
// to a question box acts at once: a drawing that a paint started inside the box's loop ends with
// it, and its window draws the picture whole again once the loops have returned.
#include <chrono>
#include <string>
#include <string_view>

#include "platform/Win32Defs.h"

class TWindow;
struct MSG;

// What the loops inside a run read about it.
enum RunTrait : unsigned {
    kRunPlain = 0,
    // An animation draws its frames: the loops inside leave the keys to it and show no hint.
    kRunAnimation = 1u << 0,
    // A slider's redraw of a parameter: the loops inside poll for A alone, the slider's own
    // keys wait for its end.
    kRunParameterRedraw = 1u << 1,
    // A slow drawing done off the screen is shown in the window line by line.
    kRunLiveDrawing = 1u << 2,
};

class TRun {
public:
    explicit TRun(TWindow& window, unsigned traits = kRunPlain);
    ~TRun();
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    TWindow& Window() const { return window_; }

    // Shows the caption while the run lasts; a run inside another run of the window that shows
    // one (or inside an animation) leaves that one standing. The end gives the window its own
    // caption back (TWindow::RestoreCaption) unless someone else changed it meanwhile.
    void ShowCaption(std::string_view caption);
    // Shows the caption and holds it while the run lasts (a series counting what it made): the
    // hints of other runs and the window's own captions (TRun::HoldsCaption) leave it standing.
    void HoldCaption(std::string_view caption);
    // The keyboard goes to the run's window; the end gives it back to the window that had it.
    void TakeFocus();
    // The mouse goes to the run's window (a drag); the end releases it.
    void TakeCapture();

    // True once A was taken by this run or by a run of the same command.
    bool Aborted() const { return aborted_; }
    // Ends this run and the runs of its command (the open runs down to the nearest modal loop);
    // a run started inside them starts ended.
    void Abort();
    // Ends them for the sake of `cause` (the window the abort key was pressed in, a window that
    // closes; null: a question answered below them): a run of a command without a run of `cause`
    // (or of a window it owns or that owns it) was cut short for another window, and its window
    // draws its picture whole again once the loops have returned.
    void AbortFor(const TWindow* cause);

    // The innermost open run that holds the window's input (of the window or of a window that
    // owns it), or null.
    static TRun* Of(const TWindow& window);
    // True while an open run of the window itself has the trait.
    static bool Has(const TWindow& window, unsigned trait);
    // True while an open run of the window holds its caption.
    static bool HoldsCaption(const TWindow& window);
    // True when a poll of the window takes the key message: pressed in the window or in a window
    // it owns, but not in a dialog whose modal loop was open before a paint began that the run
    // draws in (the dialog stands in front of the drawing: its keys wait for the drawing's end
    // and then reach it).
    static bool PollTakes(const TWindow& window, const MSG& key);
    // The run a key poll of the window belongs to. A poll outside every run is a programming
    // error: a debug build stops with a message naming the window; otherwise null.
    static TRun* ForPoll(const TWindow& window);

    // Whether a loop of many short steps looks at the keys now: true once kPollInterval has passed
    // since the program last looked at its input (a poll of any loop, any window). A look lets the
    // toolkit process its events, which costs far more than a step; asking only reads the clock,
    // so a loop asks every few steps (the cheaper its step, the more steps between two asks).
    static bool PollDue();
    static constexpr std::chrono::milliseconds kPollInterval{5};

private:
    TWindow& window_;
    HWND handle_;
    unsigned traits_;
    bool aborted_ = false;
    bool endedForAnother_ = false;
    std::string caption_; // the hint it shows, empty when none
    std::string captionBefore_;
    bool holdsCaption_ = false;
    HWND focusBefore_ = nullptr;
    bool tookFocus_ = false;
    bool tookCapture_ = false;
};
