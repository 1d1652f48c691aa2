#pragma once
// Where two graphs meet, one crossing per request. One graph is followed along its own
// variable (x of an explicit graph, t of a curve, y of a vertical line) and the other one's
// equation, with that graph's point put in, is solved by bisection in 101 subintervals,
// starting behind the crossing found last. At the crossing the angle between the two graphs
// is the unsigned angle between their directions.
#include <cstdint>
#include <limits>

#include "base/PlaneGeometry.h"
#include "plot2d/IntersectGraph.h"
#include "plot2d/SubintervalSearch.h"

class TFuncWin;

// The pairing of two graph kinds, f first: 0..14, or kNoCrossingCase for two curves, two
// vertical lines, two implicit curves (they are walked along a traced curve instead) or an
// unusable graph.
inline constexpr int kNoCrossingCase = -1;
inline constexpr int kBothImplicitCase = 8;
int CrossingCase(CrossingKind f, CrossingKind g);

// Outcomes of a search.
inline constexpr int kCrossingNotFound = kSearchNotFound;
inline constexpr int kCrossingFound = kSearchFound;
inline constexpr int kCrossingTooMany = kSearchTooMany; // the graphs coincide on a stretch
inline constexpr int kCrossingStopped = kSearchStopped; // the key A ended the search

struct Crossing {
    Point2 point;
    // Radians, 0..pi; NaN where a direction has no value or no length.
    Real angle = std::numeric_limits<Real>::quiet_NaN();
    // The value of the variable solved for (t for a curve).
    Real parameter = 0;
};

// The next crossing of f and g from the subinterval index (0..100), which moves past every
// subinterval examined. tolerance is the width at which bisection stops. The variables of
// the window are as they were afterwards.
int FindNextCrossing(TFuncWin& w, const CrossingGraph& f, const CrossingGraph& g, Real tolerance,
                     std::int16_t& subinterval, Crossing& out);

// The unsigned angle between two directions, 0..pi; NaN when one has no finite value or no
// length.
Real AngleBetween(Point2 a, Point2 b);
