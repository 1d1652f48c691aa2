#pragma once
// The slow drawing of the 3-D window: a surface as two sets of coordinate lines on it, a space
// curve or a segment as one line. Every sample is tested for visibility (inside the scene box,
// not hidden by a surface) and the visible runs are joined; the keyboard is polled after each
// line, and between the samples of a slow line, so that the key A stops the drawing.
#include <cstdint>
#include <functional>

#include "base/Complex.h"

class TDC;
class TPlot11Win;

// Lines of direction 1 run along the first variable at fixed values of the second; lines of
// direction 2 the other way round.
inline constexpr int kAlongFirst = 1;
inline constexpr int kAlongSecond = 2;
// Bounds of the counts an entry brings from a document.
inline constexpr int kMaxLineSamples = 10000;
inline constexpr int kMaxLinesPerDirection = 1000;

// A count from an entry, taken as at least 1 and at most limit.
int BoundedCount(int count, int limit);

// One line of the entry: the running variable over its whole range in samples steps (the last
// exactly at the upper bound), the other held at held. An undefined, hidden or out-of-view
// sample breaks the line; a dashed space curve joins only samples 2k and 2k + 1 and is never
// hidden. A slow line looks at the keys between its samples: kAbortKey when the user stopped
// it, else 0.
int DrawSlowLine(TPlot11Win& w, TDC& dc, int entry, int direction, int samples, Real held);

// Every line of the direction for every member of the entry's family, with the entry's pen;
// the parameter table is as it was afterwards. kAbortKey when the user stopped it, else 0.
// afterLine, when given, is called after each line.
int DrawSlowLines(TPlot11Win& w, TDC& dc, int entry, int direction,
                  const std::function<void()>& afterLine = {});
