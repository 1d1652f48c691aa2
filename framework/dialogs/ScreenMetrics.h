#pragma once
// The screen metrics that window and dialog placement use.

struct ScreenMetrics {
    int width = 0;
    int height = 0;
    int menuAndCaptionHeight = 0; // a menu bar plus a caption
};

ScreenMetrics CurrentScreenMetrics();
