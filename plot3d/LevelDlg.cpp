/*
 * Lets the user step through, search and show the levels of a surface along one axis. The radio
 * buttons give the axis, which selects a range in the entry and filters the inherited list. The
 * step, search and show commands first pass the four fields through ReadLevelFields, which stores
 * nothing unless all of them are valid; then they move Current along the grid or ask the owner to
 * open the level window. The range lives in the entry, so it is fetched anew at each use and is
 * null when there is no entry.
 */
#include "plot3d/LevelDlg.h"

#include <charconv>
#include <string>

#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/PlotItem.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kLevelChars = 30;
constexpr std::size_t kCaptionChars = 255;
constexpr Real kSmallestSpan = 1e-13L;
constexpr std::int16_t kFirstAxis = 24; // x; y and z follow
constexpr std::int16_t kAxisZ = 26;
constexpr int kFieldCurrent = 0, kFieldCount = 1, kFieldMin = 2, kFieldMax = 3;

// A whole number typed in a field, blanks around it allowed.
bool ReadCount(const std::string& text, int& n) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const std::size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, ec] = std::from_chars(begin, end, n);
    // The whole text has to be used up: "12a" and "1 2" fail here, and a number too large for int
    // fails through ec.
    return ec == std::errc{} && ptr == end;
}

} // namespace

TLevelDlg::TLevelDlg(TPlotRWin& owner, std::string_view templateName, int entry)
    : T3DIvpDlg(owner, templateName, entry), window_(owner) {
    // The order has to match kFieldCurrent, kFieldCount, kFieldMin and kFieldMax, which index
    // fields_.
    const int fieldIds[4] = {kIde1, kIde2, kIde3, kIde4};
    for (std::size_t k = 0; k < fields_.size(); ++k)
        fields_[k] = std::make_unique<TEdit>(this, fieldIds[k], kLevelChars + 1);
    const int radioIds[3] = {kIdr1, kIdr2, kIdr3};
    for (std::size_t k = 0; k < radios_.size(); ++k)
        radios_[k] = std::make_unique<TRadioButton>(this, radioIds[k]);
}

TLevelDlg::~TLevelDlg() = default;

void TLevelDlg::SetupWindow() {
    T3DIvpDlg::SetupWindow();
    SetupLevels();
}

bool TLevelDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TLevelDlg>;
    static const Table table{
        Table::Command(kIdbLevelSearch, &TLevelDlg::CmSearch),
        Table::Command(kIdbLevelNext, &TLevelDlg::CmNextLevel),
        Table::Command(kIdbLevelPrevious, &TLevelDlg::CmPreviousLevel),
        Table::Command(kIdbLevelAuto, &TLevelDlg::CmAuto),
        Table::Command(kIdbLevelCurrent, &TLevelDlg::CmCurrent),
        Table::Command(kIdbLevelAll, &TLevelDlg::CmAll),
        Table::CommandRange(kIdr1, kIdr3, &TLevelDlg::CmAxis),
    };
    return table.Find(*this, ev) || T3DIvpDlg::Find(ev);
}

LevelRange* TLevelDlg::Range() {
    PlotItem* e = EditedEntry();
    if (e == nullptr)
        return nullptr;
    // Axis must be 24, 25 or 26, giving index 0, 1 or 2.
    return &e->levels.ranges[static_cast<std::size_t>(Axis - kFirstAxis)];
}

LevelGrid TLevelDlg::Grid() {
    const LevelRange* r = Range();
    if (r == nullptr)
        return {};
    // Step divides by the number of intervals, so it is at least 1.
    return {r->lower, r->upper, std::max<int>(r->intervals, 1)};
}

void TLevelDlg::SetupLevels() {
    const PlotItem* e = EditedEntry();
    if (e == nullptr)
        return;
    std::string caption = std::string(LoadStringRes(kStrLevelCurvesFor)) + e->texts[kDisplayText];
    SetCaption(caption.substr(0, kCaptionChars));
    // Checks z before AxisChanged, which reads the axis back from the radios. With x and y hidden
    // below, z then remains the choice.
    for (std::size_t k = 0; k < radios_.size(); ++k)
        radios_[k]->SetCheck(k == 2 ? BF_CHECKED : BF_UNCHECKED);
    AxisChanged();
    const bool explicitSurface = e->type == type_code::kExplicitSurface;
    for (std::size_t k = 0; k < 2; ++k)
        radios_[k]->ShowWindow(explicitSurface ? SW_HIDE : SW_SHOW);
    SetChanged(false);
}

void TLevelDlg::AxisChanged() {
    Axis = kAxisZ;
    for (std::size_t k = 0; k < radios_.size(); ++k)
        if (radios_[k]->GetCheck() == BF_CHECKED)
            Axis = static_cast<std::int16_t>(kFirstAxis + k);
    // The filter has to be set before RefillList, which reads it.
    AxisFilter = Axis;
    if (const LevelRange* r = Range())
        Current = r->lower;
    RefillList();
    RefreshFields();
}

void TLevelDlg::RefreshFields() {
    const LevelRange* r = Range();
    if (r == nullptr)
        return;
    fields_[kFieldMin]->SetText(window_.FormatValue(r->lower));
    fields_[kFieldCurrent]->SetText(window_.FormatValue(Current));
    fields_[kFieldMax]->SetText(window_.FormatValue(r->upper));
    // The field counts levels, the range counts intervals: 10 intervals show as 11, and reading
    // takes the 1 off again.
    fields_[kFieldCount]->SetText(std::to_string(r->intervals + 1));
}

// All values are read into locals and checked before the range is touched. With the range 0 to 10
// and 15 typed as current level, mode 0 fails, mode 1 goes on with 0 and mode -1 with 10.
bool TLevelDlg::ReadLevelFields(int mode) {
    LevelRange* r = Range();
    if (r == nullptr)
        return false;
    Real lower = 0, upper = 0, current = 0;
    const auto read = [&](int field, Real& value) {
        return window_.EvaluateText(
                   fields_[static_cast<std::size_t>(field)]->GetText().substr(0, kLevelChars),
                   value) == 0;
    };
    if (!read(kFieldMin, lower) || !read(kFieldMax, upper) || !read(kFieldCurrent, current))
        return false;
    int n = 0;
    if (!ReadCount(fields_[kFieldCount]->GetText().substr(0, kLevelChars), n) || n < 2 ||
        n > kMostLevels)
        return false;
    // Written as a negation so that a NaN limit is refused as well.
    if (!(upper >= lower + kSmallestSpan))
        return false;
    if (current < lower || current > upper) {
        if (mode == 0)
            return false;
        current = mode == 1 ? lower : upper;
    }
    // The ranges belong to the document.
    const LevelRange typed{lower, upper, static_cast<std::int16_t>(n - 1)};
    // Unchanged fields leave the document's modified mark alone, so merely stepping or showing
    // does not set it.
    if (typed != *r) {
        *r = typed;
        window_.Modified = true;
    }
    Current = current;
    return true;
}

void TLevelDlg::Refused() {
    window_.ShowError(kErrNotUnderstood);
}

void TLevelDlg::CmNextLevel() {
    if (!ReadLevelFields(1))
        return Refused();
    // A current level beyond the range was moved to min by mode 1, so the step leads to the second
    // level, not the first.
    Current = NextLevel(Grid(), Current);
    RefreshFields();
}

void TLevelDlg::CmPreviousLevel() {
    if (!ReadLevelFields(-1))
        return Refused();
    Current = PreviousLevel(Grid(), Current);
    RefreshFields();
}

bool TLevelDlg::ShowLevel(int mode, bool slow, bool exhaustive, bool search, bool currentOnly) {
    if (!ReadLevelFields(mode)) {
        Refused();
        return false;
    }
    // The request is filled by position, so the order of the values has to follow the fields of
    // LevelRequest.
    return window_.OpenLevelWindow({Entry(), Axis, Current, slow, exhaustive, search, currentOnly});
}

void TLevelDlg::CmAuto() {
    if (!ReadLevelFields(1))
        return Refused();
    const LevelGrid grid = Grid();
    bool opened = false;
    // Runs to intervals inclusive, because n intervals have n + 1 levels.
    for (int k = 0; k <= grid.intervals; ++k) {
        Current = grid.Level(k);
        RefreshFields();
        // The call stands left of the "or" on purpose: with opened first, the levels after the
        // first success would be skipped.
        opened =
            window_.OpenLevelWindow({Entry(), Axis, Current, false, false, true, true}) || opened;
        if (window_.LevelSearchKey() == kAbortKey)
            break;
    }
    if (opened) {
        // Marks the edit as changed, so a discard also takes back what the run added.
        SetChanged(true);
        RefillList();
    }
}

void TLevelDlg::CmSearch() {
    if (ShowLevel(0, true, true, true, true))
        RefillList();
}

void TLevelDlg::CmCurrent() {
    ShowLevel(0, false, false, false, true);
}

void TLevelDlg::CmAll() {
    ShowLevel(0, false, false, false, false);
}

void TLevelDlg::CmKeep() {
    // The level window works on the owner's inventory, so here and in the three methods below it
    // is hidden before the base acts on the list.
    window_.HideLevelWindow();
    T3DIvpDlg::CmKeep();
}

void TLevelDlg::CmDiscard() {
    window_.HideLevelWindow();
    T3DIvpDlg::CmDiscard();
}

void TLevelDlg::DeleteSelected() {
    window_.HideLevelWindow();
    T3DIvpDlg::DeleteSelected();
}

void TLevelDlg::DeleteMarked() {
    window_.HideLevelWindow();
    T3DIvpDlg::DeleteMarked();
}
