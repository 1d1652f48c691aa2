#pragma once
// TSliceDlg "Schnitte": two slices through one mesh surface of the 3-D window, the curve on
// which the surface's first variable has a chosen value and the one on which its second
// variable has one. Each value has a formula field, a scroll bar over the variable's domain and
// two animations ("Autorev" back and forth, "Autozyk" round); the window draws both curves on
// the surface while the dialog is visible. "Tangentialebene" adds the tangent plane where the
// curves cross, fixed or bound to two parameters.
#include <array>
#include <memory>
#include <string>

#include "base/Complex.h"
#include "graphcore/ComboDlg.h"
#include "graphcore/DocumentNameFollower.h"

class TComboBox;
class TCommandEnabler;
class TEdit;
class TPlotRWin;
class TRadioButton;
class TScrollBar;
class TStatic;

class TSliceDlg : public TComboDlg, public DocumentNameFollower {
public:
    explicit TSliceDlg(TPlotRWin& window);
    ~TSliceDlg() override;

    bool Find(TEventInfo& ev) override;
    void EvHScroll(UINT code, UINT thumbPos, HWND scrollBar) override;
    // Both bars in the middle of their range, "Fest", the parameter letters a and b, the
    // caption "Schnitte für" and the document's name.
    void SetupControls() override;
    // The limits of the chosen surface's domains and the values of the bars' positions; nothing
    // while a tangent plane is being added, so that the values stay.
    void SelectionChanged() override;
    // The caption "Schnitte für" and the document's name.
    void DocumentNameChanged() override;
    // Enter: the typed values, or "unverständlich".
    void CmOk() override;
    // The inventory changed: the list again, "Tangentialebene" only while there is room.
    void RefillList() override;

    // After a parameter change: the bars' ranges from the window's slider settings and the
    // typed values again.
    void Refresh();
    // The typed values (formulas) clamped into their domains, the bars at them; false when a
    // field is no formula with a value (nothing changes then).
    bool ReadSliceFields();

    void CmAutorev1() { Cycle(0, true); }
    void CmAutozyk1() { Cycle(0, false); }
    void CmAutorev2() { Cycle(1, true); }
    void CmAutozyk2() { Cycle(1, false); }
    // The tangent plane of the chosen surface where the slices cross, or at the values of the
    // two parameters chosen under "Animiert"; the same letter twice is refused.
    void CmTangentPlane();
    // "Tangentialebene" while the inventory has room.
    void CeTangentPlane(TCommandEnabler& ce);

    // The chosen surface, -1 none; its slice values (first and second variable).
    int Surface() const;
    Real Value(int k) const { return values_[static_cast<std::size_t>(k)]; }
    std::array<Real, 2> Lower() const { return lower_; }
    std::array<Real, 2> Upper() const { return upper_; }

private:
    int Steps() const;
    // The value of bar k's position; bar k at the position of the value.
    Real ValueAt(int k, int position) const;
    void PlaceBar(int k);
    void BarMoved(int k);
    // The values in the fields and the captions of the variables.
    void ShowValues();
    void ShowValue(int k);
    void SetupBars();
    // Runs the value's cycle with the dialog hidden.
    void Cycle(int k, bool reverse);
    // The overlay drawn again with the slices.
    void RedrawSlices();

    TPlotRWin& plot_;
    std::array<Real, 2> lower_{};
    std::array<Real, 2> values_{};
    std::array<Real, 2> upper_{};
    std::array<std::unique_ptr<TScrollBar>, 2> bars_;
    std::array<std::unique_ptr<TEdit>, 2> fields_;
    std::array<std::unique_ptr<TStatic>, 2> valueCaptions_;
    std::array<std::unique_ptr<TStatic>, 2> letterCaptions_;
    std::unique_ptr<TRadioButton> fixed_;
    std::unique_ptr<TRadioButton> animated_;
    std::array<std::unique_ptr<TComboBox>, 2> letters_;
    int addingTangentPlane_ = 0; // the list refills meanwhile: its selection is not the user's
};

// "Schnitte ...": the window's slice dialog, made on first use, shown with its slices.
void ShowSliceDialog(TPlotRWin& w);
// Registers the command with the window's command table (Commands3D.h).
void RegisterSliceCommands();
