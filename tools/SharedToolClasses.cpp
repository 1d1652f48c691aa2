/*
 * Hands the graph windows the functions that make each shared tool and bring it up to date, so
 * that they reach a tool through its SharedTool key without knowing its dialog class. The
 * trajectory trace and the time window go through registration functions of their own.
 */
#include "tools/SharedToolClasses.h"

#include "graphcore/SharedToolDialogs.h"
#include "graphcore/TimeWindowLink.h"
#include "tools/ArcLenDlg.h"
#include "tools/CombineDlg.h"
#include "tools/DataWin.h"
#include "tools/DistDlg.h"
#include "tools/LineIntDlg.h"
#include "tools/PointListDlg.h"
#include "tools/PointSeqDlg.h"
#include "tools/TimeWin.h"
#include "tools/TrajTraceDlg.h"

void RegisterSharedToolClasses() {
    // One line per tool: RegisterSharedTool(SharedTool::..., {...}).
    RegisterSharedTool(SharedTool::ArcLength, {MakeArcLenDlg, nullptr, nullptr, RefillArcLenDlg});
    // Positional values follow the member order of the record, so a member inserted there would
    // shift them; the entries that name their members do not depend on counting places.
    RegisterSharedTool(SharedTool::Distance, {MakeDistDlg, nullptr, RefreshDistDlg, RefillDistDlg});
    RegisterSharedTool(SharedTool::LineIntegral,
                       {.make = MakeLineDlg, .reshow = RefillLineDlg, .refillList = RefillLineDlg});
    RegisterSharedTool(SharedTool::CheckData, {.make = MakeDataWin,
                                               .reshow = ReshowDataWin,
                                               .refillList = RefillDataWin,
                                               .marksChanged = RefillDataWin});
    RegisterSharedTool(SharedTool::Combinations, CombineDlgClass());
    RegisterTrajectoryTrace();
    RegisterTimeWindowClass({MakeTimeWin, TimeWinView, DrawTimeWinStep});
    RegisterSharedTool(SharedTool::PointSequence,
                       {.make = MakePtListDlg, .refillList = RefillPtListDlg});
    RegisterSharedTool(SharedTool::PointList, {.make = MakeManyPtDlg});
}
