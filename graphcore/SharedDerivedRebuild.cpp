// The derived entries the shared layers make are rebuilt the same way in every window kind, so
// that an entry a 2-D or a 3-D window made comes back whole when its document is read again.
#include "graphcore/EntryReferences.h"
#include "graphcore/Plot11Win.h"

bool TPlot11Win::RebuildSharedDerived(int i) {
    switch (Inventory[i].derivedKind) {
    case kDerivedVectorField: RebuildDerivedGraph(i); return true;
    case kDerivedSegmentEnd: RebuildLinkedPoint(i); return true;
    case kDerivedParamValue: SubstituteParamValues(i); return true;
    case kDerivedTaylor: RebuildTaylorPolynomial(i); return true;
    case kDerivedTangentLine: RebuildTangentLine(i); return true;
    case kDerivedTracePoint: RebuildTracePoint(i); return true;
    case kDerivedTrajectoryPoint: RebuildTrajectoryPoint(i); return true;
    case kDerivedTrajectoryVector:
    case kDerivedTrajectoryLine: RebuildTrajectoryVector(i); return true;
    case kDerivedPointSequence: RebuildPointSequence(i); return true;
    default: return false;
    }
}
