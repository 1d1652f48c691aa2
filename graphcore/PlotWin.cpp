/*
 * Builds and closes a graph window and serves its fonts, inventory and menus. The constructor sets
 * the defaults and binds Inventory to the window's own list or to one lent by another window.
 * SetupWindow then adds what depends on the dimension or on the fonts, and Destroy releases the
 * dialog and the list font before the base class closes the window. The remaining methods are
 * small services that mostly read the bound inventory by entry index.
 */
#include "graphcore/PlotWin.h"

#include <utility>

#include "formula/NodeCodes.h"
#include "formula/TreeBuilders.h"
#include "framework/funcwin/FuncDlg.h"
#include "graphcore/EntryTrees.h"
#include "platform/Controls.h"
#include "platform/DC.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// Colour slots 0 to 14 of a new graph window (palette indices).
constexpr std::array<std::int16_t, kColourSlotCount> kPlotColourSlots{1, 4, 6,  0, 4, 6, 4, 4,
                                                                      0, 0, 21, 4, 0, 0, 0};
// Captions of colour slots 1 to 14.
constexpr std::array<std::int32_t, kColourSlotCount - 1> kPlotColourCaptions{
    kStrColourCursor,    kStrColourBox,        kStrColourAxes,
    kStrColourXGrid,     kStrColourYGrid,      kStrColourShade1,
    kStrColourShade2,    kStrColourGraphs,     kStrColourDirectionField,
    kStrColourGridLines, kStrColourArrow,      kStrColourDiagonal,
    kStrColour,          kStrColourCoordinates};
// What a colour change of a slot redraws: the frame (1), the grid lines (2), the colour of a
// selected graph (3).
constexpr std::array<std::pair<int, std::int32_t>, 6> kPlotChangeCodes{
    {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {10, 2}, {13, 3}}};

// Texts and pictures may follow the point entries.
constexpr std::uint16_t kTypePoint2D = 209;
constexpr std::uint16_t kTypePoint3D = 309;

// Font slots and their font-dialog captions.
constexpr int kFontText = 4;
constexpr int kFontTable = 6;
constexpr int kFontList = 7;
// The pairs name their slot, so their order is free; the readout font borrows the caption of the
// coordinates colour.
constexpr std::array<std::pair<int, std::uint32_t>, 7> kFontCaptions{
    {{kFontScale, kStrFontAxisScale},
     {kFontLabels, kStrFontEquations},
     {kFontText, kStrFontTextWindow},
     {kFontAxisNames, kStrFontAxisNames},
     {kFontTable, kStrFontTable},
     {kFontList, kStrFontInventory},
     {kFontReadout, kStrColourCoordinates}}};

// Help texts of the menus (commands 330 to 337) by dimension, and the polynomial help (338).
constexpr std::array<const char*, 8> kHelp2D{"QV2FILEH", "QV2EQUAH", "QV2VIEWH", "QV2BTNSH",
                                             "QV2ONEH",  "QV2TWOH",  "QV2ANIMH", "QV2MISCH"};
// The position is the command number less 330: command 332 shows entry 2, QV3VIEWH. Both tables
// must keep this order.
constexpr std::array<const char*, 8> kHelp3D{"QV3FILEH", "QV3EQUAH", "QV3VIEWH", "QV3BTNSH",
                                             "QV3ONEH",  "QV3TWOH",  "QV3ANIMH", "QV3MISCH"};
constexpr int kPolynomialHelpSlot = 8;
constexpr Real kTimeStep = 0.01L; // the animation's step of "@", kept in its imaginary part

} // namespace

// Inventory is a reference initialised from ownInventory_, so the class must declare ownInventory_
// first. A shared inventory is not owned and must outlive this window.
TPlotWin::TPlotWin(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TFuncWin(parent, title),
      ownInventory_(sharedInventory ? nullptr : std::make_unique<PlotInventory>()),
      Inventory(sharedInventory ? *sharedInventory : *ownInventory_) {
    OwnsInventory = sharedInventory ? 0 : 1;
    Version = kGraphWindowVersion;
    ColourSlots = kPlotColourSlots;
    // Slot 0 has no caption, so the table is shifted by one: slot 1 takes entry 0, the cursor
    // colour.
    for (std::size_t slot = 1; slot < kColourSlotCount; ++slot)
        CaptionIds[slot] = kPlotColourCaptions[slot - 1];
    for (const auto& [slot, code] : kPlotChangeCodes)
        ChangeCodes[slot] = code;
    MouseMode = kPlotMouseMode;
    PointSize = 2;
    Axes.scaleFlags = kScaleNumbersX | kScaleNumbersY;
    Axes.decimals = {0, 0};
    Axes.namesShown = true;
    Axes.arrowsShown = true;
    PictureLayer = 1;
    AnchorsAvailable = true;
    // Builds 0 - |...| with the operand of the absolute value still empty.
    PreparedTree.reset(NewNode(kSub, NewConstantNode(0), NewNode(kAbs)));
    for (TermRecord& slot : TermTable)
        slot.Init();
}

TPlotWin::~TPlotWin() = default;

// Dimension must have its final value by now, because it chooses the help texts.
void TPlotWin::SetupWindow() {
    TFuncWin::SetupWindow();
    MeasureLabelHeight();
    for (const auto& [slot, caption] : kFontCaptions)
        Fonts.titles[slot] = caption;
    const auto& help = Dimension == kDimension2D ? kHelp2D : kHelp3D;
    for (std::size_t k = 0; k < help.size(); ++k)
        MenuHelpNames[k] = help[k];
    // The polynomial help exists for plane windows alone; in a space window this slot is left as
    // it was.
    if (Dimension == kDimension2D)
        MenuHelpNames[kPolynomialHelpSlot] = "QV2LAGH";
    GeneralHelpName = "PROGHELP";
    ListFontHandle.emplace(Fonts.fonts[kFontList]);
    // Reads the variable first so that its real part, the current value of "@", survives setting
    // the step.
    Complex time = GetVarComplex(0);
    time.im = kTimeStep;
    SetVarComplex(0, time);
    // Keeps the readout colour apart from that of slot 0: if both are 1 the readout becomes 0, and
    // if both are 0 it becomes 1.
    if (ColourSlots[kSlotReadout] == ColourSlots[0])
        ColourSlots[kSlotReadout] = ColourSlots[0] == 0 ? 1 : 0;
}

void TPlotWin::Destroy(int retVal) {
    // The dialog object can exist without a window of its own, so the handle is tested before
    // closing it as cancelled.
    if (FuncDialog && FuncDialog->GetHandle())
        FuncDialog->Destroy(IDCANCEL);
    FuncDialog.reset();
    ListFontHandle.reset();
    TFuncWin::Destroy(retVal);
}

void TPlotWin::MeasureLabelHeight() {
    // Without a window there is no device context to measure with, so the old height stays.
    if (!GetHandle())
        return;
    TClientDC dc(*this);
    dc.SelectObject(TFont(Fonts.fonts[kFontLabels]));
    // One pixel is added to the height: a text 16 pixels high gives lines of 17.
    LabelLineHeight = static_cast<std::int16_t>(dc.GetTextExtent("M").cy + 1);
}

// Invalidates just the layers that the changed font affects. The label font is measured again
// first, or LabelLineHeight would keep the height of the old font. A slot not listed returns
// before the repaint.
void TPlotWin::FontChanged(int slot) {
    switch (slot) {
    case kFontScale:
    case kFontAxisNames: InvalidateLayer(1); break;
    case kFontLabels:
        MeasureLabelHeight();
        InvalidateLayer(0);
        InvalidateLayer(1);
        break;
    case kFontReadout:
        InvalidateLayer(0);
        InvalidateLayer(1);
        break;
    default: return;
    }
    Invalidate(false);
}

// Clears and fills the list and the anchor table together, one line in each for every point entry.
// currentAnchor is an inventory index and not a line number, and an index that is no point entry
// selects nothing.
void TPlotWin::FillAnchorList(TListBox& list, int currentAnchor) {
    list.ClearList();
    ClearAnchorTable();
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        const std::uint16_t type = Inventory[i].type;
        if (type != kTypePoint2D && type != kTypePoint3D)
            continue;
        AddAnchorLine(static_cast<std::int16_t>(i));
        // The line number differs from i once an entry has been skipped, so the selection uses the
        // number the list returns.
        const int line = list.AddString(Inventory[i].texts[kDisplayText]);
        if (i == currentAnchor)
            list.SetSelIndex(line);
    }
}

bool TPlotWin::ResizeInventory(int highest, bool keep) {
    return Inventory.Resize(highest, keep);
}

// Pass show as false to ask without an error message.
bool TPlotWin::HasRoom(bool show) {
    if (Inventory.HasRoom())
        return true;
    if (show)
        ShowError(kErrNoMoreRoom);
    return false;
}

bool TPlotWin::IsLagrange(int i) const {
    // The range is tested first, so an index such as -1 gives false without touching the
    // inventory.
    return i >= 0 && i <= Inventory.LastIndex && Inventory[i].IsPolynomial();
}

void TPlotWin::BuildPolyTemplate(int i) {
    // The index is not checked here, so i must name an existing entry.
    Inventory[i].trees[1] = PolynomialTemplate();
}

// Packs the type codes into 25 places per hundred, starting at 200: 212 gives 12, 309 gives 34 and
// 401 gives 51. The last two digits must stay below 25, since 225 would share place 25 with 300.
int TPlotWin::KindIndex(int typeCode) {
    const int index = (typeCode / 100 - 2) * 25 + typeCode % 100;
    // The lower bound needs its own test, because a code below 200 can still give a positive
    // index: 199 gives 74.
    return typeCode >= 200 && index < kDialogPositionCount ? index : -1;
}

std::string ParamValueCaption(char letter) {
    std::string caption(LoadStringRes(kStrParamValueCaption).substr(0, 25));
    // The letter replaces the eleventh character, so the resource text must keep its placeholder
    // there. A caption of ten characters or fewer is returned without the letter.
    if (caption.size() > 10)
        caption[10] = letter;
    return caption;
}
