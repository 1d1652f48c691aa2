#pragma once
// TIvpDlg: the base of the initial-value dialogs ("AWP"). A graph picker for differential
// equations or recursive sequences with the list of start values of the chosen entry (newest
// first), the start-point fields, and the buttons that draw, follow, list as a table and delete
// them. The start values belong to the entry; the dialog only reads its fields, hands the
// values to the window and keeps its list and fields up to date. Subclasses draw.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/SpaceGeometry.h"
#include "graphcore/ComboDlg.h"
#include "graphcore/DocumentNameFollower.h"

class TCheckBox;
class TCommandEnabler;
class TEdit;
class TListBox;
class TRadioButton;
struct PlotItem;
struct PlotSubRec;

// The fields of a start value as the dialog shows them when no start value is current.
struct IvpStartValues {
    Real x = 0;
    Real y = 0;
    Real z = 0;
    Real t = 0;
};

// Codes of the dialogs' own checks (the message is string 400 + code).
inline constexpr std::uint16_t kIvpNothingToDo = 9;   // "nichts zu tun"
inline constexpr std::uint16_t kIvpNotUnderstood = 1; // "unverständlich"
inline constexpr std::uint16_t kIvpContradictory = 6; // "widersprüchliche Daten"
inline constexpr std::uint16_t kIvpNotPositive = 14;  // "positiver Wert?"
inline constexpr std::uint16_t kIvpOutOfRange = 17;   // "jenseits der Grenzen"
// The pen width or point size of a new solution: 1..25, anything else gives 1.
inline constexpr std::int16_t kIvpMaxDensity = 25;

// The radio buttons 251, 252, 253 of a dialog: the method or the direction.
class RadioTriple {
public:
    explicit RadioTriple(TWindow* dialog);
    ~RadioTriple();
    // 0, 1 or 2 for the first checked button; 2 when none is.
    int Checked() const;
    void Check(int which);

private:
    std::array<std::unique_ptr<TRadioButton>, 3> buttons_;
};

class TIvpDlg : public TComboDlg, public DocumentNameFollower {
public:
    // The picker lists the types (ended by -1), derived entries included; every refill writes
    // the chosen entry's index into *selectionSlot (owned by the window; may be null).
    TIvpDlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
            std::int16_t* selectionSlot);
    ~TIvpDlg() override;

    // The picker's set-up, then the caption, "als Text speichern" cleared, the z field hidden in
    // a plane window, the y field hidden in a complex-plane window, density 1.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // The start-value list scrolls sideways over 1000 pixels.
    void SetupControls() override;
    // Lists the start values of the chosen entry and makes the newest current.
    void SelectionChanged() override;
    // "Schließen": the window's mouse goes back to coordinates and the start mark disappears.
    void RedrawParent() override;
    void DocumentNameChanged() override { UpdateCaption(); }

    // Shows the current start value in the fields (subclasses add their own fields).
    virtual void RefreshFields() { ShowValues(); }
    // Draws a new solution from the fields; drawn step by step while follow is on.
    virtual void DrawSolution(bool follow) {}
    // The value table of the current start value.
    virtual void ShowTable();

    // "AWP für " and the file name of the window's document.
    void UpdateCaption();
    // The current start value, or StartValues without one, into the fields and StartValues;
    // colour slot 8 takes its colour; the start mark moves there.
    void ShowValues();
    // The buttons that need a current start value are greyed without one.
    void EnableButtons();
    // Fields x, y (and z in 3-D) as formulas: 0, or the first error code. In a complex-plane
    // window the x field's value gives x (real part) and y (imaginary part).
    std::uint16_t ReadStartPoint(Point3& p);
    // The start fields read again (after a parameter change); shown again when valid.
    void ApplyStartPoint();
    // The delay field as a whole number: 0 and TrajectoryDelay set, or 14 when below 1.
    std::uint16_t ReadDelay();
    // The delay field's value when it is at least 1.
    std::optional<std::int32_t> DelayField() const;
    // The density field: 1..25, anything else 1.
    std::int16_t ReadDensity() const;
    // The start value follows the start fields as formulas from now on.
    void StoreAsText(PlotSubRec& r);
    // "als Text speichern" is checked.
    bool StoreAsTextChecked() const;

    // ---- the start values of the chosen entry ----
    // The chosen entry, null when none is chosen or it has gone.
    PlotItem* Entry();
    // Its start values, newest first; empty without an entry.
    std::span<PlotSubRec> StartList();
    // The current start value (a position in StartList()), null when there is none.
    PlotSubRec* CurrentValue();
    int CurrentIndex() const { return currentIndex_; }
    // Makes the start value at that list position current and shows it.
    void SelectStartValue(int position);
    // The list lines as shown.
    std::vector<std::string> Lines() const;

    // ---- commands ----
    void CmDraw() { DrawSolution(false); }
    void CmFollow() { DrawSolution(true); }
    // Deletes the selected start value (the newest when none is selected).
    void CmDelete();
    // Deletes every start value of the entry after the question "jedes AWP löschen?".
    void CmDeleteAll();
    // The colour window on colour slot 8, the colour of the next solution.
    void CmColour();
    void CmTable() { ShowTable(); }
    void EvListSelChange();
    void CeHasValue(TCommandEnabler& ce);

    IvpStartValues StartValues;
    // The start point shown as a cross while the dialog is visible.
    Point3 MarkerPoint{};
    bool Is3D = false;
    std::int16_t* SelectionSlot = nullptr;

protected:
    // After a solution was drawn: the list shows it first, the dialog is active again.
    void SolutionDrawn();
    // The step before a new solution: with a field code (not 0) its message and null; else the
    // chosen entry (null when none) with the marker at p. The solution is then drawn in a
    // TPlotWin::FollowScope.
    PlotItem* BeginSolution(std::uint16_t code, const Point3& p);
    // After start values were deleted: list, time windows, trace, picture, modified.
    void StartValuesDeleted();
    // A field's text, at most that many characters.
    std::string FieldText(int id, std::size_t limit) const;
    // The field's decimal integer (leading blanks, sign, digits).
    std::int32_t FieldInteger(int id, std::size_t limit) const;
    void SetFieldValue(int id, Real value);
    void SetFieldInteger(int id, std::int32_t value);

    std::unique_ptr<TListBox> list_;
    std::unique_ptr<TCheckBox> storeAsText_;
    int currentIndex_ = -1;
};
