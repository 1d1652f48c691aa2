#include "plot2d/OverlayMarks.h"

#include <array>

namespace {

struct SlotMarks {
    ResultMarkReader result = nullptr;
    std::array<OverlayDrawer, 2> drawers{};
};

std::array<SlotMarks, kToolSlotCount>& Registry() {
    static std::array<SlotMarks, kToolSlotCount> marks{};
    return marks;
}

} // namespace

void RegisterResultMark(ToolSlot slot, ResultMarkReader read) {
    Registry()[ToSlotIndex(slot)].result = read;
}

void RegisterOverlayDrawer(ToolSlot slot, OverlayPlace place, OverlayDrawer draw) {
    Registry()[ToSlotIndex(slot)].drawers[static_cast<int>(place)] = draw;
}

ResultMarkReader ResultMarkOf(ToolSlot slot) {
    return Registry()[ToSlotIndex(slot)].result;
}

OverlayDrawer OverlayDrawerOf(ToolSlot slot, OverlayPlace place) {
    return Registry()[ToSlotIndex(slot)].drawers[static_cast<int>(place)];
}
