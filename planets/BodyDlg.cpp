/*
 * Edits one planet system directly in its inventory entry, one selected record at a time. The
 * fields show the record selection_ names; ReadBody carries them back before another record is
 * shown, a body is added or the dialog closes. Changes to the list of records go through
 * RecordsChanged, which rebuilds the list, selection, fields, colour link and buttons in that
 * order. The values of the whole system are checked and stored only in CanClose.
 */
#include "planets/BodyDlg.h"

#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"
#include "framework/dialogs/DialogFields.h"
#include "framework/graphbase/ColWin.h"
#include "planets/PlanetSystem.h"
#include "planets/PlotXWin.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

using namespace planet;

namespace {

constexpr std::size_t kNameChars = 255;
constexpr std::size_t kColourCaptionChars = 50;
constexpr int kNoChangeCode = -1;
constexpr int kCaptionFromText = -1;
// Pen widths and point sizes beyond this are ignored.

Real ReadNumber(const TDialog& d, int id) {
    return ParseLongDouble(d.GetDlgItemText(id));
}

// A whole number typed in the field, 0 when it is none or out of the int range.
int ReadWhole(const TDialog& d, int id) {
    return RoundToInt(ReadNumber(d, id));
}

// A control the dialog does not have is passed over.
void ShowControl(TDialog& d, int id, bool shown) {
    if (TWindow* control = d.GetDlgItem(id))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

} // namespace

TBodyDlg::TBodyDlg(TPlotXWin& owner, int entry)
    : TDlg(&owner, "EQUA219"), window_(owner), entry_(entry) {}

TBodyDlg::~TBodyDlg() {
    // The record the colour window edits may be restored from a copy or deleted: the window
    // lets go of it.
    if (colourPointed_ && window_.ColourWindow) {
        // Points the colour window at the owner's parked colour first, so that it holds no link to
        // the record when it closes.
        window_.OpenColourWindow(kCaptionFromText, window_.ParkedColour, kNoChangeCode);
        window_.CloseColourWindow();
    }
}

// Looked up by index at each call, so the dialog itself stores no reference into the inventory.
PlotItem& TBodyDlg::Entry() {
    return window_.Inventory[entry_];
}

bool TBodyDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TBodyDlg>;
    // Built once and shared by all dialogs of this class; the entries are member pointers, and
    // Find supplies the object they act on.
    static const Table table{
        Table::Command(kIdbBodyColour, &TBodyDlg::CmColour),
        Table::Command(kIdrStartValues, &TBodyDlg::ShowValues),
        Table::Command(kIdrCurrentValues, &TBodyDlg::ShowValues),
        Table::Command(kIdbMany, &TBodyDlg::CmMany),
        Table::Command(kIdbErase, &TBodyDlg::CmErase),
        Table::Command(kIdbAbsolute, &TBodyDlg::CmAbsolute),
        Table::Command(kIdbCentre, &TBodyDlg::CmCentre),
        Table::Command(kIdbNewBody, &TBodyDlg::CmNew, &TBodyDlg::CeNew),
        Table::Command(kIdbDeleteBody, &TBodyDlg::CmDelete, &TBodyDlg::CeDelete),
        Table::Command(kIdbBodyHelp, &TBodyDlg::CmHelp),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TBodyDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlBodies && notifyCode == CBN_SELCHANGE)
        EvSelChange();
    else
        TDlg::EvChildNotify(id, notifyCode);
}

// The order matters: the list is filled before a record is selected, and the start values are
// switched on before ShowBody, which looks at that switch to choose the rows it shows.
void TBodyDlg::SetupWindow() {
    TDlg::SetupWindow();
    FillBodyList();
    SelectBody(0);
    SetChecked(*this, kIdrStartValues, true);
    if (window_.ColourWindowOpen())
        OpenColour();
    const bool space = window_.Dimension > kDimension2D;
    for (int id : {kIdeBodyZ, kIdeBodyVz, kIdtBodyZ, kIdtBodyVz})
        ShowControl(*this, id, space);
    const PlotItem& e = Entry();
    SetDlgItemText(kIdeGravity, window_.FormatValue(Gravity(e)));
    SetDlgItemText(kIdeDuration, window_.FormatValue(Duration(e)));
    SetDlgItemText(kIdePositions, std::to_string(RoundToInt(Positions(e))));
    SetDlgItemText(kIdeComputations, std::to_string(RoundToInt(Computations(e))));
    SetDlgItemText(kIdePointSize, std::to_string(PointSize(e)));
    SetChecked(*this, kIdxFollow, FollowOn(e) != 0);
    SetChecked(*this, kIdxEdgeStop, EdgeStop(e) != 0);
    SetChecked(*this, kIdxMarkers, MarkersOn(e) != 0);
    ShowBody();
    ApplyButtonEnablers(*this, {kIdbNewBody, kIdbDeleteBody});
}

// ---- the records ----

void TBodyDlg::FillBodyList() {
    auto* list = dynamic_cast<TComboBox*>(GetDlgItem(kIdlBodies));
    if (!list)
        return;
    PlotItem& e = Entry();
    PlanetSystem system(e);
    list->ClearList();
    // Runs up to and including Bodies(), so the list has one record more than there are bodies: 3
    // bodies give the indices 0 to 3. The list position is the record index, which is why
    // selection_ can be used for both.
    for (int i = 0; i <= system.Bodies(); ++i) {
        const PlotSubRec& r = system.Record(i);
        std::string name = r.texts ? (*r.texts)[kNameText] : std::string();
        if (Relative(e) != 0 && ReferenceRecord(e) == i)
            name += " *";
        list->AddString(name);
    }
}

void TBodyDlg::SelectBody(int index) {
    // Kept in step with the list here; the other methods go by this member and not by the list.
    selection_ = index;
    if (auto* list = dynamic_cast<TComboBox*>(GetDlgItem(kIdlBodies)))
        list->SetSelIndex(index);
}

void TBodyDlg::ShowValues() {
    PlanetSystem system(Entry());
    // For start and current values alike, the velocity lies kRecordRows rows after the position.
    const std::size_t base = IsChecked(*this, kIdrCurrentValues) ? kPosition : kStartPosition;
    const Point3& p = system.Row(base, selection_);
    const Point3& v = system.Row(base + kRecordRows, selection_);
    const int fields[] = {kIdeBodyX, kIdeBodyY, kIdeBodyZ, kIdeBodyVx, kIdeBodyVy, kIdeBodyVz};
    const Real values[] = {p.x, p.y, p.z, v.x, v.y, v.z};
    for (int k = 0; k < 6; ++k)
        SetDlgItemText(fields[k], window_.FormatValue(values[k]));
    SetDlgItemText(kIdeBodyMass, window_.FormatValue(system.Mass(selection_)));
}

void TBodyDlg::ShowBody() {
    ShowValues();
    PlotSubRec& r = PlanetSystem(Entry()).Record(selection_);
    SetDlgItemText(kIdeBodyPenWidth, std::to_string(r.pen.penWidth));
    SetDlgItemText(kIdeBodyName, r.texts ? (*r.texts)[kNameText] : std::string());
}

// Positions and velocities are stored only while start values are shown; current values are for
// display and are not written back. Mass, name and pen width are stored in both cases.
void TBodyDlg::ReadBody() {
    PlanetSystem system(Entry());
    const int i = selection_;
    const bool plane = window_.Dimension <= kDimension2D;
    // A field as it was shown keeps the value it showed to the last digit.
    const auto read = [&](int id, Real& value) {
        const std::string text = GetDlgItemText(id);
        const Real typed = ParseLongDouble(text);
        // If a stored 0.123456789 were shown as 0.1235, that text left alone would keep all nine
        // digits; only a changed text that gives a finite number replaces the value.
        if (text != window_.FormatValue(value) && std::isfinite(typed))
            value = typed;
    };
    if (IsChecked(*this, kIdrStartValues)) {
        Point3& p = system.Row(kStartPosition, i);
        Point3& v = system.Row(kStartVelocity, i);
        read(kIdeBodyX, p.x);
        read(kIdeBodyY, p.y);
        read(kIdeBodyVx, v.x);
        read(kIdeBodyVy, v.y);
        // In the plane the z fields are hidden, so both components are set to 0 instead of being
        // read.
        if (plane)
            p.z = v.z = 0;
        else {
            read(kIdeBodyZ, p.z);
            read(kIdeBodyVz, v.z);
        }
    }
    PlotSubRec& r = system.Record(i);
    r.SetText(kNameText, ReadField(*this, kIdeBodyName, kNameChars));
    // Read into a local first, so that a mass that is not above kTiny never reaches the record.
    Real mass = system.Mass(i);
    read(kIdeBodyMass, mass);
    // The mass is held in two places, the record's step and the system's mass, and both must stay
    // equal.
    if (mass > PlanetSystem::kTiny)
        r.step = system.Mass(i) = mass;
    const int width = ReadWhole(*this, kIdeBodyPenWidth);
    if (width > 0 && width <= kMostBodyWidth)
        r.pen.penWidth = static_cast<std::int16_t>(width);
}

// ShowBody overwrites the fields from the entry, so whoever wants typed values kept must call
// ReadBody before this, while selection_ still names the old record.
void TBodyDlg::RecordsChanged(int select) {
    FillBodyList();
    SelectBody(select);
    ShowBody();
    FollowColour();
    ApplyButtonEnablers(*this, {kIdbNewBody, kIdbDeleteBody});
}

void TBodyDlg::EvSelChange() {
    auto* list = dynamic_cast<TComboBox*>(GetDlgItem(kIdlBodies));
    if (!list)
        return;
    const int chosen = list->GetSelIndex();
    // No selection, or the same one again, leaves the fields as typed.
    if (chosen < 0 || chosen == selection_)
        return;
    ReadBody();
    RecordsChanged(chosen);
}

// ---- colour ----

void TBodyDlg::OpenColour() {
    PlotSubRec& r = PlanetSystem(Entry()).Record(selection_);
    // The colour index handed over belongs to the selected record, so the window must be pointed
    // anew whenever the selection or the records change.
    window_.OpenColourWindow(kCaptionFromText, r.pen.colourIndex, kNoChangeCode,
                             ReadField(*this, kIdeBodyName, kColourCaptionChars));
    colourPointed_ = window_.ColourWindow != nullptr;
}

void TBodyDlg::FollowColour() {
    if (colourPointed_ && window_.ColourWindowOpen())
        OpenColour();
}

void TBodyDlg::CmColour() {
    OpenColour();
    colourOpened_ = true;
}

// ---- commands ----

void TBodyDlg::CmMany() {
    // Changes only the field; the entry gets the number when CanClose accepts it.
    SetDlgItemText(kIdePositions, std::to_string(kManyPositions));
}

// With 0 positions DrawOrbits leaves its loop at once and no orbit is drawn. The dialog's fields
// are not touched, so closing with CanClose stores their number and marker switch again.
void TBodyDlg::CmErase() {
    PlotItem& e = Entry();
    Positions(e) = 0;
    MarkersOn(e) = 0;
    window_.RedrawOrbits();
}

void TBodyDlg::CmAbsolute() {
    if (Relative(Entry()) == 0)
        return;
    // Refilling the list afterwards takes the " *" off the reference record.
    Relative(Entry()) = 0;
    RecordsChanged(selection_);
}

void TBodyDlg::CmCentre() {
    Relative(Entry()) = 1;
    // Any record of the list can be the reference, the one after the last body included.
    ReferenceRecord(Entry()) = static_cast<std::int16_t>(selection_);
    RecordsChanged(selection_);
}

void TBodyDlg::CmNew() {
    ReadBody();
    PlanetSystem system(Entry());
    // Bodies() now counts the new body: going from 3 to 4 selects index 3, the last body. When
    // none could be added, selection and fields stay.
    if (system.AddBody(window_.Names()))
        RecordsChanged(system.Bodies() - 1);
}

void TBodyDlg::CmDelete() {
    // The fields are not read first, since their record is about to go; the selection returns to
    // the first record.
    if (PlanetSystem(Entry()).DeleteBody(selection_))
        RecordsChanged(0);
}

void TBodyDlg::CmHelp() {
    window_.ShowHelpText(window_.GeneralHelpName);
}

void TBodyDlg::CeNew(TCommandEnabler& ce) {
    // Enabled only while one more body still fits within kMaxBodies.
    ce.Enable(BodyCount(Entry()) + 1 <= kMaxBodies);
}

void TBodyDlg::CeDelete(TCommandEnabler& ce) {
    // The record after the last body cannot be deleted, and the count never goes below kMinBodies
    // by this button.
    ce.Enable(BodyCount(Entry()) > kMinBodies && selection_ < BodyCount(Entry()));
}

// ---- "Zeichnen" ----

bool TBodyDlg::CanClose() {
    ReadBody();
    PlotItem& e = Entry();
    // Values left as they were shown keep all their digits.
    const auto shownOrTyped = [&](int id, Real value) {
        const std::string text = GetDlgItemText(id);
        return text == window_.FormatValue(value) ? value : ParseLongDouble(text);
    };
    const Real g = shownOrTyped(kIdeGravity, Gravity(e));
    const Real duration = shownOrTyped(kIdeDuration, Duration(e));
    const Real positions = ReadNumber(*this, kIdePositions);
    const Real computations = ReadNumber(*this, kIdeComputations);
    // Written as a negated >= so that a NaN, for which every comparison is false, is refused as
    // well.
    if (!(g >= PlanetSystem::kTiny && std::isfinite(g)) ||
        !(duration >= PlanetSystem::kTiny && std::isfinite(duration)) ||
        RoundToInt(positions) < 1 || RoundToInt(computations) < 1 ||
        computations > kMostComputations)
        return false;
    Gravity(e) = g;
    Duration(e) = duration;
    // A larger number is cut to the bound, whereas too many computations refuse the closing.
    Positions(e) = std::min<Real>(positions, kManyPositions);
    Computations(e) = computations;
    // DrawOrbits makes this many steps for each drawn position, so the duration is the time
    // between two positions: 10 with 100 computations gives steps of 0.1. The count is rounded
    // here as it is there, so that the steps add up to the duration.
    StepSize(e) = duration / RoundToInt(computations);
    FollowOn(e) = IsChecked(*this, kIdxFollow) ? 1 : 0;
    MarkersOn(e) = IsChecked(*this, kIdxMarkers) ? 1 : 0;
    EdgeStop(e) = IsChecked(*this, kIdxEdgeStop) ? 1 : 0;
    // A size out of range keeps the old one and does not hold up the closing.
    if (const int size = ReadWhole(*this, kIdePointSize); size > 0 && size <= kMostBodyWidth)
        PointSize(e) = static_cast<std::int16_t>(size);
    return true;
}
