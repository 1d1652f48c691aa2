#pragma once
// The pen description of a graph item and of its attached items.
#include <cstdint>

struct PenSpec { int16_t colour = 0; int16_t width = 0; int16_t style = 0; };
