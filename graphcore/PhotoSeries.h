#pragma once
// A photo series of a graph window: pictures drawn one by one off-screen into bitmaps of the
// plot area, then played back from memory in a loop that the keyboard steers, until the key A.
// The parameter photos of the graph windows and the 3-D window's trip around the z-axis differ
// only in what each photo shows and in their captions.
#include <cstdint>
#include <functional>
#include <string>

class TDC;
class TPlotWin;

// A series has at least two photos; the bitmaps of one series together take at most this much
// memory unless the caller gives another budget.
inline constexpr int kFewestSeriesPhotos = 2;
inline constexpr std::int64_t kPhotoMemoryBudget = std::int64_t{1} << 30;

// The photos of width x height pixels that fit into the budget, at most wanted and never
// negative.
int PhotosThatFit(int width, int height, int wanted, std::int64_t budget);

struct PhotoSeries {
    int wanted = kFewestSeriesPhotos; // photos asked for, at most kMaxPhotoIndex + 1
    bool reverse = false;             // back and forth instead of round
    std::string captionTail;          // after "k Fotos gemacht von n"
    int playbackCaption = 1;          // progress caption of the playback
    std::int64_t memoryBudget = kPhotoMemoryBudget;
    // Called once the bitmaps are made, with their number.
    std::function<void(int count)> begin = [](int) {};
    // Draws photo k into the frame; the key that stopped the drawing (A ends the series).
    std::function<int(TDC& frame, int k)> draw;
    // Puts back what the photos changed, before the window is drawn again.
    std::function<void()> end = [] {};
};

struct PhotoSeriesResult {
    int made = 0;         // photos the memory allowed; 0 when not even two (nothing was drawn)
    bool aborted = false; // A stopped the drawing, so no playback followed
};

// Makes the bitmaps (as many as memory allows, up to the count asked for), draws the photos with
// the caption "k Fotos gemacht von n" and the tail after each, then, unless A stopped the
// drawing, plays them back with the animating flag set: space turns the direction, L and S
// lengthen and shorten the wait between photos. Fewer than two bitmaps: "wenig Speicher" and
// nothing else. At the end the window's picture is drawn again with its normal caption.
PhotoSeriesResult RunPhotoSeries(TPlotWin& w, const PhotoSeries& series);
