/*
 * Iterates a successor map from a start point and hands each term to a sink until one of the end
 * conditions holds. The sink also steers the run, since it can refuse a term or report the abort
 * key.
 */
#include "graphcore/SequenceOrbit.h"

#include <algorithm>
#include <cmath>

#include "base/NumberHelpers.h"
#include "base/SpaceGeometry.h"
#include "graphcore/FieldTrajectory.h"

OrbitResult RunOrbit(SuccessorMap& map, const OrbitSettings& settings, const Point3& start,
                     OrbitSink& sink) {
    const std::int32_t last = std::clamp(settings.lastTerm, 0, kMaxSequenceTerms);
    OrbitResult r;
    Point3 p = start;
    bool closed = false;
    for (std::int32_t n = 0;; ++n) {
        r.lastTerm = n;
        sink.Term(n, p);
        // The count is tested after the term is handed on, so term 0 reaches the sink even when
        // last is 0.
        if (n >= last) {
            r.end = closed ? OrbitEnd::Closed : OrbitEnd::Count;
            return r;
        }
        if (closed) {
            r.end = OrbitEnd::Closed;
            return r;
        }
        Point3 next;
        if (!map.Next(p, next) || !Finite(next)) {
            r.end = OrbitEnd::Undefined;
            return r;
        }
        p = next;
        r.key = sink.PollKey();
        closed = TaxicabDistance3(p, start) < settings.loopTolerance;
        const bool admitted = sink.Admits(p);
        // A closing term still goes round once more, so that the sink receives it before the
        // closed test above ends the run.
        if (admitted && r.key != kAbortKey)
            continue;
        // The returning term is not handed on: only the closing piece shows the return.
        if (closed)
            sink.Closed(n, p);
        r.end = admitted ? OrbitEnd::Aborted : OrbitEnd::Left;
        return r;
    }
}

std::int32_t SequenceLastTerm(Real storedCount) {
    if (std::isnan(storedCount))
        return 0;
    return std::clamp(RoundToInt(storedCount), 0, kMaxSequenceTerms);
}
