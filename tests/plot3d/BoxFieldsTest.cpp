// What an OK of the box dialog does, worked out apart from the window: the corners read in
// their order, the contradictory extents, and when the box counts as changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "plot3d/BoxDlg.h"

namespace {

// Plain numbers only; anything else is error 1 ("unverständlich").
std::uint16_t PlainNumber(std::string_view text, Real& value) {
    // strtold needs a terminating zero, which a string_view does not promise, hence the copy.
    const std::string s(text);
    char* end = nullptr;
    const Real v = std::strtold(s.c_str(), &end);
    // For an empty text the end pointer also stands on the terminator, so emptiness needs its own
    // test. Anything left after the number, as in "1+", is an error too, and value then keeps its
    // old content.
    if (s.empty() || *end != '\0')
        return 1;
    value = v;
    return 0;
}

std::string Plain(Real v) {
    char buffer[32];
    // The g format drops trailing zeros, so -1 becomes "-1" and the expected texts stay short.
    std::snprintf(buffer, sizeof buffer, "%.6Lg", v);
    return buffer;
}

// The two flags after the corners are fixed and cover.
const EntryBox kFixed{{-1, -2, -3}, {1, 2, 3}, true, false};

TEST(BoxFields, ShowTheCornersInDialogOrderAndTheFlags) {
    // Minimum and maximum alternate axis by axis in the dialog, while the box keeps them as two
    // points.
    const BoxFields f = ShowBox(kFixed, Plain);
    EXPECT_EQ(f.texts, (std::array<std::string, 6>{"-1", "1", "-2", "2", "-3", "3"}));
    EXPECT_TRUE(f.fixed);
    EXPECT_FALSE(f.cover);
}

TEST(BoxFields, OkOutcomes) {
    struct Case {
        const char* what;
        EntryBox before;
        std::array<std::string, 6> texts;
        bool fixed;
        bool cover;
        ErrorCode error;
        // True when the window has to act on the OK. A new cover flag counts for a fixed box but
        // not for an automatic one, where it is merely stored; switching between fixed and
        // automatic counts even if the corners are the same.
        bool changed;
    };
    // Exactly the texts ShowBox gives for the corners of kFixed, so reading them back must find no
    // difference.
    const std::array<std::string, 6> same{"-1", "1", "-2", "2", "-3", "3"};
    // Has the same corners as kFixed, so that only the flag separates the two starting points.
    const EntryBox automatic{{-1, -2, -3}, {1, 2, 3}, false, false};
    const Case cases[] = {
        {"nothing changed", kFixed, same, true, false, kErrNone, false},
        {"a corner moved",
         kFixed,
         {"-1", "1", "-2", "2", "-3", "3.5"},
         true,
         false,
         kErrNone,
         true},
        {"cover toggled on a fixed box", kFixed, same, true, true, kErrNone, true},
        {"cover toggled on an automatic box", automatic, same, false, true, kErrNone, false},
        {"fixed at the shown corners", automatic, same, true, false, kErrNone, true},
        {"handed back to the automatic box", kFixed, same, false, false, kErrNone, true},
        {"maximum equal to its minimum",
         kFixed,
         {"-1", "1", "2", "2", "-3", "3"},
         true,
         false,
         kErrContradictory,
         false},
        {"maximum below its minimum",
         kFixed,
         {"-1", "1", "-2", "2", "3", "-3"},
         true,
         false,
         kErrContradictory,
         false},
        {"maximum just above its minimum",
         kFixed,
         {"-1", "1", "2", "2.000000000001", "-3", "3"},
         true,
         false,
         kErrNone,
         true},
        {"a text that is no number",
         kFixed,
         {"-1", "1", "-2", "zwei", "-3", "3"},
         true,
         false,
         1,
         false},
        {"an unread text of an automatic box",
         automatic,
         {"?", "", "", "", "", ""},
         false,
         false,
         kErrNone,
         false},
    };
    for (const Case& c : cases) {
        // The result depends on the box before as well as on the fields, because changed is a
        // comparison of the two. With fixed off the corner texts are not read at all, which is why
        // "?" passes.
        const BoxOutcome out = ReadBox(c.before, {c.texts, c.fixed, c.cover}, PlainNumber);
        EXPECT_EQ(out.error, c.error) << c.what;
        EXPECT_EQ(out.changed, c.changed) << c.what;
        // After an error the returned box has no checked content; only the code and changed =
        // false are expected.
        if (c.error == kErrNone) {
            EXPECT_EQ(out.box.fixed, c.fixed) << c.what;
            EXPECT_EQ(out.box.cover, c.cover) << c.what;
        }
    }
}

TEST(BoxFields, TheFirstBadCornerInReadingOrderGivesTheError) {
    // Minima first (x, y, z), then maxima: a bad min z is reported before a bad max x.
    auto codeOf = [](std::string_view text, Real& v) -> std::uint16_t {
        if (text == "A")
            return 3;
        if (text == "B")
            return 4;
        v = 0;
        return 0;
    };
    // "A" stands at place 1, max x, and "B" at place 4, min z. Reading goes through places 0, 2, 4
    // and then 1, 3, 5, so "B" is met first and its code 4 is returned; going straight through the
    // fields would give 3.
    const BoxOutcome out = ReadBox(kFixed, {{"0", "A", "0", "1", "B", "1"}, true, false}, codeOf);
    EXPECT_EQ(out.error, 4);
}

TEST(BoxFields, NewCornersAndTheZeroBoxOfAnUnfixedBox) {
    const BoxOutcome fixed =
        ReadBox(kFixed, {{"-5", "5", "-6", "6", "-7", "7"}, true, false}, PlainNumber);
    EXPECT_EQ(fixed.box.min, (Point3{-5, -6, -7}));
    EXPECT_EQ(fixed.box.max, (Point3{5, 6, 7}));
    // Unfixed, the same valid texts are ignored and the corners become zero, not the previous ones
    // of kFixed. Working out the automatic box is left to the caller.
    const BoxOutcome unfixed =
        ReadBox(kFixed, {{"-5", "5", "-6", "6", "-7", "7"}, false, false}, PlainNumber);
    EXPECT_EQ(unfixed.box.min, (Point3{0, 0, 0}));
    EXPECT_EQ(unfixed.box.max, (Point3{0, 0, 0}));
}

TEST(BoxFields, TemplateByType) {
    struct Case {
        std::uint16_t type;
        const char* name;
    };
    // The three names match the label groups seen in the window: A for types such as 301 and 315,
    // B for 305 and 310, C for 304 and 309, which have no cover label. Moving a type to another
    // template changes both tables.
    const Case cases[] = {{301, "AUTOBOXA"}, {302, "AUTOBOXA"}, {303, "AUTOBOXA"},
                          {306, "AUTOBOXA"}, {307, "AUTOBOXA"}, {315, "AUTOBOXA"},
                          {316, "AUTOBOXA"}, {305, "AUTOBOXB"}, {310, "AUTOBOXB"},
                          {312, "AUTOBOXB"}, {317, "AUTOBOXB"}, {304, "AUTOBOXC"},
                          {308, "AUTOBOXC"}, {309, "AUTOBOXC"}};
    for (const Case& c : cases)
        EXPECT_EQ(BoxTemplateName(c.type), c.name) << c.type;
}

} // namespace
