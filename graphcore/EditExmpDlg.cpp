// The equation dialog: construction, set-up from the entry and the buttons. The OK steps are in
// EditExmpDlgOk.cpp.
#include "graphcore/EditExmpDlg.h"

#include <algorithm>
#include <string>

#include "base/NumberFormat.h"
#include "framework/dialogs/DialogFields.h"
#include "graphcore/EndMarks.h"
#include "graphcore/EntryTrees.h"
#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kPenSlot = 8;
constexpr int kFirstDialogSlot = 6;          // slots 6 to 9 carry the entry's colours
constexpr int kGridCaptionSlot = 10;         // the grid's colour window is titled like this slot
constexpr std::size_t kEquationHelpSlot = 1; // the help of the menu "Gleichung"
constexpr std::size_t kMapHelpSlot = 4;      // the mapper's help of its menu "Abbild"
constexpr std::uint16_t kFirstMapType = 401;
constexpr std::uint16_t kLastMapType = 403;
constexpr std::size_t kFirstDocumentVersionWithDensityMark = 23;

// The mark for a parameter letter: 1 gives "@A" and 3 gives "@C", since the capitals follow '@' in
// the character set. Zero or less means no letter and gives an empty text.
std::string LetterSuffix(int letter) {
    return letter > 0 ? std::string{'@', static_cast<char>('@' + letter)} : std::string{};
}

} // namespace

// The polynomial test comes first because a polynomial has a template of its own whatever its type
// code. Plane points (209) share the template of space points (309); ShowPointLabels hides what
// they don't need.
std::string EquationTemplateName(const PlotItem& item) {
    if (item.IsPolynomial())
        return "EQUA" + std::to_string(kTypePolynomial);
    return "EQUA" + std::to_string(item.type == 209 ? 309 : item.type);
}

// The point lives in a base because members are constructed after the bases, and TDlg is given its
// address. Without a stored position TDlg gets a null pointer, and CleanupWindow writes nothing
// back.
TEditExmpDlg::TEditExmpDlg(TPlotWin& window, std::string_view templateName, int entry,
                           DialogPosition* position, std::uint32_t* changes)
    : PositionHolder{position ? TPoint{position->x, position->y} : TPoint{-1, -1}},
      TDlg(&window, templateName, position ? &point : nullptr), window_(window), entry_(entry),
      position_(position), changes_(changes) {
    // An entry that does not exist gives type 0, and SetupWindow then leaves the dialog unfilled.
    const bool valid = window.HasEntry(entry);
    type_ = valid ? window.Inventory[entry].type : std::uint16_t{0};
    polynomial_ = valid && window.Inventory[entry].IsPolynomial();
    controls_ = EquationControls::ForType(polynomial_ ? kTypePolynomial : type_);
}

bool TEditExmpDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TEditExmpDlg>;
    // Check box 6 also occurs for types where it has another meaning, so EvPolarToggle itself
    // tests the type.
    static const Table table{
        Table::Command(kIdbColour1, &TEditExmpDlg::CmColour1),
        Table::Command(kIdbColour2, &TEditExmpDlg::CmColour2),
        Table::Command(kIdbPenColour, &TEditExmpDlg::CmPenColour),
        Table::Command(kIdbFieldColour, &TEditExmpDlg::CmFieldColour),
        Table::Command(kIdbGridColour, &TEditExmpDlg::CmGridColour),
        Table::Command(kIdbEquaHelp, &TEditExmpDlg::CmHelp),
        Table::Command(IDCANCEL, &TEditExmpDlg::CmCancel),
        Table::Command(kIdxEquaBase + 6, &TEditExmpDlg::EvPolarToggle),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

// ---- helpers ----

bool TEditExmpDlg::IsType(std::initializer_list<int> codes) const {
    // Compares the entry's own type code. A polynomial is not told apart here, so tests that must
    // leave it out ask polynomial_ as well.
    return std::find(codes.begin(), codes.end(), static_cast<int>(type_)) != codes.end();
}

bool TEditExmpDlg::IsMesh() const {
    // Reads the working copy, so the answer counts only after ResetWorkingCopy has filled it.
    return work_.IsMeshType(true);
}

bool TEditExmpDlg::Derived() const {
    return work_.derivedKind > 0;
}

TEdit* TEditExmpDlg::Edit(int k) const {
    // Null when the dialog has no such control or it is not an edit field.
    return dynamic_cast<TEdit*>(GetDlgItem(kIdeEquaBase + k));
}

std::string TEditExmpDlg::FieldText(int k) const {
    return ReadField(*this, kIdeEquaBase + k, kFormulaTextChars);
}

void TEditExmpDlg::SetField(int k, std::string_view text) {
    // Numbers without a field in this type's template are skipped, which lets the set-up functions
    // offer values without testing for the field first.
    if (controls_.HasEdit(k))
        SetDlgItemText(kIdeEquaBase + k, text);
}

bool TEditExmpDlg::RadioOn(int k) const {
    return controls_.HasRadio(k) && IsChecked(*this, kIdrEquaBase + k);
}

void TEditExmpDlg::Show(int id, bool on) {
    if (TWindow* control = GetDlgItem(id))
        control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

// ---- set-up ----

void TEditExmpDlg::CleanupWindow() {
    TDlg::CleanupWindow();
    // Hands the dialog's last position back to the caller, who can pass it in again for the next
    // dialog.
    if (position_)
        *position_ = {point.x, point.y};
}

void TEditExmpDlg::ResetWorkingCopy() {
    const PlotItem& item = window_.Inventory[entry_];
    // Assigns just the PlotFields part and the texts. The set-up functions read this copy, so
    // filling the controls does not touch the entry.
    static_cast<PlotFields&>(work_) = item;
    work_.texts = item.texts;
}

void TEditExmpDlg::LoadItem() {
    ResetWorkingCopy();
    const PlotItem& item = window_.Inventory[entry_];
    gridColour_ = item.gridColour;
    // The colour slots belong to the window, not to the dialog. They are loaded with the entry's
    // colours here so that the colour buttons, which work by slot number, start from them. Slot 9
    // is replaced for types 210 and 211 and otherwise keeps its value.
    auto& slots = window_.ColourSlots;
    slots[6] = static_cast<std::int16_t>(item.surfaceColour);
    slots[7] = static_cast<std::int16_t>(item.surfaceColour2);
    slots[kPenSlot] = item.pen.colourIndex;
    if (IsType({210, 211}))
        slots[9] = item.typeSetting;
    // Must follow the loading of the slots, or it would record the colours of whatever used them
    // before. Index k stands for slot 6 + k, so the pen colour is at index 2.
    for (std::size_t k = 0; k < slotColours_.size(); ++k)
        slotColours_[k] = window_.GetColour(slots[kFirstDialogSlot + k]);
    gridPaletteColour_ = window_.GetColour(gridColour_);
}

void TEditExmpDlg::SetupWindow() {
    TDlg::SetupWindow();
    if (!window_.HasEntry(entry_))
        return;
    if (type_ == 205 && !window_.HasRoom(true))
        Show(kIdxEquaBase + 5, false);
    // Comes before the rest because the functions below read work_, and because a colour window
    // that is already open is switched to the pen slot, which must hold this entry's colour by
    // then.
    LoadItem();
    if (window_.ColourWindowOpen())
        window_.CmColour(kPenSlot);
    ShowNumbers();
    ShowRanges();
    ShowChecks();
    ShowRadios();
    ShowLabels();
    // The caption depends on check box 6, so this has to wait until ShowChecks has set it.
    if (type_ == 203)
        EvPolarToggle();
}

// The same field number shows different values depending on the type, so a change to one number
// has to be checked against each branch that sets it. The code that reads the fields back must
// make the same distinctions.
void TEditExmpDlg::ShowNumbers() {
    const PlotItem& item = window_.Inventory[entry_];
    // Fields 11 to 14 show the entry's texts 0 to 3.
    for (int k = 11; k <= 14; ++k)
        if (controls_.HasEdit(k))
            window_.ShowEntryText(entry_, k - 11, Edit(k));
    if (IsType({308, 315})) {
        SetField(15, work_.texts[5]);
    } else {
        // An "@" behind the density stands for a nonzero pointOption: density 5 is shown as "5@".
        // Documents with a version below 23 show the bare number.
        const bool mark = IsType({201, 202, 203}) && work_.pointOption != 0 &&
                          window_.Version >= kFirstDocumentVersionWithDensityMark;
        SetField(15, std::to_string(work_.density) + (mark ? "@" : ""));
    }
    // Field 16 is a formula text for type 308 and a number of divisions for most others. For type
    // 307 with a positive typeMode it joins two values: 8 cylinders in mode 2 appear as "8@2".
    if (type_ == 308)
        SetField(16, work_.texts[6]);
    else if (type_ == 307 && work_.typeMode > 0)
        SetField(16, std::to_string(EnteredCylinders(item)) + "@" + std::to_string(work_.typeMode));
    else
        SetField(16, std::to_string(work_.meshDivisions1));
    SetField(17, std::to_string(work_.meshDivisions2));
    SetField(18, work_.texts[kDisplayText]);
    SetField(19, std::to_string(work_.curvePoints1));
    SetField(20, std::to_string(work_.curvePoints2));
    // For types 210 and 211 the mark length is stored in tenths, so 25 is shown as 2.5, and the
    // rows move to field 26. A polynomial shows its rows in field 25.
    if (polynomial_)
        SetField(25, std::to_string(work_.fieldRows));
    else if (IsType({210, 211}))
        SetField(25, FormatFixed(work_.fieldMarkLength / 10.0L, 3, 1));
    if (IsType({210, 211}))
        SetField(26, std::to_string(work_.fieldRows));
    SetField(27, std::to_string(work_.pen.penWidth));
    const auto& r = work_.extraReals;
    SetField(34, window_.FormatValue(IsType({203, 304}) ? r[9] : r[0]));
    // The arrow size is stored less 10, so a stored 0 is shown as 10 and -3 as 7. Reading the
    // field back has to subtract the 10 again.
    if (IsType({203, 304, 205, 308}))
        SetField(35, std::to_string(work_.arrowSizeLess10 + 10));
    else if (type_ == 218)
        SetField(35, std::to_string(work_.typeSetting));
    else
        SetField(35, window_.FormatValue(r[1]));
    SetField(36, window_.FormatValue(r[2]));
}

void TEditExmpDlg::ShowRanges() {
    const auto& r = work_.extraReals;
    // Here two letter numbers are packed into one real, the lower bound's in the last two decimal
    // digits and the upper bound's above them. With r[3] = 203, field 21 gets "@C" (203 % 100 = 3)
    // and field 23 gets "@B" (203 / 100 = 2). A part of 0 adds no letter. The return keeps the
    // ordinary ranges from overwriting these fields.
    if (type_ == 307 && work_.paramOption != 0) {
        const auto first = static_cast<std::int64_t>(r[3]);
        const auto second = static_cast<std::int64_t>(r[4]);
        SetField(21, window_.FormatValue(r[6]) + LetterSuffix(static_cast<int>(first % 100)));
        SetField(23, window_.FormatValue(r[7]) + LetterSuffix(static_cast<int>(first / 100)));
        SetField(22, window_.FormatValue(r[9]) + LetterSuffix(static_cast<int>(second % 100)));
        SetField(24, window_.FormatValue(r[10]) + LetterSuffix(static_cast<int>(second / 100)));
        return;
    }
    // Types 201 and 206 carry end marks only with a fixed interval, types 202 and 203 in any case.
    // The lower end takes its mark from r[15] and r[3], the upper from r[16] and r[4].
    const bool marks = (IsType({201, 206}) && work_.fixedInterval != 0) || IsType({202, 203});
    const std::string minMarks = marks ? FormatEndMarks({r[15], r[3]}) : std::string{};
    const std::string maxMarks = marks ? FormatEndMarks({r[16], r[4]}) : std::string{};
    SetField(21, window_.FormatValue(work_.rangeMin1) + minMarks);
    SetField(22, window_.FormatValue(work_.rangeMin2));
    SetField(23, window_.FormatValue(work_.rangeMax1) + maxMarks);
    SetField(24, window_.FormatValue(work_.rangeMax2));
    // Replaces what was just put into fields 21 and 23, so it must come last. The period is stored
    // as start and length but shown as two ends: start 1 and length 2 appear as 1 and 3.
    if (type_ == 201 && !polynomial_ && work_.periodic != 0) {
        SetField(21, window_.FormatValue(r[kPeriodStartReal]));
        SetField(23, window_.FormatValue(r[kPeriodStartReal] + r[kPeriodLengthReal]));
    }
}

// Collects the state by box number, with index 0 unused, and then sets the boxes the template has.
// One stored flag can drive different boxes: periodic ticks box 2 for an explicit curve but box 3
// for types 204, 209 and 309.
void TEditExmpDlg::ShowChecks() {
    const PlotFields& w = work_;
    const bool point = IsType({209, 309});
    const bool mesh = IsMesh();
    const bool periodic = type_ == 201 && !polynomial_ && w.periodic != 0;
    std::array<bool, kMaxButtonNumber + 1> on{};
    on[1] = (IsType({201, 206}) && w.fixedInterval) || (type_ == 204 && w.altMode) ||
            (IsType({203, 304}) && w.arrowOption);
    on[2] = periodic || (IsType({202, 204, 210, 310}) && w.restricted) ||
            (polynomial_ && w.altMode) || (type_ == 218 && w.paramOption) ||
            (point && w.paramOption) || w.checkOption;
    on[3] = IsType({204, 209, 309}) && w.periodic;
    // Inverted for a mesh: the box is ticked when arrowOption is 0.
    on[4] = (mesh && w.arrowOption == 0) || (IsType({204, 210, 211, 212}) && w.boundsOn);
    on[5] = (point || mesh) && w.polynomial;
    // Inverted for types 210 and 310: the box is ticked when the entry is not autonomous.
    on[6] = (IsType({210, 310}) && w.autonomous == 0) ||
            (IsType({203, 209, 309, 212, 312, 218}) && w.polarOption) || (mesh && w.polarOption);
    on[7] = point && w.pointOption;
    for (int k = 1; k <= kMaxButtonNumber; ++k)
        if (controls_.HasCheck(k))
            SetChecked(*this, kIdxEquaBase + k, on[static_cast<std::size_t>(k)]);
}

// Buttons 1 to 3 show the field kind or the pen style, depending on the type. A stored value that
// matches no button leaves the group without a selection.
void TEditExmpDlg::ShowRadios() {
    const PlotFields& w = work_;
    const bool field = IsType({210, 211});
    const bool styled = IsType({205, 208, 209, 309});
    const int style = w.pen.penStyle;
    std::array<bool, kMaxButtonNumber + 1> on{};
    on[1] = (field && w.fieldKind == 0) || (styled && style == 0) || (type_ == 207 && w.altMode);
    on[2] = (field && w.fieldKind == 1) || (styled && style == 1) || (type_ == 207 && !w.altMode);
    on[3] = (type_ == 210 && w.fieldKind == 2) || (styled && style == 2);
    if (type_ == 205) {
        // The choice counts from 0 but its buttons start at 4, behind the three pen styles:
        // typeChoice 2 selects button 6.
        for (int k = 4; k <= 7; ++k)
            on[static_cast<std::size_t>(k)] = w.typeChoice == k - 4;
    } else if (type_ == 308) {
        // Type 308 shows no pen style here, so its choice starts at button 1: typeChoice 2 selects
        // button 3.
        for (int k = 1; k <= 4; ++k)
            on[static_cast<std::size_t>(k)] = w.typeChoice == k - 1;
    }
    for (int k = 1; k <= kMaxButtonNumber; ++k)
        if (controls_.HasRadio(k))
            SetChecked(*this, kIdrEquaBase + k, on[static_cast<std::size_t>(k)]);
}

void TEditExmpDlg::ShowLabels() {
    auto label = [this](int k, std::string_view text) {
        if (controls_.HasLabel(k))
            SetDlgItemText(kIdtEquaBase + k, text);
    };
    // A label and its field go together, with the field number 10 higher: hide(2) removes label 2
    // and field 12.
    auto hide = [this](int k) {
        Show(kIdtEquaBase + k, false);
        Show(kIdeEquaBase + 10 + k, false);
    };
    if (type_ == 205) {
        const bool polar = work_.arrowOption != 0;
        label(1, polar ? "r1 =" : "x1 =");
        label(2, polar ? "t1 =" : "y1 =");
        label(3, polar ? "r2 =" : "x2 =");
        label(4, polar ? "t2 =" : "y2 =");
    } else if (IsType({209, 309})) {
        ShowPointLabels();
    } else if (type_ == 307) {
        // The profile's type decides which rows stay: 203 keeps rows 1 and 2, 202 keeps row 3, and
        // any other profile keeps row 2.
        const int profile = work_.typeSetting;
        if (profile != 203)
            hide(1);
        if (profile == 202)
            hide(2);
        if (profile != 202)
            hide(3);
    } else if (type_ == 212 && work_.altMode) {
        hide(2);
        label(1, std::string(LoadStringRes(kStrEquaNewZ)) + " =");
    } else if (type_ == 215 && work_.typeSetting != 201) {
        label(1, "t =");
    }
}

// Adapts the shared point template. A plane point loses the third row, and a complex one the
// second as well, leaving a single field for z. Plane points take their coordinate system from
// arrowOption, space points from typeChoice (1 polar, 2 spherical).
void TEditExmpDlg::ShowPointLabels() {
    const bool plane = type_ == 209;
    const bool complex = plane && work_.altMode;
    const bool polar = (plane && work_.arrowOption) || (!plane && work_.typeChoice == 1);
    const bool spherical = !plane && work_.typeChoice == 2;
    if (plane) {
        Show(kIdtEquaBase + 3, false);
        Show(kIdeEquaBase + 13, false);
        if (complex) {
            Show(kIdtEquaBase + 2, false);
            Show(kIdeEquaBase + 12, false);
        }
    }
    // Check boxes 2 and 3 stay visible only for polar or spherical coordinates.
    if ((plane && !work_.arrowOption) || (!plane && work_.typeChoice < 1)) {
        Show(kIdxEquaBase + 2, false);
        Show(kIdxEquaBase + 3, false);
    }
    std::string caption(LoadStringRes(kStrPoint));
    std::array<const char*, 3> labels{"x =", "y =", "z ="};
    // Complex is tested before polar, so it wins if both flags are set. The other branches open a
    // parenthesis that is closed after the chain.
    if (complex) {
        caption += " z";
        labels[0] = "z = ";
    } else if (polar) {
        caption += plane ? " (r;t" : " (r;t;z";
        labels = {"r = ", "t = ", "z ="};
    } else if (spherical) {
        caption += " (rho;theta;phi";
        labels = {"rho =", "theta =", "phi ="};
    } else {
        caption += plane ? " (x;y" : " (x;y;z";
    }
    if (!complex)
        caption += ")";
    SetCaption(caption);
    for (int k = 1; k <= 3; ++k)
        SetDlgItemText(kIdtEquaBase + k, labels[static_cast<std::size_t>(k - 1)]);
}

// ---- buttons ----

void TEditExmpDlg::CmColour1() {
    // Set before the call, so that the flag is already up while the window handles slot 6.
    window_.Slot6AskedByDialog = true;
    window_.CmColour(6);
    AfterColourButton();
}

void TEditExmpDlg::CmColour2() {
    window_.CmColour(7);
    AfterColourButton();
}

void TEditExmpDlg::CmFieldColour() {
    window_.CmColour(9);
    AfterColourButton();
}

void TEditExmpDlg::CmPenColour() {
    // The window's caption for the pen slot is exchanged for the time of the call and then set to
    // the general one again, because the slot is also used outside this dialog. Type 304 keeps the
    // general caption.
    int caption = kStrColourGraphs;
    if (IsType({209, 309}))
        caption = kStrPoint;
    else if (type_ == 208)
        caption = kStrEquaLine;
    else if (IsType({205, 308}))
        caption = kStrEquaSegment;
    else if (type_ >= 301 && type_ <= 307 && type_ != 304)
        caption = kStrEquaSurface;
    else if (type_ == 315)
        caption = kStrPlane;
    window_.CaptionIds[kPenSlot] = caption;
    window_.CmColour(kPenSlot);
    window_.CaptionIds[kPenSlot] = kStrColourGraphs;
    AfterColourButton();
}

void TEditExmpDlg::CmGridColour() {
    // The grid colour has no slot of its own in this dialog, so gridColour_ is passed directly;
    // slot 10 lends only its title.
    window_.OpenColourWindow(window_.CaptionIds[kGridCaptionSlot], gridColour_, kNoColourChange);
    AfterColourButton();
}

void TEditExmpDlg::CmHelp() {
    // The topic is found by adding the type's distance to a first string number: type 204 takes
    // the 2D text at offset 2. The help strings must therefore stay consecutive and in type order.
    // Type 215 borrows the text of 209, and a topic of 0 means an empty text.
    int topic = 0;
    if (type_ == 201)
        topic = polynomial_ ? kStrPolynomial : kStrEquaHelpExplicit;
    else if ((type_ >= 202 && type_ <= 205) || (type_ >= 207 && type_ <= 212))
        topic = kStrEquaHelp2dFirst + (type_ - 202);
    else if (type_ == 215)
        topic = kStrEquaHelp2dFirst + (209 - 202);
    else if (type_ >= 301 && type_ <= 310)
        topic = kStrEquaHelp3dFirst + (type_ - 301);
    else if (type_ == 312)
        topic = kStrEquaHelpRecursion3d;
    else if (type_ == 315)
        topic = kStrPlane;
    else if (type_ == 316)
        topic = kStrSphericalCoords;
    // A map is explained with the mapper's own menu, where new maps are made.
    const bool map = type_ >= kFirstMapType && type_ <= kLastMapType;
    window_.ShowHelpText(window_.MenuHelpNames[map ? kMapHelpSlot : kEquationHelpSlot],
                         topic ? LoadStringRes(topic) : "");
}

void TEditExmpDlg::CmCancel() {
    // Closes the colour window only if colourOpened_ is set, so one that was open beforehand can
    // stay.
    if (colourOpened_)
        window_.CloseColourWindow();
    TDlg::CmCancel();
}

void TEditExmpDlg::EvPolarToggle() {
    if (type_ != 203)
        return;
    if (IsChecked(*this, kIdxEquaBase + 6))
        SetCaption("r = f(t) , " + std::string(LoadStringRes(kStrEquaTheta)) + " = g(t)");
    else
        SetCaption("x = f(t) , y = g(t)");
}
