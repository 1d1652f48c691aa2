#pragma once
// TBackGrnd: the plain client window of the launcher frame, filled with RGB(64, 128, 128).
#include "platform/Window.h"

class TBackGrnd : public TWindow {
public:
    explicit TBackGrnd(TWindow* parent);
};
