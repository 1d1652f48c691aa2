/*
 * Compares formatted complex numbers with exact texts, covering decimals, padding, a hidden
 * imaginary part and the length limit.
 */
#include <gtest/gtest.h>

#include "base/ComplexFormat.h"

TEST(ComplexFormat, RealAndImaginaryParts) {
    struct Case {
        Complex z;
        std::size_t maxLength;
        int decimals;
        bool showIm;
        const char* want;
    };
    // The limit cuts the finished text: six characters of "1.50 - 2.25i" leave "1.50 -", and 0
    // leaves nothing.
    const Case cases[] = {
        {{1.5L, -2.25L}, 40, 2, true, "1.50 - 2.25i"},
        {{-1.5L, 0}, 40, 3, true, "-1.500 + 0.000i"},
        {{3, 4}, 40, 0, true, " 3 +  4i"}, // the field of decimals + 2 pads short numbers
        {{12.345L, 7}, 40, 1, false, "12.3"},
        {{1.5L, -2.25L}, 6, 2, true, "1.50 -"},
        {{1.5L, -2.25L}, 0, 2, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatComplex(c.z, c.maxLength, c.decimals, c.showIm), c.want) << c.want;
}
