/*
 * Maps style codes to platform pen styles and adapts pen widths to the output.
 */
#include "framework/frame2d/FramePens.h"

#include "platform/Win32Defs.h"

int PlatformPenStyle(int styleCode) {
    switch (styleCode) {
    case -1: return PS_NULL;
    case 1: return PS_DOT;
    case 2: return PS_DASH;
    case 3: return PS_DASHDOT;
    case 4: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

int OutputPenWidth(int width, const PenOutput& output) {
    if (output.printing)
        width += output.printOffset;
    // Width 2, offset 3 and factor 4 give 20.
    if (output.scaled)
        width *= output.factor;
    return width;
}
