#pragma once
// TGridDlg ("Gitter"): the modeless dialog in which the user sets up the coordinate system of
// a 2-D window: which axes, ticks and their length, arrows, grid points, axis names, the tick
// intervals, scale numbers with decimals, frequency and pi multiples, where the scale stands,
// and the grid. "Anwenden" stores the fields in the window and redraws when something visible
// changed; Enter does nothing.
#include <cstdint>
#include <string_view>

#include "base/Complex.h"
#include "framework/dialogs/Dlg.h"

class TZEBWing;

class TGridDlg : public TDlg {
public:
    TGridDlg(TZEBWing& window, std::string_view templateName);

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // The Enter key applies nothing.
    void CmOk() override {}
    // "Schließen" hides the dialog; it keeps its fields.
    void CmCancel() override { HideWindow(); }
    void CmApply();

    // Stores every field in the window; true when the picture must be redrawn. A field that is
    // not a valid number or lies outside its range leaves its value as it was.
    bool Apply();
    // The decimals fields from the stored values, "@" after them when the unit character
    // follows the numbers.
    void ShowDecimals();
    // The interval fields from the stored values, "@" after x when the origin is labelled.
    void ShowIntervals();

private:
    // Reads a decimals field: the number of decimals 0..9 and "@" (with a character code
    // after it) for the unit character.
    bool ApplyDecimals(int id, std::int16_t& decimals, bool scaleShown);
    // Reads an interval field; true when a new interval was stored.
    bool ApplyInterval(int id, Real& interval);

    TZEBWing& window_;
    int resolution_ = 1024; // the screen's width in pixels, taken at set-up
};
