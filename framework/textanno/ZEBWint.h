#pragma once
// TZEBWint: the graph-window layer above TGridWin that keeps the free texts of a window. In the
// mouse mode "Text" a right click writes a new text or edits the one under the mouse, in the
// mode "Terme" likewise a term text, whose shown content the graph layers build from live
// formulas. Texts are dragged with the left button, drawn in the overlay pass (or written to a
// PiCTeX export), shown or hidden and deleted together, and kept in the document. A text is
// anchored to the drawing, to the view centre (it keeps its place in the frame) or to an object
// of the window, whose point the graph layers answer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/gridwin/GridWin.h"
#include "framework/textanno/TermRecord.h"
#include "framework/textanno/TextRecord.h"

class TListBox;

// The text layer's part of a document: the annotations and the term texts.
struct AnnotationDocument {
    TextList Texts;
    TextList TermTexts;
};

// A text under the mouse: the record, the mouse's offset from the text's corner and the text's
// pixel size.
struct TextHit {
    TextRecord* record = nullptr;
    TPoint offset;
    TSize size;
};

class TZEBWint : public TGridWin, public AnnotationDocument {
public:
    TZEBWint(TWindow* parent, const char* title);
    ~TZEBWint() override;

    // ---- hooks of the graph layers ----
    // Lists the objects a text may follow, filling the anchor table (AddAnchorLine); the line
    // of the current anchor is selected. None here.
    virtual void FillAnchorList(TListBox& list, int currentAnchor) {}
    // The view's half-widths changed: texts anchored to the view centre are scaled with them.
    virtual void ViewScaleChanged(Real newHalfWidth, Real newHalfHeight, Real oldHalfWidth,
                                  Real oldHalfHeight);
    // The world point of the object a text follows; the origin here.
    virtual Point2 AnchorPoint(int object) { return {0, 0}; }
    // Deletes every text.
    virtual void FreeTexts() { Texts.clear(); }
    // The text shown for the record (at most 1023 characters); its own text here.
    virtual void TextOf(const TextRecord& record, std::string& out);
    // The term slot of a term text into `terms`; false (nothing copied) here.
    virtual bool GetTerms(TermRecord& terms, int kind) { return false; }
    // Checks the terms (checkOnly) or stores them in the slot of `kind`, a new term text taking
    // a free slot; a formula error or 4 when no slot is free, -12 for no term at all, else 0.
    virtual std::int16_t StoreTerms(TermRecord& terms, std::int16_t& kind, bool checkOnly) {
        return 0;
    }
    virtual bool HasTexts() const { return !Texts.empty(); }

    // ---- view operations: texts anchored to the view centre keep their place ----
    void LastView() override;
    void SetCentreAndWidth(Real x, Real y, Real halfWidth) override;
    void ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners) override;
    void DefaultView() override;

    bool Find(TEventInfo& ev) override;
    void AddDocumentParts(DocumentParts& parts) override;
    // A right click in the modes "Text" and "Terme" edits a text.
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    // A press on a text drags it.
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;

    // ---- anchors ----
    Point2 AnchorOf(const TextRecord& record);
    void TextToAbsolute(TextRecord& record);
    void TextToRelative(TextRecord& record);
    // x and y of every view-anchored record scaled by the ratios of new to old half-widths; a
    // ratio that is not a finite number leaves its coordinate alone.
    static void ScaleCentredTexts(TextList& list, Real newHalfWidth, Real newHalfHeight,
                                  Real oldHalfWidth, Real oldHalfHeight);
    // The anchor table turns a line of a dialog's anchor list into an object index; it grows
    // with the list.
    void ClearAnchorTable() { anchorTable_.clear(); }
    void AddAnchorLine(std::int16_t object) { anchorTable_.push_back(object); }
    std::optional<std::int16_t> AnchorOfLine(int line) const;

    // ---- drawing ----
    // Draws the list onto the pass's target with the colour slot as background: the screen,
    // a printer, a metafile or bitmap, or a PiCTeX export. On the screen every record's right
    // and bottom edge are refreshed, also for texts that are not drawn.
    void DrawTexts(TDC& dc, TextList& list, int colourSlot);

    // ---- mouse ----
    // The first shown record of the list strictly inside whose box the pixel lies.
    TextHit TextAtPoint(const TPoint& p, TextList& list);
    // Follows the mouse with the outline of a box of that size and angle until the left button
    // is released; p becomes the box's final corner (its first corner when dropped outside the
    // client area). True when it was dropped inside.
    bool DragObject(TPoint& p, const TPoint& grab, const TSize& size, int angle);
    // Drags the text under the pixel to a new place; false when none is hit.
    bool DragTextAt(const TPoint& p, TextList& list);
    // The dialog on the text under the pixel, or on a new one there.
    void EditText(const TPoint& p);

    // ---- document ----
    // The block of a list in the open document.
    void WriteTexts(const TextList& list);
    bool ReadTexts(bool keepShownFlags, TextList& out);

    // ---- commands ----
    void CmDeleteTexts();
    void CeDeleteTexts(TCommandEnabler& ce) { ce.Enable(HasTexts()); }
    void CmShowTexts();
    void CeShowTexts(TCommandEnabler& ce) { ce.Enable(HasTexts()); }

    // The dialogs offer "Andere" with the anchor list.
    bool AnchorsAvailable = false;

private:
    // Runs a view change and scales the view-anchored texts by it.
    template <class Change>
    void KeepTextsInView(Change change);
    // The overlay is out of date: rebuilt and shown at the next paint.
    void RepaintTexts();

    std::vector<std::int16_t> anchorTable_;
    std::string shown_; // the text being drawn
};
