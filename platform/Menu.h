#pragma once
// Menus: items with command ids, check marks and grey states, separators and pop-ups. A frame
// shows its menu as the menu bar and asks the command enablers before a pop-up opens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Win32Defs.h"

class TMenu {
public:
    struct Item {
        UINT id = 0;
        std::string text; // Windows-1252; "&" marks the mnemonic, "\b" or "\t" the right part
        bool separator = false;
        bool checked = false;
        bool enabled = true;
        std::unique_ptr<TMenu> popup;
    };

    TMenu() = default;
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;

    void AppendItem(std::string_view text, UINT id);
    void AppendSeparator();
    TMenu& AppendPopup(std::string_view text, std::unique_ptr<TMenu> popup = nullptr);

    // By command id, searching the pop-ups too; return the previous state, or -1 (0xFFFFFFFF)
    // when no item has the id.
    UINT CheckMenuItem(UINT id, UINT check);
    UINT EnableMenuItem(UINT id, UINT enable);
    bool IsChecked(UINT id) const;
    bool IsEnabled(UINT id) const;
    const std::vector<Item>& Items() const { return items_; }
    std::vector<Item>& Items() { return items_; }
    Item* FindItem(UINT id);
    const Item* FindItem(UINT id) const;

    // The menu resource of that name; null when there is none.
    static std::unique_ptr<TMenu> Load(std::string_view name);

    // Told when an item's state or text changes (the frame updates the menu bar).
    void SetChangeListener(std::function<void(UINT id)> listener);

private:
    void Changed(UINT id) const;
    void SetRoot(const TMenu* root);
    std::vector<Item> items_;
    std::function<void(UINT)> listener_;
    const TMenu* root_ = this;
};
