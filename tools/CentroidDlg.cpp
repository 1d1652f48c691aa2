/*
 * Turns implicit entries of a graph window into inequalities and back, and has their regions
 * either hatched or sampled for a centroid. Relation and colour are kept in the inventory entries
 * and the mode in window_.WindowWord; the dialog itself holds two maps from list lines to
 * inventory indexes. After a change of relation FillLists rebuilds lists and maps, and in a hatch
 * mode it goes on to CmMode, which repaints. Sampling waits for CmCreate.
 */
#include "tools/CentroidDlg.h"

#include <charconv>
#include <limits>
#include <string>

#include "framework/docwin/ErrorCodes.h"
#include "graphcore/Plot11Win.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/RegionSampling.h"

namespace {

constexpr int kListExtent = 1000;
constexpr std::size_t kCountChars = 19;
constexpr ErrorCode kErrChoose = 15; // "Auswahl treffen"
constexpr int kAnswerYes = 6;
constexpr const char* kHelpName = "QV2EQUAH";

// The display text of an inequality: its first "=" becomes "<" or ">".
std::string InequalityText(const PlotItem& e) {
    // The text is a copy, so the entry keeps its "=". With relation 1, "x+y=4" is listed as
    // "x+y<4". Relation 0 would give ">", so callers pass inequalities only.
    std::string text = e.texts[kDisplayText];
    if (const std::size_t equals = text.find('='); equals != std::string::npos)
        text[equals] = Relation(e) > 0 ? '<' : '>';
    return text;
}

// The count of edit 212: a whole number of at most 19 characters; 0 or an error code.
int ReadCount(const std::string& field, std::int32_t& count) {
    const std::string text = field.substr(0, kCountChars);
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars does not skip blanks, so "  500" would be refused without this loop.
    while (first < last && *first == ' ')
        ++first;
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Nineteen digits can exceed long long, as 9999999999999999999 does. On overflow from_chars
    // leaves value unchanged, so the text's sign has to choose the error code.
    if (error == std::errc::result_out_of_range)
        return first < last && *first == '-' ? kErrNotPositive : kErrOutOfRange;
    if (error != std::errc() || value < 1)
        return kErrNotPositive;
    // 3000000000 fits in long long but not in the count. The count is written on success only.
    if (value > std::numeric_limits<std::int32_t>::max())
        return kErrOutOfRange;
    count = static_cast<std::int32_t>(value);
    return 0;
}

} // namespace

TCentroidDlg::TCentroidDlg(TPlot11Win& window)
    : TDlg(&window, "CENTROID"), window_(window),
      equations_(std::make_unique<TListBox>(this, kIdlGraph1)),
      inequalities_(std::make_unique<TListBox>(this, kIdlGraph2)),
      intersect_(std::make_unique<TCheckBox>(this, kIdx1)),
      hatch_(std::make_unique<TRadioButton>(this, kIdr2)),
      centroid_(std::make_unique<TRadioButton>(this, kIdr1)),
      showPoints_(std::make_unique<TCheckBox>(this, kIdx2)),
      count_(std::make_unique<TEdit>(this, kIde2)),
      readout_(std::make_unique<TStatic>(this, kIdt1)) {}

// Defined here because the header only declares the control classes, and unique_ptr needs the
// complete types to delete them.
TCentroidDlg::~TCentroidDlg() = default;

bool TCentroidDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TCentroidDlg>;
    // One table serves all instances: it holds member pointers, and Find supplies the object.
    // Events it does not match go on to TDlg.
    static const Table table{
        Table::Command(kIdr1, &TCentroidDlg::CmMode),
        Table::Command(kIdr2, &TCentroidDlg::CmMode),
        Table::Command(kIdx1, &TCentroidDlg::CmMode),
        Table::Command(kIdbToLess, &TCentroidDlg::CmLess),
        Table::Command(kIdbToGreater, &TCentroidDlg::CmGreater),
        Table::Command(kIdbDelete, &TCentroidDlg::CmDelete),
        Table::Command(kIdbDeleteAll, &TCentroidDlg::CmDeleteAll),
        Table::Command(kIdbRegionColour, &TCentroidDlg::CmColour),
        Table::Command(kIdbApply, &TCentroidDlg::CmCreate),
        Table::Command(kIdbEquaHelp, &TCentroidDlg::CmHelp),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TCentroidDlg::SetupWindow() {
    TDlg::SetupWindow();
    equations_->SetHorizontalExtent(kListExtent);
    inequalities_->SetHorizontalExtent(kListExtent);
    if (window_.ColourWindowOpen())
        window_.CmColour(kSlotRegion);
    count_->LimitText(kCountChars);
    UpdateControls();
    // UpdateControls has just set the radio button read here. In centroid mode FillLists skips
    // CmMode, so this call is what brings up the controls for sampling.
    ShowModeControls(centroid_->GetCheck() == BF_CHECKED);
    showPoints_->Uncheck();
}

void TCentroidDlg::UpdateControls() {
    const std::int32_t mode = window_.WindowWord;
    count_->SetText(std::to_string(window_.RegionPointCount));
    // CmMode stores the sum of the two flags, so this comparison needs kRegionCentroid to be less
    // than kRegionSeparate.
    intersect_->SetCheck(mode < kRegionSeparate ? BF_CHECKED : BF_UNCHECKED);
    const bool centroid = (mode & kRegionCentroid) != 0;
    hatch_->SetCheck(centroid ? BF_UNCHECKED : BF_CHECKED);
    centroid_->SetCheck(centroid ? BF_CHECKED : BF_UNCHECKED);
    // This comes last because in a hatch mode it runs CmMode, which reads the check marks back
    // into WindowWord; controls not yet set would overwrite the mode.
    FillLists();
}

void TCentroidDlg::FillLists() {
    // Line k of a list belongs to element k of its map, so both are emptied together and grow in
    // step. The lists must keep the order in which lines are added.
    equationMap_.clear();
    inequalityMap_.clear();
    for (TListBox* list : {equations_.get(), inequalities_.get()}) {
        if (const TFont* font = window_.ListFont())
            list->SetFont(font->GetObject());
        list->ClearList();
    }
    for (int i = 0; i <= window_.Inventory.LastIndex; ++i) {
        const PlotItem& e = window_.Inventory[i];
        if (e.type != kImplicitType)
            continue;
        equations_->AddString(e.texts[kDisplayText]);
        equationMap_.push_back(i);
        if (!IsInequality(e))
            continue;
        inequalities_->AddString(InequalityText(e));
        inequalityMap_.push_back(i);
    }
    if ((window_.WindowWord & kRegionCentroid) == 0)
        CmMode();
}

bool TCentroidDlg::PointsShown() const {
    return centroid_->GetCheck() == BF_CHECKED && showPoints_->GetCheck() == BF_CHECKED;
}

void TCentroidDlg::ShowModeControls(bool centroid) {
    const int shown = centroid ? SW_SHOW : SW_HIDE;
    for (int id : {kIdbApply, kIdt2, kIdt3, kIde2, kIdx2})
        if (TWindow* control = ChildWithId(id))
            control->ShowWindow(shown);
}

void TCentroidDlg::CmMode() {
    const bool centroid = centroid_->GetCheck() == BF_CHECKED;
    ShowModeControls(centroid);
    // The centroid shown was computed for the earlier setting.
    readout_->SetText("");
    const std::int32_t mode = (centroid ? kRegionCentroid : 0) +
                              (intersect_->GetCheck() == BF_CHECKED ? 0 : kRegionSeparate);
    // FillLists also calls this method, so Modified is set only on a real change; otherwise just
    // opening the dialog would mark the document as changed.
    if (mode != window_.WindowWord)
        window_.Modified = true;
    window_.WindowWord = mode;
    RegionsChanged();
}

void TCentroidDlg::RegionsChanged() {
    window_.InvalidateLayer(kGraphLayer);
    window_.Invalidate(false);
}

int TCentroidDlg::ChosenEntry(const TListBox& list, const std::vector<int>& map) {
    const int lines = list.GetCount();
    if (lines == 0) {
        window_.ShowError(kErrNothingToDo);
        return -1;
    }
    const int line = lines == 1 ? 0 : list.GetSelIndex();
    if (line < 0 || line >= static_cast<int>(map.size())) {
        window_.ShowError(kErrChoose);
        return -1;
    }
    return map[static_cast<std::size_t>(line)];
}

void TCentroidDlg::MakeInequality(std::int16_t relation) {
    const int i = ChosenEntry(*equations_, equationMap_);
    if (i < 0)
        return;
    PlotItem& e = window_.Inventory[i];
    // Relation and RegionColour return references into the entry. An entry that is already an
    // inequality simply gets the new relation and the colour now in the region slot.
    Relation(e) = relation;
    RegionColour(e) = window_.ColourSlots[kSlotRegion];
    window_.Modified = true;
    FillLists();
}

void TCentroidDlg::CmDelete() {
    const int i = ChosenEntry(*inequalities_, inequalityMap_);
    if (i < 0)
        return;
    // With relation 0 the entry is a plain equation again: it leaves the lower list and stays in
    // the upper one.
    Relation(window_.Inventory[i]) = 0;
    window_.Modified = true;
    FillLists();
}

void TCentroidDlg::CmDeleteAll() {
    if (window_.MessageBox(LoadStringRes(kStrCaution), LoadStringRes(kStrDeleteInequalities),
                           kBoxYesNo) != kAnswerYes)
        return;
    for (int i = 0; i <= window_.Inventory.LastIndex; ++i) {
        PlotItem& e = window_.Inventory[i];
        // Modified stays as it was when no entry had a relation to clear.
        if (e.type == kImplicitType && Relation(e) != 0) {
            Relation(e) = 0;
            window_.Modified = true;
        }
    }
    FillLists();
}

void TCentroidDlg::CmColour() {
    window_.CmColour(kSlotRegion);
    // Remembered so that CmCancel closes a colour window requested here and leaves alone one that
    // was open before.
    colourOpened_ = true;
}

void TCentroidDlg::CmCreate() {
    // The value -1 asks for the intersection; otherwise one chosen inequality is sampled.
    int entry = -1;
    if (intersect_->GetCheck() != BF_CHECKED) {
        entry = ChosenEntry(*inequalities_, inequalityMap_);
        if (entry < 0)
            return;
    }
    std::int32_t count = 0;
    if (const int code = ReadCount(count_->GetText(), count)) {
        window_.ShowError(code);
        return;
    }
    // The count is not an argument of the sampling call but is left in the window, where
    // UpdateControls finds it again. A refused count returns earlier and keeps the old one.
    window_.RegionPointCount = count;
    const RegionSample sample = SampleRegionOnScreen(window_, entry, PointsShown());
    if (!sample.Succeeded())
        return;
    readout_->SetText("x = " + window_.FormatValue(sample.centroid.x) +
                      "\ny = " + window_.FormatValue(sample.centroid.y));
}

void TCentroidDlg::CmHelp() {
    window_.ShowHelpText(kHelpName, LoadStringRes(kStrCentroidHelpWord));
}

void TCentroidDlg::CmCancel() {
    if (colourOpened_ && window_.ColourWindowOpen())
        window_.CloseColourWindow();
    colourOpened_ = false;
    // The dialog is hidden, not destroyed, so the flag is cleared for its next use.
    HideWindow();
}
