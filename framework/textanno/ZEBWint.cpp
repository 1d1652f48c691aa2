/*
 * Keeps the placed texts of a window in two lists, Texts and TermTexts, and ties them to the view,
 * the mouse and the document. A record holds x and y relative to its anchor but right and bottom
 * as absolute world coordinates, so drawing and hit testing first add the anchor point. DrawTexts
 * refreshes right and bottom from the measured text, and TextAtPoint builds its boxes from them,
 * so a hit test relies on an earlier drawing pass. Dragging and editing work on absolute
 * positions, turn them back into relative ones, set Modified and have layer 0 rebuilt.
 */
#include "framework/textanno/ZEBWint.h"

#include <cmath>
#include <cstdlib>

#include "base/ByteReader.h"
#include "framework/docwin/DocumentParts.h"
#include "framework/textanno/TextBoxGeometry.h"
#include "framework/textanno/TextDlg.h"
#include "platform/DC.h"
#include "platform/Drag.h"
#include "platform/Messages.h"
#include "platform/ResponseTable.h"
#include "platform/Run.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kShownTextMax = 1023;

// now / before for two positive finite half-widths; else 1, so that texts stay where they are.
Real Ratio(Real now, Real before) {
    const bool usable = std::isfinite(now) && std::isfinite(before) && now > 0 && before > 0;
    return usable ? now / before : 1;
}

} // namespace

TZEBWint::TZEBWint(TWindow* parent, const char* title) : TGridWin(parent, title) {
    // Room for the longest text TextOf yields here, so drawing can refill the buffer without
    // allocating.
    shown_.reserve(kShownTextMax + 1);
}

TZEBWint::~TZEBWint() = default;

bool TZEBWint::Find(TEventInfo& ev) {
    using Table = TResponseTable<TZEBWint>;
    // Built on the first call and shared by all windows of the class; that is why it holds member
    // pointers and gets the window as an argument.
    static const Table table{
        Table::Command(kCmDeleteTexts, &TZEBWint::CmDeleteTexts, &TZEBWint::CeDeleteTexts),
        Table::Command(kCmShowTexts, &TZEBWint::CmShowTexts, &TZEBWint::CeShowTexts),
    };
    return table.Find(*this, ev) || TGridWin::Find(ev);
}

void TZEBWint::AddDocumentParts(DocumentParts& parts) {
    TGridWin::AddDocumentParts(parts);
    parts.Add(AnnotationDocument{}, [this](AnnotationDocument&& read) {
        // The cast picks the AnnotationDocument base, so the assignment replaces both lists and
        // leaves the rest of the window alone.
        static_cast<AnnotationDocument&>(*this) = std::move(read);
    });
}

void TZEBWint::TextOf(const TextRecord& record, std::string& out) {
    out.assign(record.text, 0, kShownTextMax);
}

// ---- view ----

template <class Change>
void TZEBWint::KeepTextsInView(Change change) {
    // The old half-widths must be read before change() runs, because it overwrites them in View.
    const Real hx = View.halfWidth, hy = View.halfHeight;
    change();
    // Called after the change, so an override of this hook already sees the new view.
    ViewScaleChanged(View.halfWidth, View.halfHeight, hx, hy);
}

void TZEBWint::LastView() {
    KeepTextsInView([this] { TGridWin::LastView(); });
}

void TZEBWint::SetCentreAndWidth(Real x, Real y, Real halfWidth) {
    KeepTextsInView([&] { TGridWin::SetCentreAndWidth(x, y, halfWidth); });
}

void TZEBWint::ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners) {
    KeepTextsInView([&] { TGridWin::ChangeView(x, y, hx, hy, byCorners); });
}

void TZEBWint::DefaultView() {
    KeepTextsInView([this] { TGridWin::DefaultView(); });
}

void TZEBWint::ViewScaleChanged(Real newHalfWidth, Real newHalfHeight, Real oldHalfWidth,
                                Real oldHalfHeight) {
    ScaleCentredTexts(Texts, newHalfWidth, newHalfHeight, oldHalfWidth, oldHalfHeight);
}

void TZEBWint::ScaleCentredTexts(TextList& list, Real newHalfWidth, Real newHalfHeight,
                                 Real oldHalfWidth, Real oldHalfHeight) {
    // Zooming from half-width 10 to 5 gives 0.5: a text 4 units right of the centre moves to 2,
    // which is 40 percent of the half-width both times.
    const Real fx = Ratio(newHalfWidth, oldHalfWidth);
    const Real fy = Ratio(newHalfHeight, oldHalfHeight);
    for (TextRecord& r : list) {
        if (r.anchor != kAnchorView)
            continue;
        r.x *= fx;
        r.y *= fy;
    }
}

// ---- anchors ----

Point2 TZEBWint::AnchorOf(const TextRecord& record) {
    if (record.anchor == kAnchorDrawing)
        return {0, 0};
    if (record.anchor == kAnchorView)
        return View.viewCentre;
    return AnchorPoint(record.anchor);
}

void TZEBWint::TextToAbsolute(TextRecord& record) {
    // Shifts x and y only; right and bottom are absolute already. TextToRelative undoes this, and
    // if the anchor changes in between, the text still keeps its place in the world.
    const Point2 a = AnchorOf(record);
    record.x += a.x;
    record.y += a.y;
}

void TZEBWint::TextToRelative(TextRecord& record) {
    const Point2 a = AnchorOf(record);
    record.x -= a.x;
    record.y -= a.y;
}

std::optional<std::int16_t> TZEBWint::AnchorOfLine(int line) const {
    // An empty result keeps "no such line" apart from a valid object index, which may be 0.
    if (line < 0 || static_cast<std::size_t>(line) >= anchorTable_.size())
        return std::nullopt;
    return anchorTable_[static_cast<std::size_t>(line)];
}

// ---- drawing ----

void TZEBWint::DrawTexts(TDC& dc, TextList& list, int colourSlot) {
    if (list.empty())
        return;
    PassTarget pass = TargetFor(dc);
    DrawTarget& out = *pass;
    // Unscaled output has backgrounds in any case, a scaled copy only on request.
    const bool background = !ScaledOutput || CopyWithBackground;
    const COLORREF backgroundColour = GetColour(ColourSlots[static_cast<std::size_t>(colourSlot)]);
    // Printing and a PiCTeX export leave right and bottom as they were, so the boxes that
    // TextAtPoint tests do not take on the extents of those passes.
    const bool refresh = !Printing && !PictexRunning();
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    if (background)
        dc.SetBkColor(backgroundColour);
    dc.SelectStockObject(NULL_PEN);
    const TBrush boxBrush(backgroundColour);
    dc.SelectObject(boxBrush);
    for (TextRecord& r : list) {
        TextOf(r, shown_);
        dc.SetTextColor(Printing && !PrintArea.colourPrinter ? RGB(0, 0, 0) : r.colour);
        const bool opaque = r.transparent == 0 && background;
        dc.SetBkMode(opaque ? OPAQUE : TRANSPARENT);
        // A copy, so that the height can follow the device while the record keeps its own. For a
        // plain print the point size is converted: 12 points at 600 dpi give -100, and the
        // negative sign asks for character height instead of cell height.
        LOGFONT lf = r.font;
        // Scaled copies keep the screen's proportions: the screen font's height times the
        // output factor, so a copy at factor 1 shows the text as the window does.
        if (ScaledOutput)
            lf.lfHeight = r.font.lfHeight * OutputFactor;
        else if (Printing)
            lf.lfHeight =
                -MulDiv(std::abs(r.pointSize), static_cast<int>(DeviceVerticalResolution), 72);
        const TFont font(lf);
        dc.SelectObject(font);
        const Point2 a = AnchorOf(r);
        const Point2 corner{r.x + a.x, r.y + a.y};
        // Corner and right/bottom are both absolute here, so their mean is the middle of the box
        // last stored.
        const Point2 centre{(corner.x + r.right) / 2, (corner.y + r.bottom) / 2};
        const TSize extent = dc.GetTextExtent(shown_);
        TPoint pixel{XToPixel(corner.x), YToPixel(corner.y)};
        // Printer fonts measure differently from screen fonts, so the print is centred on the
        // stored box: around pixel 150 an extent of 80 starts at 110.
        if (Printing)
            pixel = {XToPixel(centre.x) - extent.cx / 2, YToPixel(centre.y) - extent.cy / 2};
        // The last flag is off for rotated text, since the extent is measured along the unrotated
        // line.
        out.BoxedText(shown_,
                      {pixel, extent, centre, r.shown != 0, opaque && r.font.lfEscapement == 0});
        if (refresh) {
            r.right = PixelToX(pixel.x + extent.cx);
            r.bottom = PixelToY(pixel.y + extent.cy);
        }
        // The font dies at the end of this pass of the loop and must not be selected in the DC by
        // then.
        dc.RestoreFont();
    }
    dc.RestoreBrush();
    dc.RestorePen();
}

// ---- mouse ----

TextHit TZEBWint::TextAtPoint(const TPoint& p, TextList& list) {
    TextHit hit;
    for (TextRecord& r : list) {
        if (!r.shown)
            continue;
        const Point2 a = AnchorOf(r);
        const Real x = r.x + a.x, y = r.y + a.y;
        // Offset and size are overwritten for each shown candidate, so after a miss they may hold
        // leftovers; callers must check record first.
        hit.offset = {p.x - XToPixel(x), p.y - YToPixel(y)};
        // World y grows upwards, pixels downwards, hence y minus bottom for the height. From x 2
        // to right 5 at 40 pixels per unit the box is 120 pixels wide.
        hit.size = {static_cast<int>((r.right - x) * View.pixelsPerUnit.x),
                    static_cast<int>((y - r.bottom) * View.pixelsPerUnit.y)};
        if (InsideTextBox(hit.offset, hit.size, r.font.lfEscapement)) {
            hit.record = &r;
            break;
        }
    }
    return hit;
}

bool TZEBWint::DragObject(TPoint& p, const TPoint& grab, const TSize& size, int angle) {
    // The two edge vectors span the outline; without rotation they are simply the width and the
    // height.
    const BoxEdges edges =
        angle != 0 ? RotatedEdges(size, angle) : BoxEdges{{size.cx, 0}, {0, size.cy}};
    TClientDC dc(*this);
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.SelectStockObject(BLACK_PEN);
    // Taking off the grab offset keeps the outline under the mouse at the spot where it was
    // gripped.
    const TPoint start{p.x - grab.x, p.y - grab.y};
    DrawParallelogram(dc, start, edges.u, edges.v);
    TRun drag(*this);
    const TPoint end = FollowDrag(drag, p, [&](TPoint at) {
        // Copying the layer back wipes the previous outline before the next one is drawn.
        BlitLayer(0, dc);
        DrawParallelogram(dc, {at.x - grab.x, at.y - grab.y}, edges.u, edges.v);
    });
    const TPoint corner{end.x - grab.x, end.y - grab.y};
    BlitLayer(0, dc);
    const TRect client = GetClientRect();
    // Only the corner counts, and the border is still inside; the rest of the box may reach beyond
    // the client area.
    const bool inside =
        corner.x >= 0 && corner.x <= client.Width() && corner.y >= 0 && corner.y <= client.Height();
    p = inside ? corner : start;
    return inside;
}

bool TZEBWint::DragTextAt(const TPoint& p, TextList& list) {
    const TextHit hit = TextAtPoint(p, list);
    if (!hit.record)
        return false;
    // Goes in as the mouse position and comes back as the corner of the box.
    TPoint corner = p;
    if (DragObject(corner, hit.offset, hit.size, hit.record->font.lfEscapement)) {
        TextRecord& r = *hit.record;
        r.x = PixelToX(corner.x);
        r.y = PixelToY(corner.y);
        // The dropped corner is absolute. Right and bottom still describe the old place until the
        // repaint refreshes them.
        TextToRelative(r);
        Modified = true;
    }
    // Also true after a drop outside, so that the press is not handed on to the grid window.
    return true;
}

void TZEBWint::EvRButtonDown(UINT modKeys, const TPoint& point) {
    if (MouseMode == kCmMouseText || MouseMode == kCmMouseTerms)
        EditText(point);
    else
        TGridWin::EvRButtonDown(modKeys, point);
}

void TZEBWint::EvLButtonDown(UINT modKeys, const TPoint& point) {
    // Term texts are tried only when no annotation lies under the mouse.
    const bool dragged = DragTextAt(point, Texts) || DragTextAt(point, TermTexts);
    if (dragged)
        RepaintTexts();
    else
        TGridWin::EvLButtonDown(modKeys, point);
}

void TZEBWint::RepaintTexts() {
    InvalidateLayer(0);
    Invalidate(false);
}

// ---- edit flow ----

void TZEBWint::EditText(const TPoint& p) {
    const bool termMode = MouseMode == kCmMouseTerms;
    TextList& list = termMode ? TermTexts : Texts;
    // The dialog edits this copy; the list stays untouched until OK. A new text starts with an
    // empty box at the mouse.
    TextRecord work;
    work.font = Fonts.fonts[TextFontSlot];
    work.pointSize = static_cast<std::int16_t>(Fonts.sizes[TextFontSlot]);
    work.x = work.right = PixelToX(p.x);
    work.y = work.bottom = PixelToY(p.y);
    std::optional<TermRecord> terms;
    if (termMode)
        terms.emplace().Init();

    const TextHit hit = TextAtPoint(p, list);
    // Without a hit the last text of the list lends its content and style to the new one; with an
    // empty list the defaults above stay.
    const TextRecord* model = hit.record ? hit.record : list.empty() ? nullptr : &list.back();
    if (model) {
        work.transparent = model->transparent;
        work.text = model->text;
        work.colour = model->colour;
        work.font = model->font;
        work.pointSize = model->pointSize;
        work.anchor = model->anchor;
    }
    // A new text follows the last one: after number 7 comes 8.
    if (!hit.record && model)
        work.number = static_cast<std::int16_t>(model->number + 1);
    if (hit.record) {
        work.kind = hit.record->kind;
        work.x = hit.record->x;
        work.right = hit.record->right;
        work.bottom = hit.record->bottom;
        work.y = hit.record->y;
        // The stored position is relative, while that of a new text is already absolute; from here
        // on both are absolute.
        TextToAbsolute(work);
        if (terms)
            GetTerms(*terms, work.kind);
    }

    TTextDlg dialog(*this, termMode ? "NEWTEXT1" : "NEWTEXT", work, terms ? &*terms : nullptr);
    if (dialog.Execute() != IDOK)
        return;

    // Confirming an empty text deletes the one that was hit.
    if (work.text.empty()) {
        if (hit.record)
            RemoveText(list, hit.record->number);
    } else {
        // Uses the anchor that work has after the dialog, which need not be the one it went in
        // with.
        TextToRelative(work);
        TextRecord* kept = hit.record;
        if (kept) {
            // Field by field, so that number, kind and the shown flag of the stored record
            // survive.
            kept->text = work.text;
            kept->transparent = work.transparent;
            kept->colour = work.colour;
            kept->font = work.font;
            kept->pointSize = work.pointSize;
            kept->anchor = work.anchor;
            kept->x = work.x;
            kept->right = work.right;
            kept->bottom = work.bottom;
            kept->y = work.y;
        } else {
            kept = &list.emplace_back(std::move(work));
        }
        if (terms) {
            // Runs on the stored record, because StoreTerms takes kind by reference and may enter
            // a newly taken slot there. Just positive codes count as errors here; a text that
            // already has its slot survives them.
            const std::int16_t code = StoreTerms(*terms, kept->kind, false);
            // A term text lives only with its term slot.
            if (code > 0 && !kept->IsTermText())
                RemoveText(list, kept->number);
            if (code > 0)
                ShowError(code);
        }
    }
    Modified = true;
    RepaintTexts();
}

// ---- document ----

void TZEBWint::WriteTexts(const TextList& list) {
    ::WriteTexts(DocFile.Out(), list);
}

bool TZEBWint::ReadTexts(bool keepShownFlags, TextList& out) {
    // The leading :: reaches the free function; without it the name would find this member.
    return ::ReadTexts(DocFile.In(), keepShownFlags, out);
}

// ---- commands ----

void TZEBWint::CmDeleteTexts() {
    if (MessageBox(LoadStringRes(kStrCaution), LoadStringRes(kStrDeleteTexts), kBoxYesNo) != IDYES)
        return;
    // Virtual, so a derived window can widen what is deleted.
    FreeTexts();
    Modified = true;
    RepaintTexts();
}

void TZEBWint::CmShowTexts() {
    ToggleTexts(Texts);
    ToggleTexts(TermTexts);
    RepaintTexts();
}
