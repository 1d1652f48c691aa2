// Menu commands and strings of the 2-D frame's axis and view options, its zoom commands and
// the view and grid dialogs.
#pragma once

// Axis and frame options.
#define CM_PI_SYMBOL 73
#define CM_LONG_HYPHEN 92
#define CM_AXIS_WIDTH_SCREEN 100
#define CM_AXIS_WIDTH_PRINT 101
#define CM_AXIS_NAMES 102
#define CM_ZOOM_FACTOR 108
#define CM_FILLED_ARROWS 110
#define CM_GRID_WIDTH_SCREEN 150
#define CM_GRID_WIDTH_PRINT 151
#define CM_SHIFT_FRACTION 321

// View and grid commands.
#define CM_DEFAULT_VIEW 103
#define CM_VIEW 104
#define CM_ZOOM_OUT 106
#define CM_ZOOM_IN 107
#define CM_LAST_VIEW 111
#define CM_SQUARE_ZOOM 117
#define CM_GRID 320

// Strings.
#define IDS_PEN_WIDTH_PRINT 15
#define IDS_PEN_WIDTH_SCREEN 16
#define IDS_ZOOM_FACTOR 17
#define IDS_SHIFT_FRACTION 18
#define IDS_PI_SYMBOL_CAPTION 320
#define IDS_PI_SYMBOL_PROMPT 321
