/*
 * Passes TWindow an empty title and sets a fixed background colour.
 */
#include "framework/launcher/BackGrnd.h"

TBackGrnd::TBackGrnd(TWindow* parent) : TWindow(parent, "") {
    SetBkgndColor(RGB(64, 128, 128));
}
