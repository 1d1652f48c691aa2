#pragma once
// Roulettes: the path of a point on the arm of a circle that rolls without sliding along a
// curve (explicit, polar or parametric), on its left or its right side. Entry type 207, derived
// kind 82; trees 0 and 1 are the curve (x(t), y(t)), trees 4 and 5 its tangent (x'(t), y'(t)).
// The rolled arc is the sum of the chords between the contact points.
#include <cstdint>

#include "base/PlaneGeometry.h"

class TPlotWin;
struct PlotItem;

inline constexpr std::int16_t kDerivedRoulette = 82;
inline constexpr std::uint16_t kTypeRoulette = 207;
// Positions in PlotFields::extraReals of a roulette.
inline constexpr int kRouletteStartReal = 0;
inline constexpr int kRouletteRadiusReal = 1;
inline constexpr int kRouletteArmReal = 2;
inline constexpr int kRouletteInverseRadiusReal = 3;
inline constexpr int kRouletteArmRatioReal = 4;

// Where one pass of the rolling circle stands.
struct RollState {
    Real arc = -1;        // rolled so far; negative before the first point of a pass
    Point2 contact{0, 0}; // the contact point of the last point
};

// The roulette point of entry e at the t the engine's variable T holds now, the pass's state
// rolled on to its contact point; false where the curve or its tangent has no value or the
// tangent vanishes (|D| < 1e-16); the state stays as it was only where the curve has none.
bool RoulettePoint(TPlotWin& w, PlotItem& e, RollState& state, bool backwards, Point2& result);
