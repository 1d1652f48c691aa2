/*
 * Checks rounding to integers, the writing of numbers in fixed, scientific and elapsed-time form,
 * the reading of decimal text, and two small integer and bounds helpers. Most tests run a table of
 * inputs with exact expected results. One test switches the process to a locale with a decimal
 * comma and back again, to show that the formatting and parsing functions keep using the point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"

namespace {

struct RoundCase {
    Real value;
    std::int32_t expected;
};

TEST(RoundToInt, HalvesGoTowardZeroAndLargeValuesSaturate) {
    // The range is symmetric: too large a negative value ends at -2147483647, not at the smallest
    // int. The rows with tiny powers of two need the full long double precision; 4.5 + 2^-60 is
    // above the half and must give 5, while rounding it to double first would give 4.5 and then 4.
    const RoundCase cases[] = {
        {0.5L, 0},
        {1.5L, 1},
        {2.5L, 2},
        {-2.5L, -2},
        {-0.5L, 0},
        {1.5000001L, 2},
        {2.5000001L, 3},
        {-0.7L, -1},
        {0.49L, 0},
        {-0.0L, 0},
        {1e-4000L, 0},
        {7.0L, 7},
        {5 - 0x1p-60L, 5}, // the nearest double of these is the next whole number
        {4.5L + 0x1p-60L, 5},
        {0.5L + 0x1p-63L, 1},
        {-(3 - 0x1p-62L), -3},
        {2147483646.5L + 0x1p-32L, 2147483647},
        {2147483646.6L, 2147483647},
        {2147483647.4L, 2147483647},
        {3e9L, 2147483647},
        {-3e9L, -2147483647},
        {std::numeric_limits<Real>::infinity(), 2147483647},
        {-std::numeric_limits<Real>::infinity(), -2147483647},
        {std::numeric_limits<Real>::quiet_NaN(), 0},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundToInt(c.value), c.expected) << static_cast<double>(c.value);
}

struct FixedCase {
    Real value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FormatFixed, WidthDecimalsAndRounding) {
    // Ties are decided on the exact binary value, so 0.125 goes down to 0.12 and 0.375 up to 0.38,
    // both to an even last digit. This differs from RoundToInt, where halves go toward zero.
    const FixedCase cases[] = {
        {3.14159L, 7, 2, "   3.14"},
        {-2.5L, 6, 1, "  -2.5"},
        {1234567.891L, 5, 2, "1234567.89"}, // wider than the field: not cut
        {0.125L, 0, 2, "0.12"},             // exact binary half: to even, as printf does
        {0.375L, 0, 2, "0.38"},
        {2.5L, 1, 0, "2"},
        {3.5L, 1, 0, "4"},
        {-0.0004L, 6, 3, " 0.000"}, // rounds to zero: no sign, the width kept
        {-0.0L, 8, 5, " 0.00000"},
        {-0.4L, 0, 0, "0"},
        {-0.0006L, 0, 3, "-0.001"},
        {1e20L, 0, 0, "100000000000000000000"},
        {1.5L, -6, 1, "1.5   "}, // a negative width aligns left
        {2.75L, 4, -3, "   3"},  // negative decimals count as none
        {0.1L, 22, 20, "0.10000000000000000000"},
        {std::numeric_limits<Real>::infinity(), 5, 2, "  inf"},
        {-std::numeric_limits<Real>::infinity(), 5, 2, " -inf"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected) << c.expected;
}

TEST(FormatFixed, HugeValuesComeBackWhole) {
    const std::string big = FormatFixed(1e300L, 7, 5);
    // 301 digits before the point, then the point and five decimals.
    EXPECT_EQ(big.size(), 301u + 6u);
    EXPECT_EQ(big.substr(0, 10), "1000000000");
    EXPECT_EQ(big.substr(big.size() - 6), ".00000");
    // 13000 * log10(2) is about 3913.39, hence 3914 digits, and 10^0.39 gives the leading 2454.
    // The length adds the minus sign, the point and one decimal.
    const std::string huge = FormatFixed(-0x1p13000L, 3, 1); // 3914 digits
    EXPECT_EQ(huge.size(), 1u + 3914u + 2u);
    EXPECT_EQ(huge.substr(0, 5), "-2454");
}

struct ScientificCase {
    Real value;
    int decimals;
    bool powerForm;
    const char* expected;
};

TEST(FormatScientific, EFormAndPowerForm) {
    // The exponent has a sign and at least two digits, and grows when needed, as in E+4000.
    const ScientificCase cases[] = {
        {12345, 4, false, "1.2345E+04"},
        {12345, 4, true, "1.2345*10^+04"},
        {-0.00012345L, 2, true, "-1.23*10^-04"},
        {0, 3, false, "0.000E+00"},
        {1e-300L, 1, true, "1.0*10^-300"},
        {1e4000L, 3, false, "1.000E+4000"},
        {5, 0, false, "5E+00"},
        {std::numeric_limits<Real>::infinity(), 2, true, "  INF"},
    };
    for (const ScientificCase& c : cases)
        EXPECT_EQ(FormatScientific(c.value, c.decimals, c.powerForm), c.expected) << c.expected;
}

struct ParseCase {
    const char* text;
    Real expected;
};

TEST(ParseLongDouble, LongestDecimalPrefix) {
    // Reading stops at the first character that does not continue a decimal number: "1e+" falls
    // back to 1, "0x10" yields the leading 0 and "1,5" ends at the comma. Text without any digits
    // gives 0.
    const ParseCase cases[] = {
        {"  3.5abc", 3.5L},  {"-1e3", -1000}, {"1e", 1},  {"1e+", 1}, {".5", 0.5L},
        {"+2.5E-1x", 0.25L}, {".", 0},        {"abc", 0}, {"", 0},    {"-", 0},
        {"0x10", 0},         {"inf", 0},      {"1,5", 1}, {"\t7", 7}, {"0.1", 0.1L},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseLongDouble(c.text), c.expected) << c.text;
}

// Switches LC_NUMERIC to a German locale (decimal comma); builds one with localedef into a
// private folder when none is installed.
bool SetGermanNumericLocale() {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qv_test_locales";
    std::filesystem::create_directories(dir);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // -1 means that no process could be started. A failure of localedef itself shows up below,
    // when setlocale cannot find the locale.
    if (std::system(command.c_str()) == -1)
        return false;
    // The C library looks for locales in LOCPATH, so it is set just for this one call and then
    // removed.
    setenv("LOCPATH", dir.c_str(), 1);
    const bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return ok;
}

TEST(NumberFormat, IgnoresTheProcessLocale) {
    // Copied into a string because the next setlocale call may overwrite the returned text.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!SetGermanNumericLocale())
        GTEST_SKIP() << "no German locale available";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5"); // the process locale really writes a comma
    // All results are collected while the comma locale is active, and the saved locale is restored
    // before they are compared.
    const std::string fixed = FormatFixed(1.5L, 5, 2);
    const std::string scientific = FormatScientific(1.5L, 2, false);
    const Real parsed = ParseLongDouble("2.25");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(fixed, " 1.50");
    EXPECT_EQ(scientific, "1.50E+00");
    EXPECT_EQ(parsed, 2.25L);
}

struct ElapsedCase {
    int seconds;
    bool minutesForm;
    const char* expected;
};

TEST(FormatElapsed, FieldsFromTheFirstNonZeroOne) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit. In the minutes form 3725 seconds
    // are 62 * 60 + 5, and the minutes are not padded.
    const ElapsedCase cases[] = {
        {3725, false, "01:02:05"},        {65, false, "01:05"},  {0, false, "00:00"},
        {90061, false, "01:01:01:01"},    {3725, true, "62:05"}, {5, true, "0:05"},
        {8640000, false, "100:00:00:00"}, // a day count of three digits is not cut
        {90061, true, "1501:01"},         // whole days count in the minutes form
    };
    for (const ElapsedCase& c : cases)
        EXPECT_EQ(FormatElapsed(c.seconds, c.minutesForm), c.expected) << c.seconds;
}

TEST(NumberHelpers, IntGcdAndWidenBounds) {
    EXPECT_EQ(IntGcd(12, 18), 6);
    EXPECT_EQ(IntGcd(7, 0), 7);
    // With a second argument of 0 the first comes back with its sign, unlike Gcd.
    EXPECT_EQ(IntGcd(-7, 0), -7);
    // The smallest int divided by -1 does not fit an int, so this pair needs care in a remainder
    // loop.
    EXPECT_EQ(IntGcd(-2147483647 - 1, -1), -1);
    Real lo = 0, hi = 1;
    // Starting from 0 to 1, -2 moves the lower bound, 0.5 neither, and 3 the upper one.
    WidenBounds(-2, lo, hi);
    WidenBounds(0.5L, lo, hi);
    WidenBounds(3, lo, hi);
    EXPECT_EQ(lo, -2);
    EXPECT_EQ(hi, 3);
}

} // namespace
