#pragma once
// What a client context draws goes into the window's surface and is marked there; the marked
// area reaches the screen at every poll of a running loop, when the loop asks for it and when the
// context goes, so that each frame of a loop is seen as it is drawn, also in a loop that a paint
// runs.
#include <QRect>

class QEvent;
class QObject;
class QWidget;

#include "platform/Win32Defs.h"

namespace detail {

struct DCImpl;

// A paint of a window is running (the toolkit's or Paint for the invalid area). What a client
// context draws meanwhile is marked as anywhere: a loop that the paint runs (a graph pass that
// follows its drawing on the screen) shows it at every poll; other windows' marks wait for the
// end of the paint. The paint is a frame on the message core's stack (detail/LoopStack.h), which
// keeps what waits for its end.
class PaintScope {
public:
    // `toolkitPainted`: the top-level widget the toolkit is painting, when it is the toolkit's.
    explicit PaintScope(QWidget* toolkitPainted = nullptr);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};
// While the toolkit paints a window, a poll inside the paint must not let it paint that window
// again: that would end the running paint's use of the window's store under it. The event that
// asked for it is dropped, and the window is repainted once the outermost paint has ended.
bool DeferRepaintEvent(QObject* target, const QEvent& e);
// True while a flush copies the surface to the screen: the toolkit's paint then copies only and
// leaves Paint for the invalid area to the ordinary repaint.
bool Flushing();

// The context starts marking what it draws on the window's surface.
void StartMarking(DCImpl& dc, HWND window);
// Puts what the context drew since its last flush on the screen.
void FlushMarked(DCImpl& dc);
// Flushes the context one last time and stops its marking.
void EndMarking(DCImpl& dc);
// Flushes every marking context (every poll of a running loop).
void FlushAllMarked();

} // namespace detail
