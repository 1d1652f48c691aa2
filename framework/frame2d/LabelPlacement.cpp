#include "framework/frame2d/LabelPlacement.h"

PixelRect PlaceLabel(PixelPoint anchor, int w, int h, int horizontal, int vertical) {
    PixelRect r;
    r.left = anchor.x + ((horizontal - 1) * w) / 2;
    r.top = anchor.y - ((vertical + 1) * h) / 2;
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}
