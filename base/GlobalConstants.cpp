/*
 * Tests that Real spans the engine's limits without overflow or underflow.
 */
#include "base/GlobalConstants.h"

bool InitGlobalConstants() {
    return std::isfinite(kExp5000) && kExpMinus5000 > 0 && kExp42 < kExp5000;
}
