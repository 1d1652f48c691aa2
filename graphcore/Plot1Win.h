#pragma once
// TPlot1Win: the graph layer through which entries enter and leave the inventory; it keeps the
// slider dialogs and the value-table window of the graph window.
#include <array>
#include <cstdint>

#include "graphcore/Plot0Win.h"

class TSlideDlg;
class TTableWin;

// Slider dialogs by parameter slot: 0 "@", 1..23 A..W, 24 all parameters; 25 and 26 stay empty.
inline constexpr int kSliderSlotCount = 27;
inline constexpr int kSliderAllParameters = 24;

class TPlot1Win : public TPlot0Win {
public:
    TPlot1Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot1Win() override;

    // ---- slider dialogs (Plot1WinSliders.cpp) ----
    // Shows the slider dialog of the slot (0 "@", 1..23 A..W, 24 all letters), made on first
    // use, with the parameter's value. The all-letters dialog and the single-letter dialogs
    // hide each other; the dialog of "@" stays.
    void ShowParamDialog(int slot);
    // Every slider dialog shows its parameter again after limits, steps or values changed.
    virtual void RefreshSliders();

    // ---- fields ----
    // "Vorgaben nutzen"; child graph windows read their settings files only while it is off.
    std::uint8_t UseDefaults = 1;
    std::int16_t Counter2D = 0; // kept for the 2-D window
    // Made on first use; the window owns them as adopted windows (TWindow::Adopt).
    std::array<TSlideDlg*, kSliderSlotCount> SlideDialogs{};
    TTableWin* TableWindow = nullptr;
    // The slider dialogs (0 "@", 1..23 A..W, 24 all parameters) a document shows when it is
    // opened; kept in step with the dialogs and saved with the document.
    std::array<std::uint8_t, kSliderAllParameters + 1> SliderDialogsShown{};
};
