/*
 * Gathers the settings for a whole group of points and hands them to the window as one pattern
 * entry, WorkingPoint. SetupWindow initialises that entry and the controls; CmShow copies the
 * controls into it and passes it on, either to insert a series from three formulas or to paste
 * points from the clipboard. The chosen coordinate system decides the formula labels and whether
 * the arc boxes are visible. Cancelling hides the dialog, so its contents remain for the next use.
 */
#include "tools/PointListDlg.h"

#include <optional>
#include <string>

#include "base/TextHelpers.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/Plot11Win.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kFirstRadio = 251;
constexpr int kFirstCheck = 271;
constexpr int kFirstEdit = 211;
constexpr int kFirstLabel = 281;
constexpr int kLetterCombo = 295;
constexpr int kRadioCircle = 252, kRadioCartesian = 253, kRadioSpherical = 255;
constexpr int kRadioInsert = 256, kRadioClipboard = 257;
constexpr int kCheckArc = 273, kCheckArcDotted = 274;
constexpr int kEditSize = 211, kEditFirstFormula = 212, kEditThirdFormula = 214;
constexpr int kEditFrom = 215, kEditTo = 216;
constexpr int kFormulaChars = 255;
constexpr int kNumberChars = 30;
constexpr int kLetterN = 13; // "N" among "A" .. "Z"
constexpr std::int16_t kNewEntrySteps = 50;
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Labels of the three formulas by coordinate system.
constexpr std::array<std::array<const char*, 3>, 3> kLabels{{
    {"x =", "y =", "z ="},
    {"r =", "theta =", "z ="},
    {"rho =", "theta =", "phi ="},
}};

} // namespace

// The ids of each group are consecutive: radio buttons 251 to 257, check boxes 271 to 274, edit
// fields 211 to 216, labels 281 to 283. Elsewhere a control is found as its id minus the first id
// of its group, so radio button 255 is radios_[4].
TManyPtDlg::TManyPtDlg(TPlot11Win& window) : TDlg(&window, "MANYPTS"), window_(window) {
    for (int k = 0; k < 7; ++k)
        radios_[k] = std::make_unique<TRadioButton>(this, kFirstRadio + k);
    for (int k = 0; k < 4; ++k)
        checks_[k] = std::make_unique<TCheckBox>(this, kFirstCheck + k);
    for (int k = 0; k < 6; ++k)
        edits_[k] = std::make_unique<TEdit>(this, kFirstEdit + k, kFormulaChars + 1);
    for (int k = 0; k < 3; ++k)
        labels_[k] = std::make_unique<TStatic>(this, kFirstLabel + k);
    letter_ = std::make_unique<TComboBox>(this, kLetterCombo);
}

TManyPtDlg::~TManyPtDlg() = default;

void TManyPtDlg::SetupWindow() {
    TDlg::SetupWindow();
    const bool plane = window_.Dimension != kDimension3D;
    WorkingPoint.Init(static_cast<std::int16_t>(plane ? 209 : 309), 0, kNewEntrySteps);
    WorkingPoint.pen.penWidth = window_.PointSize;
    edits_[kEditSize - kFirstEdit]->SetText(std::to_string(window_.PointSize));
    const std::array<const char*, 3> formulas{"2.54", "1.047", "0.785"};
    for (int k = 0; k < 3; ++k)
        edits_[kEditFirstFormula - kFirstEdit + k]->SetText(formulas[k]);
    edits_[kEditFrom - kFirstEdit]->SetText("1");
    edits_[kEditTo - kFirstEdit]->SetText("10");
    // One button for each of three independent choices: 251 or 252, 253 to 255, and 256 or 257.
    for (int id : {kFirstRadio, kRadioCartesian, kRadioClipboard})
        radios_[id - kFirstRadio]->Check();
    for (const char* c = kLetters; *c; ++c)
        letter_->AddString(std::string(1, *c));
    letter_->SetSelIndex(kLetterN);
    // A plane window has two coordinates and two systems. The third label and formula and the
    // spherical button disappear, and button 254 stands for polar instead of cylindrical
    // coordinates.
    if (plane) {
        radios_[kRadioSpherical - kFirstRadio]->ShowWindow(SW_HIDE);
        labels_[2]->ShowWindow(SW_HIDE);
        edits_[kEditThirdFormula - kFirstEdit]->ShowWindow(SW_HIDE);
        radios_[kRadioCartesian - kFirstRadio]->SetText("(x;y)");
        radios_[kRadioCartesian - kFirstRadio + 1]->SetText("(r;t)");
    } else {
        radios_[kRadioCartesian - kFirstRadio]->SetText("Kartesisch");
        radios_[kRadioCartesian - kFirstRadio + 1]->SetText(LoadStringRes(kStrCylindricalCoords));
        radios_[kRadioSpherical - kFirstRadio]->SetText(LoadStringRes(kStrSphericalCoords));
    }
    // Comes after the buttons are checked, because it reads them to choose the labels.
    SystemChanged();
    DocumentNameChanged();
}

void TManyPtDlg::DocumentNameChanged() {
    std::string caption;
    StrCat8(caption, LoadStringRes(kStrPoints), " [", FileNameOfPath(window_.FileData.FileName),
            "]");
    SetCaption(caption);
}

bool TManyPtDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TManyPtDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TManyPtDlg::CmShow),
        Table::Command(kIdbPenColour, &TManyPtDlg::CmColour),
        Table::CommandRange(kRadioCartesian, kRadioSpherical, &TManyPtDlg::CmSystem),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

bool TManyPtDlg::CanClose() {
    WorkingPoint.Free();
    return TDlg::CanClose();
}

// Gives 0 for Cartesian, 1 for polar or cylindrical and 2 for spherical. The result indexes
// kLabels, so the fallback 0 keeps that access in range when no button is checked.
int TManyPtDlg::System() const {
    for (int k = 0; k < 3; ++k)
        if (radios_[kRadioCartesian - kFirstRadio + k]->GetCheck() == BF_CHECKED)
            return k;
    return 0;
}

void TManyPtDlg::SystemChanged() {
    const int system = System();
    for (int k = 0; k < 3; ++k)
        labels_[k]->SetText(kLabels[system][k]);
    // The arc options apply to systems with an angle, so they are hidden for Cartesian
    // coordinates.
    for (int id : {kCheckArc, kCheckArcDotted})
        checks_[id - kFirstCheck]->ShowWindow(system > 0 ? SW_SHOW : SW_HIDE);
}

// The entry is filled even after an error has been found, but the window receives it only while e
// is still 0. Each check leaves an earlier error in place, so the first one is reported.
void TManyPtDlg::CmShow() {
    const auto text = [this](int id) { return edits_[id - kFirstEdit]->GetText(); };
    const auto checked = [this](int id) {
        return checks_[id - kFirstCheck]->GetCheck() == BF_CHECKED ? std::uint8_t{1}
                                                                   : std::uint8_t{0};
    };
    PlotItem& p = WorkingPoint;
    const int system = System();
    p.pen.penStyle = radios_[kRadioCircle - kFirstRadio]->GetCheck() == BF_CHECKED ? 1 : 0;
    p.polynomial = checked(kFirstCheck);      // "Anker"
    p.polarOption = checked(kFirstCheck + 1); // its "Gepunktet"
    p.periodic = checked(kCheckArc);          // "Bogen"
    p.paramOption = checked(kCheckArcDotted); // its "Gepunktet"
    ErrorCode e = 0;
    const std::optional<int> size = ParseWholeNumber(text(kEditSize));
    if (!size || *size < 1 || *size > INT16_MAX)
        e = kErrOutOfRange;
    else
        p.pen.penWidth = static_cast<std::int16_t>(*size);
    const std::optional<int> from = ParseWholeNumber(text(kEditFrom));
    const std::optional<int> to = ParseWholeNumber(text(kEditTo));
    const bool insert = radios_[kRadioInsert - kFirstRadio]->GetCheck() == BF_CHECKED;
    // The bounds matter for inserting and are not checked for the clipboard. Testing the lower end
    // of one and the upper end of the other is enough, since *to >= *from puts both within 16
    // bits: 1 to 10 passes, 10 to 1 is contradictory.
    if (e == 0 && insert && (!from || !to || *from < INT16_MIN || *to > INT16_MAX || *to < *from))
        e = kErrContradictory;
    p.linkedNumber = static_cast<std::int16_t>(from.value_or(1));
    p.tangentYLetter = static_cast<std::int16_t>(to.value_or(1));
    // The list counts from 0 and the entry from 1: the preset "N" is selection 13 and is stored as
    // 14.
    p.familyLetter = static_cast<std::int16_t>(letter_->GetSelIndex() + 1);
    // The formulas are passed on as text and are not evaluated here. The third is copied in a
    // plane window too, although its field is hidden.
    for (int k = 0; k < 3; ++k)
        p.SetText(k, text(kEditFirstFormula + k));
    // In space the system is stored as 0, 1 or 2; in the plane a flag is enough, 1 for polar.
    if (window_.Dimension == kDimension3D)
        p.typeChoice = static_cast<std::int16_t>(system);
    else
        p.arrowOption = system > 0 ? 1 : 0;
    if (e == 0)
        e = insert ? window_.AddPointSeries(p) : window_.PastePoints(p);
    if (e > 0)
        window_.ShowError(e);
}

void TManyPtDlg::CmColour() {
    window_.OpenColourWindow(kStrPoints, WorkingPoint.pen.colourIndex, kNoColourChange);
    colourOpened_ = true;
}

void TManyPtDlg::CmCancel() {
    // The colour window is closed only if this dialog opened it since the last cancel; one opened
    // from elsewhere is left alone.
    if (colourOpened_)
        window_.CloseColourWindow();
    colourOpened_ = false;
    HideWindow();
}

std::unique_ptr<TWindow> MakeManyPtDlg(TPlot11Win& window) {
    return std::make_unique<TManyPtDlg>(window);
}
