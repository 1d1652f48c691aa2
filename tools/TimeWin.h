#pragma once
// TTimeWin: a time window of a graph window. It shows the solutions of its parent's
// differential-equation and sequence entries against the time t: x(t), y(t), both together
// (xy(t)) in a 2-D parent, or z(t) in a 3-D one. It has no inventory and no parameters of its
// own: it draws the parent's entries with the parent's parameter values, grows step by step
// while the parent follows a solution, and keeps its placement, fonts and colours in
// "time0.ini" .. "time3.ini".
#include <cstdint>
#include <string>

#include "graphcore/DocumentNameFollower.h"
#include "graphcore/Plot1Win.h"

class TPlot11Win;
struct Point3;

// The id the time windows write into their settings files and look for when reading them.
inline constexpr std::int32_t kKindTimeWindow = 850;

class TTimeWin : public TPlot1Win, public DocumentNameFollower {
public:
    // A plain graph window on a shared inventory (no parent window of its own kind).
    using TPlot1Win::TPlot1Win;
    // The time window of kind k (0 x(t), 1 y(t), 2 xy(t) or z(t), 3 xyz(t)) of the parent,
    // with the caption it is created with.
    TTimeWin(TPlot11Win& parent, const char* caption, int kind);

    bool Find(TEventInfo& ev) override;
    // Base set-up (which reads the settings file when asked), then the placement, the view and
    // the graph layer; the follow mode is off.
    void SetupWindow() override;
    // The settings file keeps where the window stands now.
    void CleanupWindow() override;
    // Always closes, without a question.
    bool CanClose() override { return true; }
    // "Schließen": the colour, notes and help windows go too; the window is kept.
    void HideWindow() override;
    // The coordinate system and every visible solution and sequence of the parent.
    int PaintGraphs(TDC& dc) override;
    // "Hilfe": the miscellaneous help of the parent's dimension, at its time-window topic.
    void CmHelp();
    // Unless it was saved under a name of its own, the window is named after the parent's
    // document: "Zeitfenster für name.qv2" (or "x-Fenster für ..." and so on), its caption too.
    void DocumentNameChanged() override;
    // "Neu zeichnen": every solution of the parent drawn again from its entries as they are now.
    void CmRedraw();

    // One step of a solution that the parent follows, straight onto the screen: the components
    // this window shows, from (t0, p0) to (t1, p1), in the palette colour.
    void DrawTrajectoryStep(Real t0, Real t1, const Point3& p0, const Point3& p1, std::int32_t pen);
    // The parent's parameter values, before the window evaluates the parent's formulas.
    void TakeParentValues();

    int Kind = 0;

private:
    std::string TitleAfterParent() const;

    TPlot11Win* parent_ = nullptr;
};

// The time-window class for the graph windows' registry (graphcore/TimeWindowLink.h).
TTimeWin* MakeTimeWin(TPlot11Win& owner, const std::string& caption, int kind, bool readSettings);
TPlotWin& TimeWinView(TTimeWin& window);
void DrawTimeWinStep(TTimeWin& window, Real t0, Real t1, const Point3& p0, const Point3& p1,
                     std::int32_t pen);
