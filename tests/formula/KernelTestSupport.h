#pragma once
// Table-driven checks of the numeric kernels: one row per argument, in real or complex mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>

#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"

inline std::ostream& operator<<(std::ostream& os, const Complex& z) {
    return os << "(" << static_cast<double>(z.re) << ", " << static_cast<double>(z.im) << ")";
}

using UnaryKernel = bool (*)(const FormulaEngine&, Complex, Complex&);

using StateKernel = bool (*)(const FormulaEngine&, Complex, Complex&, std::int32_t&);

// A kernel with a jump state used as a plain table kernel.
template <StateKernel K>
bool Stateless(const FormulaEngine& w, Complex z, Complex& out) {
    std::int32_t state = 0;
    return K(w, z, out, state);
}

// A value that is not checked (an undefined result whose value means nothing).
inline const Complex kAnyValue{std::numeric_limits<Real>::quiet_NaN(), 0};

enum Mode : bool { kReal = false, kCplx = true };

struct UnaryCase {
    const char* what;
    Mode mode;
    UnaryKernel kernel;
    Complex z;
    bool defined;
    Complex want;
    Real tol = 1e-15L; // relative to max(1, |want|1)
};

inline ::testing::AssertionResult Near(const Complex& got, const Complex& want, Real tol) {
    if (std::isnan(want.re))
        return ::testing::AssertionSuccess();
    const Real scale = std::fmax(1, Norm1(want));
    if (std::fabs(got.re - want.re) <= tol * scale && std::fabs(got.im - want.im) <= tol * scale)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << " want " << want;
}

inline void RunUnaryCases(std::span<const UnaryCase> cases) {
    for (const UnaryCase& c : cases) {
        FormulaEngine w;
        w.complexMode = c.mode;
        Complex out{123, 456};
        EXPECT_EQ(c.kernel(w, c.z, out), c.defined) << c.what;
        if (c.mode == kReal)
            out.im = c.want.im; // real mode promises only the real part
        EXPECT_TRUE(Near(out, c.want, c.tol)) << c.what;
    }
}
