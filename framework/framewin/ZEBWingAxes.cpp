// The coordinate system of TZEBWing: the window's colours, fonts and output state handed to the
// painter, and the label and arrowhead services other layers use.
#include "base/ScopedValue.h"
#include "framework/frame2d/Arrowhead.h"
#include "framework/frame2d/PolarRange.h"
#include "framework/framewin/ZEBWing.h"
#include "framework/graphbase/KeyPolling.h"
#include "platform/Run.h"

namespace {

// A colour slot number held to the slots there are.
int SlotOrZero(int slot) {
    // A slot number out of range falls back to slot 0 instead of indexing past the colour slots.
    return slot >= 0 && slot < kColourSlotCount ? slot : 0;
}

} // namespace

// Two lookups: the slot gives a palette index, and PenColour turns that into a colour. The slot is
// not range-checked here; CurrentOutput passes constants.
COLORREF TZEBWing::ElementColour(int slot) const {
    return PenColour(ColourSlots[slot]);
}

// A snapshot of the window's state, not a live link. Methods that draw with these colours, fonts
// or output flags therefore store a new one in Painter.output first.
FrameOutput TZEBWing::CurrentOutput() const {
    FrameOutput out;
    out.printing = Printing;
    out.scaledOutput = ScaledOutput;
    out.outputFactor = OutputFactor;
    out.copyWithBackground = CopyWithBackground;
    out.axisColour = ElementColour(kSlotAxes);
    out.gridColour = ElementColour(kSlotGrid);
    // This goes straight to ContrastColour, so the black that PenColour gives on a printer without
    // colour applies to the axis and grid colours but not to this one.
    out.labelColour = ContrastColour(ColourSlots[kSlotAxes]);
    out.backgroundColour = GetColour(ColourSlots[kSlotBackground]);
    out.scaleFont = Fonts.fonts[kFontScale];
    out.nameFont = Fonts.fonts[kFontAxisNames];
    return out;
}

void TZEBWing::DrawAxes(TDC& dc) {
    if (!Axes.axesShown && !Axes.rasterShown && Axes.gridFlags == 0)
        return;
    // A grid in the palette entry of the background would not stand out, so its slot is set to
    // entry 0. The change stays in the window's slots, and it has to precede CurrentOutput, which
    // reads them.
    if (ColourSlots[kSlotGrid] == ColourSlots[kSlotBackground])
        ColourSlots[kSlotGrid] = 0;
    Painter.output = CurrentOutput();
    // A tick of a wide pen takes long: the keys are polled between the ticks when the run says
    // a look is due, and A ends the axes.
    const TRun ticks(*this);
    // The stop check is set for this call alone, so other uses of the painter, such as
    // DrawOriginLabel, do not poll the keys through it.
    const ScopedValue<std::function<bool()>> stop(Painter.stopRequested,
                                                  [this] { return PollStepKey() == kAbortKey; });
    Painter.DrawAxes(dc);
}

PassTarget TZEBWing::TargetFor(TDC& dc) {
    Painter.output = CurrentOutput();
    return Painter.TargetFor(dc);
}

// Painter.output is used as it stands, because the painter calls this through its hook in the
// middle of a drawing pass. Any other caller needs an output set beforehand, as DrawAxes and
// TargetFor do.
void TZEBWing::DrawScaleLabel(DrawTarget& out, const Point2& anchor, bool atFrame, bool axisDrawn) {
    Painter.DrawScaleLabel(out, Axis::X, anchor, atFrame, axisDrawn);
}

void TZEBWing::DrawYScaleLabel(DrawTarget& out, const Point2& anchor, bool atFrame,
                               bool axisDrawn) {
    Painter.DrawScaleLabel(out, Axis::Y, anchor, atFrame, axisDrawn);
}

void TZEBWing::DrawOriginLabel(TDC& dc) {
    Painter.output = CurrentOutput();
    Painter.DrawOriginLabel(dc);
}

bool TZEBWing::VisibleAngleRange(const Rect4& box, const Point2& centre, Real& amin,
                                 Real& amax) const {
    return ::VisibleAngleRange(box, centre, amin, amax);
}

bool TZEBWing::RadiusRange(const Rect4& box, const Point2& centre, Real& rmin, Real& rmax) const {
    return ::RadiusRange(box, centre, View.viewCentre, rmin, rmax);
}

void TZEBWing::MeasureLabel(TDC& dc, std::string& text, Point2& point, int horizontal, int vertical,
                            PixelRect& rect) {
    Painter.output = CurrentOutput();
    Painter.MeasureLabel(dc, text, point, horizontal, vertical, rect);
}

void TZEBWing::DrawLabelBox(TDC& dc, const std::string& text, const PixelRect& rect,
                            int backgroundSlot, int textSlot) {
    Painter.output = CurrentOutput();
    // The negative case is resolved before the range check: -1 gives slot 3, the axis slot, while
    // SlotOrZero alone would turn it into slot 0.
    const int textIndex = ColourSlots[SlotOrZero(textSlot < 0 ? kSlotAxes : textSlot)];
    Painter.DrawLabelBox(dc, text, rect, GetColour(ColourSlots[SlotOrZero(backgroundSlot)]),
                         ContrastColour(textIndex));
}

void TZEBWing::DrawLabel(TDC& dc, std::string& text, Real x, Real y, int horizontal, int vertical,
                         int backgroundSlot) {
    Point2 point{x, y};
    PixelRect rect;
    // Measuring comes first because it fills the rectangle that the box is drawn in. Both calls
    // work on the local point, so the caller's coordinates stay unchanged, while text is the
    // caller's own string.
    MeasureLabel(dc, text, point, horizontal, vertical, rect);
    DrawLabelBox(dc, text, rect, backgroundSlot, kSlotAxes);
}

bool TZEBWing::ArrowheadPoints(const Point2& direction, Real length, Point2& a, Point2& b) const {
    return ::ArrowheadPoints(direction, length, View.aspect, Axes.arrowWidthRatio, a, b);
}

void TZEBWing::DrawArrowhead(TDC& dc, const Point2& cornerA, const Point2& tip,
                             const Point2& cornerB, bool filled) {
    // No output is stored first, since the painter passes on just the view, the three points and
    // the fill flag.
    Painter.DrawArrowhead(dc, cornerA, tip, cornerB, filled);
}

void TZEBWing::PictexArrow(const Point2& v, const Point2& tip, Real length, bool filled) {
    Pictex.PictexArrow(View, v, tip, length, filled, Axes.arrowWidthRatio);
}

void TZEBWing::PictexText(std::string_view text, std::string_view orientation, const Point2& p,
                          bool math) {
    Pictex.PictexText(text, orientation, p, math);
}

// ---- commands ----

void TZEBWing::ToggleAxes() {
    Axes.axesShown = !Axes.axesShown;
    UpdateMenuChecks(false);
    InvalidateLayer(1);
    Invalidate(false);
}

void TZEBWing::CmOpaqueLabels() {
    Axes.opaqueLabels = !Axes.opaqueLabels;
    // Layer 0 is rebuilt in any case, the graph layer only when the axes and so their labels are
    // shown.
    InvalidateLayer(0);
    if (Axes.axesShown)
        InvalidateLayer(1);
    Modified = true;
    UpdateMenuChecks(false);
    Invalidate(false);
}

void TZEBWing::GridSettingsApplied() {
    // The metrics are derived from the settings just stored, so they are brought up to date before
    // the repaint is requested.
    UpdateAxisMetrics();
    Modified = true;
    Axes.axesChanged = true;
    Invalidate(false);
}
