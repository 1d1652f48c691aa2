#pragma once
// What every window benchmark needs: the application object, made once, a created window shown
// at a given client size, and the processor time of the calling thread.
#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/Window.h"

// The offscreen application, made on first use and left to the end of the process: destroyed
// among the exit handlers it would outlive the toolkit state its input devices still refer to.
inline void EnsureApplication() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "QuorvilBench";
    static char* argv[] = {name, nullptr};
    static TApplication& app = *std::make_unique<TApplication>(argc, argv, "Quorvil").release();
    (void)app;
}

// Seconds of processor time this thread has used: on a busy machine the wall clock also counts
// the time other processes had the processor, so stages are compared in this time.
inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Shows a created window and sizes it so that its client area is width x height pixels.
inline void ShowWithClientSize(TWindow& w, int width, int height) {
    w.ShowWindow(SW_SHOW);
    const TRect outer = w.GetWindowRect(), inner = w.GetClientRect();
    w.MoveWindow(outer.left, outer.top, width + outer.Width() - inner.Width(),
                 height + outer.Height() - inner.Height());
    PumpWaitingMessages();
}
