/*
 * Reads and checks the input of the surface-of-revolution and cross-section dialogs, stores it in
 * the owning window and starts that window's builders. A command first reads its fields and stops
 * with an error message when one is refused. The ranges and parameter letters then reach the
 * builders through fields of Owner, not as arguments, so a successful read has to come before a
 * builder is called. The functions at the end package each dialog for the code that launches it.
 */
#include "plot2d/SolidDialogs.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "framework/docwin/ErrorCodes.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"
#include "tools/IntegrationKernels.h"

namespace {

constexpr std::size_t kLimitChars = 49;
constexpr std::size_t kIntervalChars = 19;
constexpr std::size_t kCountChars = 9;
constexpr UINT kFieldLimit = 51; // 50 characters
// Serves twice: as the least width of the curve and angle ranges, and as the least value of x² +
// y² for the axis, which there means a length of 1e-8.
constexpr Real kLeastStep = 1e-16L;
constexpr Real kLeastInterval = 1e-13L;
constexpr Real kFullTurn = 2 * std::numbers::pi_v<Real>;
constexpr int kMaxMeshPoints = 6000;
constexpr std::uint16_t kErrSameGraph = 23; // "zwei aussuchen"

// A whole number from the first characters of the field; false when there is none.
bool ReadCount(const TEdit& field, int& value) {
    // Nine characters hold at most 999999999, so the value fits an int and adding 1 to it later
    // cannot overflow.
    const std::string text = field.GetText().substr(0, kCountChars);
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars does not skip leading blanks itself.
    while (first != last && *first == ' ')
        ++first;
    // Conversion ends at the first character that is no digit, so "12a" gives 12 and "2.5" gives
    // 2. A minus sign is accepted here; the callers' range check refuses the result.
    return std::from_chars(first, last, value).ec == std::errc{};
}

} // namespace

// ---- TSurfDlg ----

TSurfDlg::TSurfDlg(TPlotAWin& window, std::span<const int> types)
    : TComboDlg(window, "SURFREV", types), Owner(window) {
    // The order is curve from, curve to, angle from, angle to; SetupWindow and ReadRanges index
    // limits_ by it.
    const int limitIds[] = {kIde1, kIde2, kIde7, kIde8};
    for (std::size_t k = 0; k < limits_.size(); ++k)
        limits_[k] = std::make_unique<TEdit>(this, limitIds[k], kFieldLimit);
    const int axisIds[] = {kIde4, kIde5, kIde6};
    for (std::size_t k = 0; k < axis_.size(); ++k)
        axis_[k] = std::make_unique<TEdit>(this, axisIds[k], kFieldLimit);
}

TSurfDlg::~TSurfDlg() = default;

void TSurfDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    const Real values[] = {Owner.RevolutionRange.from, Owner.RevolutionRange.to,
                           Owner.RevolutionAngles.from, Owner.RevolutionAngles.to};
    for (std::size_t k = 0; k < limits_.size(); ++k)
        limits_[k]->SetText(Owner.FormatValue(values[k]));
    ShowAxis(Owner.RevolutionAxis);
}

bool TSurfDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TSurfDlg>;
    static const Table table{
        Table::Command(kIdbXAxis, &TSurfDlg::CmXAxis),
        Table::Command(kIdbYAxis, &TSurfDlg::CmYAxis),
        Table::Command(kIdbApply, &TSurfDlg::CmDrawSurface),
        Table::Command(kIdbShowCurve, &TSurfDlg::CmShowCurve),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

// Sets the member along with the fields so that both agree; the window's own RevolutionAxis
// changes only in CmDrawSurface.
void TSurfDlg::ShowAxis(const Point3& axis) {
    Axis = axis;
    axis_[0]->SetText(Owner.FormatValue(axis.x));
    axis_[1]->SetText(Owner.FormatValue(axis.y));
    axis_[2]->SetText(Owner.FormatValue(axis.z));
}

std::uint16_t TSurfDlg::ReadField(const TEdit& field, Real& value, std::uint32_t& slot) {
    std::string text = field.GetText().substr(0, kLimitChars);
    const std::uint16_t code = Owner.ParseParamName(text, value, slot);
    return code == 0 && !std::isfinite(value) ? std::uint16_t(kErrOutOfRange) : code;
}

// Reads all four limits into locals first, so a refused field leaves the window's ranges and
// letters as they were.
std::uint16_t TSurfDlg::ReadRanges() {
    std::array<Real, 4> v{};
    std::array<std::uint32_t, 4> slot{};
    for (std::size_t k = 0; k < limits_.size(); ++k)
        if (const std::uint16_t code = ReadField(*limits_[k], v[k], slot[k]))
            return code;
    if (v[1] < v[0] + kLeastStep || v[3] < v[2] + kLeastStep)
        return kErrContradictory;
    Owner.RevolutionRange = {v[0], v[1]};
    // More than one turn is cut to one: angles from 1 to 10 become 1 to about 7.28.
    Owner.RevolutionAngles = {v[2], std::min(v[3], v[2] + kFullTurn)};
    // Keeps the order of the fields, because MakeSurfaceOfRevolution packs letters 0 and 1 for the
    // curve and 2 and 3 for the angles.
    for (std::size_t k = 0; k < slot.size(); ++k)
        Owner.RevLetters[k] = static_cast<std::uint8_t>(slot[k]);
    return 0;
}

std::uint16_t TSurfDlg::ReadAxis() {
    Point3 axis;
    std::uint32_t ignored = 0;
    if (const std::uint16_t code = ReadField(*axis_[0], axis.x, ignored))
        return code;
    if (const std::uint16_t code = ReadField(*axis_[1], axis.y, ignored))
        return code;
    // An axis needs a part in x or y whatever its z is: (0, 0, 1) is refused, and so is x = 1e-9
    // with y = 0, whose square is 1e-18.
    if (axis.x * axis.x + axis.y * axis.y < kLeastStep)
        return kErrContradictory;
    if (const std::uint16_t code = ReadField(*axis_[2], axis.z, ignored))
        return code;
    Axis = axis;
    return 0;
}

// Stops at the first error, so one message appears at most. When only the axis is refused, the new
// ranges are already stored in the window.
bool TSurfDlg::ReadAll() {
    std::uint16_t code = ReadRanges();
    if (code == 0)
        code = ReadAxis();
    if (code != 0)
        Owner.ShowError(code);
    return code == 0;
}

void TSurfDlg::CmDrawSurface() {
    if (!ReadAll())
        return;
    // Stored before the selection is checked, so the axis is kept even when no graph is chosen
    // yet.
    Owner.RevolutionAxis = Axis;
    if (SelectedPosition < 0) {
        Owner.ShowError(kErrChooseGraph);
        return;
    }
    if (const std::uint16_t code = Owner.MakeSurfaceOfRevolution(Selected))
        Owner.ShowError(code);
}

void TSurfDlg::CmShowCurve() {
    Owner.Invalidate();
}

// ---- TSectionDlg ----

TSectionDlg::TSectionDlg(TPlotAWin& window, std::span<const int> types)
    : T2ComboDlg(window, "SECTION", types, types), Owner(window),
      height_(std::make_unique<TEdit>(this, kIde1, kFieldLimit)),
      min_(std::make_unique<TEdit>(this, kIde2, kFieldLimit)),
      max_(std::make_unique<TEdit>(this, kIde3, kFieldLimit)),
      zParts_(std::make_unique<TEdit>(this, kIde4, kFieldLimit)),
      xParts_(std::make_unique<TEdit>(this, kIde5, kFieldLimit)),
      strips_(std::make_unique<TEdit>(this, kIde6, kFieldLimit)),
      double_(std::make_unique<TCheckBox>(this, kIdx1)),
      volume_(std::make_unique<TStatic>(this, kIdt1)) {
    // The order of the buttons is the order of the SectionShape values, which ReadInputCodes
    // derives from the index.
    const int ids[] = {kIdr1, kIdr2, kIdr3, kIdr4, kIdr5, kIdr6};
    for (std::size_t k = 0; k < shapes_.size(); ++k)
        shapes_[k] = std::make_unique<TRadioButton>(this, ids[k]);
    height_->LimitText(256); // the height formula: up to 255 characters
}

TSectionDlg::~TSectionDlg() = default;

void TSectionDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    zParts_->SetText("1");
    xParts_->SetText("40");
    strips_->SetText(std::to_string(Owner.SumStrips));
    for (std::size_t k = 0; k < shapes_.size(); ++k)
        shapes_[k]->SetCheck(k == 0 ? BF_CHECKED : BF_UNCHECKED);
    height_->SetText("2.0");
    // The interval starts as the visible x range rather than the stored SectionRange.
    min_->SetText(Owner.FormatValue(Owner.View.viewBox.xMin));
    max_->SetText(Owner.FormatValue(Owner.View.viewBox.xMax));
}

bool TSectionDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TSectionDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TSectionDlg::CmDrawSolid),
        Table::Command(kIdbSectionVolume, &TSectionDlg::CmVolume),
        Table::Command(kIdr4, &TSectionDlg::CmHeightShape),
        Table::Command(kIdr5, &TSectionDlg::CmHeightShape),
        Table::Command(kIdr6, &TSectionDlg::CmHeightShape),
    };
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

// Nothing is stored in the dialog or the window until every check has passed, so a refused input
// leaves the previous values complete.
std::uint16_t TSectionDlg::ReadInputCodes() {
    if (SelectedPosition < 0 || SelectedPosition2 < 0)
        return kErrChooseGraph;
    if (Selected == Selected2)
        return kErrSameGraph;
    Real min = 0, max = 0;
    std::uint32_t minLetter = 0, maxLetter = 0;
    std::string minText = min_->GetText().substr(0, kIntervalChars);
    std::string maxText = max_->GetText().substr(0, kIntervalChars);
    if (const std::uint16_t code = Owner.ParseParamName(minText, min, minLetter))
        return code;
    if (const std::uint16_t code = Owner.ParseParamName(maxText, max, maxLetter))
        return code;
    if (!std::isfinite(min) || !std::isfinite(max))
        return kErrOutOfRange;
    if (max < min + kLeastInterval)
        return kErrContradictory;
    int z = 0, x = 0, strips = 0;
    if (!ReadCount(*zParts_, z) || !ReadCount(*xParts_, x) || !ReadCount(*strips_, strips))
        return kErrNotUnderstood;
    if (z < 1 || x < 1 || strips < 1)
        return kErrNotPositive;
    // Two z parts and 1999 x parts give 3 * 2000 = 6000 points and pass; 2000 x parts give 6003
    // and fail. The product is formed in long long because two large counts would overflow an int.
    // The limit also keeps each count below 3000, so MakeSectionSolid can pack both into 16 bits
    // each.
    if (static_cast<long long>(z + 1) * (x + 1) > kMaxMeshPoints)
        return kErrOutOfRange;
    ZDivisions = z;
    XDivisions = x;
    Strips = strips;
    Shape = SectionShape::Square;
    for (std::size_t k = 0; k < shapes_.size(); ++k)
        if (shapes_[k]->GetCheck() == BF_CHECKED) {
            // Button 0 stands for the shape with value 1, button 5 for value 6; Square stays when
            // no button is checked.
            Shape = static_cast<SectionShape>(k + 1);
            break;
        }
    Doubled = double_->GetCheck() == BF_CHECKED;
    Height = height_->GetText();
    Owner.SectionRange = {min, max};
    Owner.SectionMinLetter = static_cast<std::uint8_t>(minLetter);
    Owner.SectionMaxLetter = static_cast<std::uint8_t>(maxLetter);
    return 0;
}

bool TSectionDlg::ReadInputs() {
    const std::uint16_t code = ReadInputCodes();
    if (code != 0)
        Owner.ShowError(code);
    return code == 0;
}

void TSectionDlg::CmDrawSolid() {
    if (!ReadInputs())
        return;
    const std::uint16_t code =
        Owner.MakeSectionSolid(Selected, Selected2, Shape, Height, Doubled, ZDivisions, XDivisions);
    if (code == kErrTooLarge)
        Owner.ShowError(code);
}

void TSectionDlg::CmVolume() {
    if (!ReadInputs())
        return;
    // SectionVolume takes its limits and strip count from these window fields, so they must be set
    // before the call. SetupWindow shows the strip count again next time.
    Owner.SumStrips = Strips;
    Owner.SumLeft = Owner.SectionRange.from;
    Owner.SumRight = Owner.SectionRange.to;
    const std::uint16_t code = Owner.SectionVolume(Selected, Selected2, Shape, Height, Doubled);
    // The volume comes back through SumResults, which is read only after a return of 0; a stopped
    // integration leaves the old text without a message.
    if (code == 0)
        volume_->SetText(Owner.FormatValue(Owner.SumResults[kSimpsonRule]));
    else if (code != kIntegrationStopped)
        Owner.ShowError(code);
}

// Selecting the whole text after moving the focus lets typing replace the old height at once.
void TSectionDlg::CmHeightShape() {
    height_->SetFocus();
    height_->SelectAll();
}

// ---- classes ----

namespace {

// Made with the launch's types; the graph lists follow every change of the inventory.
template <class Dialog>
ToolDialogClass SolidDialogClass() {
    ToolDialogClass c;
    c.make = [](TPlotCWin& w, const ToolLaunch& launch, std::int16_t*) -> std::unique_ptr<TDlg> {
        return std::make_unique<Dialog>(w, launch.types);
    };
    // The cast relies on this class being handed only dialogs that its own make created.
    c.refillList = [](TDlg& d) { static_cast<Dialog&>(d).RefillList(); };
    // Copies the function just assigned, so it has to follow that assignment.
    c.inventoryChanged = c.refillList;
    return c;
}

} // namespace

ToolDialogClass SurfDlgClass() {
    RegisterSolidOverlay();
    return SolidDialogClass<TSurfDlg>();
}

ToolDialogClass SectionDlgClass() {
    return SolidDialogClass<TSectionDlg>();
}
