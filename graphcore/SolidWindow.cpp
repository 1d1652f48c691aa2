/*
 * Holds the one program-wide maker of 3-D windows in a function-local static, which is constructed
 * on first use by setter or getter.
 */
#include "graphcore/SolidWindow.h"

#include <utility>

#include "framework/graphbase/ZEBWin.h"

namespace {

SolidWindowMaker& Maker() {
    static SolidWindowMaker maker;
    return maker;
}

} // namespace

void SetSolidWindowMaker(SolidWindowMaker maker) {
    Maker() = std::move(maker);
}

const SolidWindowMaker& GetSolidWindowMaker() {
    return Maker();
}

SolidWindow* AsSolidWindow(TZEBWin* window) {
    return dynamic_cast<SolidWindow*>(window);
}
