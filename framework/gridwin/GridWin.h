#pragma once
// TGridWin: the graph-window layer above the 2-D frame with the commands that change the
// visible range (zoom out and in, "Rechteck", "Letztes Fenster", "Wiederherstellen"), the view
// dialog and the grid dialog. The window keeps one instance of each dialog, made on first use.
#include <memory>
#include <string>

#include "framework/framewin/ZEBWing.h"

class TGridDlg;
class TViewDlg;

class TGridWin : public TZEBWing {
public:
    TGridWin(TWindow* parent, const char* title);
    ~TGridWin() override;

    // Makes the grid dialog on first use, then shows it with its fields as they were left.
    virtual void OpenGridDialog();

    // An open view dialog follows every change of the view.
    void SetupView() override;
    // The dialogs go with the window.
    void Destroy(int retVal = 0) override;
    bool Find(TEventInfo& ev) override;

    // ---- commands ----
    // Shows the view dialog filled from the view, the centre x selected.
    void CmView();
    void CmZoomOut() { Zoom(true); }
    void CmZoomIn() { Zoom(false); }
    // In corner mode: back to equal scales, the x range widened so that the former y range
    // stays visible.
    void CmSquareZoom();
    void CeSquareZoom(TCommandEnabler& ce) { ce.Enable(View.cornerMode); }
    void CmLastView() { LastView(); }
    void CeLastView(TCommandEnabler& ce) { ce.Enable(!History.Empty()); }
    // The default view, the whole picture redrawn; the document is modified.
    void CmDefaultView();
    void CmGrid() { OpenGridDialog(); }

    TGridDlg* GridDialog() const { return gridDialog_.get(); }
    TViewDlg* ViewDialog() const { return viewDialog_.get(); }

    // The view dialog's template: "VIEWALL" (corners or centre), "VIEWCEN" (centre only).
    std::string ViewTemplateName = "VIEWALL";
    std::string GridTemplateName = "SETGRID";

private:
    void CloseDialogs();

    std::unique_ptr<TGridDlg> gridDialog_;
    std::unique_ptr<TViewDlg> viewDialog_;
};
