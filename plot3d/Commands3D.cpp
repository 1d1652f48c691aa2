#include "plot3d/Commands3D.h"

#include <map>

#include "plot3d/Equation3DCommands.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/ViewCommands3D.h"
#include "plot3d/ViewerCommands3D.h"

namespace {

std::map<UINT, Command3DHandler>& Handlers() {
    static std::map<UINT, Command3DHandler> handlers;
    return handlers;
}

} // namespace

void RegisterCommand3D(UINT command, Command3DHandler handler) {
    Handlers()[command] = handler;
}

Command3DHandler Command3DHandlerOf(UINT command) {
    const auto found = Handlers().find(command);
    return found == Handlers().end() ? nullptr : found->second;
}

void RegisterCommands3D() {
    static const bool registered = [] {
        // Each piece of the window adds the call of its registration here.
        RegisterEquation3DCommands();
        RegisterViewCommands3D();
        RegisterStartValueLaunchers3D();
        RegisterViewerCommands3D();
        RegisterIntersectionCurveCommand();
        return true;
    }();
    (void)registered;
}
