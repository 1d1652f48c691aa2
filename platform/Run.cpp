// The runs: each is a frame on the loop stack of the message core, which keeps their input
// waiting; what a run owns while it lasts is given back by its end.
#include "platform/Run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/Window.h"
#include "platform/detail/LoopStack.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

namespace {

// The window or a window that owns it is to close once its runs have returned.
bool Closing(const TWindow& window) {
    for (const TWindow* w = &window; w; w = w->GetParent())
        if (WaitsToClose(w->Impl().life))
            return true;
    return false;
}

// Which of the commands on the stack (counted from the outermost) have a run of the window, of a
// window it owns or of a window that owns it: the commands a close of it or its abort key ends
// as their own.
std::vector<bool> CommandsOf(const TWindow* cause) {
    std::vector<bool> causes;
    for (const LoopFrame& f : LoopFrames()) {
        if (f.startsCommand)
            causes.push_back(false);
        if (cause && f.run && !causes.empty() &&
            (Owns(cause->GetHandle(), f.run->Window()) || Owns(f.window, *cause)))
            causes.back() = true;
    }
    return causes;
}

// A run of the window was ended for another window's sake: once the loops have returned, the
// window draws its picture whole again (once, however many of its runs were cut).
void DrawWholeAfterLoops(TWindow& window) {
    if (Closing(window) || std::exchange(window.Impl().drawWholePending, true))
        return;
    window.CallAfterLoops([&window] {
        window.Impl().drawWholePending = false;
        if (window.GetHandle() && !Closing(window))
            window.DrawWholeAgain();
    });
}

} // namespace

TRun::TRun(TWindow& window, unsigned traits)
    : window_(window), handle_(window.GetHandle()), traits_(traits) {
    // Started inside a run that A ended, it belongs to the same command and ends as well.
    const LoopFrame* top = InnermostLoop();
    aborted_ = (top && top->run && top->run->aborted_) || Closing(window);
    PushLoop(handle_, this);
}

TRun::~TRun() {
    RemoveFrame(LoopFrame::Kind::Run, [this](const LoopFrame& f) { return f.run == this; });
    if (handle_ && TWindow::FromHandle(handle_) == &window_) {
        if (tookCapture_ && TWindow::GetCapture() == handle_)
            TWindow::ReleaseCapture();
        if (tookFocus_ && focusBefore_ != handle_ && TWindow::GetFocus() == handle_)
            if (TWindow* before = TWindow::FromHandle(focusBefore_))
                before->SetFocus();
        if (!caption_.empty() && window_.GetCaption() == caption_)
            window_.RestoreCaption(captionBefore_);
        if (endedForAnother_)
            DrawWholeAfterLoops(window_);
    }
    if (handle_)
        ReleaseHeld();
}

void TRun::ShowCaption(std::string_view caption) {
    if (!handle_ || caption.empty())
        return;
    for (const LoopFrame& f : LoopFrames())
        if (f.run && f.run != this && &f.run->window_ == &window_ &&
            (!f.run->caption_.empty() || (f.run->traits_ & kRunAnimation)))
            return;
    if (caption_.empty())
        captionBefore_ = window_.GetCaption();
    caption_ = caption;
    window_.SetCaption(caption_);
}

void TRun::HoldCaption(std::string_view caption) {
    if (!handle_ || caption.empty())
        return;
    if (caption_.empty())
        captionBefore_ = window_.GetCaption();
    caption_ = caption;
    holdsCaption_ = true;
    window_.SetCaption(caption_);
}

void TRun::TakeFocus() {
    if (!handle_)
        return;
    const HWND before = window_.SetFocus();
    if (!tookFocus_)
        focusBefore_ = before;
    tookFocus_ = true;
}

void TRun::TakeCapture() {
    if (!handle_)
        return;
    window_.SetCapture();
    tookCapture_ = true;
}

void TRun::Abort() {
    const auto& frames = LoopFrames();
    const auto own = std::find_if(frames.rbegin(), frames.rend(),
                                  [this](const LoopFrame& f) { return f.run == this; });
    const HWND keyOf = own != frames.rend() ? own->abortKeyOf : nullptr;
    const TWindow* pressedIn = keyOf ? TWindow::FromHandle(keyOf) : nullptr;
    AbortFor(pressedIn ? pressedIn : &window_);
}

void TRun::AbortFor(const TWindow* cause) {
    auto& frames = LoopFrames();
    const std::vector<bool> causes = CommandsOf(cause);
    int command = -1;
    std::vector<int> commandOf(frames.size(), -1);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        command += frames[i].startsCommand ? 1 : 0;
        commandOf[i] = command;
    }
    const auto end = [&](TRun& run, int runCommand) {
        if (run.aborted_)
            return;
        run.aborted_ = true;
        run.endedForAnother_ = runCommand >= 0 && !causes[static_cast<std::size_t>(runCommand)];
    };
    for (std::size_t i = frames.size(); i-- > 0 && frames[i].kind != LoopFrame::Kind::Modal;)
        if (frames[i].run)
            end(*frames[i].run, commandOf[i]);
    end(*this, -1);
}

TRun* TRun::Of(const TWindow& window) {
    const auto& frames = LoopFrames();
    for (auto f = frames.rbegin(); f != frames.rend(); ++f)
        if (f->run && (&f->run->window_ == &window || Owns(f->window, window)))
            return f->run;
    return nullptr;
}

bool TRun::Has(const TWindow& window, unsigned trait) {
    const auto& frames = LoopFrames();
    return std::any_of(frames.begin(), frames.end(), [&](const LoopFrame& f) {
        return f.run && &f.run->window_ == &window && (f.run->traits_ & trait) != 0;
    });
}

bool TRun::HoldsCaption(const TWindow& window) {
    const auto& frames = LoopFrames();
    return std::any_of(frames.begin(), frames.end(), [&](const LoopFrame& f) {
        return f.run && &f.run->window_ == &window && f.run->holdsCaption_;
    });
}

bool TRun::PollTakes(const TWindow& window, const MSG& key) {
    const TWindow* pressed = TWindow::FromHandle(key.hwnd);
    if (!pressed || !Owns(window.GetHandle(), *pressed))
        return false;
    const TRun* run = Of(window);
    const auto& frames = LoopFrames();
    auto f = std::find_if(frames.rbegin(), frames.rend(),
                          [run](const LoopFrame& frame) { return run && frame.run == run; });
    bool inPaint = false;
    for (; f != frames.rend(); ++f) {
        inPaint = inPaint || f->kind == LoopFrame::Kind::Paint;
        if (inPaint && f->kind == LoopFrame::Kind::Modal && Owns(f->window, *pressed))
            return false;
    }
    return true;
}

TRun* TRun::ForPoll(const TWindow& window) {
    TRun* run = Of(window);
#ifndef NDEBUG
    if (!run) {
        const std::string caption = window.GetHandle() ? window.GetCaption() : std::string();
        std::fprintf(stderr, "key poll of window \"%s\" outside a run: open a TRun for the loop\n",
                     caption.c_str());
        std::abort();
    }
#endif
    return run;
}

bool TRun::PollDue() {
    return std::chrono::steady_clock::now() >= NextPollAt();
}
