// New entries of the 3-D types: each starts from its example (Equation3DPresets), is completed
// in the equation dialog and then compiled, labelled and drawn; a cancelled dialog leaves
// nothing behind and the next entry is offered the same colour. The implicit surface, the ODE
// system and the recursion show their box dialog after the equation dialog. The meridian is
// built from a radius and an angle without the equation dialog.
#include "plot3d/Equation3DCommands.h"

#include <string>

#include "base/GeometryConstants.h"
#include "framework/dialogs/GenDlg.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot3d/Commands3D.h"
#include "plot3d/Equation3DPresets.h"
#include "plot3d/Meridian.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"

namespace {

using namespace type_code;

struct NewEntryCommand {
    UINT command;
    std::uint16_t type;
};

constexpr NewEntryCommand kNewEntryCommands[] = {
    {kCmNew3Explicit, kExplicitSurface},
    {kCmNew3Parametric, kParamSurface},
    {kCmNew3Implicit, kImplicitSurface},
    {kCmNew3Cylindrical, kCylindricalSurface},
    {kCmNew3Spherical, kSphericalSurface},
    {kCmNew3Curve, kSpaceCurve},
    {kCmNew3Tube, kTube},
    {kCmNew3Segment, kSpaceSegment},
    {kCmNew3Plane, kPlane},
    {kCmNew3Recursion, kSpaceSequence},
    {kCmNew3System, kSpaceSystem},
};

struct PointCommand {
    UINT command;
    std::int16_t system; // coordinate kind: 0 cartesian, 1 cylindrical, 2 spherical
};

constexpr PointCommand kPointCommands[] = {
    {kCmNew3Point, 0}, {kCmNew3CylindricalPoint, 1}, {kCmNew3SphericalPoint, 2}};

// The meridian dialog's fields take at most this many characters.
constexpr int kMeridianFieldChars = 255;

std::uint16_t TypeOfCommand(UINT command) {
    for (const NewEntryCommand& c : kNewEntryCommands)
        if (c.command == command)
            return c.type;
    return 0;
}

// The entry compiled, labelled and drawn after a confirmed equation dialog; the implicit
// surface, the ODE system and the recursion show their box first.
void FinishNewEntry(TPlotRWin& w, int i, std::uint16_t type) {
    w.CompileEntry(i);
    if (type == kImplicitSurface) {
        w.UpdateMenuState(true);
        w.AddGraphLabel();
        w.EditBox(i);
        w.GraphChanged(i, true);
        return;
    }
    w.AddGraphLabel();
    const bool boxFirst = type == kSpaceSystem || type == kSpaceSequence;
    if (boxFirst)
        w.EditBox(i);
    w.GraphChanged(i, true);
    w.UpdateMenuState(true);
    w.SetFocus();
}

void NewEquation(TPlotRWin& w, UINT command) {
    const Equation3DPreset* preset = FindEquation3DPreset(TypeOfCommand(command));
    // The enablers grey these commands on a full inventory; an accelerator can still come.
    if (!preset || !w.InventoryIdle() || !w.HasRoom(true))
        return;
    const std::uint16_t type = preset->type;
    w.AppendGraph(type, preset->low, preset->high, preset->texts);
    const int i = w.Inventory.LastIndex;
    ApplyEquation3DPreset(*preset, w.Inventory[i]);

    std::uint16_t changes = 0;
    const int result = [&] {
        const TPlot1Win::InventoryEditScope editing(w);
        return w.RunEquationDialog(i, "EQUA" + std::to_string(type),
                                   w.DialogPositions[static_cast<std::size_t>(w.KindIndex(type))],
                                   changes);
    }();
    if (result != IDOK) {
        // Nothing of the new entry stays; the next one gets the same colour.
        w.Inventory[i].Free();
        w.Inventory.Name(i).Clear();
        --w.Inventory.LastIndex;
        return;
    }
    ++w.GraphCounter;
    FinishNewEntry(w, i, type);
}

void NewPoint(TPlotRWin& w, UINT command) {
    for (const PointCommand& c : kPointCommands)
        if (c.command == command)
            w.NewPoint(c.system);
}

void NewMeridian(TPlotRWin& w, UINT /*command*/) {
    if (!w.HasRoom(true))
        return;
    std::string radius = "1.00";
    std::string angle = "0.00";
    if (TGenDlg(&w, "MERID", kMeridianFieldChars + 1, &radius, &angle).Execute() != IDOK)
        return;
    for (const std::string* text : {&radius, &angle}) {
        // The trees only check the texts; the entry compiles its own.
        if (const std::uint16_t code = w.Parse(*text).code; code != 0) {
            w.ShowError(code);
            return;
        }
    }
    MeridianTexts texts;
    if (const ErrorCode code = ComposeMeridian(radius, angle, texts); code != kErrNone) {
        w.ShowError(code);
        return;
    }
    w.AppendGraph(kSpaceCurve, 0, geometry::kPi, {texts[0], texts[1], texts[2], "", ""});
    const int i = w.Inventory.LastIndex;
    w.FormatInventoryLine(i);
    ++w.GraphCounter;
    w.CompileEntry(i);
    w.AddGraphLabel();
    w.GraphChanged(i, true);
    w.UpdateMenuState(true);
    w.SetFocus();
}

} // namespace

void RegisterEquation3DCommands() {
    for (const NewEntryCommand& c : kNewEntryCommands)
        RegisterCommand3D(c.command, NewEquation);
    for (const PointCommand& c : kPointCommands)
        RegisterCommand3D(c.command, NewPoint);
    RegisterCommand3D(kCmMeridian, NewMeridian);
}
