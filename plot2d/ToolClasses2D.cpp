/*
 * Fills the table of dialog classes from which the 2-D window's launchers make their tool dialogs.
 * Each line pairs a slot with the class that the tool's own function returns. A slot whose class
 * has no make function leaves its menu command disabled and without effect, so registration must
 * come before the commands are used.
 */
#include "plot2d/ToolClasses2D.h"

#include "plot2d/ExtremaDlg.h"
#include "plot2d/IntersectDlg.h"
#include "plot2d/ReflectDlg.h"
#include "plot2d/RegionTools2D.h"
#include "plot2d/RevDlg.h"
#include "plot2d/RiemDlg.h"
#include "plot2d/RouletteDlg.h"
#include "plot2d/SectorDlg.h"
#include "plot2d/ShadeDlg.h"
#include "plot2d/SolidDialogs.h"
#include "plot2d/ToolLaunchers.h"
#include "plot2d/Trace2D.h"
#include "plot2d/TrajectoryDlg.h"
#include "plot2d/VolTwoDlg.h"
#include "plot2d/ZeroDlg.h"
#include "tools/SharedToolClasses.h"

void RegisterToolClasses2D() {
    // RegisterToolDialog overwrites a slot's entry, so a class registered below replaces one set
    // here for the same slot.
    RegisterSharedToolClasses();
    // One line per tool: RegisterToolDialog(ToolSlot::..., {...}).
    RegisterToolDialog(ToolSlot::Revolve, RevDlgClass());
    RegisterToolDialog(ToolSlot::Sector, SectorDlgClass());
    RegisterToolDialog(ToolSlot::VolTwo, VolTwoDlgClass());
    RegisterToolDialog(ToolSlot::SurfRev, SurfDlgClass());
    RegisterToolDialog(ToolSlot::Section, SectionDlgClass());
    RegisterToolDialog(ToolSlot::Zero, ZeroDialogClass());
    RegisterToolDialog(ToolSlot::Extrema, ExtremaDialogClass());
    RegisterToolDialog(ToolSlot::Inter, IntersectionDialogClass());
    RegisterToolDialog(ToolSlot::Riemann, RiemannDialogClass());
    RegisterToolDialog(ToolSlot::Shade, ShadeDialogClass());
    RegisterToolDialog(ToolSlot::Region, CentroidDialogClass());
    RegisterToolDialog(ToolSlot::Reflect, ReflectDialogClass());
    RegisterToolDialog(ToolSlot::Rotate, RotateDialogClass());
    RegisterToolDialog(ToolSlot::Translate, TranslateDialogClass());
    RegisterToolDialog(ToolSlot::Roulette, RouletteDialogClass());
    RegisterToolDialog(ToolSlot::Evolute, EvoluteDialogClass());
    RegisterToolDialog(ToolSlot::Trace, TraceDialogClass());
    // The launch table's Ivp10, Ivp11 and Ivp12 rows have no line of their own above.
    RegisterInitialValueDialogs();
}
