#pragma once
// Start points of implicit curves and surfaces: a random search of the box for two points where
// F changes sign, then bisection between them down to a precision.
#include "base/Random.h"
#include "base/SpaceGeometry.h"

// The F of an implicit curve or surface.
class ScalarField {
public:
    // F(p); false when it is undefined there.
    virtual bool Value(const Point3& p, Real& f) = 0;

protected:
    ~ScalarField() = default;
};

inline constexpr int kSignChangeAttempts = 15;

// Each coordinate min + u * size with u drawn anew from [0, 1), in the order x, y, z.
Point3 RandomPointInBox(RandomGenerator& random, const Point3& min, const Point3& size);

// Up to kSignChangeAttempts pairs of random points; a pair where F > 0 holds at exactly one
// point is bisected until its ends lie within the precision (taxicab) of each other, or cannot
// come closer. out is the last midpoint; false when no bisection finished (a pair or a
// midpoint where F is undefined is given up).
bool FindSignChange(ScalarField& f, RandomGenerator& random, const Point3& min, const Point3& size,
                    Real precision, Point3& out);
