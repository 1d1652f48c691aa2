/*
 * Connects the dialog of one intersection curve with the 3-D window that owns it. ShowEntry brings
 * the entry's data into the controls and the colour slot; CmSearch takes the colour back into the
 * entry, opens the course window and refills the list from the result. The commands look the entry
 * up afresh through EditedEntry and do nothing when there is none.
 */
#include "plot3d/IntSSDlg.h"

#include "platform/ResponseTable.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"

TIntSSDlg::TIntSSDlg(TPlotRWin& owner, int entry)
    : T3DIvpDlg(owner, "INTERC", entry), first_(std::make_unique<TStatic>(this, kIdtCurveFirst)),
      second_(std::make_unique<TStatic>(this, kIdtCurveSecond)) {}

TIntSSDlg::~TIntSSDlg() = default;

void TIntSSDlg::SetupWindow() {
    T3DIvpDlg::SetupWindow();
    ShowEntry();
}

bool TIntSSDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TIntSSDlg>;
    // Built on the first call and shared by all dialogs of this class; events it does not match go
    // on to the base class.
    static const Table table{
        Table::Command(kIdbCurveSearch, &TIntSSDlg::CmSearch),
        Table::Command(kIdbCurveDraw, &TIntSSDlg::CmDraw),
    };
    return table.Find(*this, ev) || T3DIvpDlg::Find(ev);
}

void TIntSSDlg::ShowEntry() {
    const PlotItem* e = EditedEntry();
    const auto sourceText = [&](int source) {
        // A source that is no longer an entry shows as empty text, as do both when there is no
        // curve.
        return e && owner_.HasEntry(source) ? owner_.Inventory[source].texts[kDisplayText]
                                            : std::string();
    };
    first_->SetText(sourceText(e ? e->firstSource : -1));
    second_->SetText(sourceText(e ? e->secondSource : -1));
    RefillList();
    if (e)
        owner_.ColourSlots[kCurveColourSlot] = e->pen.colourIndex;
    SetChanged(false);
}

void TIntSSDlg::CmSearch() {
    PlotItem* e = EditedEntry();
    if (!e)
        return;
    // Stored before the window opens, so the new colour stays in the entry even if opening fails.
    e->pen.colourIndex = owner_.ColourSlots[kCurveColourSlot];
    if (!owner_.OpenCourseWindow(Entry(), true))
        return;
    RefillList();
    // The 3-D window shows the components found at its next drawing; a search the user stopped
    // starts no drawing of its own.
    if (owner_.CourseSearchKey() == 0) {
        owner_.InvalidateLayer(kGraphLayer);
        owner_.Invalidate(false);
    }
}

void TIntSSDlg::CmDraw() {
    if (EditedEntry())
        owner_.OpenCourseWindow(Entry(), false);
}

void TIntSSDlg::CmKeep() {
    owner_.HideCourseWindow();
    T3DIvpDlg::CmKeep();
}

void TIntSSDlg::CmDiscard() {
    owner_.HideCourseWindow();
    T3DIvpDlg::CmDiscard();
}

void TIntSSDlg::DeleteSelected() {
    owner_.HideCourseWindow();
    T3DIvpDlg::DeleteSelected();
}

void TIntSSDlg::DeleteMarked() {
    owner_.HideCourseWindow();
    T3DIvpDlg::DeleteMarked();
}
