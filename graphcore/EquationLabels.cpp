// The equation labels: one text per inventory entry showing the start of its display text in
// its colour, placed in a column at the top left of the view until the user drags it away.
#include <algorithm>

#include "graphcore/Plot0Win.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"

namespace {

constexpr int kLabelInset = 3; // pixels from the left and top edges of the view

} // namespace

// An index without an entry gives an empty text, so a label may exist before its entry does.
std::string TPlot0Win::LabelText(int i) const {
    if (!HasEntry(i))
        return {};
    return Inventory[i].texts[kDisplayText].substr(0, kLabelTextChars);
}

// Returns the index of the label that was last before the call, or -1 if this is the first one;
// the new label stands one place after it.
int TPlot0Win::AddGraphLabel() {
    const Rect4& box = View.viewBox;
    const int before = static_cast<int>(EquationLabels.size()) - 1;
    Point2 at{box.xMin + kLabelInset * View.pixelSize.x, box.yMax - kLabelInset * View.pixelSize.y};
    if (before >= 0) {
        const TextRecord& last = EquationLabels.back();
        const Point2 anchor = AnchorOf(last);
        const Real h = LabelLineHeight * View.pixelSize.y;
        // The stored position of the last label is relative to its anchor, so the anchor is added
        // back before going one line down. World y grows upward, which is why the height is
        // subtracted.
        at = {last.x + anchor.x, last.y + anchor.y - h};
        if (at.y < box.yMin + h)
            at.y += 2 * h; // one line above the last label at the bottom edge
    }
    TextRecord label;
    label.number = static_cast<std::int16_t>(before + 1);
    label.transparent = 0;
    label.shown = 0;
    label.text = LabelText(label.number);
    label.colour = HasEntry(label.number) ? GetColour(Inventory[label.number].pen.colourIndex) : 0;
    label.font = Fonts.fonts[kFontLabels];
    label.x = at.x;
    label.y = at.y;
    label.right = box.xMax; // the first drawing measures the real extent
    label.bottom = box.yMin;
    // The anchor has to be set before TextToRelative, since the position is still absolute up to
    // here.
    label.anchor = kAnchorView;
    TextToRelative(label);
    EquationLabels.push_back(std::move(label));
    return before;
}

void TPlot0Win::UpdateLabelText(int index) {
    const auto label = std::find_if(EquationLabels.begin(), EquationLabels.end(),
                                    [index](const TextRecord& r) { return r.number >= index; });
    if (label != EquationLabels.end())
        label->text = LabelText(index);
}

void TPlot0Win::DrawLabels(TDC& dc) {
    if (EquationLabels.empty())
        return;
    const COLORREF background = GetColour(ColourSlots[0]);
    dc.SelectObject(TFont(Fonts.fonts[kFontLabels]));
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(background);
    // Brush and pen both take the background colour, so the rectangle behind a label wipes out the
    // curves under it without showing a frame.
    dc.SelectObject(TBrush(background));
    dc.SelectObject(TPen(background, 1, PS_SOLID));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    for (std::size_t k = 0; k < EquationLabels.size(); ++k) {
        TextRecord& label = EquationLabels[k];
        // A label belongs to the entry at its own position in the list; its number field is not
        // consulted here.
        const int entry = static_cast<int>(k);
        if (!label.shown || !HasEntry(entry) || !Inventory[entry].visible)
            continue;
        dc.SetTextColor(GetColour(ValidColourIndex(Inventory[entry].pen.colourIndex)));
        // From here to TextToRelative at the end of the pass the label holds absolute coordinates.
        // The skip above comes earlier, so no label is left in the absolute state.
        TextToAbsolute(label);
        TPoint p{XToPixel(label.x), YToPixel(label.y)};
        const TSize extent = dc.GetTextExtent(label.text);
        // On screen the measured text size refreshes the label's box. Printing leaves that box
        // alone and centres on it: with the middle at pixel 100 and a text 40 wide, printing
        // starts at 80.
        if (!Printing) {
            label.right = PixelToX(p.x + extent.cx);
            label.bottom = PixelToY(p.y + extent.cy);
        } else if (label.anchor == kAnchorDrawing) {
            // Centred on its box as measured on the screen.
            p = {XToPixel((label.x + label.right) / 2) - extent.cx / 2,
                 YToPixel((label.y + label.bottom) / 2) - extent.cy / 2};
        }
        // Only the top left corner decides; a label that starts inside the plot area is drawn even
        // if it runs over the right or bottom edge.
        if (p.x > -1 && p.y > -1 && p.x <= PlotArea.width && p.y <= PlotArea.height) {
            dc.Rectangle(p.x, p.y, p.x + extent.cx, p.y + extent.cy);
            dc.TextOut(p.x, p.y, label.text);
        }
        TextToRelative(label);
    }
    dc.RestoreObjects();
}

void TPlot0Win::ResetLabels() {
    // Pixel rows count downward and world y upward, so this difference is the positive height of
    // one line in world units.
    const Real h = PixelToY(0) - PixelToY(LabelLineHeight);
    // The view centre is subtracted because the labels are stored relative to the view;
    // TextToRelative is not called here.
    const Point2 first{View.viewBox.xMin + kLabelInset * View.pixelSize.x - View.viewCentre.x,
                       View.viewBox.yMax - kLabelInset * View.pixelSize.y - View.viewCentre.y};
    Real k = 0;
    // Labels that are not shown also take up a row, so the k-th label stands k lines below the
    // first.
    for (TextRecord& label : EquationLabels) {
        label.anchor = kAnchorView;
        label.x = first.x;
        label.y = first.y - k * h;
        k += 1;
    }
    Invalidate();
}

// The lowest matching index wins; -1 means that no entry has one of the types.
int TPlot0Win::FindGraphOfTypes(std::initializer_list<std::uint16_t> types) const {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (std::find(types.begin(), types.end(), Inventory[i].type) != types.end())
            return i;
    return -1;
}
