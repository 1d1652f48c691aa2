#pragma once
// What a client context draws goes into the window's surface and is marked there; the marked
// area reaches the screen at every poll of a running loop, when the loop asks for it and when the
// context goes, so that each frame of a loop is seen as it is drawn, also in a loop that a paint
// runs.
#include <QRect>

#include "platform/Win32Defs.h"

namespace detail {

struct DCImpl;

// A paint of a window is running (the toolkit's or Paint for the invalid area). What a client
// context draws meanwhile is marked as anywhere: a loop that the paint runs (a graph pass that
// follows its drawing on the screen) shows it at every poll; other windows' marks wait for the
// end of the paint.
class PaintScope {
public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};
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
