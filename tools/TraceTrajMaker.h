#pragma once
// Where the graph windows get their trajectory trace dialog from: the dialog is made by the
// maker installed here (none while the program has no such dialog), so the window layer that
// owns it does not depend on the dialog's own code.
#include <functional>
#include <memory>
#include <span>

#include "graphcore/ComboDlg.h"

class TPlot111Win;

// A new trajectory trace dialog of the window (template "TRACETRAJ") for the accepted entry
// types; null when it cannot be made.
using TraceTrajMaker =
    std::function<std::unique_ptr<TComboDlg>(TPlot111Win& window, std::span<const int> types)>;

// The installed maker; empty while the program has no trajectory trace.
TraceTrajMaker& TraceTrajDialogMaker();
