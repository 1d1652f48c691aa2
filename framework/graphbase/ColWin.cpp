/*
 * Shows the palette as a grid of cells, where a left click writes the entry's number through Slot
 * and a small dialog changes the red, green and blue of the entry chosen there. The window works
 * on a copy of the owner's palette: SyncPalette fetches all of it, and ApplyColour writes one
 * entry back. A pick and a colour change both reach the owner through ColourChanged, with the code
 * given to PointAt. The grid is drawn into layer 0 and copied from there until a change
 * invalidates it.
 */
#include "framework/graphbase/ColWin.h"

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kRgbFieldIds[3] = {kIde1, kIde2, kIde3};
constexpr std::size_t kRgbFieldChars = 29;

// These two entries keep their colours: the dialog does not open for them and closes when one is
// picked.
bool IsBlackOrWhite(int index) {
    return index == kPaletteBlack || index == kPaletteWhite;
}

} // namespace

// ---- TEditRGBDlg ----

TEditRGBDlg::TEditRGBDlg(TColWin& colourWindow, std::string_view templateName, std::int16_t* slot)
    : TDlg(&colourWindow, templateName), colourWindow_(colourWindow), slot_(slot) {}

void TEditRGBDlg::SetupWindow() {
    TDlg::SetupWindow();
    ShowRGB();
}

bool TEditRGBDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TEditRGBDlg>;
    static const Table table{Table::Command(kIdbApply, &TEditRGBDlg::Apply)};
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TEditRGBDlg::ShowRGB() {
    // SyncPalette may call this before the dialog has been created, when there are no fields to
    // fill.
    if (!GetHandle())
        return;
    const COLORREF colour = colourWindow_.ThePalette.colours[CheckedPaletteIndex(*slot_)];
    const int channels[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(kRgbFieldIds[i], std::to_string(channels[i]));
}

void TEditRGBDlg::Apply() {
    std::array<std::string, 3> fields;
    for (int i = 0; i < 3; ++i)
        fields[i] = GetDlgItemText(kRgbFieldIds[i]).substr(0, kRgbFieldChars);
    ColourRef colour = 0;
    // All three fields are parsed before anything is stored, so a bad one leaves the palette
    // unchanged.
    if (const ErrorCode code = ParseRgbFields(fields, colour); code != kErrNone) {
        colourWindow_.ShowError(code);
        return;
    }
    // The window's own copy must be changed first, since ApplyColour takes the owner's new value
    // from it.
    colourWindow_.ThePalette.colours[CheckedPaletteIndex(*slot_)] = colour;
    colourWindow_.ApplyColour();
    colourWindow_.InvalidateLayer(0);
    colourWindow_.Invalidate(false);
}

// ---- TColWin ----

TColWin::TColWin(TPreWin& owner, const char* title)
    : TPreWin(&owner, title), Owner(owner), Slot(&ownSlot_) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    AssignMenu("COLWMENU");
    // Multiplying before dividing keeps the fraction: a half width of 960 gives 640, whereas 72 /
    // 108 alone would be 0 in whole numbers.
    SetWindowPlacement(Placement, ScreenWidth / 4, CaptionHeight + 40, HalfScreenWidth / 3,
                       HalfScreenWidth * 72 / 108, false);
    ColourSlots[0] = kPaletteLightGrey;
    FileData = TOpenSaveData(OFN_HIDEREADONLY, "?", "COL");
    rgbDialog_ = std::make_unique<TEditRGBDlg>(*this, "RGB", Slot);
}

TColWin::~TColWin() = default;

void TColWin::SetupWindow() {
    TPreWin::SetupWindow();
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    rgbDialog_->Create();
    rgbDialog_->HideWindow();
    // Comes after Create, because ShowRGB does nothing without a handle.
    SyncPalette();
}

void TColWin::PointAt(std::int16_t& slot, std::int32_t changeCode, std::int32_t captionId,
                      std::string_view captionText) {
    ChangeCode = changeCode;
    // Only the address is kept, so the caller's slot must live until the next PointAt or the end
    // of this window. It is set before SyncPalette, which passes it on to the dialog.
    Slot = &slot;
    SyncPalette();
    CaptionId = captionId;
    CaptionText = std::string(captionText);
}

void TColWin::SyncPalette() {
    ThePalette.colours = Owner.ThePalette.colours;
    rgbDialog_->SetSlot(Slot);
    rgbDialog_->ShowRGB();
}

void TColWin::Paint(TDC& dc, bool, TRect&) {
    PaintGrid(dc);
}

void TColWin::PaintGrid(TDC& dc) {
    if (ClientSizeChanged() || !Layer(0))
        RebuildLayers(0, dc);
    if (LayerValid(0)) {
        BlitLayer(0, dc);
        return;
    }
    {
        TMemoryDC memory(dc);
        memory.SelectObject(*Layers[0]);
        PaintPicture(memory);
        // Kept in a member because the mouse handlers find the clicked cell with the same size.
        Cell = ColourCellSize(PlotArea.width, PlotArea.height);
        for (int entry = 1; entry < kPaletteSize; ++entry) {
            const CellBox box = PaletteCellBox(entry, Cell);
            PaintColourBox(memory, box.left, box.top, box.right, box.bottom, entry, false);
        }
        const CellBox black = PaletteCellBox(kPaletteBlack, Cell);
        PaintColourBox(memory, black.left, black.top, black.right, black.bottom, kPaletteBlack,
                       false);
        const CellBox current = CurrentColourBox(Cell);
        PaintColourBox(memory, current.left, current.top, current.right, current.bottom,
                       EditedIndex(), true);
        // A bitmap can be selected into only one device context at a time, so the layer is
        // released here before BlitLayer uses it.
        memory.RestoreBitmap();
    }
    BlitLayer(0, dc);
    LayerIsValid[0] = true;
    ShowCaption();
}

void TColWin::ShowCaption() {
    TFrameWindow::SetCaption(CaptionId < 0 ? std::string_view(CaptionText)
                                           : LoadStringRes(CaptionId));
}

void TColWin::EvLButtonDown(UINT, const TPoint& point) {
    if (const std::optional<int> entry = EntryAtPoint(point.x, point.y, Cell))
        PickEntry(*entry);
}

// The slot is written first, because the repaint, the owner and the dialog all read the new entry
// from it.
void TColWin::PickEntry(int entry) {
    *Slot = static_cast<std::int16_t>(entry);
    InvalidateLayer(0);
    Invalidate(false);
    Owner.ColourChanged(ChangeCode);
    if (IsBlackOrWhite(entry))
        rgbDialog_->HideWindow();
    else
        rgbDialog_->ShowRGB();
}

void TColWin::EvRButtonDown(UINT, const TPoint& point) {
    // The dialog opens only from the row that shows the current colour.
    if (!OnCurrentColourRow(point.x, point.y, Cell) || IsBlackOrWhite(EditedIndex()))
        return;
    rgbDialog_->ShowWindow(SW_SHOW);
    rgbDialog_->SetHidden(false);
    rgbDialog_->ShowRGB();
}

void TColWin::ApplyColour() {
    const int index = EditedIndex();
    // One entry is copied, so the owner's other colours stay as they are.
    Owner.ThePalette.colours[index] = ThePalette.colours[index];
    Owner.ColourChanged(ChangeCode);
}

void TColWin::HideWindow() {
    rgbDialog_->HideWindow();
    TPreWin::HideWindow();
}
