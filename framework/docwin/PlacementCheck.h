#pragma once
// Whether a stored window placement fits the screen, and the placement that replaces one that
// does not.
#include "base/SmallRecords.h"

class RandomGenerator;

// False when x < 0, y < 0, height < 72, width < 120 or the window reaches past the screen.
bool PlacementFitsScreen(const WindowPlacement& p, int screenWidth, int screenHeight);

// A square of half the screen width at a random place near the top-left corner: y = the top
// edge + 0..29, x = 0..79; not maximised.
WindowPlacement DefaultGraphPlacement(RandomGenerator& random, int screenWidth, int topEdge);

// The placement itself when it fits the screen, else DefaultGraphPlacement.
WindowPlacement UsablePlacement(const WindowPlacement& p, RandomGenerator& random, int screenWidth,
                                int screenHeight, int topEdge);
