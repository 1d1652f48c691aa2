/*
 * Moves a cursor along one curve of a graph window and works out what is shown there. The slider
 * or a typed parameter gives a number t, MoveTo turns it into position, velocity, secant,
 * curvature and normal in the public members, and FormatReadout and UpdateInfo turn those into
 * text. MoveTo therefore has to run before the read-outs, and BuildSecondTrees before the first
 * MoveTo on a newly chosen graph. SetReference copies the cursor state from which later moves
 * measure the secant. AddEntry has the window create a derived entry, then restores the chosen
 * graph in the list.
 */
#include "tools/TraceDlg.h"

#include <algorithm>
#include <cmath>

#include "base/NumberHelpers.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PlotSubRec.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/SlideDlg.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// Longest parameter text that is used: the edit control is created with one more, and each reading
// of the field is cut to this length.
constexpr std::size_t kParamChars = 255;
constexpr Real kTiny = 1e-16L;       // smaller differences and slopes count as none
constexpr Real kTinySquare = 1e-13L; // squared speeds at or below count as standing still
constexpr int kDegreeCount = 10;     // Taylor degrees 0 to 9
constexpr std::uint16_t kErrBeyondLimits = 17;
const char* const kTraceLineEnd = "\r\n";

Real Length(const Point3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The value of a tree at the window's variables; false when it is missing or undefined. The
// value is kept even then.
bool ValueOf(TPlot11Win& w, ExprNode* tree, Real& out) {
    // A missing tree leaves out untouched, so the caller's variable keeps the value it had before.
    if (!tree)
        return false;
    const bool ok = w.Evaluate(tree);
    out = tree->value.re;
    return ok && std::isfinite(out);
}

} // namespace

TTraceDlg::TTraceDlg(TPlot11Win& window, std::string_view templateName, std::span<const int> types)
    : TComboDlg(window, templateName, types), Plot(window),
      paramBar_(std::make_unique<TScrollBar>(this, kIdsTraceParam)),
      degreeCombo_(std::make_unique<TComboBox>(this, kIdlTraceDegree)),
      pointText_(std::make_unique<TStatic>(this, kIdt2)),
      paramLabel_(std::make_unique<TStatic>(this, kIdt1)),
      infoText_(std::make_unique<TStatic>(this, kIdt3)),
      paramEdit_(std::make_unique<TEdit>(this, kIde1, kParamChars + 1)),
      secantBox_(std::make_unique<TCheckBox>(this, kIdx1)),
      tangentBox_(std::make_unique<TCheckBox>(this, kIdx2)),
      thickBox_(std::make_unique<TCheckBox>(this, kIdx3)),
      undefinedText_(LoadStringRes(kStrUndefined)) {
    ListPolynomials = true;
    ListDerived = true;
    // This box exists in the 3-D window alone, so frenetBox_ is null in 2-D and has to be tested
    // before each use.
    if (ThreeD())
        frenetBox_ = std::make_unique<TCheckBox>(this, kIdx4);
}

// Defined here because the header only forward-declares the control classes, and the unique_ptr
// members need the complete types to delete them.
TTraceDlg::~TTraceDlg() = default;

bool TTraceDlg::ThreeD() const {
    return Plot.Dimension == kDimension3D;
}

// At least 1, because CurrentParameter divides by it.
int TTraceDlg::Steps() const {
    return std::max(Plot.SliderSteps, 1);
}

// ---- set-up and notifications ----

void TTraceDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    EvScroll();
}

void TTraceDlg::SetupControls() {
    // The slider stands in the middle before the first graph is chosen, so that the cursor
    // starts there.
    secantBox_->Uncheck();
    tangentBox_->Uncheck();
    if (frenetBox_)
        frenetBox_->Uncheck();
    thickBox_->SetCheck(Plot.ThickTracePens ? BF_CHECKED : BF_UNCHECKED);
    degreeCombo_->ClearList();
    for (int d = 0; d < kDegreeCount; ++d)
        degreeCombo_->AddString(std::to_string(d));
    degreeCombo_->SetSelIndex(1);
    Degree = 1;
    SetupSlider(Steps() / 2);
}

// The dialog's own commands are tried first and the rest goes to the base class. The table is
// static, so it is built once and shared by all dialogs of this class; the dialog concerned is
// passed in at the call.
bool TTraceDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TTraceDlg>;
    static const Table table{
        Table::Command(kIdx1, &TTraceDlg::CmCheckBox),
        Table::Command(kIdx2, &TTraceDlg::CmCheckBox),
        Table::Command(kIdx3, &TTraceDlg::CmCheckBox),
        Table::Command(kIdx4, &TTraceDlg::CmCheckBox),
        Table::Command(kIdbTraceTaylor, &TTraceDlg::CmTaylor, &TTraceDlg::CeAddEntry),
        Table::Command(kIdbFoundPoint, &TTraceDlg::CmPoint, &TTraceDlg::CeAddEntry),
        Table::Command(kIdbTraceReference, &TTraceDlg::CmReference),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TTraceDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlTraceDegree && notifyCode == CBN_SELCHANGE)
        EvDegreeChange();
    else
        TComboDlg::EvChildNotify(id, notifyCode);
}

// The arguments are not needed: EvScroll reads the new position from the slider itself.
void TTraceDlg::EvHScroll(UINT, UINT, HWND) {
    EvScroll();
}

// NoGraph is called for its effect here: when the chosen graph has gone it empties the cursor
// state and shows the message.
void TTraceDlg::RefillList() {
    TComboDlg::RefillList();
    NoGraph();
    UpdateButtons();
}

// The order matters. The secant is dropped first because its reference point lies on the former
// graph, and the second derivatives are built before MoveTo, which evaluates them for
// Acceleration.
void TTraceDlg::SelectionChanged() {
    SecantUndefined = true;
    secantBox_->Uncheck();
    TakeReference = true;
    paramLabel_->SetText(!ThreeD() && Explicit() ? "x =" : "t =");
    BuildSecondTrees();
    FormatReadout(MoveTo(CurrentParameter()));
    UpdateInfo();
    UpdateButtons();
}

void TTraceDlg::EvScroll() {
    FormatReadout(MoveTo(CurrentParameter()));
    UpdateInfo();
}

// The line number is the degree itself, since SetupControls adds 0 to 9 in order. With no line
// chosen the index is negative and the former degree stays.
void TTraceDlg::EvDegreeChange() {
    const int line = degreeCombo_->GetSelIndex();
    if (line >= 0)
        Degree = static_cast<std::int16_t>(line);
}

// Serves all the check boxes, so it can't tell which one was clicked. TakeReference makes up for
// that: the reference point is taken once when the secant is switched on, and a later click on
// another box leaves it in place. Unchecking the secant arms it again.
void TTraceDlg::CmCheckBox() {
    Plot.ThickTracePens = thickBox_->GetCheck() == BF_CHECKED;
    if (SecantChecked() && TakeReference) {
        SetReference();
        TakeReference = false;
    }
    if (!SecantChecked()) {
        TakeReference = true;
        SecantUndefined = true;
    }
    UpdateInfo();
    Plot.Invalidate();
}

void TTraceDlg::CmReference() {
    if (!SecantChecked())
        return;
    SetReference();
    UpdateInfo();
    Plot.Invalidate();
}

void TTraceDlg::CmOk() {
    std::string text;
    Real v = 0;
    // ReadParameter has shown its message when it fails. When it succeeds a graph is chosen, so
    // the pointer dereferenced below is not null.
    if (!ReadParameter(text, v))
        return;
    const PlotItem& g = *Graph();
    if (v < g.rangeMin1 || v > g.rangeMax1) {
        Plot.ShowError(kErrBeyondLimits);
        return;
    }
    const bool defined = MoveTo(v);
    // The thumb takes a whole step near v, while the cursor keeps the exact v that was typed.
    PlaceSlider(v);
    UpdateInfo();
    FormatReadout(defined);
}

// The text is read before FormatReadout overwrites the field with a formatted number, so the entry
// receives the expression as it was typed.
void TTraceDlg::CmPoint() {
    std::string text;
    Real v = 0;
    if (!ReadParameter(text, v) || !MoveTo(v))
        return;
    PlaceSlider(v);
    FormatReadout(true);
    UpdateInfo();
    AddEntry([&] { Plot.AddTracePoint(Selected, text); });
}

void TTraceDlg::CmTaylor() {
    std::string text;
    Real v = 0;
    if (!ReadParameter(text, v))
        return;
    // The cursor stays where it was; the read-out shows it there again.
    PlaceSlider(v);
    FormatReadout(PointDefined);
    AddEntry([&] { Plot.AddTaylorPolynomial(Selected, Degree, text); });
}

void TTraceDlg::CeAddEntry(TCommandEnabler& ce) {
    ce.Enable(Plot.Inventory.HasRoom() && Graph() != nullptr);
}

// The freeze ends with the inner block, before the list is filled again. The chosen entry is then
// looked up by its inventory index, because its line may have moved, and SelectedPosition is set
// directly: going through SelectionChanged would uncheck the secant and move the cursor to the
// slider.
template <class Add>
void TTraceDlg::AddEntry(Add add) {
    {
        const TPlot11Win::ToolListFreeze frozen(Plot); // the cursor stays where it is
        add();
    }
    // The new entry joins the list; the chosen graph and the cursor stay.
    const std::int16_t chosen = Selected;
    FillCombo(first_);
    const int line = FindComboIndex(chosen);
    if (line >= 0) {
        first_.box->SetSelIndex(line);
        SelectedPosition = static_cast<std::int16_t>(line);
    }
    UpdateButtons();
}

void TTraceDlg::UpdateButtons() {
    ApplyButtonEnablers(*this, {kIdbTraceTaylor, kIdbFoundPoint});
}

// ---- queries ----

bool TTraceDlg::SecantChecked() const {
    return secantBox_->GetCheck() == BF_CHECKED;
}

bool TTraceDlg::TangentChecked() const {
    return tangentBox_->GetCheck() == BF_CHECKED;
}

bool TTraceDlg::FrenetChecked() const {
    return ThreeD() && frenetBox_ && frenetBox_->GetCheck() == BF_CHECKED;
}

// Tested anew on each call because the inventory can change while the dialog is open. An entry of
// another type under the remembered index counts as no graph.
const PlotItem* TTraceDlg::Graph() const {
    if (SelectedPosition < 0 || !Window.HasEntry(Selected))
        return nullptr;
    const PlotItem& g = Window.Inventory[Selected];
    return g.type == SelectedType ? &g : nullptr;
}

std::string TTraceDlg::PointTextShown() const {
    return pointText_->GetText();
}

std::string TTraceDlg::InfoTextShown() const {
    return infoText_->GetText();
}

void TTraceDlg::ClearInfo() {
    infoText_->SetText("");
}

// More than a query: without a graph it also clears the flags, drops the second derivatives,
// replaces the texts and has the window redrawn. With a graph it changes nothing.
bool TTraceDlg::NoGraph() {
    if (Graph())
        return false;
    PointDefined = false;
    SlopeDefined = false;
    CurvatureDefined = false;
    for (TreePtr& tree : SecondTrees)
        tree.reset();
    pointText_->SetText(LoadStringRes(kStrErrorBase + kErrChooseGraph));
    infoText_->SetText("");
    Plot.Invalidate();
    return true;
}

// ---- the slider ----

void TTraceDlg::SetupSlider(int position) {
    const int n = Steps();
    paramBar_->SetRange(0, n);
    // The page is the step count divided by the divisor, but at least 1: 100 steps with divisor 10
    // give 10, while 5 steps with divisor 10 would give 0 and are raised to 1.
    paramBar_->SetPageMagnitude(std::max(n / std::max(Plot.SliderDivisor, 1), 1));
    paramBar_->SetPosition(std::clamp(position, 0, n));
}

// Maps the thumb linearly onto the graph's range. From -2 to 2 with 100 steps, position 25 gives
// -2 + 25 * 4 / 100 = -1. Without a graph the result is 0.
Real TTraceDlg::CurrentParameter() const {
    const PlotItem* g = Graph();
    if (!g)
        return 0;
    return g->rangeMin1 + paramBar_->GetPosition() * (g->rangeMax1 - g->rangeMin1) / Steps();
}

void TTraceDlg::PlaceSlider(Real value) {
    const PlotItem* g = Graph();
    if (!g)
        return;
    const int n = Steps();
    // A value outside the range puts the thumb at the nearer end; CmPoint and CmTaylor accept such
    // values.
    paramBar_->SetPosition(std::clamp(SliderPosition(value, g->rangeMin1, g->rangeMax1, n), 0, n));
}

void TTraceDlg::SetScrollFromValue() {
    // Stays at one half unless the typed text has a value within the range. From 0 to 10 with 200
    // steps, a typed 2.5 gives f = 0.25 and position 50. The test for max > min keeps the division
    // from meeting an empty range.
    Real f = 0.5L;
    Real v = 0;
    const PlotItem* g = Graph();
    if (!g)
        NoGraph();
    else if (Plot.EvaluateText(paramEdit_->GetText().substr(0, kParamChars), v) == 0 &&
             g->rangeMin1 <= v && v <= g->rangeMax1 && g->rangeMax1 > g->rangeMin1)
        f = (v - g->rangeMin1) / (g->rangeMax1 - g->rangeMin1);
    SetupSlider(RoundToInt(Steps() * f));
}

// Use text and value only after a true result. The value is not compared with the graph's range
// here; CmOk does that itself.
bool TTraceDlg::ReadParameter(std::string& text, Real& value) {
    if (NoGraph()) {
        Plot.ShowError(kErrChooseGraph);
        return false;
    }
    text = paramEdit_->GetText().substr(0, kParamChars);
    if (const std::uint16_t code = Plot.EvaluateText(text, value); code > 0) {
        Plot.ShowError(code);
        return false;
    }
    return true;
}

// ---- the cursor ----

void TTraceDlg::BuildSecondTrees() {
    for (TreePtr& tree : SecondTrees)
        tree.reset();
    const PlotItem* g = Graph();
    if (!g)
        return;
    if (Explicit()) {
        // For y = f(x) the parameter is x itself, so x'' is the constant 0 and y'' is the
        // derivative of tree 5 by x.
        SecondTrees[0].reset(NewConstantNode(0));
        Plot.Differentiate(g->trees[5].get(), kVarX, SecondTrees[1]);
        return;
    }
    for (int k = 0; k < 2; ++k)
        if (g->trees[4 + k])
            Plot.Differentiate(g->trees[4 + k].get(), kVarT, SecondTrees[k]);
}

// Leaves the window's x or t set to the parameter, and EvaluateDerivatives relies on that. The &&
// chains stop at the first undefined coordinate, so the later ones keep the values of an earlier
// move; use them only when the result is true.
bool TTraceDlg::EvaluateCurve(const PlotItem& g, Real t) {
    auto& trees = g.trees;
    Cursor.t = t;
    if (Explicit()) {
        Cursor.x = t;
        Plot.SetVar(kAxisSlotX, t);
        return ValueOf(Plot, trees[1].get(), Cursor.y);
    }
    Plot.SetVar(kSlotT, t);
    bool defined =
        ValueOf(Plot, trees[0].get(), Cursor.x) && ValueOf(Plot, trees[1].get(), Cursor.y);
    if (ThreeD() || g.type == type_code::kPolar)
        defined = defined && ValueOf(Plot, trees[2].get(), Cursor.z);
    return defined;
}

// Call it right after EvaluateCurve, for the variables and for the new Cursor; t serves only to
// find the distance from the reference parameter.
void TTraceDlg::EvaluateDerivatives(const PlotItem& g, Real t) {
    auto& trees = g.trees;
    Point3 v;
    SlopeDefined = ValueOf(Plot, trees[4].get(), v.x) && ValueOf(Plot, trees[5].get(), v.y);
    if (ThreeD())
        SlopeDefined = SlopeDefined && ValueOf(Plot, trees[6].get(), v.z);
    Velocity = v;
    Speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    Secant = {Cursor.x - RefPoint.x, Cursor.y - RefPoint.y,
              ThreeD() ? Cursor.z - RefPoint.z : Real(0)};
    // Off y = f(x) the difference becomes a mean velocity. From (0, 0) at t = 0 to (4, 6) at t = 2
    // the secant is (2, 3), comparable with Velocity. For y = f(x) it stays a plain difference,
    // and UpdateInfo divides y by x. The test on dt avoids dividing by zero at the reference
    // point.
    if (SecantChecked() && !Explicit()) {
        const Real dt = t - RefPoint.t;
        if (std::fabs(dt) > kTiny)
            Secant = (1 / dt) * Secant;
    }
    SecantLength = Length(Secant);
    Point2 a;
    if (ValueOf(Plot, SecondTrees[0].get(), a.x) && ValueOf(Plot, SecondTrees[1].get(), a.y))
        Acceleration = a;
    else
        Acceleration = {};
}

bool TTraceDlg::MoveTo(Real t) {
    const PlotItem* g = Graph();
    if (!g)
        return false;
    // Made before EvaluateCurve, which overwrites variables of the window.
    const TFuncWin::SavedVariables saved(Plot);
    PointDefined = EvaluateCurve(*g, t);
    SlopeDefined = false;
    if (PointDefined)
        EvaluateDerivatives(*g, t);
    else
        Secant = {};
    // The squared speed. Where the point or slope is undefined Velocity may be left from an
    // earlier move, so s is used only inside the block for defined values.
    const Real s = Velocity.x * Velocity.x + Velocity.y * Velocity.y + Velocity.z * Velocity.z;
    CurvatureDefined = false;
    Normal = {};
    if (PointDefined && SlopeDefined) {
        // In 2-D tree 3 is the curvature itself, in 3-D a holder with the curvature as its fourth
        // child. A null holder gives a null curvature, which makes CurvatureDefined false and so
        // keeps the holder from being dereferenced below.
        ExprNode* holder = g->trees[3].get();
        ExprNode* curvature = ThreeD() && holder ? holder->fourth : holder;
        // A curve that stands still has no curvature here: (t^2, t^3) has velocity (0, 0) at t =
        // 0, so s = 0 fails the test.
        CurvatureDefined = ValueOf(Plot, curvature, Curvature) && s > kTinySquare;
        if (ThreeD()) {
            Curvature = std::fabs(Curvature);
            // A straight stretch of a space curve has no principal normal, so curvature near zero
            // counts as undefined too.
            CurvatureDefined = CurvatureDefined && Curvature > kTinySquare;
            Point3 a;
            // The holder keeps x'' left, y'' third and z'' right.
            if (CurvatureDefined && ValueOf(Plot, holder->left, a.x) &&
                ValueOf(Plot, holder->third, a.y) && ValueOf(Plot, holder->right, a.z)) {
                // Takes from the acceleration its part along the velocity. With velocity (2, 0, 0)
                // and acceleration (3, 4, 0), k = 6 / 4 = 1.5 and the rest is (0, 4, 0), at right
                // angles to the curve.
                const Real k = (a.x * Velocity.x + a.y * Velocity.y + a.z * Velocity.z) / s;
                Normal = a - k * Velocity;
                if (!Normalize3(Normal))
                    Normal = {};
            }
        }
    }
    // A move can only clear this flag. It is set again by a new reference point, a new selection
    // or an unchecked secant box.
    if (std::fabs(Secant.x) + std::fabs(Secant.y) + std::fabs(Secant.z) > kTiny)
        SecantUndefined = false;
    return PointDefined;
}

// Also keeps the velocity at the reference point and whether it is defined, since the next MoveTo
// overwrites both. The cursor and the reference point now coincide, so the secant has no direction
// yet.
void TTraceDlg::SetReference() {
    RefPoint = Cursor;
    Secant = {};
    SecantUndefined = true;
    RefSlopeDefined = SlopeDefined;
    RefVelocity = Velocity;
}

// ---- read-outs ----

std::string TTraceDlg::Value(Real v) const {
    // -0 (the sine at 0, negated) reads as 0.
    return Plot.FormatValue(v == 0 ? 0 : v);
}

// Call it after MoveTo. The parameter field is rewritten even where the curve is undefined; only
// the coordinates are then replaced by the word for undefined. A polar curve lists r first, taken
// from Cursor.z.
void TTraceDlg::FormatReadout(bool defined) {
    if (NoGraph())
        return;
    paramEdit_->SetText(Value(Explicit() ? Cursor.x : Cursor.t));
    const auto line = [&](const char* name, Real v) {
        return name + (defined ? Value(v) : undefinedText_) + kTraceLineEnd;
    };
    const std::string x = line("x = ", Cursor.x);
    const std::string y = line("y = ", Cursor.y);
    const std::string z = line(ThreeD() ? "z = " : "r = ", Cursor.z);
    Plot.Invalidate();
    if (Explicit() && !ThreeD())
        pointText_->SetText(y);
    else if (SelectedType == type_code::kPolar)
        pointText_->SetText(z + x + y);
    else
        pointText_->SetText(ThreeD() ? x + y + z : x + y);
}

// The secant takes precedence over the tangent and the Frenet box, and with none of them checked
// the text is empty.
void TTraceDlg::UpdateInfo() {
    if (NoGraph())
        return;
    const std::string u = undefinedText_;
    const std::string head =
        std::string(LoadStringRes(Explicit() ? kStrSlope : kStrComponents)) + ": ";
    const std::string speed = std::string(LoadStringRes(kStrSpeed)) + ": ";
    const std::string bend = std::string(LoadStringRes(kStrCurvature)) + ": ";
    // A vertical direction has no slope. This also covers a secant just begun on y = f(x): its x
    // difference is 0, so it reads as undefined without a look at SecantUndefined. From (1, 1) to
    // (3, 9) the slope is 8 / 2 = 4.
    const auto slope = [&](const Point3& d) {
        return std::fabs(d.x) < kTiny ? u : Value(d.y / d.x);
    };
    const auto components = [&](const Point3& d) {
        std::string text = "[ " + Value(d.x) + " ; " + Value(d.y);
        if (ThreeD())
            text += " ; " + Value(d.z);
        return text + " ]";
    };
    const std::string curvature = CurvatureDefined ? Value(Curvature) : u;
    std::string text;
    if (SecantChecked()) {
        if (Explicit())
            text = head + slope(Secant);
        else if (SecantUndefined)
            text = head + u + kTraceLineEnd + speed + u;
        else
            text = head + components(Secant) + kTraceLineEnd + speed + Value(SecantLength);
    } else if (!TangentChecked() && !FrenetChecked()) {
        text.clear();
    } else if (!SlopeDefined || !PointDefined) {
        text = head + u + kTraceLineEnd + bend + u;
    } else if (Explicit()) {
        text = head + slope(Velocity) + kTraceLineEnd + bend + curvature;
    } else {
        text = head + components(Velocity) + kTraceLineEnd + speed + Value(Speed) + kTraceLineEnd +
               bend + curvature;
    }
    infoText_->SetText(text);
}
