/*
 * Shows a text under a caption and turns the yes and no commands into the dialog results IDYES and
 * IDNO. Events not in its own table go on to TDlg.
 */
#include "framework/dialogs/MsgDlg.h"

#include "platform/ResponseTable.h"
#include "resources/Ids.h"

TMsgDlg::TMsgDlg(TWindow* parent, std::string_view templateName, std::string_view caption,
                 std::string_view text)
    : TDlg(parent, templateName), caption_(caption), text_(text) {}

void TMsgDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetDlgItemText(kIdt1, text_);
    SetCaption(caption_);
}

bool TMsgDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TMsgDlg>;
    // Built once and shared by all boxes; the object is passed at each lookup.
    static const Table table{
        Table::Command(kIdbYes, &TMsgDlg::CmYes),
        Table::Command(kIdbNo, &TMsgDlg::CmNo),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TMsgDlg::CmYes() {
    // If CanClose refuses, the box stays open.
    if (CanClose())
        Destroy(IDYES);
}

void TMsgDlg::CmNo() {
    if (CanClose())
        Destroy(IDNO);
}
