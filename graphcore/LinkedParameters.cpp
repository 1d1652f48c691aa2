/*
 * Prepares the start of a linked window and hands it parameter values, either all slots at once
 * with no redraw asked for, or one slot followed by ParameterChanged.
 */
#include "graphcore/LinkedParameters.h"

#include <string>

#include "graphcore/Plot1Win.h"

StartOptions LinkedWindowStart(const TZEBWin& opener, bool notesWindow) {
    StartOptions options;
    if (notesWindow)
        options.notesWindow = true;
    options.openLastDocument = false;
    options.readSettings = !opener.UseStoredDefaults;
    options.startFile = std::string();
    return options;
}

void CopyParameterValues(const TPlot1Win& from, TPlot1Win& to) {
    for (unsigned k = 0; k < VarTable::kSlots; ++k)
        to.SetVarComplex(k, from.GetVarComplex(k));
}

void PassParameterOn(const TPlot1Win& from, TPlot1Win& to, int slot) {
    if (slot < 0 || slot >= VarTable::kSlots || !to.GetHandle())
        return;
    if (to.IsIconic())
        to.ShowWindow(SW_RESTORE);
    // The value goes in before ParameterChanged, which would otherwise draw with the old one.
    to.SetVarComplex(unsigned(slot), from.GetVarComplex(unsigned(slot)));
    to.ParameterChanged(slot);
}
