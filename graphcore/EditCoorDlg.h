#pragma once
// The small modal dialog that edits the two coordinates of one point: fields accept formulas,
// a point may be required to lie in the view, and "Löschen" (where offered) ends the dialog with
// kDeletePointResult, the order to delete the point.
#include <memory>
#include <string_view>

#include "base/PlaneGeometry.h"
#include "framework/dialogs/Dlg.h"

class TButton;
class TEdit;
class TPlotWin;

inline constexpr int kDeletePointResult = 999;

class TEditCoorDlg : public TDlg {
public:
    // point: the caller's point, written only when the dialog ends with OK.
    TEditCoorDlg(TPlotWin& window, std::string_view templateName, Point2& point, bool showDelete,
                 bool inView);
    ~TEditCoorDlg() override;

    void SetupWindow() override;
    // Both fields read as formulas (and, when asked, inside the view) before the point is
    // stored; otherwise the error is shown and the dialog stays open.
    bool CanClose() override;
    bool Find(TEventInfo& ev) override;
    void CmDelete() { EndDialog(kDeletePointResult); }

private:
    TPlotWin& window_;
    std::unique_ptr<TEdit> x_;
    std::unique_ptr<TEdit> y_;
    std::unique_ptr<TButton> delete_;
    Point2& point_;
    bool showDelete_;
    bool inView_;
};
