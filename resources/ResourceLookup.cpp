// Lookups over the compiled resource tables.
#include <algorithm>

#include "base/TextHelpers.h"
#include "resources/Resources.h"

namespace {

// Scans in table order, so the first of several equal names wins. The result points into the
// span's own data, so the caller must not free it.
template <class T>
const T* FindNamed(std::span<const T> list, std::string_view name) {
    for (const T& r : list)
        if (SameName(r.name, name))
            return &r;
    return nullptr;
}

} // namespace

const ControlTemplate* DialogTemplate::FindControl(int id) const {
    for (const ControlTemplate& c : controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

std::string_view LoadStringRes(int id) {
    const auto strings = AllStrings();
    // The binary search relies on ascending ids. It finds the first id not below the wanted one:
    // with ids 10 and 20, asking for 15 lands on 20, and the equality test below turns that into
    // an empty view.
    const auto it = std::lower_bound(strings.begin(), strings.end(), id,
                                     [](const StringResource& s, int v) { return s.id < v; });
    return it != strings.end() && it->id == id ? it->text : std::string_view{};
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    return FindNamed(AllDialogTemplates(), name);
}

const MenuTemplate* FindMenuTemplate(std::string_view name) {
    return FindNamed(AllMenuTemplates(), name);
}

const AcceleratorTable* FindAccelerators(std::string_view name) {
    return FindNamed(AllAcceleratorTables(), name);
}

const RawResource* FindRawResource(std::string_view name) {
    return FindNamed(AllRawResources(), name);
}
