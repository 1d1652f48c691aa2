#pragma once
// Shared by the live-input sources (platform internal).
#include <QString>
#include <QWidget>

#include "tests/drivers/LiveInput.h"

namespace live {

// A menu item's or control's text as the user reads it: "&" marks dropped ("&&" is one "&"),
// the shortcut after a tab cut off.
QString VisibleText(const QString& text);
// The toolkit's widget of a window the screen shows, null when it is gone.
QWidget* TopWidgetOf(const ScreenWindow& window);

} // namespace live
