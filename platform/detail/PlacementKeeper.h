#pragma once
// Keeps the outer rectangle a program asked for on a top-level window while the window system
// frames it (platform internal).
#include <QRect>

class QWidget;

namespace detail {

// Places the top-level widget so that its outer rectangle, decorations included, is `outer`:
// now with the frame margins known now, and again whenever the window manager changes them
// (it decorates a window only some time after it is shown). The window's own moves and sizing
// by the user stand: the placement is applied again only when the margins change. Without
// `sized` only the place is kept and the window keeps the size of its contents.
void PlaceOuterRect(QWidget& top, const QRect& outer, bool sized);

} // namespace detail
