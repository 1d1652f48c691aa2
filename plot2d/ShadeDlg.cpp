/*
 * Edits the window's list of shadings through a set of controls. AddShade builds a record from the
 * controls and puts it at the front, the delete commands take records out, and all of them end in
 * ShadingsChanged, which rebuilds the list box and has the graph layer redrawn. In the other
 * direction LoadShade copies a record into the dialog's fields and ShowShadeControls writes these
 * to the controls. The list box keeps the order of Plot.Shadings, so a line number there is also
 * an index into the records.
 */
#include "plot2d/ShadeDlg.h"

#include <algorithm>
#include <iterator>

#include "framework/docwin/ErrorCodes.h"
#include "framework/graphbase/ColWin.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kShadeColourSlot = 6;
constexpr ErrorCode kErrChooseTwo = 23; // "zwei aussuchen"
constexpr UINT kBoundChars = 51;        // the edits take 50 characters
constexpr std::size_t kBoundRead = 29;  // of which the first 29 are read
constexpr int kHatches = 9;
// Lower letters up to 24 keep hatch plus lower part below 225 (8 + 9 * 24 = 224), so the three
// parts can be separated again.
constexpr int kLetterStep = 9; // pattern code: hatch + 9 lower + 225 upper letter
constexpr int kUpperLetterStep = 225;
// The order matters: AddShade and ShowShadeControls take positions 0, 1 and 2 as above, below and
// between.
constexpr int kShadeKinds[] = {kIdr1, kIdr2, kIdr3};

std::unique_ptr<TDlg> MakeShadeDialog(TPlotCWin& window, const ToolLaunch&, std::int16_t*) {
    return std::make_unique<TShadeDlg>(window);
}

void RefillShadeLists(TDlg& dialog) {
    static_cast<TShadeDlg&>(dialog).RefillList();
}

// Slots 1 to 23 are the letters A to W; 0 stands for a bound without a letter.
bool IsParameterLetter(int letter) {
    return letter >= 1 && letter <= 23;
}

} // namespace

ToolDialogClass ShadeDialogClass() {
    ToolDialogClass c;
    c.make = MakeShadeDialog;
    c.refillList = RefillShadeLists;
    return c;
}

TShadeDlg::TShadeDlg(TPlotCWin& window)
    : T2ComboDlg(window, "SHADE", {201, -1}, {201, -1}), Plot(window) {
    shades_ = std::make_unique<TComboBox>(this, kIdlShades);
    for (std::size_t k = 0; k < kinds_.size(); ++k)
        kinds_[k] = std::make_unique<TRadioButton>(this, kShadeKinds[k]);
    bounded_ = std::make_unique<TCheckBox>(this, kIdx1);
    intersection_ = std::make_unique<TCheckBox>(this, kIdx2);
    lower_ = std::make_unique<TEdit>(this, kIde1, kBoundChars);
    upper_ = std::make_unique<TEdit>(this, kIde2, kBoundChars);
    ListPolynomials = true;
    ListDerived = true;
    // Without any shading SetupWindow shows these view limits as the bounds; otherwise LoadShade
    // overwrites them.
    LowerBound = window.View.viewBox.xMin;
    UpperBound = window.View.viewBox.xMax;
}

TShadeDlg::~TShadeDlg() = default;

bool TShadeDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TShadeDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TShadeDlg::AddShade),
        Table::Command(kIdbDelete, &TShadeDlg::CmDelete, &TShadeDlg::CeHasShades),
        Table::Command(kIdbDeleteAll, &TShadeDlg::CmDeleteAll, &TShadeDlg::CeHasShades),
        Table::Command(kIdx2, &TShadeDlg::CmIntersection),
        Table::Command(kIdbColour1, &TShadeDlg::CmColour),
    };
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

void TShadeDlg::SetupWindow() {
    // The pickers have to be set up first, since LoadShade looks up its graphs in them.
    T2ComboDlg::SetupWindow();
    if (Plot.Shadings.empty())
        ShowShadeControls(kShadeAbove);
    else
        LoadShade();
    if (Plot.ColourWindowOpen()) // an open colour window shows the shading colour
        Plot.CmColour(kShadeColourSlot);
    intersection_->SetCheck(Plot.ShadeOption ? BF_CHECKED : BF_UNCHECKED);
}

void TShadeDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlShades && notifyCode == CBN_SELCHANGE)
        LoadShade();
    else
        T2ComboDlg::EvChildNotify(id, notifyCode);
}

void TShadeDlg::SelectionChanged() {
    // Rebuilt in the order of Plot.Shadings, which ChosenShade relies on. The choice returns to
    // the newest shading, but the other controls are not reloaded here.
    shades_->ClearList();
    for (const ShadeRecord& shade : Plot.Shadings)
        shades_->AddString(ShadeText(shade));
    if (!Plot.Shadings.empty())
        shades_->SetSelIndex(0);
}

std::string TShadeDlg::ShadeText(const ShadeRecord& shade) const {
    const auto display = [this](int i) -> std::string {
        // A shading can name an index outside the inventory; its line then shows "?" in place of
        // the graph.
        if (i < 0 || i > Plot.Inventory.LastIndex)
            return "?";
        return Plot.Inventory[i].texts[kDisplayText];
    };
    // The field second does double duty: from 0 on it is the index of a second graph, otherwise a
    // code for above or below.
    const int kind = shade.second == kShadeAbove   ? kStrShadeAbove
                     : shade.second == kShadeBelow ? kStrShadeBelow
                                                   : kStrShadeBetween;
    std::string text(LoadStringRes(kind));
    text += " {" + display(shade.firstGraph);
    if (shade.second >= 0)
        text += " ; " + display(shade.second);
    return text + "}";
}

std::uint16_t TShadeDlg::ReadBound(TEdit& edit, Real& value, int& letter) {
    std::string text = edit.GetText().substr(0, kBoundRead);
    std::uint32_t slot = 0;
    const std::uint16_t code = Plot.ParseParamName(text, value, slot);
    // A failed parse reports letter 0, so no slot from a rejected text gets into the pattern code.
    letter = code == 0 ? static_cast<int>(slot) : 0;
    return code;
}

void TShadeDlg::AddShade() {
    Real lower = 0, upper = 0;
    int lowerLetter = 0, upperLetter = 0;
    const bool bounded = bounded_->GetCheck() == BF_CHECKED;
    std::uint16_t code = 0;
    // Unbounded shadings leave the edits unread: unusable text there is no error, and both bounds
    // and letters stay 0.
    if (bounded) {
        code = ReadBound(*lower_, lower, lowerLetter);
        if (code == 0)
            code = ReadBound(*upper_, upper, upperLetter);
    }
    const bool between = kinds_[2]->GetCheck() == BF_CHECKED;
    // Checked only after the bounds, so an error in a bound is reported before the one for
    // choosing the same graph twice.
    if (code == 0 && between && Selected == Selected2)
        code = kErrChooseTwo;
    // Up to here nothing has been changed, so an error leaves the window's shadings, parameters
    // and hatch counter as they were.
    if (code != 0) {
        Plot.ShowError(code);
        return;
    }
    ShadeRecord shade;
    shade.firstGraph = Selected;
    shade.second = between                               ? Selected2
                   : kinds_[0]->GetCheck() == BF_CHECKED ? kShadeAbove
                                                         : kShadeBelow;
    shade.bounded = bounded ? 1 : 0;
    shade.lowerBound = lower;
    shade.upperBound = upper;
    // A bound tied to a letter also sets that parameter: "2@A" gives A the value 2. This waits
    // until both bounds have been read, and if both name the same letter the upper value wins.
    for (const auto& [letter, value] : {std::pair{lowerLetter, lower}, {upperLetter, upper}})
        if (IsParameterLetter(letter))
            Plot.SetVar(letter, value);
    shade.colour = Plot.ColourSlots[kShadeColourSlot];
    // For example, hatch 2 with lower letter A (1) and upper letter B (2) gives 2 + 9 + 450 = 461.
    shade.pattern = static_cast<std::int16_t>(HatchCounter + kLetterStep * lowerLetter +
                                              kUpperLetterStep * upperLetter);
    // Inserting at the front keeps the newest shading at index 0, the one chosen after the list is
    // rebuilt.
    Plot.Shadings.insert(Plot.Shadings.begin(), shade);
    ShadingsChanged();
    // Runs from 0 to 8 and then starts again at 0; deleting shadings does not set it back.
    HatchCounter = static_cast<std::int16_t>((HatchCounter + 1) % kHatches);
}

// Falls back to 0 when no line is chosen or the line is out of range. That is a valid index only
// if shadings exist, so callers test for an empty list first.
int TShadeDlg::ChosenShade() const {
    const int line = shades_->GetSelIndex();
    return line >= 0 && line < static_cast<int>(Plot.Shadings.size()) ? line : 0;
}

void TShadeDlg::LoadShade() {
    if (Plot.Shadings.empty())
        return;
    const ShadeRecord& shade = Plot.Shadings[static_cast<std::size_t>(ChosenShade())];
    Plot.ColourSlots[kShadeColourSlot] = shade.colour;
    Bounded = shade.bounded != 0;
    LowerBound = shade.lowerBound;
    UpperBound = shade.upperBound;
    Letters = shade.BoundLetters();
    // If the graph is not in the picker, the picker and Selected keep their former choice while
    // the rest of the shading is still loaded.
    if (const int line = FindComboIndex(shade.firstGraph); line >= 0) {
        first_.box->SetSelIndex(line);
        SelectedPosition = static_cast<std::int16_t>(line);
        Selected = shade.firstGraph;
    }
    // Shadings above or below a graph have no second graph and leave the second picker alone.
    if (const int line = FindComboIndex2(shade.second); shade.second >= 0 && line >= 0) {
        second_.box->SetSelIndex(line);
        SelectedPosition2 = static_cast<std::int16_t>(line);
        Selected2 = shade.second;
    }
    ShowShadeControls(shade.second);
}

std::string TShadeDlg::BoundText(Real value, int letter) const {
    std::string text = Plot.FormatValue(value);
    // The character '@' comes just before 'A', so letter 1 appends "@A". The result has the form
    // that ReadBound takes.
    if (IsParameterLetter(letter))
        text += "@" + std::string(1, static_cast<char>('@' + letter));
    return text;
}

void TShadeDlg::ShowShadeControls(std::int16_t second) {
    bounded_->SetCheck(Bounded ? BF_CHECKED : BF_UNCHECKED);
    lower_->SetText(BoundText(LowerBound, Letters.lower));
    upper_->SetText(BoundText(UpperBound, Letters.upper));
    // All three are cleared first, so that exactly one button ends up checked.
    for (const auto& kind : kinds_)
        kind->SetCheck(BF_UNCHECKED);
    const std::size_t checked = second == kShadeAbove ? 0 : second == kShadeBelow ? 1 : 2;
    kinds_[checked]->SetCheck(BF_CHECKED);
    // LoadShade may have put another colour into the shading slot, so an open colour window has to
    // repaint.
    if (Plot.ColourWindowOpen())
        Plot.ColourWindow->Invalidate(false);
}

void TShadeDlg::CmDelete() {
    if (Plot.Shadings.empty())
        return;
    // With no line chosen this removes the newest shading, as ChosenShade then returns 0.
    Plot.Shadings.erase(Plot.Shadings.begin() + ChosenShade());
    ShadingsChanged();
}

void TShadeDlg::CmDeleteAll() {
    Plot.FreeShadeList();
    ShadingsChanged();
}

void TShadeDlg::ShadingsChanged() {
    // The list box must follow the records at once, or its line numbers would point at the wrong
    // shadings.
    SelectionChanged();
    Plot.InvalidateLayer(kGraphLayer);
    Plot.Invalidate(false);
    Plot.Modified = true;
}

void TShadeDlg::CmIntersection() {
    // Switching the option redraws the graph layer but, unlike ShadingsChanged, does not set
    // Modified.
    Plot.ShadeOption = intersection_->GetCheck() == BF_CHECKED ? 1 : 0;
    Plot.InvalidateLayer(kGraphLayer);
    Plot.Invalidate(false);
}

void TShadeDlg::CmColour() {
    Plot.CmColour(kShadeColourSlot);
    ColourWindowOpened = true;
}

void TShadeDlg::CeHasShades(TCommandEnabler& ce) {
    ce.Enable(!Plot.Shadings.empty());
}
