/*
 * Lets the user pick two entries f and g and joins them into a new one by sum, difference,
 * product, quotient, power or composition. The types of the two choices steer everything: the
 * enablers decide which buttons are live, UpdateButtons sets the labels, and the command methods
 * choose the kind code that Combine passes to NewCombination. Labels, enablers and commands must
 * therefore agree on what a type means. SetupWindow and RefillList both end with UpdateButtons to
 * keep the buttons in line with the lists.
 */
#include "tools/CombineDlg.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "graphcore/EntryTypeCodes.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

using namespace type_code;

// Both type lists end with -1.
constexpr std::array<int, 9> kPlaneTypes{201, 202, 203, 210, 211, 212, 401, 402, -1};
constexpr std::array<int, 9> kSpaceTypes{301, 302, 303, 304, 310, 312, 315, 316, -1};
constexpr const char* kCrossCaption = "f X g";

std::span<const int> TypesOf(const TPlot11Win& w) {
    // The spans refer to arrays of static lifetime, so they stay valid after the constructor that
    // receives them has finished.
    return w.Dimension == kDimension3D ? std::span<const int>(kSpaceTypes)
                                       : std::span<const int>(kPlaneTypes);
}

bool IsField(std::uint16_t t) {
    return t == kSystem || t == kSpaceSystem;
}

// Pairs whose substitution or cross product has a meaning.
bool Composable(std::uint16_t f, std::uint16_t g) {
    // The order within a pair counts: f = 401 with g = 203 is accepted, but f = 203 with g = 401
    // is not.
    const std::array<std::pair<std::uint16_t, std::uint16_t>, 7> pairs{
        {{201, 201}, {310, 310}, {312, 312}, {401, 203}, {401, 401}, {402, 203}, {402, 402}}};
    for (const auto& [a, b] : pairs)
        if (a == f && b == g)
            return true;
    return false;
}

} // namespace

TCombineDlg::TCombineDlg(TPlot11Win& window)
    : T2ComboDlg(window, "COMBOS", TypesOf(window), TypesOf(window)), plot_(window),
      divide_(std::make_unique<TButton>(this, kIdbCombineDivide)),
      compose_(std::make_unique<TButton>(this, kIdbCombineCompose)),
      power_(std::make_unique<TButton>(this, kIdbCombinePower)) {
    ListDerived = true;
    ListPolynomials = true;
}

TCombineDlg::~TCombineDlg() = default;

void TCombineDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    // The caption is set once, as it depends on the window's dimension and not on the chosen
    // types.
    compose_->SetText(plot_.Dimension == kDimension3D
                          ? std::string(kCrossCaption)
                          : std::string(LoadStringRes(kStrComposeButton)));
    UpdateButtons();
}

bool TCombineDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TCombineDlg>;
    static const Table table{
        Table::Command(kIdbCombinePlus, &TCombineDlg::CmPlus, &TCombineDlg::CeSameTypes),
        Table::Command(kIdbCombineMinus, &TCombineDlg::CmMinus, &TCombineDlg::CeSameTypes),
        Table::Command(kIdbCombineTimes, &TCombineDlg::CmTimes, &TCombineDlg::CeSameTypes),
        Table::Command(kIdbCombineDivide, &TCombineDlg::CmDivide, &TCombineDlg::CeQuotient),
        Table::Command(kIdbCombinePower, &TCombineDlg::CmPower, &TCombineDlg::CeQuotient),
        Table::Command(kIdbCombineCompose, &TCombineDlg::CmCompose, &TCombineDlg::CeCompose),
    };
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

void TCombineDlg::RefillList() {
    T2ComboDlg::RefillList();
    UpdateButtons();
}

void TCombineDlg::UpdateButtons() {
    // Without a window handle there are no buttons to label; SetupWindow calls this again when
    // they exist.
    if (!GetHandle())
        return;
    // For two fields of the same type, divide and power become the parallel and the normal part of
    // f with respect to g.
    const bool fields = BothChosen() && SelectedType == SelectedType2 && IsField(SelectedType);
    divide_->SetText(std::string("f ") +
                     (fields ? std::string(LoadStringRes(kStrParallelPart)) + " g" : "/ g"));
    power_->SetText(std::string("f ") +
                    (fields ? std::string(LoadStringRes(kStrNormalPart)) + " g" : "^ g"));
    ApplyButtonEnablers(*this, {kIdbCombinePlus, kIdbCombineMinus, kIdbCombineTimes,
                                kIdbCombineDivide, kIdbCombinePower, kIdbCombineCompose});
}

bool TCombineDlg::BothChosen() const {
    // A list position is not enough, as the entry behind it must still be in the inventory.
    return SelectedPosition >= 0 && SelectedPosition2 >= 0 && Window.HasEntry(Selected) &&
           Window.HasEntry(Selected2);
}

void TCombineDlg::CeSameTypes(TCommandEnabler& ce) {
    ce.Enable(BothChosen() && SelectedType == SelectedType2);
}

void TCombineDlg::CeQuotient(TCommandEnabler& ce) {
    const std::uint16_t t = SelectedType;
    // Of the types from 300 up, kSpaceSystem alone passes. Two entries of type 401 can thus be
    // added but not divided.
    ce.Enable(BothChosen() && t == SelectedType2 && t != kParametric && t != kSequence &&
              (t < 300 || t == kSpaceSystem));
}

void TCombineDlg::CeCompose(TCommandEnabler& ce) {
    ce.Enable(BothChosen() && Composable(SelectedType, SelectedType2));
}

void TCombineDlg::CmDivide() {
    // Testing f is enough, because CeQuotient enables the button only when g has the same type.
    Combine(IsField(SelectedType) ? kCombineParallel : kCombineDivide);
}

void TCombineDlg::CmPower() {
    Combine(IsField(SelectedType) ? kCombinePerpendicular : kCombinePower);
}

void TCombineDlg::CmCompose() {
    // Composable pairs these two types only with themselves, so the type of f settles the kind.
    const bool cross = SelectedType == kSpaceSystem || SelectedType == kSpaceSequence;
    Combine(cross ? kCombineCross : kCombineCompose);
}

void TCombineDlg::Combine(std::int16_t kind) {
    // The test is repeated here so that both indexes name existing entries when they are passed
    // on.
    if (!BothChosen())
        return;
    NewCombination(plot_, kind, Selected, Selected2);
    plot_.SetFocus();
}

SharedToolClass CombineDlgClass() {
    SharedToolClass c;
    c.make = [](TPlot11Win& w) -> std::unique_ptr<TWindow> {
        return std::make_unique<TCombineDlg>(w);
    };
    // Showing the dialog again refills the lists just as an inventory change does. Both casts are
    // unchecked and rely on the window coming from make.
    c.reshow = [](TWindow& d) { static_cast<TCombineDlg&>(d).RefillList(); };
    c.refillList = [](TWindow& d) { static_cast<TCombineDlg&>(d).RefillList(); };
    return c;
}
