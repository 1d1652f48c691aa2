/*
 * Keeps one table entry per shared tool, filled by registration and looked up by tool.
 */
#include "graphcore/SharedToolDialogs.h"

#include <array>
#include <cstddef>

namespace {

std::array<SharedToolClass, kSharedToolCount>& Classes() {
    // Built on the first call, so registering works even during static initialisation.
    static std::array<SharedToolClass, kSharedToolCount> classes{};
    return classes;
}

std::size_t IndexOf(SharedTool tool) {
    return static_cast<std::size_t>(tool);
}

} // namespace

void RegisterSharedTool(SharedTool tool, const SharedToolClass& toolClass) {
    if (IndexOf(tool) < Classes().size())
        Classes()[IndexOf(tool)] = toolClass;
}

const SharedToolClass& SharedToolClassOf(SharedTool tool) {
    static const SharedToolClass none{};
    // A value outside the table yields a class whose callbacks are all null.
    return IndexOf(tool) < Classes().size() ? Classes()[IndexOf(tool)] : none;
}
