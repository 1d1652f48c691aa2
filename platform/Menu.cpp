/*
 * Keeps a menu as a tree in which each pop-up item owns its submenu, and builds such a tree from a
 * menu resource. State changes and queries find their item by id through a depth-first search from
 * the menu they are called on. Changes are then reported through the shared root pointer, so the
 * listener set on the top menu hears of changes made in a submenu too.
 */
#include "platform/Menu.h"

#include "resources/Resources.h"

void TMenu::AppendItem(std::string_view text, UINT id) {
    Item it;
    it.id = id;
    it.text = std::string(text);
    items_.push_back(std::move(it));
}

void TMenu::AppendSeparator() {
    Item it;
    it.separator = true;
    items_.push_back(std::move(it));
}

TMenu& TMenu::AppendPopup(std::string_view text, std::unique_ptr<TMenu> popup) {
    Item it;
    it.text = std::string(text);
    // A null pop-up becomes an empty menu, so the reference returned below is always valid; it
    // stays so when items_ grows, because the submenu lives on the heap.
    it.popup = popup ? std::move(popup) : std::make_unique<TMenu>();
    it.popup->SetRoot(root_);
    items_.push_back(std::move(it));
    return *items_.back().popup;
}

TMenu::Item* TMenu::FindItem(UINT id) {
    return const_cast<Item*>(static_cast<const TMenu*>(this)->FindItem(id));
}

// With duplicate ids the first item in menu order wins. An item that opens a pop-up is searched
// through but never matched itself, and separators are skipped because their id stays 0.
const TMenu::Item* TMenu::FindItem(UINT id) const {
    for (const Item& it : items_) {
        if (it.popup) {
            if (const Item* found = it.popup->FindItem(id))
                return found;
        } else if (!it.separator && it.id == id) {
            return &it;
        }
    }
    return nullptr;
}

UINT TMenu::CheckMenuItem(UINT id, UINT check) {
    Item* it = FindItem(id);
    if (!it)
        return 0xFFFFFFFF;
    UINT before = it->checked ? MF_CHECKED : MF_UNCHECKED;
    it->checked = (check & MF_CHECKED) != 0;
    Changed(id);
    return before;
}

UINT TMenu::EnableMenuItem(UINT id, UINT enable) {
    Item* it = FindItem(id);
    if (!it)
        return 0xFFFFFFFF;
    UINT before = it->enabled ? MF_ENABLED : MF_GRAYED;
    // Either flag disables the item, but the old state is later reported as MF_GRAYED in both
    // cases.
    it->enabled = (enable & (MF_GRAYED | MF_DISABLED)) == 0;
    Changed(id);
    return before;
}

bool TMenu::IsChecked(UINT id) const {
    const Item* it = FindItem(id);
    return it && it->checked;
}

bool TMenu::IsEnabled(UINT id) const {
    const Item* it = FindItem(id);
    return it && it->enabled;
}

void TMenu::SetChangeListener(std::function<void(UINT)> listener) {
    listener_ = std::move(listener);
}

void TMenu::Changed(UINT id) const {
    if (root_ && root_->listener_)
        root_->listener_(id);
}

void TMenu::SetRoot(const TMenu* root) {
    root_ = root;
    // Submenus filled before they were attached still point to their former root, so the whole
    // subtree is updated.
    for (Item& it : items_)
        if (it.popup)
            it.popup->SetRoot(root);
}

namespace {

void AddResourceItems(TMenu& menu, std::span<const MenuItem> items) {
    for (const MenuItem& it : items) {
        switch (it.kind) {
        case MenuItem::Kind::Separator: menu.AppendSeparator(); break;
        // The pop-up is attached while empty and filled afterwards, so deeper levels take over the
        // right root as they are appended.
        case MenuItem::Kind::Popup: AddResourceItems(menu.AppendPopup(it.text), it.items); break;
        case MenuItem::Kind::Command:
            menu.AppendItem(it.text, static_cast<UINT>(it.id));
            if (it.checked)
                menu.CheckMenuItem(static_cast<UINT>(it.id), MF_CHECKED);
            if (it.grayed || it.inactive)
                menu.EnableMenuItem(static_cast<UINT>(it.id), MF_GRAYED);
            break;
        }
    }
}

} // namespace

std::unique_ptr<TMenu> TMenu::Load(std::string_view name) {
    const MenuTemplate* t = FindMenuTemplate(name);
    if (!t)
        return nullptr;
    auto menu = std::make_unique<TMenu>();
    AddResourceItems(*menu, t->items);
    return menu;
}
