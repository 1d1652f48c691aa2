/*
 * Edits one picture through references to the caller's rectangle, transparency flag, anchor and
 * action code. SetupWindow shows the present values; on OK, ReadFields parses the entries and
 * leaves its verdict in changed_ and valid_, from which CmOk ends the dialog as cancelled or
 * CanClose refuses to close it. The picture's data is written only when something changed and all
 * is valid, whereas cutting, copying and deleting skip the fields and just report their action.
 */
#include "framework/picwin/MetaDlg.h"

#include "base/NumberFormat.h"
#include "framework/dialogs/DialogFields.h"
#include "framework/docwin/ErrorCodes.h"
#include "framework/picwin/ZEBWinm.h"
#include "platform/Controls.h"
#include "platform/DC.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

constexpr int kSizeBox = kIdx1, kAnchorBox = kIdx2, kTransparentBox = kIdx3;
constexpr int kMetaWidthField = kIde1, kMetaHeightField = kIde2;
constexpr std::size_t kSizeChars = 19;
constexpr Real kCmPerInch = 2.54L;
constexpr Real kSmallestCm = 0.1L;

} // namespace

TMetaDlg::TMetaDlg(TZEBWinm& window, Rect4& bounds, bool& transparent, std::int32_t& anchor,
                   int& action)
    : TDlg(&window, "METADLG"), window_(window), bounds_(bounds), transparent_(transparent),
      anchor_(anchor), action_(action) {}

void TMetaDlg::SetupWindow() {
    TDlg::SetupWindow();
    // At least 1, because the sizes in centimetres are divided by it.
    pixelsPerInch_ = std::max(TClientDC(*this).GetDeviceCaps(LOGPIXELSX), 1);
    const Real columns = window_.XToPixel(bounds_.xMax) - window_.XToPixel(bounds_.xMin);
    // Pixel rows count downwards, so the lower edge in the world has the larger row.
    const Real rows = window_.YToPixel(bounds_.yMin) - window_.YToPixel(bounds_.yMax);
    widthCm_ = columns * kCmPerInch / pixelsPerInch_;
    heightCm_ = rows * kCmPerInch / pixelsPerInch_;
    SetDlgItemText(kMetaWidthField, FormatFixed(widthCm_, 5, 2));
    SetDlgItemText(kMetaHeightField, FormatFixed(heightCm_, 5, 2));
    // Starts unticked, so that OK without a new size keeps the exact bounds instead of the two
    // decimals shown.
    SetChecked(*this, kSizeBox, false);
    SetChecked(*this, kTransparentBox, transparent_);
    auto* list = dynamic_cast<TListBox*>(GetDlgItem(kIdlAnchors));
    if (!window_.AnchorsAvailable || !list) {
        if (list)
            list->ShowWindow(SW_HIDE);
        if (TWindow* box = GetDlgItem(kAnchorBox))
            box->ShowWindow(SW_HIDE);
        return;
    }
    SetChecked(*this, kAnchorBox, anchor_ >= 0);
    window_.FillAnchorList(*list, anchor_);
}

bool TMetaDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TMetaDlg>;
    static const Table table{
        Table::Command(kIdbCut, &TMetaDlg::CmCut),
        Table::Command(kIdbCopy, &TMetaDlg::CmCopy),
        Table::Command(kIdbDelete, &TMetaDlg::CmDelete),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TMetaDlg::EndWithAction(int action) {
    action_ = action;
    // An earlier refused OK may have left this false, and CanClose would refuse on it.
    valid_ = true;
    EndDialog(IDOK);
}

std::int32_t TMetaDlg::SelectedAnchor() {
    auto* list = dynamic_cast<TListBox*>(GetDlgItem(kIdlAnchors));
    if (!list || list->GetCount() == 0)
        return kNoAnchor;
    const int line = list->GetCount() == 1 ? 0 : list->GetSelIndex();
    return line >= 0 ? window_.AnchorOfLine(line).value_or(kNoAnchor) : kNoAnchor;
}

void TMetaDlg::ReadFields() {
    valid_ = true;
    changed_ = false;
    const bool transparent = IsChecked(*this, kTransparentBox);
    changed_ = transparent != transparent_;
    Rect4 bounds = bounds_;
    if (IsChecked(*this, kSizeBox)) {
        const Real width = ParseLongDouble(ReadField(*this, kMetaWidthField, kSizeChars));
        const Real height = ParseLongDouble(ReadField(*this, kMetaHeightField, kSizeChars));
        const ViewFrame& view = window_.View;
        // The negated comparisons refuse a value that is not a number too.
        if (!(width >= kSmallestCm) || !(height >= kSmallestCm))
            valid_ = false;
        // The upper left corner stays and the other two edges move. Centimetres become pixels
        // first: 5.08 cm at 96 pixels per inch are 2 * 96 = 192 pixels, which are then multiplied
        // by the world size of a pixel.
        bounds.xMax = bounds.xMin + width / kCmPerInch * pixelsPerInch_ * view.pixelSize.x;
        bounds.yMin = bounds.yMax - height / kCmPerInch * pixelsPerInch_ * view.pixelSize.y;
        if (!(bounds.xMax <= view.viewBox.xMax) || !(bounds.yMin >= view.viewBox.yMin))
            valid_ = false;
        changed_ = true;
    }
    std::int32_t anchor = kNoAnchor;
    if (window_.AnchorsAvailable && IsChecked(*this, kAnchorBox)) {
        anchor = SelectedAnchor();
        changed_ = true;
    }
    if (!changed_ || !valid_)
        return;
    transparent_ = transparent;
    bounds_ = bounds;
    anchor_ = anchor;
}

void TMetaDlg::CmOk() {
    ReadFields();
    if (!changed_) {
        EndDialog(IDCANCEL);
        return;
    }
    action_ = kMetaChanged;
    TDlg::CmOk();
}

bool TMetaDlg::CanClose() {
    if (!valid_) {
        window_.ShowError(kErrContradictory);
        return false;
    }
    return TDlg::CanClose();
}
