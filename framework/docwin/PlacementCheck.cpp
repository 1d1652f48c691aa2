/*
 * Accepts a stored window placement if it lies on the screen and is large enough, and otherwise
 * builds a new one. The random generator is advanced only in the second case.
 */
#include "framework/docwin/PlacementCheck.h"

#include <cstdint>

#include "base/Random.h"

bool PlacementFitsScreen(const WindowPlacement& p, int screenWidth, int screenHeight) {
    // Summed in 64 bits, because a huge stored position plus size could overflow int.
    const std::int64_t right = std::int64_t{p.x} + p.width;
    const std::int64_t bottom = std::int64_t{p.y} + p.height;
    return p.x >= 0 && p.y >= 0 && p.height >= 72 && p.width >= 120 && right <= screenWidth &&
           bottom <= screenHeight;
}

WindowPlacement DefaultGraphPlacement(RandomGenerator& random, int screenWidth, int topEdge) {
    const int y = topEdge + random.Next() % 30;
    const int x = random.Next() % 80;
    WindowPlacement p;
    // The screen width serves for both sides: 1920 gives 960 by 960.
    SetWindowPlacement(p, x, y, screenWidth / 2, screenWidth / 2, false);
    return p;
}

WindowPlacement UsablePlacement(const WindowPlacement& p, RandomGenerator& random, int screenWidth,
                                int screenHeight, int topEdge) {
    return PlacementFitsScreen(p, screenWidth, screenHeight)
               ? p
               : DefaultGraphPlacement(random, screenWidth, topEdge);
}
