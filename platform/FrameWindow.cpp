/*
 * Mirrors a frame's TMenu as a Qt menu bar and decides who gets a command. Building the bar walks
 * the menu's items and records the QAction of each command in the frame's MenuBinding by id; later
 * syncs copy text, check mark and enabled state from the items to those actions without building
 * anything. A chosen action or a matching accelerator goes through ChooseCommand, which asks
 * QueryCommand first and then delivers; both the query and the routing try the client window
 * before the frame. A client or menu may be set before the window exists, since SetupWindow then
 * creates the one and builds the other.
 */
#include "platform/FrameWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <map>

#include "platform/Menu.h"
#include "platform/detail/FrameImpl.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

namespace detail {

namespace {

void FillMenu(TFrameWindow& frame, QMenu* qmenu, TMenu& menu, MenuBinding& binding);

// An action that chooses the item's command of the frame.
QAction* CommandAction(TFrameWindow& frame, const TMenu::Item& it, QObject* owner,
                       MenuBinding& binding) {
    auto* action = new QAction(MenuText(it.text), owner);
    UINT id = it.id;
    HWND h = frame.GetHandle();
    // The handle is looked up again when the action fires, so a frame that is gone by then is
    // passed over instead of being reached through a stale pointer.
    QObject::connect(action, &QAction::triggered, action, [h, id] {
        if (auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHandle(h)))
            ChooseCommand(*f, id);
    });
    // Several items may carry the same id; their actions are all kept under it, so ApplyState
    // updates them together.
    binding.actions[id].push_back(action);
    return action;
}

// Calls FillMenu for a popup, which calls back here for the popup's own items, so nested menus are
// built level by level. Separators and popups get no entry in the binding, having no command whose
// state could be synced.
void AddItems(TFrameWindow& frame, QWidget* target, TMenu& menu, MenuBinding& binding) {
    for (TMenu::Item& it : menu.Items()) {
        if (it.separator) {
            auto* sep = new QAction(target);
            sep->setSeparator(true);
            target->addAction(sep);
            continue;
        }
        if (it.popup) {
            auto* sub = new QMenu(MenuText(it.text), target);
            FillMenu(frame, sub, *it.popup, binding);
            target->addAction(sub->menuAction());
            continue;
        }
        target->addAction(CommandAction(frame, it, target, binding));
    }
}

void FillMenu(TFrameWindow& frame, QMenu* qmenu, TMenu& menu, MenuBinding& binding) {
    HWND h = frame.GetHandle();
    // Opening one menu refreshes the states of the whole tree, not just of the items about to
    // show.
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [h] {
        if (auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHandle(h)))
            f->UpdateMenuStates();
    });
    AddItems(frame, qmenu, menu, binding);
}

void ApplyState(const TMenu& menu, MenuBinding& binding) {
    for (auto& [id, actions] : binding.actions) {
        const TMenu::Item* it = menu.FindItem(id);
        // An id the menu no longer holds leaves its actions as they were until the bar is built
        // again.
        if (!it)
            continue;
        for (QAction* a : actions) {
            // Only a checked item shows a mark; the others show no empty box either.
            a->setCheckable(it->checked);
            a->setChecked(it->checked);
            a->setEnabled(it->enabled);
            a->setText(MenuText(it->text));
        }
    }
}

} // namespace

// Asks the enabler afresh, so an accelerator cannot raise a command its enabler has disabled. Only
// an explicit disable stops the command: when no enabler set the state, delivery goes ahead.
void ChooseCommand(TFrameWindow& frame, UINT id) {
    TCommandEnabler ce = frame.QueryCommand(id);
    if (ce.EnableWasSet() && !ce.IsEnabled())
        return;
    DeliverCommand(frame, id);
}

void BuildMenuBar(TFrameWindow& frame, TMenu& menu, MenuBinding& binding) {
    WindowImpl& impl = frame.Impl();
    if (!impl.shell || !impl.shellLayout)
        return;
    // The command that replaces the bar may have been chosen in one of its menus, which the
    // toolkit still works in once the command has returned: the old bar leaves the window now
    // and is freed once the toolkit is done with it.
    if (QMenuBar* old = binding.bar) {
        old->hide();
        old->setParent(nullptr);
        FreeWidgetAfterLoops(old);
    }
    // These pointers lead to the old bar's actions, which are going to be freed; a later sync must
    // not find them here.
    binding.actions.clear();
    binding.bar = new QMenuBar(impl.shell);
    // Below the client, so that the toolkit paints it first: a long loop that the client's paint
    // runs shows the window with its menu bar.
    binding.bar->lower();
    impl.shellLayout->setMenuBar(binding.bar);
    for (TMenu::Item& it : menu.Items()) {
        if (it.popup) {
            auto* sub = binding.bar->addMenu(MenuText(it.text));
            FillMenu(frame, sub, *it.popup, binding);
        } else if (!it.separator) {
            binding.bar->addAction(CommandAction(frame, it, binding.bar, binding));
        }
    }
    // Fresh actions start enabled and unmarked, so the items' states are copied at once.
    ApplyState(menu, binding);
}

void SyncMenuBar(const TMenu& menu, MenuBinding& binding) {
    ApplyState(menu, binding);
}

} // namespace detail

namespace {
std::map<const TFrameWindow*, MenuBinding>& Bindings() {
    static std::map<const TFrameWindow*, MenuBinding> map;
    return map;
}
} // namespace

// Creates an empty binding on first use. References into a std::map stay valid while other frames
// add or erase theirs.
MenuBinding& detail::BindingOf(const TFrameWindow& frame) {
    return Bindings()[&frame];
}

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool)
    : TWindow(parent, title) {
    Attr.Style = WS_OVERLAPPEDWINDOW;
    if (clientWnd)
        SetClientWindow(clientWnd);
}

TFrameWindow::~TFrameWindow() {
    // Without this a later frame at the same address would take over the old binding and its
    // action pointers.
    Bindings().erase(this);
}

void TFrameWindow::SetClientWindow(TWindow* client) {
    client_ = client;
    if (!client_)
        return;
    client_->Attr.Style |= WS_CHILD | WS_VISIBLE;
    client_->SetParent(this);
    if (GetHandle()) {
        client_->Create();
        PlaceClient();
    }
}

void TFrameWindow::SetAcceleratorTable(TAccelTable table) {
    accel_ = std::move(table);
}

const TAccelTable& TFrameWindow::GetAcceleratorTable() const {
    return accel_;
}

void TFrameWindow::SetMenu(std::unique_ptr<TMenu> menu) {
    menu_ = std::move(menu);
    if (!menu_)
        return;
    HWND h = GetHandle();
    menu_->SetChangeListener([this, h](UINT) {
        if (TWindow::FromHandle(h) && menu_)
            SyncMenuBar(*menu_, BindingOf(*this));
    });
    if (GetHandle())
        BuildMenuBar(*this, *menu_, BindingOf(*this));
}

TMenu* TFrameWindow::GetMenu() const {
    return menu_.get();
}

void TFrameWindow::DrawMenuBar() {
    if (menu_ && GetHandle())
        SyncMenuBar(*menu_, BindingOf(*this));
}

void TFrameWindow::RebuildMenuBar() {
    if (menu_ && GetHandle())
        BuildMenuBar(*this, *menu_, BindingOf(*this));
}

void TFrameWindow::UpdateMenuStates() {
    if (!menu_)
        return;
    // Ids are gathered before the first enabler runs, so an enabler that changes the menu cannot
    // upset the walk; each item is then looked up anew and skipped if it has gone.
    std::vector<UINT> ids;
    std::function<void(const TMenu&)> collect = [&](const TMenu& m) {
        for (const TMenu::Item& it : m.Items()) {
            if (it.popup)
                collect(*it.popup);
            else if (!it.separator)
                ids.push_back(it.id);
        }
    };
    collect(*menu_);
    for (UINT id : ids) {
        TCommandEnabler ce = QueryCommand(id);
        TMenu::Item* it = menu_->FindItem(id);
        if (!it)
            continue;
        // An enabler's word wins. Without one, an item is enabled exactly when the frame or its
        // client has a handler for the command; a check mark no enabler set stays as it was.
        if (ce.EnableWasSet())
            it->enabled = ce.IsEnabled();
        else
            it->enabled = HasCommand(id) || (client_ && client_->HasCommand(id));
        if (ce.CheckWasSet())
            it->checked = ce.GetCheck() == TCommandEnabler::Checked;
    }
    DrawMenuBar();
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    if (client_ && !client_->GetHandle())
        client_->Create();
    if (menu_)
        BuildMenuBar(*this, *menu_, BindingOf(*this));
    // Comes last, when the client has its window and the bar is in the layout.
    PlaceClient();
}

void TFrameWindow::PlaceClient() {
    if (client_ && client_->GetHandle()) {
        TRect r = GetClientRect();
        client_->MoveWindow(0, 0, r.Width(), r.Height());
    }
}

void TFrameWindow::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    PlaceClient();
}

void TFrameWindow::EvSetFocus(HWND lostFocus) {
    TWindow::EvSetFocus(lostFocus);
    if (client_ && client_->GetHandle())
        client_->SetFocus();
}

bool TFrameWindow::PreProcessMsg(MSG& msg) {
    WORD cmd = accel_.Match(msg);
    if (cmd == 0)
        return false;
    ChooseCommand(*this, cmd);
    // The key counts as used even when ChooseCommand refused the command, so a disabled
    // accelerator does not reach the focused window as an ordinary key.
    return true;
}

bool TFrameWindow::RouteCommand(UINT id) {
    if (client_ && client_->GetHandle() && client_->RouteCommand(id))
        return true;
    return TWindow::RouteCommand(id);
}

// Keeps the client-first order of RouteCommand, so that the state shown comes from the window that
// would be offered the command first.
TCommandEnabler TFrameWindow::QueryCommand(UINT id) {
    if (client_ && client_->GetHandle()) {
        TCommandEnabler ce = client_->QueryCommand(id);
        if (ce.WasHandled())
            return ce;
    }
    return TWindow::QueryCommand(id);
}

bool TFrameWindow::AssignMenu(const char* name) {
    std::unique_ptr<TMenu> menu = name ? TMenu::Load(name) : nullptr;
    // A null name or a failed load leaves the present menu and accelerators in place.
    if (!menu)
        return false;
    SetMenu(std::move(menu));
    if (!Attr.AccelTable.empty())
        SetAcceleratorTable(TAccelTable::Load(Attr.AccelTable));
    return true;
}
