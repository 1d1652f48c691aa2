#pragma once
// The integration settings of a graph window: the intervals and strip counts that the interval,
// Riemann-sum, line-integral, flux and section dialogs write and the integration kernels read,
// saved with the document (the document reals named beside them), and the six sums of the last
// integration, which are not saved.
#include <array>
#include <cstdint>

#include "base/Complex.h"

// Positions in SumResults.
enum SumRule : int {
    kLeftRule = 0,
    kMidpointRule = 1,
    kRightRule = 2,
    kTrapezoidRule = 3,
    kSimpsonRule = 4,
    kRandomPointRule = 5,
    kSumRuleCount = 6
};

struct IntegrationSettings {
    // The interval and strips of the sums and of arc lengths, shared by the interval dialogs.
    Real SumLeft = 0;              // real 33
    Real SumRight = 5;             // real 34
    std::int32_t SumStrips = 1000; // real 35
    // The parameter interval (T) and strips of line integrals.
    Real LineLeft = 0;              // real 44
    Real LineRight = 5;             // real 45
    std::int32_t LineStrips = 1000; // real 46
    // The inner (T) and outer (U) intervals and strips of flux integrals.
    Real FluxTLow = 0;              // real 47
    Real FluxTHigh = 5;             // real 48
    std::int32_t FluxTStrips = 100; // real 49
    Real FluxULow = 0;              // real 50
    Real FluxUHigh = 5;             // real 51
    std::int32_t FluxUStrips = 100; // real 52
    // The six sums of the last integration by SumRule.
    std::array<Real, kSumRuleCount> SumResults{};
};
