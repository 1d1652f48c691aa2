#pragma once
// TTraceDlg "Graphverlauf": a cursor moved along one curve of a graph window by a slider or by a
// typed parameter. It shows the cursor's coordinates, the slope or the velocity with the speed,
// and the curvature there; on request a secant from a reference point and the tangent. It can
// add the cursor point, a Taylor polynomial (y = f(x)) or a tangent line (other curves) as
// derived entries that follow their source (Plot11Win.h, trace-derived entries).
//
// The dialog only computes; the window draws the cursor, the tangent, the secant and the
// osculating circle over its graphs from the state below. One class serves the 2-D window
// (template "TRACE": y = f(x), polar and parametric curves) and the 3-D window ("TRACE3":
// space curves).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/PlaneGeometry.h"
#include "base/SpaceGeometry.h"
#include "formula/ExprTree.h"
#include "graphcore/ComboDlg.h"
#include "graphcore/PlotItem.h"
#include "tools/TracePoint.h"

class TCheckBox;
class TComboBox;
class TCommandEnabler;
class TEdit;
class TPlot11Win;
class TScrollBar;
class TStatic;

class TTraceDlg : public TComboDlg {
public:
    TTraceDlg(TPlot11Win& window, std::string_view templateName, std::span<const int> types);
    ~TTraceDlg() override;

    // The graph list, the check boxes, the degrees 0 to 9 (1 chosen), the slider in the middle
    // of the range, and the cursor there.
    void SetupWindow() override;
    void SetupControls() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    void EvHScroll(UINT code, UINT thumbPos, HWND scrollBar) override;
    // A graph was chosen (or a parameter changed in the 2-D window): the secant is dropped,
    // the second derivatives are built for the graph and the cursor stands at the slider.
    void SelectionChanged() override;
    // Enter: the cursor goes to the typed parameter, which must lie in the graph's range.
    void CmOk() override;
    // The inventory changed: the list again; "Auswahl treffen" when no graph is left to choose.
    void RefillList() override;

    // The slider moved: the cursor follows.
    void EvScroll();
    void EvDegreeChange();
    // Any of the check boxes: thick pens, the reference point of a new secant, the read-out.
    void CmCheckBox();
    // "Taylornäherung" ("Tangente" in 3-D): the entry at the typed parameter.
    void CmTaylor();
    // "Punkt": the point entry at the typed parameter (the text is kept, so it follows the
    // letters it names).
    void CmPoint();
    // "Bezugspunkt": while "Sekante" is checked the cursor becomes the reference point.
    void CmReference();
    // "Punkt" and "Taylornäherung" while the inventory has room.
    void CeAddEntry(TCommandEnabler& ce);

    // The slider's range for the window's step count again, its thumb at the typed parameter
    // (the middle when that is no value of the range); the cursor stays.
    void SetScrollFromValue();

    bool SecantChecked() const;
    bool TangentChecked() const;
    // Always false outside the 3-D window.
    bool FrenetChecked() const;

    // The chosen entry, or null when there is none or it has left the inventory.
    const PlotItem* Graph() const;
    bool Explicit() const { return SelectedType == kExplicitType; }

    // The cursor at parameter t with its derivatives; true when the curve is defined there.
    bool MoveTo(Real t);
    // The parameter of the slider's position.
    Real CurrentParameter() const;
    // The coordinates of the cursor into the parameter field and the point text.
    void FormatReadout(bool defined);
    // Slope or velocity, speed and curvature, or the secant, into the info text.
    void UpdateInfo();
    // The cursor becomes the reference point of the secant.
    void SetReference();

    // What the texts show, for the window and the tests.
    std::string PointTextShown() const;
    std::string InfoTextShown() const;
    // The overlay pass empties the info text while neither "Sekante" nor "Tangente" is checked.
    void ClearInfo();

    static constexpr std::uint16_t kExplicitType = 201;

    TPlot11Win& Plot;
    TracePoint Cursor;
    TracePoint RefPoint;
    bool PointDefined = false;
    bool SlopeDefined = false;
    bool RefSlopeDefined = false;
    bool CurvatureDefined = false;
    bool SecantUndefined = true; // the cursor has not left the reference point
    bool TakeReference = true;   // checking "Sekante" takes the cursor as reference point
    Real Curvature = 0;          // signed in 2-D
    Real Speed = 0;
    Real SecantLength = 0;
    Point3 Velocity;    // (1, f'(x), 0) for y = f(x)
    Point3 Secant;      // cursor minus reference point (per parameter unit off y = f(x))
    Point3 RefVelocity; // the velocity at the reference point
    Point3 Normal;      // the principal normal (3-D)
    std::int16_t Degree = 1;
    std::array<TreePtr, 2> SecondTrees; // x'' and y''
    Point2 Acceleration;                // their values at the cursor, (0, 0) where undefined

private:
    bool ThreeD() const;
    // The typed parameter and its value; false after the message when there is no graph or the
    // text has no value.
    bool ReadParameter(std::string& text, Real& value);
    // The thumb at the value, without moving the cursor.
    void PlaceSlider(Real value);
    void SetupSlider(int position);
    int Steps() const;
    void BuildSecondTrees();
    bool EvaluateCurve(const PlotItem& g, Real t);
    void EvaluateDerivatives(const PlotItem& g, Real t);
    std::string Value(Real v) const;
    // Runs add with the window's tool lists kept, then lists the new entry with the chosen
    // graph and the cursor unchanged.
    template <class Add>
    void AddEntry(Add add);
    // "Punkt" and "Taylornäherung" by their enabler.
    void UpdateButtons();
    // Shows "Auswahl treffen" in place of the read-outs; false when a graph is chosen.
    bool NoGraph();

    std::unique_ptr<TScrollBar> paramBar_;
    std::unique_ptr<TComboBox> degreeCombo_;
    std::unique_ptr<TStatic> pointText_;
    std::unique_ptr<TStatic> paramLabel_;
    std::unique_ptr<TStatic> infoText_;
    std::unique_ptr<TEdit> paramEdit_;
    std::unique_ptr<TCheckBox> secantBox_;
    std::unique_ptr<TCheckBox> tangentBox_;
    std::unique_ptr<TCheckBox> thickBox_;
    std::unique_ptr<TCheckBox> frenetBox_;
    std::string undefinedText_;
};
