#include "plot3d/Commands3D.h"

#include <cassert>
#include <map>

#include "plot3d/CurveTools3D.h"
#include "plot3d/Equation3DCommands.h"
#include "plot3d/IntegralCommands3D.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/SliceDlg.h"
#include "plot3d/StereogramCommands.h"
#include "plot3d/TripAroundZ.h"
#include "plot3d/ViewCommands3D.h"
#include "plot3d/ViewerCommands3D.h"
#include "tools/SharedToolClasses.h"

namespace {

std::map<UINT, Command3DHandler>& Handlers() {
    static std::map<UINT, Command3DHandler> handlers;
    return handlers;
}

} // namespace

void RegisterCommand3D(UINT command, Command3DHandler handler) {
    // Two pieces of the window claiming one command would leave one of them silently unused.
    [[maybe_unused]] const bool added = Handlers().emplace(command, handler).second;
    assert(added);
}

Command3DHandler Command3DHandlerOf(UINT command) {
    const auto found = Handlers().find(command);
    return found == Handlers().end() ? nullptr : found->second;
}

void RegisterCommands3D() {
    static const bool registered = [] {
        // The tools, time windows and trajectory trace the window shares with the 2-D one:
        // a program that opens only 3-D windows offers them too.
        RegisterSharedToolClasses();
        // Each piece of the window adds the call of its registration here.
        RegisterEquation3DCommands();
        RegisterViewCommands3D();
        RegisterStartValueLaunchers3D();
        RegisterViewerCommands3D();
        RegisterCurveTools3D();
        RegisterTripCommands();
        RegisterSliceCommands();
        RegisterIntegral3DCommands();
        RegisterStereogramCommands();
        RegisterIntersectionCurveCommand();
        return true;
    }();
    (void)registered;
}
