// The meridian's component texts, also from very long typed radius and angle texts.
#include <gtest/gtest.h>

#include <string>

#include "graphcore/PlotItem.h"
#include "plot3d/Meridian.h"

namespace {

TEST(MeridianTexts, JoinRadiusAndAngleAsTyped) {
    MeridianTexts texts;
    ASSERT_EQ(ComposeMeridian("2", "pi/2", texts), kErrNone);
    EXPECT_EQ(texts[0], "(2)sin(t)cos(pi/2)");
    EXPECT_EQ(texts[1], "(2)sin(t)sin(pi/2)");
    EXPECT_EQ(texts[2], "(2)cos(t)");
}

TEST(MeridianTexts, LongTypedTextsAreRefusedWholeNeverCut) {
    // "(" R ")sin(t)cos(" A ")" adds 13 characters to the two typed texts.
    const std::string r(120, '1');
    const std::string fits(kFormulaTextChars - 13 - r.size(), '2');
    MeridianTexts texts;
    ASSERT_EQ(ComposeMeridian(r, fits, texts), kErrNone);
    EXPECT_EQ(texts[0].size(), kFormulaTextChars);

    const MeridianTexts before = texts;
    const std::string typed(255, '7'); // the most the dialog's fields take
    for (const auto& [radius, angle] :
         {std::pair{r, fits + "2"}, std::pair{typed, typed}, std::pair{typed, std::string("0")},
          std::pair{std::string(4000, 'a'), std::string(4000, 'b')}}) {
        EXPECT_EQ(ComposeMeridian(radius, angle, texts), kErrTooLarge) << radius.size();
        EXPECT_EQ(texts, before);
    }
}

} // namespace
