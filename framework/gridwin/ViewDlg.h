#pragma once
// TViewDlg: the modeless dialog in which the user sets the visible range of a 2-D window,
// either by its corners (left, right, bottom, top) or by its centre and full width. The window
// keeps it in step with every change of the view while it is shown.
#include <string_view>

#include "base/PlaneGeometry.h"
#include "framework/dialogs/Dlg.h"

class TZEBWing;

class TViewDlg : public TDlg {
public:
    TViewDlg(TZEBWing& window, std::string_view templateName);

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // "Anwenden" (and the Enter key): a changed entry becomes the view; the dialog stays open.
    void CmOk() override;
    // "Schließen" hides the dialog.
    void CmCancel() override { HideWindow(); }
    // The form buttons put the focus into the first field of their group.
    void CmCorners();
    void CmCentre();

    // Fills the fields from the view; with select the centre x is selected.
    void ShowView(bool select);
    // Reads the form and its fields: the centre, the half-widths (the y half-width 0 in the
    // centre form, where the aspect decides it) and the form. False, with the error shown, for
    // an entry that is not valid; false too when it does not change the view.
    bool ReadView(Point2& centre, Point2& halfWidths, bool& byCorners);

private:
    void ShowForm(bool byCorners);
    // Selects the whole text of the field and gives it the focus.
    void FocusField(int id);

    TZEBWing& window_;
};
