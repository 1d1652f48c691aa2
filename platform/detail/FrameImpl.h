#pragma once
// Platform-internal menu-bar binding of a frame window.
#include <QMenuBar>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/FrameWindow.h"
#include "platform/Menu.h"

class QAction;
class QMenuBar;

namespace detail {

struct MenuBinding {
    QPointer<QMenuBar> bar;
    std::map<UINT, std::vector<QAction*>> actions;
};

MenuBinding& BindingOf(const TFrameWindow& frame);
void BuildMenuBar(TFrameWindow& frame, TMenu& menu, MenuBinding& binding);
void SyncMenuBar(const TMenu& menu, MenuBinding& binding);
// A menu item or accelerator chose the command: runs it unless its enabler greys it.
void ChooseCommand(TFrameWindow& frame, UINT id);

} // namespace detail
