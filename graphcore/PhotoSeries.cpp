#include "graphcore/PhotoSeries.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "graphcore/AnimationSteps.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/FramePacer.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kTurnKey = ' ';
constexpr ErrorCode kErrLowMemory = 3; // "wenig Speicher...Probleme!"
constexpr std::int64_t kBytesPerPixel = 4;

// The bitmaps of the series: as many as fit and can be made, up to count.
std::vector<TBitmap> MakePhotoBitmaps(const TDC& dc, int width, int height, int count,
                                      std::int64_t budget) {
    const int fitting = PhotosThatFit(width, height, count, budget);
    std::vector<TBitmap> photos;
    photos.reserve(static_cast<std::size_t>(fitting));
    for (int k = 0; k < fitting; ++k) {
        TBitmap photo(dc, width, height);
        if (photo.Width() != width || photo.Height() != height)
            break;
        photos.push_back(std::move(photo));
    }
    return photos;
}

// Draws every photo; false when A stopped the drawing. From the first photo on the drawing's
// run holds the caption that counts the photos made: it stays while the next one is drawn.
bool DrawPhotos(TPlotWin& w, TMemoryDC& frame, std::vector<TBitmap>& photos,
                const PhotoSeries& series) {
    const std::string total = std::to_string(photos.size());
    const std::string taken(LoadStringRes(kStrPhotosTaken));
    TRun drawing(w);
    for (std::size_t k = 0; k < photos.size(); ++k) {
        frame.SelectObject(photos[k]);
        const int key = series.draw(frame, static_cast<int>(k));
        drawing.HoldCaption(std::to_string(k + 1) + taken + total + series.captionTail);
        if (key == kAbortKey)
            return false;
    }
    return true;
}

// Shows the photos in turn until A or the window's end.
void PlayPhotos(TPlotWin& w, TClientDC& window, TMemoryDC& frame, std::vector<TBitmap>& photos,
                bool reverse) {
    PhotoPlayer player(static_cast<int>(photos.size()) - 1, reverse);
    const TRun playing(w, kRunAnimation);
    TFramePacer pacer(w);
    while (w.GetHandle()) {
        pacer.WaitForFrame(PhotoDelaySpan(w.PhotoDelay));
        frame.SelectObject(photos[static_cast<std::size_t>(player.Next())]);
        window.BitBlt(0, 0, w.PlotArea.width, w.PlotArea.height, frame, 0, 0, SRCCOPY);
        window.Flush(); // seen for the whole wait
        const int key = w.PollKey();
        if (key == kAbortKey)
            break;
        if (key == kTurnKey)
            player.Turn();
        ApplyPhotoDelayKey(key, w.PhotoDelay);
    }
}

} // namespace

int PhotosThatFit(int width, int height, int wanted, std::int64_t budget) {
    const std::int64_t bytes =
        std::max<std::int64_t>(std::int64_t{std::max(width, 1)} * std::max(height, 1), 1) *
        kBytesPerPixel;
    return static_cast<int>(std::clamp<std::int64_t>(budget / bytes, 0, std::max(wanted, 0)));
}

PhotoSeriesResult RunPhotoSeries(TPlotWin& w, const PhotoSeries& series) {
    PhotoSeriesResult result;
    if (!w.GetHandle())
        return result;
    TClientDC window(w);
    const int wanted = std::clamp(series.wanted, kFewestSeriesPhotos, kMaxPhotoIndex + 1);
    std::vector<TBitmap> photos =
        MakePhotoBitmaps(window, w.PlotArea.width, w.PlotArea.height, wanted, series.memoryBudget);
    if (photos.size() < kFewestSeriesPhotos) {
        w.ShowError(kErrLowMemory);
        return result;
    }
    result.made = static_cast<int>(photos.size());
    series.begin(result.made);
    TMemoryDC frame(window);
    {
        TRun run(w);
        run.TakeFocus();
        run.TakeCapture();
        result.aborted = !DrawPhotos(w, frame, photos, series);
        if (!result.aborted) {
            w.ShowProgress(run, series.playbackCaption);
            PlayPhotos(w, window, frame, photos, series.reverse);
        }
    }
    w.SetCaption(false); // the photo count, when A ended the series
    frame.RestoreBitmap();
    photos.clear();
    series.end();
    w.InvalidateLayer(kComposedLayer);
    w.DrawPicture(window);
    w.SetCaption(false);
    w.UpdateMenuChecks(false);
    return result;
}
