/*
 * Shows the view and grid dialogs of a graph window and carries out the commands that change its
 * visible range. Find sends a command to its handler through a static table and leaves everything
 * else to TZEBWing. Both dialogs keep a reference to the window, so CloseDialogs runs first in the
 * destructor and in Destroy.
 */
#include "framework/gridwin/GridWin.h"

#include "framework/gridwin/GridDlg.h"
#include "framework/gridwin/ViewDlg.h"
#include "platform/ResponseTable.h"

TGridWin::TGridWin(TWindow* parent, const char* title) : TZEBWing(parent, title) {}

TGridWin::~TGridWin() {
    CloseDialogs();
}

namespace {

// Makes the window's dialog on first use and shows it; null when it cannot be made.
template <class Dialog>
Dialog* ShowDialog(std::unique_ptr<Dialog>& dialog, TZEBWing& window,
                   const std::string& templateName) {
    if (!dialog) {
        dialog = std::make_unique<Dialog>(window, templateName);
        // A dialog that cannot be created is dropped again, so the pointer stays null and the next
        // command starts afresh.
        if (!dialog->Create()) {
            dialog.reset();
            return nullptr;
        }
    }
    dialog->SetHidden(false);
    dialog->ShowWindow(SW_SHOW);
    return dialog.get();
}

} // namespace

void TGridWin::OpenGridDialog() {
    ShowDialog(gridDialog_, *this, GridTemplateName);
}

void TGridWin::CmView() {
    if (TViewDlg* dialog = ShowDialog(viewDialog_, *this, ViewTemplateName))
        dialog->ShowView(true);
}

void TGridWin::SetupView() {
    TZEBWing::SetupView();
    // A hidden dialog is left stale here because CmView refills it when it is shown again. Passing
    // false keeps the focus where it is while the view changes.
    if (viewDialog_ && !viewDialog_->IsHidden() && viewDialog_->GetHandle())
        viewDialog_->ShowView(false);
}

void TGridWin::CloseDialogs() {
    for (TDlg* dialog :
         {static_cast<TDlg*>(gridDialog_.get()), static_cast<TDlg*>(viewDialog_.get())})
        if (dialog && dialog->GetHandle())
            dialog->Destroy(IDCANCEL);
    // The pointers are null afterwards, so the second call from the destructor after Destroy finds
    // nothing to do.
    gridDialog_.reset();
    viewDialog_.reset();
}

void TGridWin::Destroy(int retVal) {
    CloseDialogs();
    TZEBWing::Destroy(retVal);
}

void TGridWin::CmSquareZoom() {
    if (!View.cornerMode)
        return;
    // With a pixelSize of 0.01 by 0.03 the ratio is 3 and a half-width of 2 becomes 6. When x is
    // already the coarser axis the ratio is 1 and the width stays.
    const Real ratio =
        View.pixelSize.x <= View.pixelSize.y ? View.pixelSize.y / View.pixelSize.x : Real(1);
    View.aspect = 1;
    SetCentreAndWidth(View.viewCentre.x, View.viewCentre.y, ratio * View.halfWidth);
}

void TGridWin::CmDefaultView() {
    DefaultView();
    PictureCurrent = false;
    InvalidateLayer(PictureLayer);
    Modified = true;
    Invalidate(false);
}

bool TGridWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TGridWin>;
    static const Table table{
        Table::Command(kCmView, &TGridWin::CmView),
        Table::Command(kCmZoomOut, &TGridWin::CmZoomOut),
        Table::Command(kCmZoomIn, &TGridWin::CmZoomIn),
        Table::Command(kCmSquareZoom, &TGridWin::CmSquareZoom, &TGridWin::CeSquareZoom),
        Table::Command(kCmLastView, &TGridWin::CmLastView, &TGridWin::CeLastView),
        Table::Command(kCmDefaultView, &TGridWin::CmDefaultView),
        Table::Command(kCmGrid, &TGridWin::CmGrid),
    };
    return table.Find(*this, ev) || TZEBWing::Find(ev);
}
