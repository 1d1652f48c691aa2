/*
 * Finds a point near a zero of F by drawing random pairs in a box until the signs differ, then
 * halving the segment between them. Failed pairs cost one attempt each, so the search is bounded.
 */
#include "graphcore/SignChange.h"

Point3 RandomPointInBox(RandomGenerator& random, const Point3& min, const Point3& size) {
    Point3 p;
    // Separate statements fix the order in which the random numbers are drawn.
    p.x = min.x + RandomBetween(random, 0, 1) * size.x;
    p.y = min.y + RandomBetween(random, 0, 1) * size.y;
    p.z = min.z + RandomBetween(random, 0, 1) * size.z;
    return p;
}

namespace {

// Bisects between a (F > 0 there or not: positiveAtA) and b (the other sign).
bool Bisect(ScalarField& f, Point3 a, Point3 b, bool positiveAtA, Real precision, Point3& out) {
    while (TaxicabDistance3(a, b) > precision) {
        const Point3 m = Midpoint3(a, b);
        if (m == a || m == b)
            break; // the ends are neighbours in the number format
        Real value = 0;
        if (!f.Value(m, value))
            return false;
        out = m;
        ((value > 0) == positiveAtA ? a : b) = m;
    }
    return true;
}

} // namespace

bool FindSignChange(ScalarField& f, RandomGenerator& random, const Point3& min, const Point3& size,
                    Real precision, Point3& out) {
    for (int attempt = 0; attempt < kSignChangeAttempts; ++attempt) {
        const Point3 a = RandomPointInBox(random, min, size);
        const Point3 b = RandomPointInBox(random, min, size);
        Real fa = 0, fb = 0;
        // F = 0 counts as not positive, so a pair of 0 and a negative value is passed over.
        if (!f.Value(a, fa) || !f.Value(b, fb) || (fa > 0) == (fb > 0))
            continue;
        if (Bisect(f, a, b, fa > 0, precision, out))
            return true;
    }
    return false;
}
