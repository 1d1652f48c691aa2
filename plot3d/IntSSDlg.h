#pragma once
// TIntSSDlg: the dialog "INTERC" of an intersection curve. It names the two surfaces, has the
// course window search the curve's components ("Suchen") or show those found ("Zeichnen"),
// lists their start points and deletes, keeps or discards them as its list base does; every
// ending or deleting operation hides the course window first.
#include <memory>

#include "plot3d/IvpListDlg3D.h"

class TStatic;

class TIntSSDlg : public T3DIvpDlg {
public:
    TIntSSDlg(TPlotRWin& owner, int entry);
    ~TIntSSDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // The surfaces' texts, the list, the curve colour (slot 8) from the entry; a new edit.
    void ShowEntry();
    // The course window searches the curve in the window's curve colour; the list shows what
    // it found, and the 3-D window draws it anew unless the user stopped the search.
    void CmSearch();
    // The course window shows the components found so far.
    void CmDraw();

    void CmKeep() override;
    void CmDiscard() override;
    void DeleteSelected() override;
    void DeleteMarked() override;

private:
    std::unique_ptr<TStatic> first_;
    std::unique_ptr<TStatic> second_;
};
