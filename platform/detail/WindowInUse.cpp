// A window in use by what is on the loop stack: a run of it or of a window it owns, or a paint of
// one of them. Such a window is not torn down before they have returned; a close ends them.
#include <algorithm>

#include "platform/Run.h"
#include "platform/Window.h"
#include "platform/detail/LoopStack.h"
#include "platform/detail/WindowImpl.h"

namespace detail {

namespace {

// The frame keeps the window in use: a run of the window or of a window it owns, or a paint of
// one of their top-level widgets.
bool KeepsInUse(const LoopFrame& f, const TWindow& window) {
    if (f.kind == LoopFrame::Kind::Run)
        return f.run && Owns(window.GetHandle(), f.run->Window());
    if (f.kind != LoopFrame::Kind::Paint || !f.toolkitPainted)
        return false;
    const TWindow* painted = WindowOfWidget(f.toolkitPainted);
    return painted && Owns(window.GetHandle(), *painted);
}

} // namespace

bool InUse(const TWindow& window) {
    const auto& frames = LoopFrames();
    return window.GetHandle() && std::any_of(frames.begin(), frames.end(), [&](const LoopFrame& f) {
               return KeepsInUse(f, window);
           });
}

void EndRunsOf(const TWindow& window) {
    auto& frames = LoopFrames();
    auto first = std::find_if(frames.begin(), frames.end(),
                              [&](const LoopFrame& f) { return KeepsInUse(f, window); });
    for (auto f = first; f != frames.end(); ++f)
        if (f->run)
            f->run->AbortFor(&window);
    ForgetHeldFor(window);
}

void EndRunsInside(const TWindow& dialog) {
    auto& frames = LoopFrames();
    const HWND h = dialog.GetHandle();
    const auto loop = std::find_if(frames.rbegin(), frames.rend(), [h](const LoopFrame& f) {
        return h && f.kind == LoopFrame::Kind::Modal && f.window == h;
    });
    for (auto f = frames.rbegin(); f != loop; ++f)
        if (f->run)
            f->run->AbortFor(nullptr);
}

} // namespace detail
