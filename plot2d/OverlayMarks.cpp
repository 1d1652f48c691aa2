/*
 * Keeps one table of drawing functions by tool slot and place, written by registration and read by
 * the overlay pass; cells nobody registered stay null.
 */
#include "plot2d/OverlayMarks.h"

#include <array>

namespace {

// The drawers of each slot, by place.
using SlotDrawers = std::array<OverlayDrawer, 2>;

std::array<SlotDrawers, kToolSlotCount>& Registry() {
    // Built on first use, so even a registration during static initialisation finds it ready.
    static std::array<SlotDrawers, kToolSlotCount> drawers{};
    return drawers;
}

} // namespace

void RegisterOverlayDrawer(ToolSlot slot, OverlayPlace place, OverlayDrawer draw) {
    Registry()[ToSlotIndex(slot)][static_cast<int>(place)] = draw;
}

OverlayDrawer OverlayDrawerOf(ToolSlot slot, OverlayPlace place) {
    return Registry()[ToSlotIndex(slot)][static_cast<int>(place)];
}
