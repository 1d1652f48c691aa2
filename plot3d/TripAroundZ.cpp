/*
 * Runs a full turn of the observer as a PhotoSeries with three callbacks: one fixes the angle per
 * photo, one turns and paints, one puts the view back. They capture this call's locals by
 * reference, so they must not be used after TripAroundZ returns.
 */
#include "plot3d/TripAroundZ.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/dialogs/InpDlg.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/PhotoSeries.h"
#include "platform/DC.h"
#include "plot3d/Commands3D.h"
#include "plot3d/Observer.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/ViewerCommands3D.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kProgressTripKeys = 3; // "A=Abbruch L=Langsamer S=Schneller"

} // namespace

void TripAroundZ(TPlotRWin& w) {
    if (w.Inventory.LastIndex < 0)
        return;
    const Real step = w.RotationStep;
    const Point3 observer = w.Observer;
    PhotoSeries series;
    series.wanted = std::clamp<int>(w.PhotoCount, kFewestTripPhotos, kMostTripPhotos);
    series.captionTail = "; " + std::string(LoadStringRes(kStrProgressBase + kProgressAbortWithA));
    series.playbackCaption = kProgressTripKeys;
    series.memoryBudget = w.PhotoMemoryBudget;
    // The step follows the count passed in: 40 photos give 9 degrees each. PhotoCount keeps this
    // number, as end does not put it back.
    series.begin = [&](int count) {
        w.PhotoCount = static_cast<std::int16_t>(count);
        w.RotationStep = 2 * std::numbers::pi_v<Real> / count;
    };
    series.draw = [&](TDC& frame, int) {
        // Turning comes before painting, so the last photo, not the first, shows the starting
        // place.
        RotateAboutZ(w, false); // one step "Links"
        w.PaintPicture(frame);
        frame.SetBkColor(w.GetColour(w.ColourSlots[0]));
        return w.PaintGraphs(frame);
    };
    series.end = [&] {
        w.RotationStep = step;
        w.Observer = observer;
        // The derived values follow only once Observer is back.
        RefreshScaledObserver(w);
        w.ComputeViewGeometry();
        // The fast stage keeps the projected nodes of the last photo in the entries.
        w.InvalidateLayer(kGraphLayer);
    };
    RunPhotoSeries(w, series);
}

void RegisterTripCommands() {
    RegisterCommand3D(kCmTrip, [](TPlotRWin& w, UINT) { TripAroundZ(w); });
}
