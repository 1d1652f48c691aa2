// The parameter-letter combo box offers A to W.
#include <gtest/gtest.h>

#include "graphcore/ParamLetterCombo.h"
#include "platform/Controls.h"
#include "platform/FrameWindow.h"

namespace {

TEST(ParamLetterComboTest, OffersTheParametersAToW) {
    TFrameWindow frame(nullptr, "Parameter");
    TComboBox combo(&frame, 290, 10, 10, 60, 200);
    ASSERT_TRUE(frame.Create());
    combo.AddString("alt");

    // Filling replaces the old content: with "alt" kept the count would be 24, not 23. The index
    // counts from 0, so 2 selects C.
    FillParamLetterCombo(combo, 2);
    ASSERT_EQ(combo.GetCount(), 23);
    EXPECT_EQ(combo.GetString(0), "A");
    EXPECT_EQ(combo.GetString(22), "W");
    EXPECT_EQ(combo.GetSelIndex(), 2);
}

} // namespace
