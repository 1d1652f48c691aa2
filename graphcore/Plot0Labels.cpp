// The equation labels that follow the entries of the inventory: one per entry, in inventory
// order.
#include <algorithm>

#include "graphcore/Plot0Win.h"

namespace {

constexpr std::size_t kLabelChars = 60;
constexpr int kLabelInset = 3; // pixels from the view's left and top edges

} // namespace

int TPlot0Win::AddGraphLabel() {
    const int entry = Inventory.LastIndex;
    const Rect4& box = View.viewBox;
    const Real lineHeight = LabelLineHeight * View.pixelSize.y;
    TextRecord label;
    if (EquationLabels.empty()) {
        // The first label starts kLabelInset pixels inside the corner; pixelSize turns pixels into
        // world units.
        label.x = box.xMin + kLabelInset * View.pixelSize.x;
        label.y = box.yMax - kLabelInset * View.pixelSize.y;
    } else {
        TextRecord last = EquationLabels.back();
        // The conversion works on a copy, so the stored label stays as it is.
        TextToAbsolute(last);
        label.x = last.x;
        label.y = last.y - lineHeight;
        // With yMin 0, a line height of 1 and the last label at 1.5, the new one would be at 0.5;
        // adding 2 puts it at 2.5.
        if (label.y < box.yMin + lineHeight)
            label.y += 2 * lineHeight;
    }
    label.number = static_cast<std::int16_t>(EquationLabels.size());
    label.transparent = 0;
    label.shown = 0;
    label.text = Inventory[entry].texts[kDisplayText].substr(0, kLabelChars);
    label.colour = GetColour(Inventory[entry].pen.colourIndex);
    label.font = Fonts.fonts[kFontLabels];
    label.right = box.xMax;
    label.bottom = box.yMin;
    label.anchor = kAnchorView;
    // The position was computed in absolute coordinates, so it is converted before the label is
    // stored.
    TextToRelative(label);
    EquationLabels.push_back(std::move(label));
    // The new label is at size - 1, its predecessor at size - 2: a fourth label returns 2.
    return static_cast<int>(EquationLabels.size()) - 2;
}

void TPlot0Win::UpdateLabelText(int index) {
    auto it = std::find_if(EquationLabels.begin(), EquationLabels.end(),
                           [index](const TextRecord& r) { return r.number >= index; });
    // HasEntry guards the inventory access against an index without an entry.
    if (it != EquationLabels.end() && HasEntry(index))
        it->text = Inventory[index].texts[kDisplayText].substr(0, kLabelChars);
}
