/*
 * Opens a dialog at its remembered corner or, without a usable one, where PlaceDialog puts it.
 * Setup runs the base class first and then places the window; cleanup writes the last corner back
 * through the caller's pointer, ready for the next opening.
 */
#include "framework/dialogs/Dlg.h"

#include "base/Random.h"
#include "framework/dialogs/DialogPlacement.h"
#include "framework/dialogs/ScreenMetrics.h"

TDlg::TDlg(TWindow* parent, std::string_view templateName, TPoint* position)
    : TDialog(parent, templateName), position_(position) {}

void TDlg::SetupWindow() {
    TDialog::SetupWindow();
    Place();
}

void TDlg::Place() {
    TPoint target;
    // Either coordinate below 0 counts as unknown, so such a corner is worked out afresh.
    if (position_ && position_->x >= 0 && position_->y >= 0) {
        target = *position_;
    } else {
        const TRect own = GetWindowRect();
        // A parent object may have no window handle; a default rectangle then stands in for it.
        const TRect parent =
            GetParent() && GetParent()->GetHandle() ? GetParent()->GetWindowRect() : TRect();
        DialogPlacementInput in;
        in.width = own.Width();
        in.height = own.Height();
        in.parentLeft = parent.left;
        in.parentTop = parent.top;
        in.parentRight = parent.right;
        in.parentBottom = parent.bottom;
        const ScreenMetrics screen = CurrentScreenMetrics();
        in.screenWidth = screen.width;
        in.screenHeight = screen.height;
        in.menuAndCaptionHeight = screen.menuAndCaptionHeight;
        const DialogPosition p = PlaceDialog(in, ProgramRandom());
        target = {p.x, p.y};
    }
    // The two flags make Windows ignore the null window and the zero size, so only the corner
    // changes.
    SetWindowPos(nullptr, target.x, target.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void TDlg::CleanupWindow() {
    // The corner is read before the base class cleans up.
    if (position_)
        *position_ = GetWindowRect().TopLeft();
    TDialog::CleanupWindow();
}

// The window is hidden, not destroyed, so no corner is stored back here.
void TDlg::HideWindow() {
    ShowWindow(SW_HIDE);
    hidden_ = true;
}

void ApplyButtonEnablers(TDialog& dialog, std::initializer_list<int> buttons) {
    // A button's control id is also its command id; ids without a control are skipped.
    for (int id : buttons)
        if (TWindow* button = dialog.GetDlgItem(id))
            button->EnableWindow(dialog.QueryCommand(static_cast<UINT>(id)).IsEnabled());
}
