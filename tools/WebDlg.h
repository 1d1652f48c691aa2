#pragma once
// TWebDlg "WEB" ("Netz"): the cobweb diagram of the iteration x -> f(x) on an explicit graph:
// the start value (a number, "Konstant", or a parameter letter, "Parameter"), the number of
// steps, the first segment on the x axis, chevrons of a size on the segments, and the cobweb
// colour. Modal; the entry changes only by "Zeichnen" (after every field was checked) or
// "Löschen" (cobweb off), both ending with 1.
#include <cstdint>

#include "framework/dialogs/Dlg.h"

#include "graphcore/EntryReferences.h"
#include "graphcore/PlotItem.h"

class TPlotWin;

// Where an explicit entry keeps its cobweb: the on flag, the start parameter slot (1..23 A..W;
// the negated slot, or 0, when the start is a number), the start value, the steps, the chevrons
// (their size less 10 is the arrow size), the first segment on the x axis, the colour index.
inline std::uint8_t& CobwebOn(PlotFields& e) {
    return e.polarOption;
}
inline std::int16_t& CobwebStartSlot(PlotFields& e) {
    return e.typeSetting;
}
// The parameter (1 = A .. 23 = W) whose value the iteration starts from; 0 when it starts from
// its own value, also for a stored setting that names no parameter.
inline int CobwebStartLetter(PlotFields& e) {
    const int slot = CobwebStartSlot(e);
    return slot >= 1 && slot <= kLastParameterSlot ? slot : 0;
}
inline Real& CobwebStart(PlotFields& e) {
    return e.extraReals[15];
}
inline std::int16_t& CobwebSteps(PlotFields& e) {
    return e.gridColour;
}
// The dialog's limits of the steps and the arrow size.
inline constexpr std::int16_t kMostWebSteps = 1000;
inline constexpr std::int16_t kMostArrowSize = 1000;
inline std::uint8_t& CobwebArrows(PlotFields& e) {
    return e.arrowOption;
}
inline std::uint8_t& CobwebOnXAxis(PlotFields& e) {
    return e.paramOption;
}
inline std::uint16_t& CobwebColour(PlotFields& e) {
    return e.surfaceColour;
}

class TWebDlg : public TDlg {
public:
    TWebDlg(TPlotWin& window, int entry);

    // Caption "Netz [f(x)]", the fields from the entry; the colour window, when open, shows
    // the cobweb colour.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Hides the colour window when this dialog opened it.
    void Destroy(int retVal = 0) override;

    // Checks every field; on an error its message and false, the entry unchanged. Else the
    // cobweb is stored and switched on.
    bool ReadWeb();
    void CmDraw();
    void CmDelete();
    void CmColour();
    void CmOk() override {}

    // The colour the cobweb gets with "Zeichnen".
    std::int16_t Colour = 0;

private:
    void ShowColour();

    TPlotWin& window_;
    int entry_;
    bool colourOpened_ = false;
};
