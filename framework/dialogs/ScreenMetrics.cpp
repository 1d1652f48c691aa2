/*
 * Asks Windows for the primary screen's size and the bar heights, in pixels, afresh at each call.
 */
#include "framework/dialogs/ScreenMetrics.h"

#include "platform/System.h"
#include "platform/Win32Defs.h"

ScreenMetrics CurrentScreenMetrics() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
            GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION)};
}
