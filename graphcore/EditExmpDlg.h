#pragma once
// TEditExmpDlg: the modal equation dialog of one inventory entry, on the template "EQUA" and
// the type code ("EQUA309" for points of the plane, "EQUA213" for polynomials). Which fields,
// check boxes, radio buttons and labels a type has comes from the run tables (EquationRuns.h).
// The dialog edits a working copy; OK checks every field, shows the first error and stays
// open, or writes the copy back into the entry and reports what changed. Cancel changes
// nothing of the entry.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/dialogs/Dlg.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EquationRuns.h"
#include "graphcore/PlotItem.h"
#include "platform/Geometry.h"

class TEdit;
class TPlotWin;
struct DialogPosition;

// What an OK changed, for the caller.
inline constexpr std::uint32_t kChangeCompile = 1;   // a formula or a compiled value: recompile
inline constexpr std::uint32_t kChangeStyle = 2;     // pen, colours or style: repaint the entry
inline constexpr std::uint32_t kChangeDrawing = 4;   // the drawing: redraw the entry
inline constexpr std::uint32_t kChangeEndPoints = 8; // a segment asks for its end-point entries

// The template of an entry's equation dialog: "EQUA" and the type code; "EQUA213" for a
// polynomial and "EQUA309" for a point of the plane.
std::string EquationTemplateName(const PlotItem& item);

namespace equa_detail {
// Holds the dialog's position while the base dialog is built with a pointer to it.
struct PositionHolder {
    TPoint point{-1, -1};
};
} // namespace equa_detail

class TEditExmpDlg : private equa_detail::PositionHolder, public TDlg {
public:
    // The dialog on entry `entry` of the window, on the named template. position: the window's
    // remembered place of this type's dialog (may be null), read at set-up and written when
    // the dialog closes. changes: receives the change bits on OK (may be null).
    TEditExmpDlg(TPlotWin& window, std::string_view templateName, int entry,
                 DialogPosition* position, std::uint32_t* changes);

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Checks the fields; false (the dialog stays open) after showing an error.
    bool CanClose() override;
    void CmCancel() override;

    void CmColour1();
    void CmColour2();
    void CmPenColour();
    void CmFieldColour();
    void CmGridColour();
    void CmHelp();
    // The caption of a parametric curve follows "Polarkurve".
    void EvPolarToggle();

    const EquationControls& Controls() const { return controls_; }

protected:
    void CleanupWindow() override;

private:
    // ---- set-up ----
    // The entry's fields and texts into the working copy.
    void ResetWorkingCopy();
    void LoadItem();
    void ShowNumbers();
    void ShowRanges();
    void ShowChecks();
    void ShowRadios();
    void ShowLabels();
    void ShowPointLabels();

    // ---- OK, in its steps; each returns the error code, 0 when the fields are good ----
    void TakeColoursAndBoxes();
    ErrorCode ReadFormulas();
    // Field k parsed into text `text`; the parser's code, or 1 for a running index of a sum
    // that is not one letter.
    ErrorCode ReadFormula(int k, int text);
    ErrorCode ReadEquation();
    ErrorCode ExpandSphericalRadius();
    ErrorCode ReadRanges();
    ErrorCode ReadRangeField(int k, Real& value, Real* circle, Real* arrow);
    ErrorCode ReadRevolutionRanges();
    ErrorCode ReadExtraValues();
    ErrorCode ReadIntegers();
    ErrorCode ReadMeshCounts();
    ErrorCode ReadFieldSettings();
    void ReadOptions();
    void ReadRadios();
    void CompareColours();
    void ApplyDerivedSettings();
    void StoreItem();

    // ---- helpers ----
    std::string FieldText(int edit) const;
    void SetField(int edit, std::string_view text);
    TEdit* Edit(int k) const;
    bool Box(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
    bool RadioOn(int k) const;
    void Show(int id, bool on);
    void Raise(std::uint32_t bits) { bits_ |= bits; }
    // Raises bits when the two values differ by more than 1e-13.
    void RaiseIfMoved(Real before, Real after, std::uint32_t bits);
    bool IsType(std::initializer_list<int> codes) const;
    bool IsMesh() const;
    bool Derived() const;
    void AfterColourButton() { colourOpened_ = true; }

    TPlotWin& window_;
    int entry_;
    DialogPosition* position_;
    std::uint32_t* changes_;
    std::uint16_t type_;
    bool polynomial_;
    EquationControls controls_;
    PlotItem work_;
    std::int16_t gridColour_ = 0; // the grid colour the colour window edits
    std::array<COLORREF, 4> slotColours_{};
    COLORREF gridPaletteColour_ = 0;
    std::array<bool, kMaxButtonNumber + 1> boxes_{}; // check boxes 1 to 7 as OK found them
    std::uint32_t bits_ = 0;
    bool rangeMoved_ = false; // the first range or its end marks changed
    bool colourOpened_ = false;
};
