#pragma once
// Platform-internal access to the toolkit widgets behind controls.
#include <QWidget>

#include "platform/Controls.h"
#include "platform/detail/WindowImpl.h"

namespace detail {

// The control's widget as the toolkit class T, null when the control has no such widget.
template <class T>
T* WidgetAs(const TWindow& w) {
    return qobject_cast<T*>(w.Impl().client.data());
}

// Frames, rectangles and group boxes: drawn below the other controls of a dialog.
bool LiesBelowControls(const TWindow& control);

// A rich edit's wrapping as its style asks: a control that scrolls sideways (ES_AUTOHSCROLL), as
// the system's edit controls do, keeps each line whole; any other wraps at its width.
void ApplyLineWrap(QWidget* richEdit, std::uint32_t style);

// Sends a control's notification to its parent (WM_COMMAND with the code in the high word).
void Notify(TWindow& control, UINT code);
// Windows-1252 text with "&" mnemonics to a label text ("&&" is a literal "&").
QString LabelText(std::string_view bytes);
// A static control's text: "&" marks removed unless the style says SS_NOPREFIX.
QString StaticText(std::string_view bytes, bool noPrefix);
// Line ends of the program's texts (CR LF) and the toolkit's (LF).
QString ToToolkitLines(std::string_view bytes);
std::string FromToolkitLines(const QString& text);

} // namespace detail
