#pragma once
// TShadeDlg: the modeless shading dialog "SHADE" of the 2-D window. It makes shadings above or
// below a graph f, or between f and g, over the view or an interval whose ends may follow
// parameters ("1@A"), lists the window's shadings newest first, loads one into its controls,
// deletes one or all, and switches the drawing of their intersection alone ("Schnitt").
// The shadings belong to the window; consecutive shadings get consecutive hatches.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphcore/ComboDlg.h"
#include "graphcore/ShadeRecord.h"
#include "plot2d/ToolLaunchers.h"

class TPlotCWin;
class TCheckBox;
class TEdit;
class TRadioButton;

class TShadeDlg : public T2ComboDlg {
public:
    explicit TShadeDlg(TPlotCWin& window);
    ~TShadeDlg() override;

    // The pickers and the list of shadings; the first shading loaded, else the view's x range
    // with "Über"; "Schnitt" from the window.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // The list of shadings again, its first line chosen.
    void SelectionChanged() override;

    // "Schraffur": a new shading from the controls, or the error of its bounds ("unverständlich"
    // for a letter other than A..W after "@") or of its graphs ("zwei aussuchen").
    void AddShade();
    // The chosen shading into the controls (none chosen: the newest).
    void LoadShade();
    void CmDelete();
    void CmDeleteAll();
    void CmIntersection();
    void CmColour();
    void CeHasShades(TCommandEnabler& ce);

    // The line of a shading in the list, e.g. "zwischen {y = x^2 ; y = x}".
    std::string ShadeText(const ShadeRecord& shade) const;

    TPlotCWin& Plot;
    std::int16_t HatchCounter = 0; // the hatch of the next shading, 0 to 8
    bool Bounded = false;
    Real LowerBound = 0;
    Real UpperBound = 0;
    ShadeLetters Letters;

private:
    // The bounded flag, the bounds with their letters and the radio button of `second`.
    void ShowShadeControls(std::int16_t second);
    // One bound edit: its value and letter (0 none); an error code of the text.
    std::uint16_t ReadBound(TEdit& edit, Real& value, int& letter);
    std::string BoundText(Real value, int letter) const;
    int ChosenShade() const;
    void ShadingsChanged();

    std::unique_ptr<TComboBox> shades_;
    std::array<std::unique_ptr<TRadioButton>, 3> kinds_; // above, below, between
    std::unique_ptr<TCheckBox> bounded_;
    std::unique_ptr<TCheckBox> intersection_;
    std::unique_ptr<TEdit> lower_;
    std::unique_ptr<TEdit> upper_;
};

// The class the window's launcher makes for the shading slot.
ToolDialogClass ShadeDialogClass();
