#pragma once
// Where a window opens beside another one, so that the other stays in sight.
#include "platform/Geometry.h"

// The outer rectangle of a window of `size` beside `other` (an outer rectangle too) on `screen`:
// right of it, else left of it, else below, else above it, each with an edge along the other's,
// wherever that lies wholly on the screen. When no side has room, the place of those moved onto
// the screen that covers the least of `other` (the sides in the same order on a tie). A window
// wider or taller than the screen starts at the screen's left or top edge.
TRect WindowBeside(const TRect& other, TSize size, const TRect& screen);
