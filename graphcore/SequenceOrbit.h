#pragma once
// Orbits of recursions: from a start point every term is the successor of the one before,
// x(n+1) = F(x(n)). A run hands its terms in order to a sink and ends at the term count, on a
// term that returns within the loop tolerance of the start, at an undefined successor, where
// the sink refuses the next term (box or view left), or on the abort key.
#include <cstdint>

#include "base/SpaceGeometry.h"

// However large the stored count, an orbit never runs past this term.
inline constexpr std::int32_t kMaxSequenceTerms = 1'000'000;

// The successor map of a recursion; the window's adaptor evaluates its formulas.
class SuccessorMap {
public:
    // The term after p; false when it is undefined there.
    virtual bool Next(const Point3& p, Point3& next) = 0;

protected:
    ~SuccessorMap() = default;
};

// Receives the orbit as it goes.
class OrbitSink {
public:
    // Term n (counted from 0) at p, in order.
    virtual void Term(std::int32_t n, const Point3& p) = 0;
    // The successor p of term n came back to the start, but the orbit ends before handing it
    // on (key or refused term): the closing piece from term n may be drawn.
    virtual void Closed(std::int32_t n, const Point3& p) {}
    // The successor p may follow; false ends the orbit before it (box or view left).
    virtual bool Admits(const Point3& p) { return true; }
    // Polled after every successor; 'A' ends the orbit.
    virtual int PollKey() { return 0; }

protected:
    ~OrbitSink() = default;
};

enum class OrbitEnd : std::uint8_t {
    Count,     // the last term of the count was reached
    Closed,    // a term came back to the start
    Undefined, // the successor of the last term is undefined or not finite
    Left,      // the sink refused the successor
    Aborted,   // the abort key
};

struct OrbitSettings {
    std::int32_t lastTerm = 10; // terms 0 to lastTerm
    Real loopTolerance = 0;     // taxicab distance to the start that closes the orbit
};

struct OrbitResult {
    std::int32_t lastTerm = 0; // the index of the last term handed to the sink
    OrbitEnd end = OrbitEnd::Count;
    int key = 0; // the last key polled
};

OrbitResult RunOrbit(SuccessorMap& map, const OrbitSettings& settings, const Point3& start,
                     OrbitSink& sink);

// The index of the last term from a stored count: rounded to the nearest whole number and
// kept within 0 .. kMaxSequenceTerms (a count that is not a number gives 0).
std::int32_t SequenceLastTerm(Real storedCount);
