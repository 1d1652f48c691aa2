/*
 * Computes a dialog's top-left corner from plain sizes, without touching a window. x is settled
 * first, and whether a side of the parent had room decides how y is chosen; the random shift comes
 * last.
 */
#include "framework/dialogs/DialogPlacement.h"

#include "base/Random.h"

namespace {

// r mod d as the remainder of a truncating division taken positive, so that a negative d
// gives 0 .. |d| - 1.
int RandomBelow(RandomGenerator& random, int d) {
    const std::int64_t r = random.Next();
    // Widened before the sign change, because the negated smallest int does not fit an int. The
    // caller must keep d from being 0.
    const std::int64_t m = d < 0 ? -static_cast<std::int64_t>(d) : d;
    return static_cast<int>(r % m);
}

int Shift(RandomGenerator& random) {
    return 10 - static_cast<int>(random.Next() % 20);
}

} // namespace

DialogPosition PlaceDialog(const DialogPlacementInput& in, RandomGenerator& random) {
    const int w = in.width, h = in.height;
    const int L = in.parentLeft, T = in.parentTop, R = in.parentRight, B = in.parentBottom;
    const int W = in.screenWidth, H = in.screenHeight;
    DialogPosition p;
    bool beside = true;
    // With R = 600, w = 200 and W = 1000, 200 pixels stay free, so x = 600 + 100 = 700.
    if (R + w < W)
        p.x = R + (W - R - w) / 2;
    else if (w < L)
        p.x = (L - w) / 2;
    else {
        beside = false;
        p.x = L + 10;
    }
    if (beside) {
        const int d = H - h - 80;
        // H = 600 and h = 200 give d = 320, so y lies in 40..359 before the shift.
        p.y = d != 0 ? 40 + RandomBelow(random, d) : 40;
    } else if (B + h < H)
        p.y = B + (H - B - h) / 2;
    else if (h < T)
        p.y = (T - h) / 2;
    else
        p.y = T + in.menuAndCaptionHeight;
    p.x += Shift(random);
    p.y += Shift(random);
    return p;
}
