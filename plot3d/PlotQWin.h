#pragma once
// TPlotQWin: the base of every 3-D window kind (the 3-D window, its linked window, the
// level-curve and the stereogram window). It fixes the 3-D identity of the lower layers
// (window kind, dimension, central projection, hidden-line tests, menu "PLOT3MENU", settings
// file "qv3.ini", ".qv3" documents), keeps the 3-D slots of the defaults block and offers the
// hooks through which the 3-D window opens its child windows.
#include <cstdint>

#include "platform/Run.h"
#include "tools/Plot111Win.h"

// What the level window is asked to show: the levels of entry on the axis (24 x, 25 y, 26 z)
// at level; search looks for new components (slowly, until the abort key when exhaustive);
// currentOnly shows only the stored components of this level, else all of the axis.
struct LevelRequest {
    int entry = -1;
    std::int16_t axis = 26;
    Real level = 0;
    bool slow = false;
    bool exhaustive = false;
    bool search = false;
    bool currentOnly = false;
};

class TPlotQWin : public TPlot111Win {
public:
    TPlotQWin(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlotQWin() override;

    // Pictures go, the view is the square around the origin again, E = e, and the document
    // counts as one of this version.
    void ResetDocument() override;

    // ---- child windows of the 3-D window; nothing here ----
    virtual bool OpenLevelWindow(const LevelRequest&) { return false; }
    virtual void HideLevelWindow() {}
    // The course window shows the intersection curve at index, searching it when asked; false
    // when it cannot be shown.
    virtual bool OpenCourseWindow(int /*index*/, bool /*search*/) { return false; }
    virtual void HideCourseWindow() {}
    virtual void OpenStereogramWindow() {}
    virtual void DirectionChanged() {}

    // ---- the 3-D slots of the defaults block (Plot3Defaults.cpp) ----
    // The window's settings into the defaults block; a window in mouse mode 122 is put into
    // 125 and stores that.
    void StoreDefaults();
    // The defaults block into the window's settings, only when it came from a settings file of
    // this kind; a value that the window cannot use keeps the window's own.
    void ApplyDefaults();
    bool DefaultsReadForThisKind() const;

    // The picture and the level curves over it drawn straight into the window.
    void RepaintLevelCurves();

    // The lines of a surface drawn slowly, with the hidden-point test: direction 1 along the
    // first variable, 2 along the second. 0, or the key that stopped it. With LiveDrawing the
    // window shows the drawing after each line, with the overlays on a copy of it.
    int DrawFamily(TDC& dc, int entry, int direction);

    // The slow drawing, done off the screen, is shown in the window line by line (a run with
    // kRunLiveDrawing).
    bool LiveDrawing() const { return TRun::Has(*this, kRunLiveDrawing); }
};
